#include <fstream>
#include <sstream>

#include "efiles/esocial_dialogs.h"
#include "efiles/schema_check.h"
#include "platform/ui/message_box.h"
#include "platform/ui/requests.h"
#include "store/data_folder.h"

namespace tv {

namespace {

// At most this many errors are listed; the rest are counted.
constexpr size_t kListedErrors = 15;

std::string ErrorList(const std::vector<SchemaError>& errors) {
  std::string text = "O arquivo não está de acordo com os schemas do eSocial:\n";
  for (size_t i = 0; i < errors.size() && i < kListedErrors; ++i)
    text += "\nLinha " + std::to_string(errors[i].line) + ": " + errors[i].message;
  if (errors.size() > kListedErrors)
    text += "\n\n... e mais " + std::to_string(errors.size() - kListedErrors) + " erro(s).";
  return text;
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
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    ui::MessageBox(owner, "Erro ao abrir o arquivo XML.", "Validar", ui::kIconError);
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<SchemaError> errors = CheckEsocialLot(text.str());
  if (errors.empty())
    ui::MessageBox(owner, "O arquivo está de acordo com os schemas do eSocial.", "Validar",
                   ui::kIconInformation);
  else
    ui::MessageBox(owner, ErrorList(errors), "Validar", ui::kIconError);
}

}  // namespace tv
