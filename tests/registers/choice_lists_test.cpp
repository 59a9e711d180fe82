// The options of the list fields come from the official tables, one per code.
#include "registers/choice_lists.h"

#include <gtest/gtest.h>

#include <set>

namespace tv {
namespace {

// Offers is a prefix test, because rfind(option, 0) can only match at position 0. A sample such as
// "21 - " therefore matches the option of code 21, whatever its description.
bool Offers(ChoiceList list, const std::string& option) {
  for (const std::string& o : ChoiceTexts(list))
    if (o.rfind(option, 0) == 0) return true;
  return false;
}

TEST(ChoiceLists, OfficialTablesGiveOneOptionPerCode) {
  struct Case {
    ChoiceList list;
    size_t codes;
    const char* sample;
  };
  const Case cases[] = {
      {ChoiceList::TaxClass, 18, "21 - "},
      {ChoiceList::Category, 47, "101 - Empregado - Geral"},
      {ChoiceList::Fpas, 26, "515 - COMÉRCIO"},
      {ChoiceList::LegalNature, 92, "206-2 - Sociedade Empresária Limitada"},
      {ChoiceList::ExitCause, 49, "02 - Rescisão sem justa causa"},
      {ChoiceList::Education, 12, "01 - Analfabeto"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string>& options = ChoiceTexts(c.list);
    std::set<std::string> codes;
    // The code is the text before the first " - ", so "206-2 - Sociedade Empresária Limitada"
    // yields "206-2", since its inner hyphen has no spaces around it. The set has as many codes as
    // there are options only when no code repeats.
    for (const std::string& o : options) codes.insert(o.substr(0, o.find(" - ")));
    // The count checks that the list has one option per code of its table: 18 tax classes, 47
    // categories and so on.
    EXPECT_EQ(options.size(), c.codes) << c.sample;
    EXPECT_EQ(codes.size(), options.size()) << c.sample;
    EXPECT_TRUE(Offers(c.list, c.sample)) << c.sample;
  }
}

TEST(ChoiceLists, OtherEntitiesAreTheTotalCodesOfTheFpasTable) {
  EXPECT_TRUE(Offers(ChoiceList::OtherEntities, "0115 - SALÁRIO EDUCAÇÃO"));
  // Only the leading code is checked here, and any description may follow "0000 - ".
  EXPECT_TRUE(Offers(ChoiceList::OtherEntities, "0000 - "));
}

}  // namespace
}  // namespace tv
