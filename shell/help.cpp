#include "shell/help.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/sys/process.h"
#include "platform/ui/backend.h"
#include "platform/ui/message_box.h"
#include "resources/shipped_files.h"
#include "text/documents.h"

namespace tv {

void OpenHelp(ui::Window* owner) {
  const std::string manual = resources::ShippedFile(kHelpFile);
  std::string target = manual;
  std::string temp = sys::TempFolder();
  if (!temp.empty()) {
    std::string copy = temp + "/" + kHelpFile;
    sys::ClearReadOnly(copy);
    target = sys::CopyFile(manual, copy, false) ? copy : "";
  } else if (!sys::Exists(target)) {
    target.clear();
  }
  if (target.empty() || !ui::CurrentBackend().OpenExternal(target))
    ui::MessageBox(owner, "Erro ao abrir a ajuda.", "Help", ui::kIconError);
}

std::string WhatsAppAddress(const std::string& phone) {
  std::string digits = PhoneDigits(phone);
  if (digits.size() <= 11) digits = "55" + digits;
  return "https://wa.me/" + digits;
}

void OpenWhatsApp(ui::Window* owner, const std::string& phone, bool chrome) {
  if (PhoneDigits(phone).empty()) {
    ui::MessageBox(owner, "Telefone não informado.", "WhatsApp", ui::kIconError);
    return;
  }
  std::string address = WhatsAppAddress(phone);
  bool started = chrome ? sys::Process::Start("google-chrome", {address}).IsStarted() ||
                              sys::Process::Start("chromium", {address}).IsStarted()
                        : ui::CurrentBackend().OpenExternal(address);
  if (!started) ui::MessageBox(owner, "Erro ao abrir o navegador.", "WhatsApp", ui::kIconError);
}

}  // namespace tv
