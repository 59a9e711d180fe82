#pragma once
// The administrative and judicial processes of the employer: kind 250 of
// "F39.DAT", edited in BOX159 "Processo". The event writers find a process
// by its usage (field 5, "&eSocial:"), the employer (field 1) and the worker
// (field 4, empty for the employer's own processes); S-1070 reads fields 6
// and 8 to 17.
#include <string>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum ProcessField : int {
  kProcessCode = 2,
  kProcessDescription = 3,
  kProcessWorker = 4,
  kProcessUsage = 5,
  kProcessNumber = 6,  // nrProc
  kProcessNote = 7,
  kProcessType = 8,             // tpProc
  kProcessAuthor = 9,           // indAutoria
  kProcessMatter = 10,          // indMatProc
  kProcessCity = 11,            // the municipality of the court
  kProcessState = 12,           // ufVara
  kProcessCourt = 13,           // idVara
  kProcessSuspension = 14,      // codSusp
  kProcessSuspensionKind = 15,  // indSusp
  kProcessDecisionDate = 16,    // dtDecisao
  kProcessDeposit = 17,         // indDeposito
  kProcessExtent = 18,          // extDecisao
  kProcessOtherEntities = 19,   // codTerc
};

const RegisterDef& ProcessRegister();

// Why a process number cannot be sent, "" when it can: digits only, 16, 17,
// 20 or 21 of them; a judicial process (type 2) and the processes of the
// FGTS, IRRF and PIS/PASEP groups of a pay item (usages 310, 312, 313) take
// the 20 digits of a court case number.
std::string ProcessNumberProblem(const std::string& type, const std::string& usage,
                                 const std::string& number);

// BOX159 for a new process of the selected employer or the session's record.
void OpenProcessDialog(ui::Window* owner, Session& s);

}  // namespace tv
