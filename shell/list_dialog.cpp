#include "shell/list_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "platform/ui/message_box.h"
#include "shell/not_built.h"
#include "shell/register_table.h"
#include "shell/shell.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kReference = 100, kTotal = 150, kList = 400;
constexpr int kSearch = 300, kMain = 301, kSelectAll = 320, kNew = 330, kView = 331, kDelete = 332;

bool Searched(const ui::Dialog& d) { return !Trim(ui::GetText(d, kReference, 40)).empty(); }

// The chosen line; with none chosen after a search, the first match.
int ChosenOrFirstMatch(ui::Dialog& d) {
  if (ui::ChosenCount(d, kList) == 0 && ui::ItemCount(d, kList) > 0 && Searched(d)) return 0;
  return ui::ChosenLine(d, kList);
}

void Fill(ui::Dialog& d, const Session& s, const RegisterHandlers& reg) {
  ui::ClearItems(d, kList);
  for (const std::string& line : reg.lines(s, ui::GetText(d, kReference, 40))) ui::AddLine(d, kList, line);
  ui::SetText(d, kTotal, std::to_string(ui::ItemCount(d, kList)));
}

class ListDialog {
 public:
  ListDialog(Shell& shell, const RegisterHandlers& reg, std::string title)
      : shell_(shell), s_(shell.session()), reg_(reg), title_(std::move(title)) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (!title_.empty()) d.caption = title_;
      if (!reg_.columns.empty()) ui::SetColumns(d, kList, reg_.columns);
      Fill(d, s_, reg_);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kList && e.notify == ui::Notify::DoubleClicked) {
      Act(d, s_.dialogMode);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kMain:
        Act(d, s_.dialogMode);
        return true;
      case kView:
        Act(d, kModeOpen);
        return true;
      case kDelete:
        Act(d, kModeDelete);
        return true;
      case kNew: {
        DialogModeScope scope(s_, kModeNew);
        OpenByFile(shell_, &d);
        Fill(d, s_, reg_);
        return true;
      }
      case kSearch:
        Fill(d, s_, reg_);
        // Enter again opens the first match.
        if (Searched(d) && ui::ItemCount(d, kList) > 0) d.SetFocus(kList);
        return true;
      case kSelectAll:
        ui::SelectAll(d, kList);
        return true;
    }
    return false;
  }

 private:
  // Takes the chosen line's record as the current record and acts on it.
  void Act(ui::Dialog& d, int mode) {
    int index = ChosenOrFirstMatch(d);
    if (index < 0) return;
    int year = 0;
    s_.currentRecord = ui::LineRecordNumber(d, index, &year, reg_.listKind);
    switch (mode) {
      case kModeNew:  // a register list opens the chosen record
      case kModeOpen: {
        DialogModeScope scope(s_, kModeOpen);
        OpenByFile(shell_, &d);
        Fill(d, s_, reg_);
        break;
      }
      case kModeDelete:
        if (!reg_.remove) {
          ShowNotBuilt(&d);
          break;
        }
        if (reg_.remove(d, s_, index) && s_.workFile == "F00R0.DAT") shell_.RestoreSelection(2);
        ui::SetText(d, kTotal, std::to_string(ui::ItemCount(d, kList)));
        break;
      case 104:
        shell_.RestoreSelection(1);
        d.End(1);
        break;
      case 999:
        d.End(1);
        break;
      default:  // the lists of the reports and of the dependants
        ShowNotBuilt(&d);
        break;
    }
  }

  Shell& shell_;
  Session& s_;
  const RegisterHandlers& reg_;
  std::string title_;
};

}  // namespace

void RunListDialog(Shell& shell, const std::string& tpl, const std::string& title) {
  const RegisterHandlers* reg =
      FindRegister(shell.session().workFile, shell.session().registerKind);
  if (!ui::FindTemplate(tpl) || !reg || !reg->lines) {
    ShowNotBuilt(&shell.window());
    return;
  }
  ListDialog list(shell, *reg, title);
  ui::DialogBox(tpl, &shell.window(), [&](ui::Dialog& d, const ui::Event& e) { return list.Handle(d, e); });
}

void OpenByFile(Shell& shell, ui::Window* owner) {
  Session& s = shell.session();
  const RegisterHandlers* reg = FindRegister(s.workFile, s.registerKind);
  if (!reg) {
    ui::MessageBox(owner, "Comando sem identificação.", "ChooseFunc", ui::kIconError);
    return;
  }
  if (!reg->open) {
    ShowNotBuilt(owner);
    return;
  }
  reg->open(owner, s);
  if (s.workFile == "F00R0.DAT") shell.RestoreSelection(2);
}

}  // namespace tv
