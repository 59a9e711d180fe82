#include "payroll/pay_item_codes.h"

#include <algorithm>
#include <iterator>

namespace tv {
namespace {

// Rows of the groups whose members are listed one by one: the code, its
// group, its member number and its class.
struct GroupRow {
  int code;
  ItemGroup group;
  int member;
  int klass;
};

constexpr GroupRow kGroupRows[] = {
    {90, ItemGroup::kSalary, 0, 2},        {92, ItemGroup::kSalary, 0, 2},
    {265, ItemGroup::kSalary, 0, 3},       {300, ItemGroup::kSalary, 0, 3},
    {317, ItemGroup::kSalary, 0, 3},       {321, ItemGroup::kSalary, 0, 3},
    {179, ItemGroup::kProfit, 0, 0},       {251, ItemGroup::kProfit, 1, 0},
    {291, ItemGroup::kProfit, 2, 0},       {234, ItemGroup::kMaternity, 0, 1},
    {242, ItemGroup::kMaternity, 10, 2},   {343, ItemGroup::kMaternity, 11, 3},
    {930, ItemGroup::kMaternity, 20, 4},   {931, ItemGroup::kMaternity, 21, 10},
    {934, ItemGroup::kMaternity, 30, 4},   {935, ItemGroup::kMaternity, 31, 10},
    {938, ItemGroup::kMaternity, 40, 5},   {939, ItemGroup::kMaternity, 41, 11},
    {310, ItemGroup::kSingle310, 0, 0},    {325, ItemGroup::kAdvance, 0, 1},
    {326, ItemGroup::kAdvance, 0, 1},      {670, ItemGroup::kAdvance, 0, 2},
    {671, ItemGroup::kAdvance, 0, 2},      {340, ItemGroup::kThirteenth, 0, 1},
    {343, ItemGroup::kThirteenth, 0, 1},   {411, ItemGroup::kThirteenth, 0, 1},
    {350, ItemGroup::kThirteenth, 0, 2},   {680, ItemGroup::kThirteenth, 0, 2},
    {356, ItemGroup::kVacation, 0, 1},     {357, ItemGroup::kVacation, 0, 1},
    {360, ItemGroup::kVacation, 0, 2},     {361, ItemGroup::kVacation, 0, 2},
    {684, ItemGroup::kVacation, 0, 2},     {685, ItemGroup::kVacation, 0, 2},
    {364, ItemGroup::kVacation, 0, 3},     {365, ItemGroup::kVacation, 0, 3},
    {370, ItemGroup::kVacation, 0, 4},     {371, ItemGroup::kVacation, 0, 4},
    {418, ItemGroup::kVacation, 0, 5},     {420, ItemGroup::kVacation, 0, 5},
    {424, ItemGroup::kVacation, 0, 5},     {426, ItemGroup::kVacation, 0, 5},
    {430, ItemGroup::kVacation, 0, 5},     {405, ItemGroup::kTermination, 0, 0},
    {446, ItemGroup::kTermination, 1, 0},  {456, ItemGroup::kTermination, 2, 0},
    {473, ItemGroup::kTermination, -1, 0}, {691, ItemGroup::kTermination, 8, 0},
    {695, ItemGroup::kTermination, 9, 0},  {600, ItemGroup::kAbsence, 0, 0},
    {601, ItemGroup::kAbsence, 1, 0},      {604, ItemGroup::kAbsence, 2, 0},
};

const GroupRow* FindRow(ItemGroup group, int code) {
  auto row = std::find_if(std::begin(kGroupRows), std::end(kGroupRows),
                          [&](const GroupRow& r) { return r.group == group && r.code == code; });
  return row == std::end(kGroupRows) ? nullptr : row;
}

constexpr int kInactive[] = {543, 685};
constexpr int kWithoutReference[] = {679, 325, 326, 670, 671, 680};
constexpr int kMonth13Extras[] = {501, 541, 561, 931, 935, 939, 963};

template <size_t N>
bool Contains(const int (&codes)[N], int code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

struct NatureRow {
  int first, last, item;  // natures first..last map to item + (nature - first)
};
constexpr NatureRow kNatures[] = {{1003, 1003, 30},  {9230, 9233, 580}, {9216, 9216, 628},
                                  {9219, 9219, 633}, {9258, 9258, 655}, {9253, 9253, 676},
                                  {9254, 9254, 677}};

}  // namespace

bool IsOperatorItem(int code) { return code >= kFirstOperatorItem && code <= kLastOperatorItem; }
bool IsInactiveItem(int code) { return Contains(kInactive, code); }
bool TakesReference(int code) { return !Contains(kWithoutReference, code); }
bool AllowedInMonth13(int code) {
  return InGroup(ItemGroup::kThirteenth, code) || Contains(kMonth13Extras, code);
}

bool InGroup(ItemGroup group, int code) {
  switch (group) {
    case ItemGroup::kSalary:
      return (code >= 1 && code < 144) || FindRow(group, code) != nullptr;
    case ItemGroup::kRange150:
      return code >= 150 && code <= 192;
    default:
      return FindRow(group, code) != nullptr;
  }
}

int ItemClass(ItemGroup group, int code) {
  if (const GroupRow* row = FindRow(group, code)) return row->klass;
  return group == ItemGroup::kSalary && InGroup(group, code) ? 1 : 0;
}

int GroupMember(ItemGroup group, int code) {
  const GroupRow* row = FindRow(group, code);
  return row && row->member > 0 ? row->member : 0;
}

int MainRemunerationItem(int category) {
  if (category == 722 || category == 723) return 300;
  if (category == 781) return 321;
  if (category == 901) return 265;
  if (category == 991 || (category >= 400 && category <= 799 && category != 721)) return 317;
  return kSalaryItem;
}

int NatureItem(int nature) {
  for (const NatureRow& row : kNatures)
    if (nature >= row.first && nature <= row.last) return row.item + (nature - row.first);
  return 0;
}

}  // namespace tv
