#include "efiles/esocial_dialogs.h"
#include "efiles/schema_check.h"
#include "platform/sys/file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_pump.h"
#include "platform/ui/requests.h"
#include "store/data_folder.h"
#include "store/wait_cursor.h"

namespace tv {

namespace {

constexpr char kCaption[] = "Validar";
// At most this many errors are listed; the rest are counted.
constexpr size_t kListedErrors = 15;

std::string ErrorList(const LotCheck& check) {
  std::string text = "O arquivo não está de acordo com os schemas do eSocial:\n";
  for (size_t i = 0; i < check.errors.size() && i < kListedErrors; ++i) {
    const SchemaError& e = check.errors[i];
    text += "\n" + (e.line > 0 ? "Linha " + std::to_string(e.line) + ": " : "") + e.message;
  }
  if (check.errorCount > kListedErrors)
    text += "\n\n... e mais " + std::to_string(check.errorCount - kListedErrors) + " erro(s).";
  return text;
}

// Why the file cannot be checked, "" when it can: a folder, a FIFO or a
// device, an empty or unreadable file.
std::string Unreadable(const std::string& path) {
  sys::File file = sys::File::OpenRegularForRead(path);
  if (!file && file.Error() == EISDIR)
    return "O caminho escolhido é uma pasta. Escolha um arquivo XML.";
  if (!file && file.Error() == EINVAL)
    return "O caminho escolhido não é um arquivo comum. Escolha um arquivo XML.";
  if (!file) return "Erro ao abrir o arquivo XML.";
  if (file.Size() == 0) return "O arquivo XML está vazio.";
  return "";
}

}  // namespace

void ValidateLotFile(ui::Window* owner) {
  ui::PathRequest request;
  request.owner = owner;
  request.title = "Validar arquivo XML";
  request.startPath = XmlFolder(owner, 1, 0, false);
  request.filters = {{"Arquivos XML (*.xml)", {"*.xml"}}};
  std::optional<std::string> path = ui::ChoosePath(request);
  if (!path) return;
  const std::string problem = Unreadable(*path);
  if (!problem.empty()) {
    ui::MessageBox(owner, problem, kCaption, ui::kIconError);
    return;
  }
  // Read as it goes, one event at a time; Esc stops it between two steps
  // ("Interrompido." is shown by the pump).
  LotCheck check;
  {
    WaitCursor wait;
    check = CheckEsocialLotFile(*path, [owner] { return !ui::PeekMessage2(owner, true); });
  }
  if (check.interrupted) return;
  if (check.errorCount == 0)
    ui::MessageBox(owner, "O arquivo está de acordo com os schemas do eSocial.", kCaption,
                   ui::kIconInformation);
  else
    ui::MessageBox(owner, ErrorList(check), kCaption, ui::kIconError);
}

}  // namespace tv
