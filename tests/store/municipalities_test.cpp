#include "store/municipalities.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace tv {
namespace {

TEST(MunicipalitiesTest, TableHoldsEveryMunicipalityOnceInCodeOrder) {
  const auto& all = BuiltInMunicipalities();
  // 5,570 of the 2022 census plus Boa Esperança do Norte (MT), installed in 2025.
  ASSERT_EQ(all.size(), 5571u);
  std::set<std::string_view> states;
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_GE(all[i].code, 1100000);
    EXPECT_LE(all[i].code, 5399999);
    EXPECT_FALSE(all[i].name.empty());
    if (i > 0) {
      EXPECT_LT(all[i - 1].code, all[i].code);
    }
    states.insert(all[i].uf);
  }
  EXPECT_EQ(states.size(), 27u);
}

struct Known {
  int code;
  const char* uf;
  const char* name;
};

std::ostream& operator<<(std::ostream& out, const Known& k) { return out << k.code; }

class KnownMunicipalityTest : public testing::TestWithParam<Known> {};

TEST_P(KnownMunicipalityTest, FoundByCodeAndByName) {
  const Known& k = GetParam();
  const Municipality* byCode = FindMunicipality(k.code);
  ASSERT_NE(byCode, nullptr);
  EXPECT_EQ(byCode->uf, k.uf);
  EXPECT_EQ(byCode->name, k.name);
  EXPECT_EQ(FindMunicipality(k.name, k.uf), byCode);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownMunicipalityTest,
                         testing::Values(Known{3550308, "SP", "São Paulo"},
                                         Known{5300108, "DF", "Brasília"},
                                         Known{3304557, "RJ", "Rio de Janeiro"},
                                         Known{2510402, "PB", "Olho d'Água"},
                                         Known{4317103, "RS", "Sant'Ana do Livramento"},
                                         Known{3150539, "MG", "Pingo-d'Água"},
                                         Known{1100015, "RO", "Alta Floresta D'Oeste"},
                                         Known{5101837, "MT", "Boa Esperança do Norte"},
                                         Known{1722107, "TO", "Xambioá"}));

struct Lookup {
  const char* name;
  const char* uf;
  int code;  // 0: not found
};

std::ostream& operator<<(std::ostream& out, const Lookup& l) {
  return out << l.name << "/" << l.uf;
}

class MunicipalityLookupTest : public testing::TestWithParam<Lookup> {};

TEST_P(MunicipalityLookupTest, IgnoresCaseAccentsAndPunctuation) {
  const Lookup& l = GetParam();
  const Municipality* m = FindMunicipality(l.name, l.uf);
  if (l.code == 0) {
    EXPECT_EQ(m, nullptr);
  } else {
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->code, l.code);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, MunicipalityLookupTest,
    testing::Values(Lookup{"sao paulo", "sp", 3550308}, Lookup{"SÃO PAULO", "SP", 3550308},
                    Lookup{"  São   Paulo ", "Sp", 3550308}, Lookup{"brasilia", "DF", 5300108},
                    Lookup{"olho d agua", "PB", 2510402}, Lookup{"OLHO-D'ÁGUA", "pb", 2510402},
                    Lookup{"pingo d'agua", "MG", 3150539}, Lookup{"biritiba-mirim", "SP", 3506607},
                    // Same name in two states: the state decides.
                    Lookup{"Pau D'Arco", "PA", 1505551}, Lookup{"pau d arco", "TO", 1716307},
                    Lookup{"São Paulo", "RJ", 0}, Lookup{"Cidade Inexistente", "SP", 0},
                    Lookup{"", "SP", 0}, Lookup{"São Paulo", "", 0},
                    Lookup{"São Paulo", "SPX", 0}));

TEST(MunicipalitiesTest, UnknownCodeIsNotFound) {
  for (int code : {0, -1, 3550307, 9999999}) EXPECT_EQ(FindMunicipality(code), nullptr) << code;
}

TEST(MunicipalitiesTest, StateListIsOrderedByName) {
  const auto sp = MunicipalitiesOfState("sp");
  ASSERT_EQ(sp.size(), 645u);
  EXPECT_EQ(sp.front()->name, "Adamantina");
  for (size_t i = 1; i < sp.size(); ++i) {
    EXPECT_LT(MunicipalityKey(sp[i - 1]->name), MunicipalityKey(sp[i]->name));
  }
  const auto df = MunicipalitiesOfState("DF");
  ASSERT_EQ(df.size(), 1u);
  EXPECT_EQ(df.front()->code, 5300108);
  EXPECT_TRUE(MunicipalitiesOfState("XX").empty());
  EXPECT_TRUE(MunicipalitiesOfState("").empty());
}

TEST(MunicipalitiesTest, KeyKeepsOnlyPlainLettersAndDigits) {
  EXPECT_EQ(MunicipalityKey("Olho d'Água"), "OLHODAGUA");
  EXPECT_EQ(MunicipalityKey("São João del-Rei"), "SAOJOAODELREI");
  EXPECT_EQ(MunicipalityKey("Nova Brasilândia D’Oeste 2"), "NOVABRASILANDIADOESTE2");
  EXPECT_EQ(MunicipalityKey(" -'. "), "");
}

}  // namespace
}  // namespace tv
