#pragma once
// The digital certificates that sign what is sent to the government: kind
// 200 (the employer's own, owner the employer) and kind 201 (the person
// responsible's, owner the responsible person's code) of "F39.DAT", edited
// in BOX153 "Certificado Digital". The sending module reads the name
// (field 3) and the password (field 5: a reference to the user's keyring,
// certificate_password.h).
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum DigitalCertificateField : int {
  kDigitalCertificateCode = 2,
  kDigitalCertificateName = 3,
  kDigitalCertificateSerial = 4,
  kDigitalCertificatePassword = 5,
  kDigitalCertificateExpires = 6,
};

// The edit where the password is typed in clear; it is not a field.
constexpr int kPasswordControl = 310;
// Checked: the certificate is the person responsible's (kind 201).
constexpr int kResponsibleCertificateCheck = 312;

const RegisterDef& DigitalCertificateRegister();

// BOX153 for a new certificate of the selected employer or the session's record.
void OpenDigitalCertificateDialog(ui::Window* owner, Session& s);

// The selected employer's certificates (kind 200), then the person
// responsible's (kind 201); none when no employer is selected.
std::vector<std::string> DigitalCertificateLines(const Session& s, const std::string& reference);

}  // namespace tv
