#pragma once
// The user file F28R0.DAT: one record of 1000 characters per operator in 16
// fields (field i is control 100+i of the user register). Record 0 is the
// built-in Master user, code 000, who always passes every check.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "store/record_file.h"

namespace tv {

constexpr const char* kUserFileName = "F28R0.DAT";
constexpr int kUserRecordSize = 1000;
constexpr int kUserFieldCount = 16;
constexpr int kMasterCode = 0;

// Fields the program uses; the others are kept as they are.
enum UserField {
  kUserCode = 0,          // "%03d", the key
  kUserName = 1,          // at most 20 characters typed
  kUserPassword = 2,      // scrambled
  kUserSavedBy = 6,       // "%03d" of the operator who saved the record last
  kUserSituation = 8,     // "0" active, "1" inactive
  kUserSelection = 11,    // the operator's selected employer, "%-10s"
  kUserPermissions = 12,  // one character per access group
};

FieldWidths UserFieldWidths();  // kUserFieldCount widths adding up to 1000
int UserFieldOffset(int field);

struct UserRef {
  long record = -1;
  int code = 0;
  std::string name;
};

// The live record of a user code.
std::optional<UserRef> FindUser(int code);
// FindUser, and "Usuário não encontrado." (caption "Usuário") when not found.
std::optional<UserRef> FindUserOrSay(ui::Window* owner, int code);
// Code 000, or a name beginning with "Master" or "Administrador" (case and
// accents ignored).
bool IsMasterUser(int code, const std::string& name);
// Makes sure a user 000 exists: creates the file when missing, moves the
// first record to the end and writes the Master record as record 0.
bool EnsureMasterUser(ui::Window* owner = nullptr);

// mode 0 reads the user's selected employer into `text`; mode 1 writes
// `text` as "%-10s" over it, telling "Erro ao gravar a seleção." (caption
// "Selecionar") when that fails.
bool UserSelection(int userCode, int mode, std::string& text);

// Live users in file order.
struct UserEntry {
  long record = -1;
  int code = 0;
  std::string name;
  bool active = true;
};
std::vector<UserEntry> ListUsers();

// List lines "%s - %s" of name and code, and the code back from the last
// three characters of a line (-1 when there is none).
std::string UserLine(const std::string& name, int code);
int CodeOfUserLine(const std::string& line);

// The password kept in a user's record, or nothing when it cannot be read.
std::optional<std::string> ReadUserPassword(long record);
// Stores a new password over the user's password field in place. False
// after "Erro ao abrir ou posicionar o arquivo." (caption "Acesso").
bool WriteUserPassword(ui::Window* owner, long record, const std::string& password);

// Removes a user's record through the record store, provided it still
// holds the user's code. False after its message.
bool DeleteUser(ui::Window* owner, const UserRef& user);

// The operator's permission character for an access group, or nothing when
// his record cannot be read.
std::optional<char> UserPermission(long record, int group);

}  // namespace tv
