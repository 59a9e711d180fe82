/*
 * Asks for a certificate's password in BOXSENHACERT, naming the certificate in the prompt. The
 * typed text is handed back only when the OK button ends the dialog with 1.
 */
#include "efiles/certificate_prompt.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace tv {

namespace {

enum : int { kPassword = 101, kCertificate = 102 };

}  // namespace

bool AskCertificatePassword(ui::Window* owner, const std::string& certificate,
                            std::string& password) {
  std::string typed;
  const long answer =
      ui::DialogBox("BOXSENHACERT", owner, [&](ui::Dialog& d, const ui::Event& e) {
        if (e.message == ui::Message::Init) {
          SetText(d, kCertificate, "Informe a senha do certificado " + certificate + ".");
          return true;
        }
        if (e.message != ui::Message::Command || e.id != ui::kIdOk ||
            e.notify != ui::Notify::Clicked)
          return false;
        // The text is kept in a local string, so the caller's password changes only after the
        // dialog ended with 1. Any other ending leaves it as it was.
        typed = GetText(d, kPassword);
        d.End(1);
        return true;
      });
  if (answer != 1) return false;
  password = typed;
  return true;
}

}  // namespace tv
