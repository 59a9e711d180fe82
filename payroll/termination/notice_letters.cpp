#include "payroll/termination/notice_letters.h"

#include "payroll/termination/termination_causes.h"

namespace tv {

char NoticeLetter(const std::string& esocialCause, char noticeOption) {
  const bool worked = noticeOption != kNoticeIndemnified;
  switch (RuleCause(esocialCause)) {
    case kDismissalForCause:
      return 'G';
    case kAgreement:
      return 'F';
    case kResignation:
      return worked ? 'C' : 'D';
    case kFixedTermEndedByEmployer:
    case kFixedTermEndedByWorker:
      if (noticeOption == kFixedTermIndemnity) return 'E';
      if (RuleCause(esocialCause) == kFixedTermEndedByWorker) return worked ? 'C' : 'D';
      return worked ? 'A' : 'B';
    default:
      if (noticeOption == kFixedTermIndemnity) return 'E';
      return worked ? 'A' : 'B';
  }
}

}  // namespace tv
