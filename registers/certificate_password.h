#pragma once
// The password of a digital certificate as its record keeps it: never in
// clear, but as hexadecimal digits of the password's bytes mixed with a
// running key, so that the file shows no password to a reader. The web
// service module receives it back in clear.
#include <optional>
#include <string>

namespace tv {

// Passwords longer than this are refused by the certificate dialog.
constexpr size_t kCertificatePasswordMax = 32;

// The protected form: two hexadecimal digits per byte ("" for "").
std::string ProtectPassword(const std::string& password);
// The password back; nothing when `stored` is not a protected form.
std::optional<std::string> UnprotectPassword(const std::string& stored);

}  // namespace tv
