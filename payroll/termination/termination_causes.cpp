#include "payroll/termination/termination_causes.h"

#include <cstdlib>

#include "payroll/averages/thirteenth_salary.h"

namespace tv {

static_assert(kDismissalForCause == kForfeitingCause,
              "a dismissal for cause forfeits the proportional thirteenth salary");

namespace {

struct CauseMapping {
  int esocial;
  int rule;
};

constexpr CauseMapping kMappings[] = {
    {1, kDismissalForCause},
    {2, kDismissalWithoutCause},
    {14, kDismissalWithoutCause},
    {47, kDismissalWithoutCause},
    {7, kResignation},
    {17, kIndirectDismissal},
    {3, kFixedTermEndedByEmployer},
    {4, kFixedTermEndedByWorker},
    {33, kAgreement},
    {5, kMutualFault},
};

}  // namespace

const std::vector<std::string>& NoticeOptionTexts() {
  static const std::vector<std::string> texts = {
      "1 - Aviso prévio trabalhado",
      "2 - Aviso prévio indenizado",
      "3 - Contrato a termo sem cláusula de rescisão antecipada (art. 479/480)",
  };
  return texts;
}

double ProportionalVacationShare(int cause) {
  if (cause == kDismissalForCause) return 0;
  return cause == kMutualFault ? 0.5 : 1;
}

int RuleCause(const std::string& esocialCode) {
  const int code = std::atoi(esocialCode.c_str());
  for (const CauseMapping& m : kMappings) {
    if (m.esocial == code) return m.rule;
  }
  return kNoRuleCause;
}

}  // namespace tv
