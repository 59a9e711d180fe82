#include "shell/working_date.h"

namespace tv {

Date WorkingDate(const Date& today) {
  if (today.day >= 16) return today;
  Date firstOfMonth = today;
  firstOfMonth.day = 1;
  return PreviousDay(firstOfMonth);
}

}  // namespace tv
