#include "registers/certificate_password.h"

#include <cstdint>

namespace tv {
namespace {

// The key byte of position i: it changes with the position, so that equal
// characters look different.
unsigned char KeyByte(size_t i) { return static_cast<unsigned char>(0x5A + 37 * i); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ProtectPassword(const std::string& password) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < password.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(password[i]) ^ KeyByte(i);
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::optional<std::string> UnprotectPassword(const std::string& stored) {
  if (stored.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < stored.size(); i += 2) {
    const int high = HexValue(stored[i]), low = HexValue(stored[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>((high << 4 | low) ^ KeyByte(i / 2));
  }
  return out;
}

}  // namespace tv
