#pragma once
// The termination causes the calculation rules bind, and how the worker
// record's cause (field 101, a code of the eSocial Tabela 19 "motivos de
// desligamento") and notice option map onto them.
#include <string>
#include <vector>

namespace tv {

enum TerminationCause : int {
  kNoRuleCause = 0,                // every other reason of leaving: no notice, no indemnity
  kDismissalForCause = 10,         // 01, art. 482 CLT: no proportional vacation
  kDismissalWithoutCause = 1,      // 02, and the closing of the employer 14 and 47
  kResignation = 11,               // 07
  kIndirectDismissal = 15,         // 17, art. 483 CLT
  kFixedTermEndedByEmployer = 21,  // 03
  kFixedTermEndedByWorker = 22,    // 04
  kAgreement = 30,                 // 33, art. 484-A CLT: the notice halved
  kMutualFault = 32,               // 05, art. 484 CLT: notice, twelfths and thirteenth halved
};

// The notice option of the worker record (BOX341 "I&niciativa:").
constexpr char kNoticeWorked = '1';
constexpr char kNoticeIndemnified = '2';
// A fixed-term contract ended early without the clause of art. 481: the
// indemnity of art. 479 (by the employer) or art. 480 (by the worker).
constexpr char kFixedTermIndemnity = '3';

// The options as BOX341 lists them, each text starting with its character.
const std::vector<std::string>& NoticeOptionTexts();

// The share of the proportional vacation twelfths a cause pays: none for a
// dismissal for cause, half for mutual fault, all of them otherwise.
double ProportionalVacationShare(int cause);

// The rule cause of a Tabela 19 code ("02", "2" and " 2" alike);
// kNoRuleCause for any code the rules do not bind.
int RuleCause(const std::string& esocialCode);

}  // namespace tv
