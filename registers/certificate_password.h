#pragma once
// The password of a digital certificate and what "F39.DAT" keeps of it
// (field 5, 64 characters), one of:
//   ""                 no password;
//   "K:" + 16 digits   a reference: the password is in the user's keyring
//                      (platform/keyring) under those hexadecimal digits;
//   64 hex digits      the reversible form, written only when the user
//                      chose it for a shared folder without a keyring: the
//                      password padded with zero bytes to 32 and mixed with
//                      a running key, so every such field is as long;
//   fewer hex digits   the same form unpadded, as earlier versions wrote it
//                      (read only).
#include <optional>
#include <string>

#include "platform/keyring/keyring.h"
#include "platform/ui/window.h"

namespace tv {

// Passwords longer than this are refused by the certificate dialog.
constexpr size_t kCertificatePasswordMax = 32;

// The reversible form: 64 hexadecimal digits ("" for "").
std::string ProtectPassword(const std::string& password);
// The password back from a reversible form; nothing when `stored` is none.
std::optional<std::string> UnprotectPassword(const std::string& stored);

bool IsKeyringReference(const std::string& stored);

// The password the field names, from the keyring or the reversible form.
// Nothing when it is not known here (no keyring, or the password was kept in
// another workstation's keyring): the user is asked for it where it is used.
std::optional<std::string> StoredCertificatePassword(const std::string& stored,
                                                     keyring::Keyring& keyring);

// What the field keeps after the user typed `typed` over a record whose
// field held `stored`. A password goes to the keyring; without one the user
// is asked (caption "Senha do certificado") whether to write it reversibly
// for a shared folder, and otherwise it is asked for where it is used. An
// empty edit over a password not known here keeps the field.
std::string CertificatePasswordField(ui::Window* owner, const std::string& typed,
                                     const std::string& stored, const std::string& label,
                                     keyring::Keyring& keyring);

}  // namespace tv
