/*
 * Defines digital certificates as records of the shared F39 file and runs BOX153 to edit them.
 * MakeF39Register receives the employer as owner, the five certificate fields and a three-part
 * key. In the dialog, ShowRecord fills the plain password edit from the stored field through the
 * user's keyring. SwitchOwner rewrites the kind and owner fields when the check box changes.
 * CheckDigitalCertificate validates the record and replaces the password field with what
 * CertificatePasswordField returns. DigitalCertificateLines lists the employer's records first,
 * then the responsible person's.
 */
#include "registers/digital_certificate_register.h"

#include <utility>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "registers/certificate_password.h"
#include "registers/f39_register.h"
#include "registers/register_dialog.h"
#include "registers/register_list.h"
#include "registers/responsible_register.h"
#include "registers/worker_owned.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;

RegisterDef MakeDigitalCertificateRegister() {
  // The third key part starts at 13 with width 5, the same span as the code field. OwnerKey(3,
  // kind, owner) in the listing builds keys over the parts before it.
  return MakeF39Register(F39Owner::Employer,
                         {
                             {13, 5, C::Edit, N::Code5, "Código", 0},
                             {18, 100, C::Edit, N::None, "Nome", 0},
                             {118, 32, C::Edit, N::None, "Número de série", 0},
                             {150, 2 * kCertificatePasswordMax, C::Hidden, N::None, "", 0},
                             {214, 10, C::Edit, N::Date, "Validade", 0},
                         },
                         KeySpec{{{100, 0, 3}, {101, 3, 10}, {102, 13, 5}}},
                         kDigitalCertificateCode, kDigitalCertificateName);
}

// The stored password, in clear, into the password edit; the check box
// says whose certificate it is.
void ShowRecord(RegisterForm& form, ui::Dialog& d) {
  ui::SetLimit(d, kPasswordControl, static_cast<int>(kCertificatePasswordMax));
  // When no password can be recovered, value_or leaves the edit empty instead of failing.
  ui::SetText(d, kPasswordControl,
              StoredCertificatePassword(form.Text(d, kDigitalCertificatePassword),
                                        keyring::UserKeyring())
                  .value_or(""));
  // The check box is derived only from the kind field equalling "201". Any other text, 200 or
  // blank, leaves it unchecked.
  ui::SetChecked(d, kResponsibleCertificateCheck,
                 form.Text(d, kF39KindField) == std::to_string(kResponsibleCertificateKind));
}

// The check box moves the certificate to the person responsible (kind 201,
// their key) or back to the selected employer (kind 200).
bool SwitchOwner(RegisterForm& form, ui::Dialog& d, int id, const Session& s) {
  // Returning false lets the dialog handle every other control; true means the event was consumed.
  if (id != kResponsibleCertificateCheck) return false;
  // Unchecked means the selected employer owns the record, with kind 200.
  std::string owner = s.selectedEmployer;
  int kind = kEmployerCertificateKind;
  if (ui::IsChecked(d, kResponsibleCertificateCheck)) {
    owner = ResponsibleKey();
    kind = kResponsibleCertificateKind;
    // With no responsible person registered, the check is undone and a warning shown. Kind and
    // owner are left as they were, and the event still counts as handled.
    if (owner.empty()) {
      ui::SetChecked(d, kResponsibleCertificateCheck, false);
      ui::MessageBox(&d, "Cadastre antes o responsável.", "Cadastro", ui::kIconError);
      return true;
    }
  }
  // Both fields are rewritten together, so the record's kind and owner always agree with the check
  // box.
  form.SetText(d, kF39KindField, std::to_string(kind));
  form.SetText(d, kF39Owner, owner);
  return true;
}

bool CheckDigitalCertificate(RegisterForm& form, ui::Dialog& d) {
  if (form.Text(d, kDigitalCertificateName).empty())
    return RefuseField(form, d, "Informe o nome do certificado.", kDigitalCertificateName);
  // The password comes from the plain edit control, not from a register field.
  const std::string password = ui::GetText(d, kPasswordControl);
  if (password.size() > kCertificatePasswordMax) {
    // RefuseField is pointed at the name field, then focus is moved to the password edit, where
    // the problem lies.
    RefuseField(form, d, "A senha deve ter no máximo 32 caracteres.", kDigitalCertificateName);
    d.SetFocus(kPasswordControl);
    return false;
  }
  // CertificatePasswordField receives the typed password, the current stored value, a label built
  // from the certificate name and the user's keyring. Its result becomes the new field 5.
  form.SetText(d, kDigitalCertificatePassword,
               CertificatePasswordField(&d, password, form.Text(d, kDigitalCertificatePassword),
                                        "Tirvano: " + form.Text(d, kDigitalCertificateName),
                                        keyring::UserKeyring()));
  return true;
}

}  // namespace

const RegisterDef& DigitalCertificateRegister() {
  static const RegisterDef def = MakeDigitalCertificateRegister();
  return def;
}

void OpenDigitalCertificateDialog(ui::Window* owner, Session& s) {
  OpenRegisterDialog(
      owner, s, DigitalCertificateRegister(), "BOX153", NeedsEmployer::Any, CheckDigitalCertificate,
      ShowRecord,
      [&s](RegisterForm& form, ui::Dialog& d, int id) { return SwitchOwner(form, d, id, s); });
}

std::vector<std::string> DigitalCertificateLines(const Session& s, const std::string& reference) {
  // With no employer selected the list is empty, even when the responsible person has
  // certificates.
  if (s.selectedEmployer.empty()) return {};
  const RegisterDef& def = DigitalCertificateRegister();
  std::vector<std::string> lines =
      RegisterListLines(def, OwnerKey(3, kEmployerCertificateKind, s.selectedEmployer), reference,
                        kEmployerCertificateKind);
  const std::string responsible = ResponsibleKey();
  // With no responsible person only the employer's certificates are listed.
  if (responsible.empty()) return lines;
  // The responsible person's lines are appended after the employer's and moved instead of copied.
  for (std::string& line :
       RegisterListLines(def, OwnerKey(3, kResponsibleCertificateKind, responsible), reference,
                         kResponsibleCertificateKind))
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace tv
