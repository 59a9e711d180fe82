#pragma once
// The processes of the employer's process register that the table events
// read, and the search of a process by its usage.
#include <string>
#include <vector>

#include "efiles/xml_file.h"
#include "platform/ui/window.h"

namespace tv {

// One live process record (kind 250): the usage (field 5, "&eSocial:")
// says which event group refers to it.
struct EmployerProcess {
  int usage = 0;               // field 5
  std::string type;            // field 8, tpProc
  std::string number;          // field 6, nrProc
  std::string extent;          // field 18, extDecisao
  std::string suspension;      // field 14, codSusp
  std::string author;          // field 9, indAutoria
  std::string matter;          // field 10, indMatProc
  std::string state;           // field 12, ufVara
  std::string cityCode;        // the 7-digit code of the municipality of field 11
  std::string court;           // field 13, idVara
  std::string suspensionKind;  // field 15, indSusp
  std::string decisionDate;    // field 16, DD/MM/YYYY
  std::string deposit;         // field 17
  std::string otherEntities;   // field 19, codTerc
  std::string code;            // field 2
  std::string worker;          // field 4, "" for the employer's own processes
};

// The next process of `processes` from index `next` on with that usage and
// belonging to `worker` (any worker when it is ""); `next` is left after the
// one found, so that callers can iterate. nullptr when there is none; for
// the usages 410, 430 and 440 that also shows "É preciso cadastrar o
// processo no menu:\n\nEmpregador - Dados Adicionais - Processo." (caption
// "Processo") and sets the XML error flag.
const EmployerProcess* FindProcess(ui::Window* owner, const std::vector<EmployerProcess>& processes,
                                   int usage, const std::string& worker, size_t& next);
// The element `name` (nrProc) with the process number; a number the process
// dialog would refuse for the kind and usage of the process (a judicial
// process of 21 digits, say) is refused naming the process: the dialog's
// text, "\n\nProcesso CODE: NUMBER" (caption "Processo").
void WriteProcessNumber(ui::Window* owner, XmlFile& file, const std::string& name,
                        const EmployerProcess& process);
// The first process of the employer with that usage, or nullptr.
const EmployerProcess* FirstProcess(const std::vector<EmployerProcess>& processes, int usage);

}  // namespace tv
