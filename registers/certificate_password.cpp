/*
 * Turns a certificate password into what its record field stores, and back again. The field holds
 * a keyring reference ("K:" and 16 random hexadecimal digits), a reversible form of uppercase
 * hexadecimal digit pairs, or an empty string. CertificatePasswordField is the write path and
 * StoredCertificatePassword the read path; both tell the forms apart with IsKeyringReference. The
 * reversible form XORs each byte with a key byte chosen by its position.
 */
#include "registers/certificate_password.h"

#include <cstdint>
#include <random>

#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr char kReferencePrefix[] = "K:";
constexpr size_t kReferenceDigits = 16;
const char kHex[] = "0123456789ABCDEF";

// The key byte of position i: it changes with the position, so that equal
// characters look different.
unsigned char KeyByte(size_t i) { return static_cast<unsigned char>(0x5A + 37 * i); }

// Lowercase digits are refused, so a stored form that contains them does not unprotect.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string NewReference() {
  std::random_device random;
  std::string reference = kReferencePrefix;
  // Each digit takes the low four bits of one random draw.
  for (size_t i = 0; i < kReferenceDigits; ++i) reference += kHex[random() & 15];
  return reference;
}

std::string KeyOf(const std::string& reference) { return reference.substr(2); }

bool AskReversible(ui::Window* owner) {
  return ui::MessageBox(
             owner,
             "Não há um chaveiro disponível nesta estação para guardar a senha do certificado.\n\n"
             "Gravar a senha no arquivo de dados, de forma reversível, para as estações desta "
             "pasta compartilhada? Quem puder ler a pasta de dados poderá recuperar a senha.\n\n"
             "Se não, a senha será pedida quando for usada.",
             "Senha do certificado", ui::kMbYesNo | ui::kIconWarning | ui::kDefButton2) ==
         ui::kAnswerYes;
}

}  // namespace

std::string ProtectPassword(const std::string& password) {
  if (password.empty()) return "";
  std::string padded = password;
  // A 5-byte password is padded to 32 bytes and gives 64 digits; a longer password is kept whole.
  padded.resize(std::max(padded.size(), kCertificatePasswordMax), '\0');
  std::string out;
  for (size_t i = 0; i < padded.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(padded[i]) ^ KeyByte(i);
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::optional<std::string> UnprotectPassword(const std::string& stored) {
  // An odd length cannot be digit pairs. An empty string gives an empty password, not nothing.
  if (stored.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < stored.size(); i += 2) {
    const int high = HexValue(stored[i]), low = HexValue(stored[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // i / 2 is the byte position, the same index ProtectPassword used for KeyByte.
    out += static_cast<char>((high << 4 | low) ^ KeyByte(i / 2));
  }
  // Cutting at the first zero byte drops the padding; an unpadded form has none to drop.
  return out.substr(0, out.find('\0'));
}

bool IsKeyringReference(const std::string& stored) {
  return stored.size() == 2 + kReferenceDigits && stored.compare(0, 2, kReferencePrefix) == 0;
}

std::optional<std::string> StoredCertificatePassword(const std::string& stored,
                                                     keyring::Keyring& keyring) {
  if (!IsKeyringReference(stored)) return UnprotectPassword(stored);
  if (!keyring.Available()) return std::nullopt;
  return keyring.Lookup(KeyOf(stored));
}

std::string CertificatePasswordField(ui::Window* owner, const std::string& typed,
                                     const std::string& stored, const std::string& label,
                                     keyring::Keyring& keyring) {
  const bool referenced = IsKeyringReference(stored);
  if (typed.empty()) {
    // Clearing the field over a reference known here removes the keyring entry and empties the
    // field. Over a reference this workstation cannot resolve, the reference is kept. Any other
    // stored value is emptied.
    const bool known = StoredCertificatePassword(stored, keyring).has_value();
    if (referenced && known) keyring.Remove(KeyOf(stored));
    return referenced && !known ? stored : "";
  }
  const std::string reference = referenced ? stored : NewReference();
  if (keyring.Available() && keyring.Store(KeyOf(reference), label, typed)) return reference;
  // Declining keeps the reference although nothing was stored under it, so the read path finds
  // nothing and the password is asked for where it is used.
  return AskReversible(owner) ? ProtectPassword(typed) : reference;
}

}  // namespace tv
