#include "payroll/holiday_dialog.h"

#include <string>
#include <vector>

#include "payroll/holiday_register.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// A record of 49 bytes: day and month, year, municipality, the unread field,
// the mark.
std::string Record(const std::string& dayMonth, const std::string& year,
                   const std::string& municipality, const std::string& unread = "",
                   char mark = ' ') {
  std::string record = dayMonth + year;
  record.resize(8, ' ');
  record += municipality;
  record.resize(15, ' ');
  record += unread;
  record.resize(48, ' ');
  return record + mark;
}

class HolidayDialogTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
  }

  void Run(int mode, long record, const std::string& script) {
    s_.dialogMode = mode;
    s_.currentRecord = record;
    Script(script);
    OpenHolidayDialog(nullptr, s_);
    EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  }

  Session s_;
};

TEST_F(HolidayDialogTest, CreatesAMunicipalHoliday) {
  Run(kModeNew, -1,
      "show\nset 100 25\nset 101 1\ncheck 130\nset 103 3550308\nleave 103\n"
      "expect-control 101 01\nexpect-control 150 \"São Paulo\"\nexpect-control 151 SP\n"
      "click 300\n");
  EXPECT_NE(Output().find("Nos feriados fixos deixe o ano em branco.\\nFeriados nacionais são "
                          "automáticos (não precisa cadastrar)."),
            std::string::npos);
  EXPECT_TRUE(Boxes().empty()) << Output();
  EXPECT_EQ(test::FileBytes(kHolidayRegisterFile), Record("2501", "", "3550308"));
  EXPECT_EQ(s_.currentRecord, 0);
}

TEST_F(HolidayDialogTest, RefusesWhatIsNotAHoliday) {
  test::WriteFileBytes(kHolidayRegisterFile, Record("2001", "", ""));
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"set 100 31\nset 101 4\n", "Informe um dia e um mês válidos."},
      {"set 100 29\nset 101 2\nset 102 2025\n", "Informe um dia e um mês válidos."},
      {"set 100 1\nset 101 13\n", "Informe um dia e um mês válidos."},
      {"set 100 1\nset 101 5\nset 102 99\n", "Informe um ano válido ou deixe o ano em branco."},
      {"set 100 1\nset 101 5\ncheck 130\n", "Informe o código IBGE do município."},
      {"set 100 1\nset 101 5\ncheck 130\nset 103 1234567\n", "Informe o código IBGE do município."},
      {"set 100 20\nset 101 1\n", "Este feriado já está cadastrado."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const size_t before = Boxes().size();
    Run(kModeNew, -1, std::string(c.script) + "click 300\n");
    ASSERT_EQ(Boxes().size(), before + 1) << Output();
    EXPECT_EQ(Boxes().back().text, c.message);
    EXPECT_EQ(Boxes().back().caption, "Cadastro");
  }
  EXPECT_EQ(test::FileBytes(kHolidayRegisterFile), Record("2001", "", ""));
  // 29/02 of every year is a holiday that leap years have.
  Run(kModeNew, -1, "set 100 29\nset 101 2\nclick 300\n");
  EXPECT_EQ(test::FileBytes(kHolidayRegisterFile), Record("2001", "", "") + Record("2902", "", ""));
}

TEST_F(HolidayDialogTest, OpensAndChangesAHoliday) {
  test::WriteFileBytes(kHolidayRegisterFile,
                       Record("0101", "", "") + Record("2501", "2025", "3550308", "nota"));
  Run(kModeOpen, 1,
      "expect-control 100 25\nexpect-control 102 2025\nexpect-control 103 3550308\n"
      "expect-control 150 \"São Paulo\"\nuncheck 130\nexpect-control 103 \"\"\n"
      "expect-control 150 \"\"\nset 102 \"\"\nclick 300\n");
  EXPECT_TRUE(Boxes().empty()) << Output();
  EXPECT_EQ(test::FileBytes(kHolidayRegisterFile),
            Record("0101", "", "") + Record("2501", "", "", "nota"));
}

TEST_F(HolidayDialogTest, ListsLiveHolidaysInCalendarOrder) {
  test::WriteFileBytes(kHolidayRegisterFile,
                       Record("2501", "", "3550308") + Record("2011", "2024", "") +
                           Record("0105", "", "", "", '+') + Record("0907", "", "3550308"));
  const struct {
    const char* reference;
    std::vector<std::string> lines;
  } cases[] = {
      {"",
       {ui::RegisterListLine("25/01", "São Paulo - SP", 0),
        ui::RegisterListLine("09/07", "São Paulo - SP", 3),
        ui::RegisterListLine("20/11/2024", "Todos os municípios", 1)}},
      {" sao ",
       {ui::RegisterListLine("25/01", "São Paulo - SP", 0),
        ui::RegisterListLine("09/07", "São Paulo - SP", 3)}},
      {"20/11", {ui::RegisterListLine("20/11/2024", "Todos os municípios", 1)}},
      {"01/05", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    EXPECT_EQ(HolidayListLines(s_, c.reference), c.lines);
  }
  EXPECT_EQ(ui::RecordNumberAt(HolidayListLines(s_, "").back(), 60), 1);
}

TEST_F(HolidayDialogTest, DeletesByMarkOnceConfirmed) {
  const std::string kept = Record("2501", "", "3550308"), gone = Record("0907", "", "3550308");
  test::WriteFileBytes(kHolidayRegisterFile, kept + gone);
  ui::Dialog& list = MakeDialog(
      "DIALOG L \"Cadastro\" 0 0 100 100\nLISTBOX 400 \"\" 0 0 10 10\nLTEXT 150 \"\" 0 0 1 1\n"
      "END\n");
  for (const std::string& line : HolidayListLines(s_, "")) ui::AddItem(list, 400, line);
  s_.currentRecord = 1;

  backend_.QueueAnswer(ui::kAnswerNo);
  EXPECT_FALSE(DeleteHoliday(list, s_, 1));
  EXPECT_EQ(Boxes().back().text, "09/07 São Paulo - SP");
  EXPECT_EQ(Boxes().back().caption, "Confirmar Exclusão");
  EXPECT_EQ(test::FileBytes(kHolidayRegisterFile), kept + gone);

  backend_.QueueAnswer(ui::kAnswerYes);
  EXPECT_TRUE(DeleteHoliday(list, s_, 1));
  EXPECT_EQ(test::FileBytes(kHolidayRegisterFile), kept + gone.substr(0, 48) + "+");
  EXPECT_EQ(ui::ItemCount(list, 400), 1);
  EXPECT_EQ(ui::GetText(list, 150), "1");
  EXPECT_EQ(HolidayListLines(s_, "").size(), 1u);
}

}  // namespace
}  // namespace tv
