#include "installer/desktop_entry.h"

#include "installer/product.h"
#include "installer/stored_entry.h"

namespace tv::installer {
namespace {

bool IsUtf8WithoutControls(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || (extra == 0 && (c < 0x20 || c == 0x7F))) return false;
    if (extra == 1 && c < 0xC2) return false;  // overlong form
    for (int k = 1; k <= extra; ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// A value of type string: backslash is the one character to escape once
// control characters are excluded.
std::string EscapeString(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// One argument of the Exec key: quoted unless it is made of characters that
// need none; inside the quotes ", `, $ and \ take a backslash, and a field
// code character % is doubled.
std::string ExecArgument(const std::string& arg) {
  bool plain = !arg.empty();
  for (char c : arg) {
    bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '/' || c == '.' || c == '_' || c == '-' || c == '+' || c == ',' ||
                static_cast<unsigned char>(c) >= 0x80;
    plain = plain && safe;
  }
  if (plain) return arg;
  std::string quoted = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::optional<std::string> DesktopEntryText(const std::string& program, const std::string& folder) {
  if (!IsUtf8WithoutControls(program) || !IsUtf8WithoutControls(folder)) return std::nullopt;
  return std::string("[Desktop Entry]\n") +
         "Type=Application\n"
         "Version=1.4\n"
         "Name=" + kDisplayName + "\n"
         "GenericName=Folha de pagamento\n"
         "Comment=Departamento pessoal e folha de pagamento\n"
         "Exec=" + EscapeString(ExecArgument(program)) + "\n"
         "Path=" + EscapeString(folder) + "\n"
         "Icon=" + kIconName + "\n"
         "Terminal=false\n"
         "Categories=Office;Finance;\n";
}

std::string StoredDesktopEntry() {
  return std::string(reinterpret_cast<const char*>(kStoredEntryBytes), kStoredEntryCount);
}

}  // namespace tv::installer
