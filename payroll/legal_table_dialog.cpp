// BOX602 to BOX605: the legal tables, one competence at a time.
#include "payroll/legal_table_dialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "payroll/competence_updown.h"
#include "payroll/legal_table_view.h"
#include "payroll/table_override.h"
#include "payroll/working_days_dialog.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "text/control_forms.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kFirstValue = 110;
constexpr int kNote = 150;
constexpr int kSave = 300;
constexpr int kWorkingDaysMode = 608;

constexpr char kCaption[] = "Tabela";

struct TableForm {
  int mode;
  const char* tpl;
  LegalTable table;
  std::optional<OverrideTable> overrideFile;  // none: the values are never edited
  const char* note;                           // where the built-in rows begin
  const char* caption;                        // nullptr: the template's
};

constexpr TableForm kForms[] = {
    {602, "BOX602", LegalTable::kMinimumWage, std::nullopt, "Moeda Real desde 07/1994.", nullptr},
    {603, "BOX603", LegalTable::kFamilyAllowance, OverrideTable::kFamilyAllowance,
     "Tabela automática desde 07/1994.", nullptr},
    {604, "BOX604", LegalTable::kInss, OverrideTable::kInss, "Tabela automática desde 06/1998.",
     nullptr},
    {605, "BOX605", LegalTable::kIrrfMonthly, OverrideTable::kIrrf,
     "Tabela automática desde 01/1996.", "IRRF Mensal"},
    {606, "BOX605", LegalTable::kIrrfPlr, OverrideTable::kIrrf, "Tabela automática desde 01/1996.",
     "IRRF PLR"},
};

const TableForm* FindForm(int mode) {
  for (const TableForm& form : kForms)
    if (form.mode == mode) return &form;
  return nullptr;
}

class LegalTableDialog {
 public:
  LegalTableDialog(const TableForm& form, const Date& start) : form_(form), start_(start) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (form_.caption) d.caption = form_.caption;
      ui::SetText(d, kNote, form_.note);
      competence_.Init(d, start_);
      Show(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kCompetenceEdit || e.id == kCompetenceUpDown) {
      if (competence_.Handle(d, e)) Show(d);
      return true;
    }
    if (IsValue(e.id)) {
      if (e.notify == ui::Notify::LostFocus && form_.overrideFile && AcceptTypedAmount(d, e.id))
        ReadAmountControlFixed(d, e.id, 2);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kSave:
        Save(d);
        return true;
      case ui::kIdOk:  // Enter where there is no default button
        ui::CommitFocusedControl(d);
        return true;
    }
    return false;
  }

 private:
  bool IsValue(int id) const {
    return id >= kFirstValue && id < kFirstValue + static_cast<int>(view_.values.size());
  }

  void Show(ui::Dialog& d) {
    view_ = ViewLegalTable(form_.table, competence_.Competence());
    for (size_t i = 0; i < view_.values.size(); ++i) {
      const int id = kFirstValue + static_cast<int>(i);
      ui::SetText(d, id, FormatNumber(view_.values[i], 2));
      if (form_.overrideFile) ui::Enable(d, id, view_.fromOverride);
    }
    if (form_.overrideFile) ui::Enable(d, kSave, view_.fromOverride);
  }

  // Saves the values shown as the override row; a built-in row never.
  void Save(ui::Dialog& d) {
    ui::CommitFocusedControl(d);
    if (!form_.overrideFile) return;
    if (!view_.fromOverride) {
      ui::MessageBox(&d, form_.note, kCaption, ui::kIconInformation);
      return;
    }
    std::vector<double> values;
    for (size_t i = 0; i < view_.values.size(); ++i)
      values.push_back(ParseNumberComma(ui::GetText(d, kFirstValue + static_cast<int>(i))));
    if (SaveTableOverride(&d, *form_.overrideFile, values)) Show(d);
  }

  const TableForm& form_;
  const Date start_;
  CompetenceUpDown competence_;
  LegalTableView view_;
};

}  // namespace

const char* LegalTableTemplate(int mode) {
  if (mode == kWorkingDaysMode) return "BOX608";
  const TableForm* form = FindForm(mode);
  return form ? form->tpl : nullptr;
}

ui::DialogProc LegalTableProcedure(const Session& s) {
  if (s.dialogMode == kWorkingDaysMode) return WorkingDaysProcedure(s);
  const TableForm* form = FindForm(s.dialogMode);
  if (!form) return nullptr;
  auto dialog = std::make_shared<LegalTableDialog>(*form, StartingCompetence(s));
  return [dialog](ui::Dialog& d, const ui::Event& e) { return dialog->Handle(d, e); };
}

long RunLegalTableDialog(ui::Window* owner, Session& s) {
  const char* tpl = LegalTableTemplate(s.dialogMode);
  if (!tpl) return -1;
  return static_cast<long>(ui::DialogBox(tpl, owner, LegalTableProcedure(s)));
}

}  // namespace tv
