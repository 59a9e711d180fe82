#include "efiles/employer_process.h"

#include "efiles/xml_error.h"
#include "platform/ui/message_box.h"

namespace tv {

const EmployerProcess* FindProcess(ui::Window* owner, const std::vector<EmployerProcess>& processes,
                                   int usage, const std::string& worker, size_t& next) {
  for (; next < processes.size(); ++next) {
    const EmployerProcess& p = processes[next];
    if (p.usage == usage && (worker.empty() || p.worker == worker)) return &processes[next++];
  }
  if (usage == 410 || usage == 430 || usage == 440) {
    ui::MessageBox(owner,
                   "É preciso cadastrar o processo no menu:\n\nEmpregador - Dados Adicionais - "
                   "Processo.",
                   "Processo", ui::kIconError);
    SetXmlError(true);
  }
  return nullptr;
}

const EmployerProcess* FirstProcess(const std::vector<EmployerProcess>& processes, int usage) {
  size_t next = 0;
  return FindProcess(nullptr, processes, usage, "", next);
}

}  // namespace tv
