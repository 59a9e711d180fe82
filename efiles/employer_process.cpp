/*
 * Looks up the employer's processes by usage and, optionally, by worker, with a cursor that lets
 * callers step through every match. It also writes a process number and then checks it against the
 * process dialog's rules. FirstProcess is FindProcess from index 0 for any worker, with no owner
 * window.
 */
#include "efiles/employer_process.h"

#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "platform/ui/message_box.h"
#include "registers/process_register.h"

namespace tv {

const EmployerProcess* FindProcess(ui::Window* owner, const std::vector<EmployerProcess>& processes,
                                   int usage, const std::string& worker, size_t& next) {
  for (; next < processes.size(); ++next) {
    const EmployerProcess& p = processes[next];
    // Returns the match and moves next past it, so the next call continues after it.
    if (p.usage == usage && (worker.empty() || p.worker == worker)) return &processes[next++];
  }
  // For these three usages a missing process shows the message and sets the XML error flag; for
  // other usages it only returns nullptr.
  if (usage == 410 || usage == 430 || usage == 440) {
    ui::MessageBox(owner,
                   "É preciso cadastrar o processo no menu:\n\nEmpregador - Dados Adicionais - "
                   "Processo.",
                   "Processo", ui::kIconError);
    SetXmlError(true);
  }
  return nullptr;
}

void WriteProcessNumber(ui::Window* owner, XmlFile& file, const std::string& name,
                        const EmployerProcess& process) {
  // The number is checked only after WriteValue reports that the element was written.
  if (!WriteValue(file, name, process.number, 0)) return;
  const std::string problem =
      ProcessNumberProblem(process.type, std::to_string(process.usage), process.number);
  if (!problem.empty())
    ShowXmlRefusal(owner, problem + "\n\nProcesso " + process.code + ": " + process.number,
                   "Processo");
}

const EmployerProcess* FirstProcess(const std::vector<EmployerProcess>& processes, int usage) {
  size_t next = 0;
  return FindProcess(nullptr, processes, usage, "", next);
}

}  // namespace tv
