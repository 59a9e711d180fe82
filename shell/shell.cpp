#include "shell/shell.h"

#include <cctype>

#include "admin/backup_dialog.h"
#include "admin/config_file.h"
#include "admin/login_dialog.h"
#include "admin/reset.h"
#include "admin/users.h"
#include "payroll/pay_item_merge.h"
#include "payroll/pay_item_update.h"
#include "platform/sys/clock.h"
#include "platform/sys/folder.h"
#include "platform/ui/backend.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "resources/resources.h"
#include "shell/command_dispatch.h"
#include "shell/employer_lookup.h"
#include "shell/first_start.h"
#include "shell/help.h"
#include "shell/status_area.h"
#include "shell/toolbar.h"
#include "shell/working_date.h"
#include "store/data_folder.h"

namespace tv {
namespace {

constexpr const char* kProduct = "Tirvano";
constexpr const char* kVersion = "6.89";

bool EndsInDesktop(const std::string& folder) {
  std::string tail = folder;
  while (tail.size() > 1 && tail.back() == '/') tail.pop_back();
  if (tail.size() <= 7) return false;
  tail = tail.substr(tail.size() - 7);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == "desktop";
}

}  // namespace

Shell::Shell() {
  window_.className = "MyWin";
  std::string error;
  ui::ParseMenu(resources::Text("MENU1.mnu"), window_.menu, error);
  ui::ParseAccelerators(resources::Text("ACC1.acc"), window_.accelerators, error);
  window_.toolbar = ToolbarEntries();
  window_.onPaint = [this](ui::Canvas& c) { Paint(c); };
  window_.onCommand = [this](int command) { RunCommand(command); };
  UpdateTitle();
}

int Shell::Run() {
  ui::SetMainWindow(&window_);
  // F1 in a dialog opens the manual at the dialog's section.
  ui::SetHelpHandler([](ui::Window* owner, const std::string& section) { OpenHelp(owner, section); });
  struct Reset {
    ~Reset() {
      ui::SetMainWindow(nullptr);
      ui::SetHelpHandler(nullptr);
    }
  } reset;
  ui::CurrentBackend().ShowMainWindow(window_);

  if (EndsInDesktop(sys::CurrentFolder())) {
    ui::MessageBox(&window_, "O programa não pode funcionar na área de trabalho.", "Dir", ui::kIconError);
    return 0;
  }
  if (!FinishRestoreAtStart(&window_)) return 0;
  MakeShippedRegisters();
  ResetIfAsked(&window_);
  LayInShippedPayItems();
  RestorePayItemsFromBackup(&window_);
  MergeShippedPayItems();
  int login = RunLogin(&window_);
  if (login < 1) return 0;
  session_.currentUser = login % 1000;
  EnsureConfigFile(&window_);
  MakePeriodFolders();
  RestoreSelection(0);
  sys::DateTime now = sys::Now();
  session_.workingDate = WorkingDate(Date{now.day, now.month, now.year});
  cachedRecord_ = -1;
  cachedName_.clear();
  return ui::CurrentBackend().RunMainLoop(window_);
}

void Shell::RestoreSelection(int mode) {
  if (mode == 1) {
    std::string code = EmployerCode(session_.currentRecord);
    session_.selectedEmployer = code;
    session_.selectedRecord = code.empty() ? -1 : session_.currentRecord;
    UserSelection(session_.currentUser, 1, code);  // shows its own failure
  } else {
    if (mode == 0) {
      operatorKnown_ = FindUser(session_.currentUser).has_value();
      UserSelection(session_.currentUser, 0, session_.selectedEmployer);
    }
    session_.selectedRecord = FindEmployer(session_.selectedEmployer);
  }
  if (session_.selectedRecord < 0) session_.selectedEmployer.clear();
  cachedRecord_ = -1;
  UpdateTitle();
  window_.Invalidate();
}

std::string Shell::EmployerName() {
  if (session_.selectedRecord < 0) return {};
  if (cachedRecord_ != session_.selectedRecord) {
    cachedName_ = tv::EmployerName(session_.selectedRecord);
    cachedRecord_ = session_.selectedRecord;
  }
  return cachedName_;
}

void Shell::Paint(ui::Canvas& canvas) {
  if (!operatorKnown_) return;
  PaintStatusArea(canvas, {session_.selectedEmployer, EmployerName()});
  UpdateTitle();
}

void Shell::UpdateTitle() {
  std::string title = std::string(kProduct) + " " + kVersion;
  if (!session_.selectedEmployer.empty()) title += " - " + EmployerName();
  window_.SetTitle(title);
}

void Shell::RunCommand(int command) {
  DispatchCommand(*this, command);
  window_.SetStatusLine(session_.lastSaved);
}

}  // namespace tv
