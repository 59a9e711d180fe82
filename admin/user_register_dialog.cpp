// BOXPASUSU "Cadastro de Usuário". Record field i is control 100+i; the
// password is typed in 150 and kept scrambled in 102, the permissions are
// edited in the access list and kept in 112.
#include "admin/user_register_dialog.h"

#include <algorithm>
#include <cstdio>

#include "admin/login_check.h"
#include "admin/password_scrambler.h"
#include "admin/permissions.h"
#include "admin/users.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/record_data.h"
#include "store/record_search.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kCode = 100 + kUserCode;
constexpr int kName = 100 + kUserName;
constexpr int kScrambled = 100 + kUserPassword;
constexpr int kSavedBy = 100 + kUserSavedBy;
constexpr int kSituation = 100 + kUserSituation;
constexpr int kPermissions = 100 + kUserPermissions;
constexpr int kPassword = 150;
constexpr int kAccessList = 130;
constexpr int kLevelCombo = 131;
constexpr int kLevelCaption = 231;
constexpr int kHighestCode = 299;
constexpr int kGroupNameWidth = 21;
constexpr int kGroupNumberWidth = 7;
constexpr const char* kCaption = "Usuário";

const char* const kSituations[] = {"0 - Ativo", "1 - Inativo"};

std::string Code3(long code) {
  char text[16];
  std::snprintf(text, sizeof text, "%03ld", code);
  return text;
}

const AccessGroup* FindGroup(int number) {
  for (const AccessGroup& g : AccessGroups())
    if (g.number == number) return &g;
  return nullptr;
}

// Access list lines: "%-21s%d%7d" of the group name, the label's number and
// the group number.
std::string AccessLine(const AccessGroup& g, char labelDigit) {
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%*d", labelDigit, kGroupNumberWidth, g.number);
  return PadRight(g.name, kGroupNameWidth) + tail;
}

int LineGroup(const std::string& line) {
  return line.size() < kGroupNumberWidth + 1
             ? -1
             : static_cast<int>(LeadingInteger(line.substr(line.size() - kGroupNumberWidth)));
}

char LineDigit(const std::string& line) {
  return line.size() < kGroupNumberWidth + 1 ? '9' : line[line.size() - kGroupNumberWidth - 1];
}

class UserRegister {
 public:
  UserRegister(int currentUser, long record) : currentUser_(currentUser), record_(record) {}

