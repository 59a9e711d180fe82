/*
 * Runs the window that prints registration forms for the selected employer's workers. The
 * session's dialog mode picks both the BOX310 or BOX320 template and the form id that is printed.
 * At init the window closes unless an employer is selected, then lists each worker as code and
 * name. The record numbers are kept in a parallel vector, so list row i belongs to records_[i].
 * Printing gathers the chosen rows into a TemplateForm and hands it to PrintTemplateForm.
 */
#include "reports/register_forms_window.h"

#include <string>
#include <vector>

#include "efiles/esocial_dialog_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "print/templates/template_form.h"
#include "registers/worker_register.h"
#include "reports/employer_workers.h"

namespace tv {
namespace {

constexpr int kList = 400;
constexpr int kPrint = 330;
constexpr int kRegistrationSheet = 310;

class RegisterFormsWindow {
 public:
  // formId_ is read from dialogMode once, at construction, so it matches the template that
  // RunRegisterFormsWindow picks from the same field.
  explicit RegisterFormsWindow(Session& s) : s_(s), formId_(s.dialogMode) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (!RequireEmployer(&d, s_)) {
        d.End(0);
        return true;
      }
      const RegisterDef& def = WorkerRegister();
      // records_ and the list rows are filled in the same order. Print relies on this to map a
      // chosen list index back to its record.
      ForEachEmployerWorker(s_.selectedRecord, [&](const RecordView& r) {
        records_.push_back(r.number);
        ui::AddItem(d, kList, r.Field(def, kWorkerCode) + "  " + r.Field(def, kWorkerName));
      });
      return true;
    }
    if (e.message == ui::Message::Command && e.id == kPrint && e.notify == ui::Notify::Clicked) {
      Print(d);
      return true;
    }
    return false;
  }

 private:
  void Print(ui::Dialog& d) {
    TemplateForm f;
    f.formId = formId_;
    f.employerRecord = s_.selectedRecord;
    for (int i = 0, n = ui::ItemCount(d, kList); i < n; ++i)
      if (ui::IsChosen(d, kList, i)) f.workers.push_back(records_[static_cast<size_t>(i)]);
    // When no row is chosen, a warning is shown and nothing is printed.
    if (f.workers.empty()) {
      ui::MessageBox(&d, "Nenhum item selecionado.", "Tirvano", ui::kIconWarning);
      return;
    }
    // Any form id other than 310 gets the employee-list title. For example, 320 gives "Relação de
    // Empregados " followed by the selected employer.
    f.documentName = formId_ == kRegistrationSheet ? "Ficha de Registro " + s_.selectedEmployer
                                                   : "Relação de Empregados " + s_.selectedEmployer;
    PrintTemplateForm(&d, f);
  }

  Session& s_;
  const int formId_;
  std::vector<long> records_;
};

}  // namespace

long RunRegisterFormsWindow(ui::Window* owner, Session& s) {
  RegisterFormsWindow window(s);
  const char* tpl = s.dialogMode == kRegistrationSheet ? "BOX310" : "BOX320";
  return ui::DialogBox(tpl, owner, [&window](ui::Dialog& d, const ui::Event& e) {
    return window.Handle(d, e);
  });
}

}  // namespace tv
