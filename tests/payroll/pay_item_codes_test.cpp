#include "payroll/pay_item_codes.h"

#include <gtest/gtest.h>

#include "payroll/pay_item_names.h"

namespace tv {
namespace {

TEST(PayItemCodes, OperatorInactiveAndReferenceRules) {
  for (int code : {699, 700, 849, 850})
    EXPECT_EQ(IsOperatorItem(code), code >= 700 && code <= 849) << code;
  for (int code : {543, 685}) EXPECT_TRUE(IsInactiveItem(code)) << code;
  EXPECT_FALSE(IsInactiveItem(540));
  for (int code : {679, 325, 326, 670, 671, 680}) EXPECT_FALSE(TakesReference(code)) << code;
  for (int code : {1, 30, 350, 676}) EXPECT_TRUE(TakesReference(code)) << code;
}

TEST(PayItemCodes, ClassesAndMembersOfTheGroups) {
  const struct {
    ItemGroup group;
    int code, klass, member;
    bool in;
  } cases[] = {
      {ItemGroup::kSalary, 1, 1, 0, true},        {ItemGroup::kSalary, 143, 1, 0, true},
      {ItemGroup::kSalary, 90, 2, 0, true},       {ItemGroup::kSalary, 92, 2, 0, true},
      {ItemGroup::kSalary, 317, 3, 0, true},      {ItemGroup::kSalary, 144, 0, 0, false},
      {ItemGroup::kRange150, 192, 0, 0, true},    {ItemGroup::kRange150, 193, 0, 0, false},
      {ItemGroup::kMaternity, 234, 1, 0, true},   {ItemGroup::kMaternity, 343, 3, 11, true},
      {ItemGroup::kMaternity, 934, 4, 30, true},  {ItemGroup::kMaternity, 935, 10, 31, true},
      {ItemGroup::kMaternity, 939, 11, 41, true}, {ItemGroup::kThirteenth, 343, 1, 0, true},
      {ItemGroup::kThirteenth, 680, 2, 0, true},  {ItemGroup::kVacation, 685, 2, 0, true},
      {ItemGroup::kVacation, 430, 5, 0, true},    {ItemGroup::kVacation, 509, 0, 0, false},
      {ItemGroup::kAdvance, 671, 2, 0, true},     {ItemGroup::kTermination, 695, 0, 9, true},
      {ItemGroup::kTermination, 473, 0, 0, true}, {ItemGroup::kProfit, 291, 0, 2, true},
      {ItemGroup::kAbsence, 604, 0, 2, true},     {ItemGroup::kSingle310, 310, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ItemClass(c.group, c.code), c.klass);
    EXPECT_EQ(GroupMember(c.group, c.code), c.member);
    EXPECT_EQ(InGroup(c.group, c.code), c.in);
  }
}

TEST(PayItemCodes, NaturesAndMainRemuneration) {
  const int natures[][2] = {{1003, 30},  {9230, 580}, {9233, 583}, {9216, 628}, {9219, 633},
                            {9258, 655}, {9253, 676}, {9254, 677}, {1000, 0},   {9234, 0}};
  for (const auto& n : natures) EXPECT_EQ(NatureItem(n[0]), n[1]) << n[0];
  const int categories[][2] = {{101, 1},   {721, 1},   {722, 300}, {723, 300}, {781, 321},
                               {701, 317}, {410, 317}, {991, 317}, {901, 265}};
  for (const auto& c : categories) EXPECT_EQ(MainRemunerationItem(c[0]), c[1]) << c[0];
}

TEST(PayItemNames, UnitsAndBases) {
  const struct {
    int code;
    char unit;
    int salaryUnit;
    const char* name;
  } units[] = {{30, '1', 0, "horas"},
               {11, '2', 0, "dias"},
               {340, '3', 0, "meses"},
               {700, '4', 5, "quant"},
               {90, '5', 0, "%"},
               {50, '0', 0, ""},
               {1, '4', 0, "mês"},
               {1, '4', 1, "mês"},
               {1, '4', 2, "quinzenas"},
               {1, '4', 3, "semanas"},
               {1, '4', 4, "dias"},
               {1, '4', 5, "horas"},
               {1, '4', 6, "tarefas"},
               {1, '4', 7, "quant"},
               {1, '2', 5, "dias"},
               {633, '0', 0, "código da operadora"},
               {676, '4', 0, "código do empréstimo"}};
  for (const auto& u : units) EXPECT_EQ(UnitName(u.code, u.unit, u.salaryUnit), u.name) << u.code;
  EXPECT_EQ(BaseSelectorName(1), "Salário mínimo");
  EXPECT_EQ(BaseSelectorName(23), "Sal + Ins + Per");
  EXPECT_EQ(BaseSelectorName(95), "Automático");
  EXPECT_EQ(BaseSelectorName(36), "");
}

}  // namespace
}  // namespace tv