  bool Proc(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::SelChange) {
      if (e.id == kAccessList)
        ShowGroup(d);
      else if (e.id == kLevelCombo)
        ChangeLevel(d);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == ui::kIdOk) {
      if (Save(d)) d.End(1);
      return true;
    }
    return false;
  }

 private:
  void Init(ui::Dialog& d) {
    for (const char* s : kSituations) ui::AddItem(d, kSituation, s);
    if (record_ >= 0) {
      if (!ReadData(d, kUserFileName, kUserRecordSize, UserFieldWidths(), record_)) {
        d.End(0);
        return;
      }
      ui::SetText(d, kPassword, UnscramblePassword(ui::GetText(d, kScrambled)).value_or(""));
      master_ = IsMasterUser(static_cast<int>(LeadingInteger(ui::GetText(d, kCode))),
                             ui::GetText(d, kName));
    } else {
      int highest = 0;
      for (const UserEntry& u : ListUsers()) highest = std::max(highest, u.code);
      ui::SetText(d, kCode, Code3(highest + 1));
    }
    std::string situation = ui::GetText(d, kSituation, 1);
    int index = situation.empty() ? 0 : ui::FindItemPrefix(d, kSituation, situation);
    ui::SetCurrentItem(d, kSituation, index < 0 ? 0 : index);
    FillAccessList(d);
  }

  void FillAccessList(ui::Dialog& d) {
    std::vector<char32_t> permissions = ui::Utf8Decode(ui::GetText(d, kPermissions));
    for (const AccessGroup& g : AccessGroups()) {
      char32_t c = g.number < static_cast<int>(permissions.size()) ? permissions[g.number] : ' ';
      PermissionLabel label = LabelForLevel(LabelsForGroup(g.number, master_), LevelOfChar(c));
      ui::AddItem(d, kAccessList, AccessLine(g, label.text[0]));
    }
    ui::SetCurrentItem(d, kAccessList, 0);
    ShowGroup(d);
  }

  // The permission combo of the chosen group.
  void ShowGroup(ui::Dialog& d) {
    std::string line = ui::ItemText(d, kAccessList, ui::CurrentItem(d, kAccessList));
    const AccessGroup* g = FindGroup(LineGroup(line));
    ui::ClearItems(d, kLevelCombo);
    ui::SetText(d, kLevelCaption, g ? std::string(g->name) + ":" : "");
    if (!g) return;
    int index = -1;
    for (const PermissionLabel& label : LabelsForGroup(g->number, master_)) {
      int at = ui::AddItem(d, kLevelCombo, label.text);
      if (label.text[0] == LineDigit(line)) index = at;
    }
    ui::SetCurrentItem(d, kLevelCombo, index);
  }

  void ChangeLevel(ui::Dialog& d) {
    int line = ui::CurrentItem(d, kAccessList);
    std::string label = ui::ItemText(d, kLevelCombo, ui::CurrentItem(d, kLevelCombo));
    const AccessGroup* g = FindGroup(LineGroup(ui::ItemText(d, kAccessList, line)));
    if (!g || label.empty()) return;
    ui::DeleteItem(d, kAccessList, line);
    ui::InsertItem(d, kAccessList, line, AccessLine(*g, label[0]));
    ui::SetCurrentItem(d, kAccessList, line);
  }

  // The permission string rebuilt from the access list: one character per
  // group listed, blank for every other group.
  std::string Permissions(ui::Dialog& d) {
    std::string permissions(kGroupCount, ' ');
    for (int i = 0; i < ui::ItemCount(d, kAccessList); ++i) {
      std::string line = ui::ItemText(d, kAccessList, i);
      int group = LineGroup(line);
      if (group < 0 || group >= kGroupCount) continue;
      for (const PermissionLabel& label : PermissionLabels())
        if (label.text[0] == LineDigit(line)) permissions[group] = CharOfLevel(label.level);
    }
    return permissions;
  }

  bool Refuse(ui::Dialog& d, int control, const char* text) {
    ui::MessageBox(&d, text, kCaption, ui::kIconError);
    d.SetFocus(control);
    return false;
  }

  bool Save(ui::Dialog& d) {
    ui::CommitFocusedControl(d);
    long code = static_cast<long>(LeadingInteger(ui::GetText(d, kCode)));
    if (code < 1 || code > kHighestCode)
      return Refuse(d, kCode, "O código deve estar entre 001 e 299.");
    ui::SetText(d, kCode, Code3(code));
    std::string name = Trim(ui::GetText(d, kName));
    if (name.empty() || IsMasterUser(static_cast<int>(code), name))
      return Refuse(d, kName, "Este nome de usuário não pode ser criado.");
    if (!PasswordCanBeSaved(d, kPassword, kCaption)) return false;
    ui::SetText(d, kScrambled, ScramblePassword(ui::GetText(d, kPassword)));
    ui::SetText(d, kPermissions, Permissions(d));
    ui::SetText(d, kSavedBy, currentUser_ >= 0 ? Code3(currentUser_) : "");

    bool isNew = record_ < 0;
    KeySpec key{{{kCode, 0, UserFieldWidths()[kUserCode]}}};
    if (CheckCode(d, kUserFileName, kUserRecordSize, record_, 0, key)) return false;
    long n = record_;
    if (!SaveData(d, kUserFileName, kUserRecordSize, UserFieldWidths(), n, isNew ? 1 : 0, 1))
      return false;
    if (isNew) EnsureMasterUser(&d);
    return true;
  }

  int currentUser_;
  long record_;
  bool master_ = false;
};

}  // namespace

int RunUserRegister(ui::Window* owner, int currentUser, long record) {
  UserRegister reg(currentUser, record);
  return static_cast<int>(ui::DialogBox(
      "BOXPASUSU", owner, [&reg](ui::Dialog& d, const ui::Event& e) { return reg.Proc(d, e); }));
}

}  // namespace tv
