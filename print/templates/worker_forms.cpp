/*
 * Adds contract printing to the worker dialog. WorkerWithForms extends WorkerFixedItems: it takes
 * a click on control 330 to print form 311 for the saved worker, and passes every other event to
 * the base handler. OpenWorkerWithForms builds one on the stack and hands it to OpenWorkerDialog.
 * ContractChoice reads the stored contract type and notice option of a worker record into the
 * section choice of the form.
 */
#include "print/templates/worker_forms.h"

#include <string>

#include "payroll/worker_fixed_items.h"
#include "platform/ui/message_box.h"
#include "print/templates/template_form.h"
#include "registers/worker_register.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kPrint = 330;
constexpr int kContractForm = 311;

class WorkerWithForms : public WorkerFixedItems {
 public:
  explicit WorkerWithForms(const Session& s) : s_(s) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) override {
    // Only a click on the print button is consumed; returning true keeps the base handler from
    // seeing it.
    if (e.message == ui::Message::Command && e.id == kPrint && e.notify == ui::Notify::Clicked) {
      PrintContract(d);
      return true;
    }
    return WorkerFixedItems::Handle(d, e);
  }

 private:
  // The contract of the record as saved.
  void PrintContract(ui::Dialog& d) {
    // A negative current record means the worker has not been saved, so nothing is printed.
    if (s_.currentRecord < 0) {
      ui::MessageBox(&d, "Salve o trabalhador antes de imprimir o contrato.", "Imprimir",
                     ui::kMbOk | ui::kIconInformation);
      return;
    }
    TemplateForm f;
    f.formId = kContractForm;
    f.employerRecord = s_.selectedRecord;
    f.workers = {s_.currentRecord};
    // The contract type and clause come from the stored record, so unsaved edits in the dialog do
    // not reach the printout.
    ContractChoice(s_.currentRecord, f.contractType, f.contractClause);
    std::string code;
    ReadWorkerField(nullptr, nullptr, s_.currentRecord, code, kWorkerCode, 0);
    f.documentName = "Contrato de Trabalho " + code;
    PrintTemplateForm(&d, f);
  }

  const Session& s_;
};

}  // namespace

void ContractChoice(long workerRecord, int& contractType, bool& clause) {
  std::string type, option;
  ReadWorkerField(nullptr, nullptr, workerRecord, type, kWorkerContractType, 0);
  ReadWorkerField(nullptr, nullptr, workerRecord, option, kWorkerNoticeOption, 0);
  // The leading number of the stored type becomes the section number: a stored "2" gives 2.
  contractType = static_cast<int>(LeadingInteger(type));
  // Only an option of exactly "2" sets the clause; any other value, empty included, clears it.
  clause = option == "2";
}

void OpenWorkerWithForms(ui::Window* owner, Session& s) {
  // part must stay alive for every use the dialog makes of it; it is destroyed when
  // OpenWorkerDialog returns.
  WorkerWithForms part(s);
  OpenWorkerDialog(owner, s, &part);
}

}  // namespace tv
