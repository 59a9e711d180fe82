// BOX201 "Cadastro de Trabalhador".
#include "registers/worker_dialog.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "registers/employer_register.h"
#include "registers/pictures/picture_dialog.h"
#include "registers/pictures/record_picture.h"
#include "registers/register_form.h"
#include "registers/worker_register.h"
#include "store/record_data.h"
#include "store/record_search.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Cadastro";

struct HelpButton {
  int id;
  const char* text;
  const char* caption;
};
// Buttons 332 to 334 only explain a date field. Handle answers a click on any of them with the
// matching text and caption, before the part or the register form sees the event.
constexpr HelpButton kHelp[] = {
    {332,
     "Informe a data da transferência somente para trabalhadores provenientes de transferência.",
     "Data da Transferência"},
    {333, "Informe a data do término somente para contrato por prazo determinado.",
     "Data do Término do Contrato"},
    {334, "Indica a data de início do próximo período aquisitivo das férias.", "Data das Férias"},
};

constexpr int kVariableSalary = 7;
constexpr int kPhoto = 700;        // the picture control
constexpr int kPhotoButton = 336;  // "Fo&to"

// The worker's photo: the first picture kept under the worker key, empty
// while the worker has no code.
std::string PhotoBase(const ui::Dialog& d) {
  // The control of a field sits at 100 plus its number; only the first 10 characters of the code,
  // trimmed on the right, form the picture key.
  std::string key = TrimRight(ui::GetText(d, 100 + kWorkerCode).substr(0, 10));
  return key.empty() ? "" : RecordPictureBase(16, key);
}

// Shows the message, moves the focus to the field's control and returns false, so a check can end
// with return Refuse(...).
bool Refuse(RegisterForm& form, ui::Dialog& d, const std::string& text, int field) {
  ui::MessageBox(&d, text, kCaption, ui::kIconError);
  form.FocusField(d, field);
  return false;
}

// Matches the key against the first kEmployerKeyWidth bytes of the employer records; the record
// number found is not used.
bool EmployerExists(const std::string& key) {
  long n = -1;
  return FindByKey(kEmployerFile, kEmployerRecordLength, n, key, 0, kEmployerKeyWidth);
}

// The validations after CheckCode, in order; the part's own comes last.
bool CheckWorker(RegisterForm& form, ui::Dialog& d, WorkerDialogPart* part) {
  if (!RequireName(d, kFirstFieldControl + kWorkerName)) return false;
  const std::string employer = form.Text(d, kWorkerEmployer);
  if (employer.empty()) return Refuse(form, d, "Informe o empregador.", kWorkerEmployer);
  if (!EmployerExists(employer))
    return Refuse(form, d, "O empregador " + employer + " não está cadastrado.", kWorkerEmployer);
  // Only admission types 3 and 4 accept a transfer date; LeadingInteger takes the number that
  // leads the chosen text.
  const long admission = LeadingInteger(form.Text(d, kWorkerAdmissionType));
  if (!form.Text(d, kWorkerTransferDate).empty() && admission != 3 && admission != 4)
    return Refuse(form, d,
                  "A data da transferência só pode ser informada para trabalhador proveniente de "
                  "transferência.",
                  kWorkerTransferDate);
  // Contract types up to 1 refuse an end date; 2 and above accept it.
  if (!form.Text(d, kWorkerContractEnd).empty() &&
      LeadingInteger(form.Text(d, kWorkerContractType)) <= 1)
    return Refuse(form, d,
                  "A data do término do contrato só pode ser informada para contrato com prazo "
                  "determinado.",
                  kWorkerContractEnd);
  // The amount is rounded to cents and a negative one clamps to 0. A fixed salary of -5 therefore
  // becomes 0 and is refused, while under type 7 only an amount that rounds to 0.00 passes.
  const double base = std::max(0.0, Round2(ParseNumber(form.Text(d, kWorkerBaseSalary))));
  const bool variable = LeadingInteger(form.Text(d, kWorkerSalaryType)) == kVariableSalary;
  if (!variable && base <= 0) return Refuse(form, d, "Informe o salário base.", kWorkerBaseSalary);
  if (variable && base != 0)
    return Refuse(form, d, "Para o salário do tipo variável, o salário base deve ser 0,00.",
                  kWorkerBaseSalary);
  // The part validates last and stores into the record's controls only after every check passed,
  // so a refused save leaves its controls unwritten.
  if (part && !part->Check(d)) return false;
  if (part) part->Store(d);
  return true;
}

// Binds the register form, the session and the optional part to one BOX201 run. Handle routes each
// event first to the photo and help buttons, then to the part, then to the shared register
// handling.
class WorkerDialog {
 public:
  WorkerDialog(Session& s, WorkerDialogPart* part)
      : form_(WorkerRegister(), s), s_(s), part_(part) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      // A new worker needs a selected employer; without one the dialog ends with 0 at Init.
      if (!form_.Opened() && s_.selectedEmployer.empty()) {
        ui::MessageBox(&d, "É preciso selecionar um empregador.", "Tirvano", ui::kIconError);
        d.End(0);
        return true;
      }
      // The part and the change guard are set up only when the form's Init succeeded.
      if (form_.Init(d) && part_) {
        part_->Init(d);
        d.GuardChanges(kRegisterSave);  // the fixed pay items are the record's too
      }
      // The photo is shown after the form's Init, so the key comes from the filled code control.
      ShowRecordPicture(d, kPhoto, PhotoBase(d));
      return true;
    }
    if (e.message == ui::Message::Command && e.id == kPhotoButton &&
        e.notify == ui::Notify::Clicked) {
      // The photo is shown again once the picture dialog closes, so a change made there appears.
      ShowPictureDialog(&d, PhotoBase(d), 1);
      ShowRecordPicture(d, kPhoto, PhotoBase(d));
      return true;
    }
    if (e.message == ui::Message::Command && e.notify == ui::Notify::Clicked)
      for (const HelpButton& h : kHelp)
        if (e.id == h.id) {
          ui::MessageBox(&d, h.text, h.caption, ui::kIconInformation);
          return true;
        }
    // The part sees each event before the register handler, so it can take over its own controls.
    if (part_ && part_->Handle(d, e)) return true;
    return HandleRegisterEvent(form_, d, e,
                               [this](ui::Dialog& dd) { return CheckWorker(form_, dd, part_); });
  }

 private:
  RegisterForm form_;
  Session& s_;
  WorkerDialogPart* part_;
};

}  // namespace

long OpenWorkerDialog(ui::Window* owner, Session& s, WorkerDialogPart* part) {
  WorkerDialog dialog(s, part);
  return static_cast<long>(ui::DialogBox(
      "BOX201", owner, [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); }));
}

}  // namespace tv
