// BOX101 "Cadastro de Empregador".
#include "registers/employer_dialog.h"

#include <cstdio>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "registers/employer_register.h"
#include "registers/employer_rules.h"
#include "registers/municipality_search.h"
#include "registers/register_form.h"
#include "registers/worker_list_dialog.h"
#include "store/record_data.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// Button ids handled before the generic register events. 309, 311 and 312 also appear in
// EmployerRegister's id-to-group table under identification.
constexpr int kChat = 309, kWorkers = 310, kSearchCity = 311, kEstablishments = 312;

// Unlike RefuseField, this takes its own caption for the message box, then focuses the field.
void Refuse(RegisterForm& form, ui::Dialog& d, const char* text, const char* caption, int field) {
  ui::MessageBox(&d, text, caption, ui::kIconError);
  form.FocusField(d, field);
}

// For classifications 21 and 22 the factor must be 1, for the others
// between 0,5 and 2.
bool CheckFap(RegisterForm& form, ui::Dialog& d) {
  const double fap = ParseNumber(form.Text(d, kEmployerFap));
  const long taxClass = LeadingInteger(form.Text(d, kEmployerTaxClass));
  // A blank or zero factor or class skips the check, so an incomplete record is not refused here.
  if (fap <= 0 || taxClass <= 0) return true;
  const bool fixedOne = taxClass == 21 || taxClass == 22;
  // Class 21 with FAP 1.5 is refused ("ser 1"). Class 3 with 0.4 is refused. Class 3 with exactly
  // 2 passes, because both bounds are inclusive.
  if (fixedOne ? fap == 1 : fap >= 0.5 && fap <= 2) return true;
  char text[96];
  // snprintf bounds the message to the 96-byte buffer.
  std::snprintf(text, sizeof text, "Para classe %ld o FAP deve %s.", taxClass,
                fixedOne ? "ser 1" : "estar entre 0,5 e 2");
  Refuse(form, d, text, "FAP", kEmployerFap);
  return false;
}

// The validations after CheckCode, in order.
bool CheckEmployer(RegisterForm& form, ui::Dialog& d) {
  // The first failing step stops the save: name, document present, document unchanged, head-office
  // rules, then FAP.
  if (!RequireName(d, kFirstFieldControl + kEmployerName)) return false;
  const std::string document = form.Text(d, kEmployerDocument);
  if (document.empty()) {
    Refuse(form, d, "Informe o CPF/CNPJ.", "CPF/CNPJ", kEmployerDocument);
    return false;
  }
  // Stored gives the value as read from the record, so a typed change can be detected.
  const std::string stored = form.Stored(kEmployerDocument);
  const std::string headOffice = form.Text(d, kEmployerHeadOffice);
  // An opened record that already has a CPF/CNPJ cannot be given a different one. A blank stored
  // value may be filled in.
  if (form.Opened() && !stored.empty() && stored != document) {
    Refuse(form, d, "O CPF/CNPJ não pode ser alterado.", "CPF/CNPJ", kEmployerDocument);
    return false;
  }
  // An opened record with no stored CPF/CNPJ may only be a head office, "0".
  if (form.Opened() && stored.empty() && headOffice != "0") {
    Refuse(form, d, "O campo Matriz deve ser 0 (matriz).", "Matriz", kEmployerHeadOffice);
    return false;
  }
  // Any value but "0" or "1", blank included, is refused, although EmployerHeadOffice also
  // recognises "9".
  if (headOffice != "0" && headOffice != "1") {
    Refuse(form, d, "O campo Matriz deve ser 0 (matriz) ou 1 (filial).", "Matriz",
           kEmployerHeadOffice);
    return false;
  }
  return CheckFap(form, d);
}

// Wraps a RegisterForm for the employer record. Handle serves the four buttons itself and passes
// every other event to HandleRegisterEvent, with CheckEmployer as the save check.
class EmployerDialog {
 public:
  // links_ keeps a reference, so the links must stay alive while the dialog runs.
  // OpenEmployerDialog keeps both on its stack across the DialogBox call.
  EmployerDialog(Session& s, const EmployerDialogLinks& links)
      : form_(EmployerRegister(), s), s_(s), links_(links) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    const bool clicked = e.message == ui::Message::Command && e.notify == ui::Notify::Clicked;
    if (clicked && e.id == kChat) {
      // The chat opens only when the upper layer supplied a handler; the click is consumed either
      // way.
      if (links_.openChat) links_.openChat(&d, form_.Text(d, kEmployerPhone));
      return true;
    }
    if (clicked && e.id == kWorkers) {
      // The employer key is the trimmed code cut to kEmployerKeyWidth (10), the width the other
      // files use to refer to an employer.
      RunWorkerListOf(&d, s_, Trim(form_.Text(d, kEmployerCode)).substr(0, kEmployerKeyWidth));
      return true;
    }
    if (clicked && e.id == kSearchCity) {
      // The search is given the control ids of the city and state fields, each field index plus
      // kFirstFieldControl.
      SearchMunicipality(d, kFirstFieldControl + kEmployerCity,
                         kFirstFieldControl + kEmployerState);
      return true;
    }
    if (clicked && e.id == kEstablishments) {
      ShowEstablishments(d);
      return true;
    }
    return HandleRegisterEvent(form_, d, e,
                               [this](ui::Dialog& dd) { return CheckEmployer(form_, dd); });
  }

 private:
  void ShowEstablishments(ui::Dialog& d) {
    const std::string document = form_.Text(d, kEmployerDocument);
    // A blank document skips the scan, and an empty result becomes the "none registered" message.
    const std::string list = document.empty() ? "" : CompanyEstablishments(document);
    ui::MessageBox(&d, list.empty() ? "Nenhum estabelecimento cadastrado com este CPF/CNPJ." : list,
                   "Estabelecimentos", ui::kIconInformation);
  }

  RegisterForm form_;
  Session& s_;
  const EmployerDialogLinks& links_;
};

}  // namespace

long OpenEmployerDialog(ui::Window* owner, Session& s, const EmployerDialogLinks& links) {
  EmployerDialog dialog(s, links);
  // DialogBox's result is passed back widened to long.
  return static_cast<long>(ui::DialogBox(
      "BOX101", owner, [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); }));
}

}  // namespace tv
