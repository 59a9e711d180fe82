#include "payroll/worker_category.h"

#include <algorithm>
#include <initializer_list>

namespace tv {
namespace {

bool OneOf(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

enum class Group { kNone, kA, kB, kC, kD, kE, kF };

Group GroupOf(int category) {
  if (category == 721) return Group::kA;
  if (OneOf(category, {722, 723})) return Group::kB;
  if (OneOf(category, {701, 738, 741, 751, 761, 771, 781, 902})) return Group::kC;
  if (OneOf(category, {711, 712})) return Group::kD;
  if (category == 731) return Group::kE;
  if (category == 734) return Group::kF;
  return Group::kNone;
}

}  // namespace

int CategoryClass(int category) {
  if (category <= 199 || OneOf(category, {301, 302, 303, 306, 307, 309, 310, 312, 314})) return 0;
  if (OneOf(category, {201, 202, 304, 305, 308, 401, 410, 721, 722, 723, 731, 734, 738, 761, 771,
                       901, 902, 906})) {
    return 1;
  }
  return category < 905 ? 2 : 3;
}

bool InssSubject(int category) { return category != 741 && category < 800; }
bool IrrfSubject(int category) { return category < 992; }
bool FgtsSubject(int category) { return category < 300 || category == 721; }

int ContributorKind(int classTrib, int category) {
  const Group group = GroupOf(category);
  const bool eOrF = group == Group::kE || group == Group::kF;
  if (OneOf(classTrib, {21, 22, 80}) && eOrF) return 6;
  if (OneOf(classTrib, {21, 22, 60}) && (eOrF || group == Group::kC || group == Group::kD)) {
    return 5;
  }
  switch (group) {
    case Group::kA:
    case Group::kB:
      return 1;
    case Group::kC:
    case Group::kD:
      return 2;
    case Group::kF:
      return 4;
    default:
      return 0;
  }
}

}  // namespace tv
