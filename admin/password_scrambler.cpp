#include "admin/password_scrambler.h"

#include <array>
#include <cstdint>

#include "platform/ui/utf8.h"

namespace tv {
namespace {

// The password travels in a block of 16 bytes: its length, its Latin-1
// bytes, filler up to byte 14 and a check byte. The block is chained with a
// key table and every byte is written as two characters, each nibble taken
// from the alphabet at a place that moves with its position.
constexpr size_t kBlock = kScrambledLength / 2;
constexpr size_t kCheckAt = kBlock - 1;
constexpr std::array<uint8_t, kBlock> kKey = {0x5B, 0xC3, 0x1E, 0x97, 0x6D, 0xA2, 0x38, 0xF4,
                                              0x0B, 0x81, 0xE6, 0x4F, 0x29, 0xBD, 0x72, 0xD0};
constexpr std::array<uint8_t, kBlock> kFiller = {0x00, 0x3A, 0x8C, 0x15, 0xE1, 0x67, 0xB9, 0x2D,
                                                 0x90, 0x4E, 0xF2, 0x06, 0xAB, 0x73, 0xC8, 0x00};
constexpr uint8_t kChainSeed = 0xA5;
constexpr char kAlphabet[] = "Kq7Zb2Xm9Lw4Rf6Tc8Hn1Pj3Vd5Gs0Ny#Ek$BuMaQhJtWxUzSvCrFpDoIlOgYeAi";
constexpr int kAlphabetSize = sizeof kAlphabet - 1;
constexpr int kStep = 7;  // how far the alphabet moves per character

uint8_t CheckByte(const std::array<uint8_t, kBlock>& plain) {
  unsigned sum = 0;
  for (size_t i = 0; i < kCheckAt; ++i) sum = sum * 31 + plain[i];
  return static_cast<uint8_t>((sum ^ (sum >> 8)) & 0xFF);
}

char NibbleChar(int nibble, int position) {
  return kAlphabet[(nibble + kStep * position) % kAlphabetSize];
}

int CharNibble(char c, int position) {
  for (int i = 0; i < kAlphabetSize; ++i)
    if (kAlphabet[i] == c) {
      int nibble = ((i - kStep * position) % kAlphabetSize + kAlphabetSize) % kAlphabetSize;
      return nibble < 16 ? nibble : -1;
    }
  return -1;
}

}  // namespace

std::string PasswordAsStored(const std::string& password) {
  return ui::Latin1ToUtf8(ui::Utf8ToLatin1(ui::Utf8Prefix(password, kPasswordMaxChars)));
}

std::string UnstorablePasswordChar(const std::string& password) {
  for (char32_t c : ui::Utf8Decode(password))
    if (c > 0xFF) return ui::Utf8Encode(c);
  return "";
}

std::string ScramblePassword(const std::string& password) {
  std::string bytes = ui::Utf8ToLatin1(ui::Utf8Prefix(password, kPasswordMaxChars));
  std::array<uint8_t, kBlock> plain = kFiller;
  plain[0] = static_cast<uint8_t>(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) plain[1 + i] = static_cast<uint8_t>(bytes[i]);
  plain[kCheckAt] = CheckByte(plain);

  std::string out;
  uint8_t previous = kChainSeed;
  for (size_t i = 0; i < kBlock; ++i) {
    uint8_t c = plain[i] ^ kKey[i] ^ previous;
    previous = c;
    int position = static_cast<int>(2 * i);
    out += NibbleChar(c >> 4, position);
    out += NibbleChar(c & 0x0F, position + 1);
  }
  return out;
}

std::optional<std::string> UnscramblePassword(const std::string& scrambled) {
  if (scrambled.size() != kScrambledLength) return std::nullopt;
  std::array<uint8_t, kBlock> plain{};
  uint8_t previous = kChainSeed;
  for (size_t i = 0; i < kBlock; ++i) {
    int position = static_cast<int>(2 * i);
    int high = CharNibble(scrambled[position], position);
    int low = CharNibble(scrambled[position + 1], position + 1);
    if (high < 0 || low < 0) return std::nullopt;
    uint8_t c = static_cast<uint8_t>(high << 4 | low);
    plain[i] = c ^ kKey[i] ^ previous;
    previous = c;
  }
  if (plain[0] > kPasswordMaxChars || plain[kCheckAt] != CheckByte(plain)) return std::nullopt;
  std::string bytes(plain.begin() + 1, plain.begin() + 1 + plain[0]);
  return ui::Latin1ToUtf8(bytes);
}

}  // namespace tv
