#include "admin/users.h"

#include <cstdio>

#include "admin/password_scrambler.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/record_delete.h"
#include "store/record_search.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kWidths[kUserFieldCount] = {11, 40, 32,  48, 101, 3,   3,   1,
                                          1,  10, 252, 10, 100, 100, 287, 1};
constexpr int kCodeDigits = 3;

std::string Code3(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", code);
  return text;
}

// The whole bytes of record n, or nothing when the file or the record cannot
// be read.
std::optional<std::string> ReadRecord(long n) {
  sys::File f = OpenForRead(kUserFileName);
  std::string record(kUserRecordSize, ' ');
  if (!f || n < 0 || !f.Seek(static_cast<int64_t>(n) * kUserRecordSize) ||
      f.Read(record.data(), record.size()) != record.size())
    return std::nullopt;
  return record;
}

std::string Field(const std::string& record, int field) {
  return FieldText(record.data() + UserFieldOffset(field), kWidths[field]);
}

// A code of one to three digits, or -1.
int ParseCode(const std::string& text) {
  if (text.empty() || text.size() > kCodeDigits) return -1;
  int code = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    code = code * 10 + (c - '0');
  }
  return code;
}

// Writes bytes over one field of a live record, in place.
bool WriteInPlace(long n, int field, const std::string& bytes) {
  int64_t at = static_cast<int64_t>(n) * kUserRecordSize + UserFieldOffset(field);
  sys::File f = OpenForUpdate(kUserFileName);
  if (!f || n < 0 || f.Size() < at + static_cast<int64_t>(bytes.size()) || !f.Seek(at))
    return false;
  f.Write(bytes);
  return f.Close();
}

bool BeginsWith(const std::string& name, const char* prefix) {
  return CompareKey(name, prefix, ui::Utf8Length(prefix)) == 0;
}

}  // namespace

FieldWidths UserFieldWidths() { return FieldWidths(kWidths); }

int UserFieldOffset(int field) { return static_cast<int>(UserFieldWidths().OffsetOf(field)); }

std::optional<UserRef> FindUser(int code) {
  long n = -1;
  if (code < 0 || code > 999 ||
      !FindByKey(kUserFileName, kUserRecordSize, n, Code3(code), 0, kWidths[kUserCode]))
    return std::nullopt;
  auto record = ReadRecord(n);
  if (!record) return std::nullopt;
  return UserRef{n, code, Field(*record, kUserName)};
}

std::optional<UserRef> FindUserOrSay(ui::Window* owner, int code) {
  auto user = FindUser(code);
  if (!user) ui::MessageBox(owner, "Usuário não encontrado.", "Usuário", ui::kIconError);
  return user;
}

bool IsMasterUser(int code, const std::string& name) {
  std::string trimmed = TrimLeft(name);
  return code == kMasterCode || BeginsWith(trimmed, "Master") ||
         BeginsWith(trimmed, "Administrador");
}

bool EnsureMasterUser(ui::Window* owner) {
  if (FindUser(kMasterCode)) return true;
  std::string master =
      PadField("000", kWidths[kUserCode]) + PadField("Master", kWidths[kUserName]) +
      PadField(ScramblePassword(""), kUserRecordSize - UserFieldOffset(kUserPassword));
  // The first record moves to the end, so that the Master takes its place.
  auto first = ReadRecord(0);
  if (first && first->back() != kDeletedMark) {
    long end = -1;
    sys::File f = fopen3(kUserFileName, kUserRecordSize, end, 1, 0);
    if (!f) return false;
    f.Write(*first);
    if (!f.Close()) {
      ui::MessageBox(owner, "Erro ao escrever no arquivo.", "EnsureMasterUser", ui::kIconError);
      return false;
    }
  }
  long zero = 0;
  bool empty = sys::FileSize(sys::ResolveCase(kUserFileName)) <= 0;
  sys::File f = fopen3(kUserFileName, kUserRecordSize, zero, empty ? 1 : 0, 0);
  if (!f) return false;
  f.Write(master);
  if (!f.Close() || zero != 0) {
    ui::MessageBox(owner, "Erro ao escrever no arquivo.", "EnsureMasterUser", ui::kIconError);
    return false;
  }
  return true;
}

bool UserSelection(int userCode, int mode, std::string& text) {
  auto user = FindUser(userCode);
  if (mode == 0) {
    auto record = user ? ReadRecord(user->record) : std::nullopt;
    text = record ? Field(*record, kUserSelection) : "";
    return record.has_value();
  }
  if (user && WriteInPlace(user->record, kUserSelection,
                           PadField(CleanFieldText(text), kWidths[kUserSelection])))
    return true;
  ui::MessageBox(nullptr, "Erro ao gravar a seleção.", "Selecionar", ui::kIconError);
  return false;
}

std::vector<UserEntry> ListUsers() {
  std::vector<UserEntry> users;
  sys::File f = OpenForRead(kUserFileName);
  std::string record(kUserRecordSize, ' ');
  for (long n = 0; f && f.Read(record.data(), record.size()) == record.size(); ++n) {
    int code = ParseCode(Field(record, kUserCode));
    if (record.back() == kDeletedMark || code < 0) continue;
    users.push_back({n, code, Field(record, kUserName), Field(record, kUserSituation) != "1"});
  }
  return users;
}

std::string UserLine(const std::string& name, int code) { return name + " - " + Code3(code); }

int CodeOfUserLine(const std::string& line) {
  if (ui::Utf8Length(line) < kCodeDigits + 1) return -1;
  return ParseCode(line.substr(line.size() - kCodeDigits));
}

std::optional<std::string> ReadUserPassword(long record) {
  auto bytes = ReadRecord(record);
  if (!bytes) return std::nullopt;
  return UnscramblePassword(Field(*bytes, kUserPassword));
}

bool WriteUserPassword(ui::Window* owner, long record, const std::string& password) {
  if (WriteInPlace(record, kUserPassword, ScramblePassword(password))) return true;
  ui::MessageBox(owner, "Erro ao abrir ou posicionar o arquivo.", "Acesso", ui::kIconError);
  return false;
}

bool DeleteUser(ui::Window* owner, const UserRef& user) {
  char code[8];
  std::snprintf(code, sizeof code, "%03d", user.code);
  return DelItem1(owner, kUserFileName, user.record, kUserRecordSize, 0, -1, 0, -1, "",
                  {code, UserFieldOffset(kUserCode), UserFieldWidths()[kUserCode]});
}

std::optional<char> UserPermission(long record, int group) {
  auto bytes = ReadRecord(record);
  if (!bytes || group < 0 || group >= kWidths[kUserPermissions]) return std::nullopt;
  return (*bytes)[UserFieldOffset(kUserPermissions) + group];
}

}  // namespace tv
