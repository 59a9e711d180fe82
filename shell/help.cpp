#include "shell/help.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/sys/process.h"
#include "platform/ui/backend.h"
#include "platform/ui/message_box.h"
#include "resources/shipped_files.h"
#include "text/documents.h"

namespace tv {

namespace {

// The pictures the manual shows, in this folder beside it.
constexpr const char* kPictureFolder = "imagens";

// Copies the manual and its pictures into `temp`; the copy, "" on failure.
std::string CopyManual(const std::string& manual, const std::string& temp) {
  const std::string copy = temp + "/" + kHelpFile;
  sys::ClearReadOnly(copy);
  if (!sys::CopyFile(manual, copy, false)) return "";
  const std::string pictures = resources::ShippedFile(kPictureFolder);
  const std::string copies = temp + "/" + kPictureFolder;
  sys::MakeFolder(copies);
  for (const sys::FolderEntry& e : sys::ListFolder(pictures))
    if (!e.isDirectory) sys::CopyFile(pictures + "/" + e.name, copies + "/" + e.name, false);
  return copy;
}

// The manual opened at a section is a file address with the section's id.
std::string ManualAddress(const std::string& path, const std::string& section) {
  return section.empty() ? path : "file://" + path + "#" + section;
}

}  // namespace

void OpenHelp(ui::Window* owner, const std::string& section) {
  const std::string manual = resources::ShippedFile(kHelpFile);
  std::string target = manual;
  std::string temp = sys::TempFolder();
  if (!temp.empty()) {
    target = CopyManual(manual, temp);
  } else if (!sys::Exists(target)) {
    target.clear();
  }
  if (!target.empty() && ui::CurrentBackend().OpenExternal(ManualAddress(target, section))) return;
  // Without a browser the program shows the manual itself.
  if (sys::Exists(manual) && ui::CurrentBackend().ShowManual(manual, section)) return;
  ui::MessageBox(owner, "Erro ao abrir a ajuda.", "Ajuda", ui::kIconError);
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
