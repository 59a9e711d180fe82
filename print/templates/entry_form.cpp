#include "print/templates/entry_form.h"

#include <cstdio>
#include <vector>

#include "platform/ui/controls.h"
#include "print/templates/template_form.h"
#include "registers/worker_register.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kNoticeLetterForm = 341;

struct FormName {
  int formId;
  const char* document;
};

const FormName kEntryForms[] = {
    {304, "Termo de Rescisão"}, {303, "Aviso de Férias"},   {393, "Recibo de Férias"},
    {341, "Aviso Prévio"},      {343, "Seguro Desemprego"},
};

TemplateForm WorkerForm(int formId, long employerRecord, long workerRecord) {
  TemplateForm f;
  f.formId = formId;
  f.employerRecord = employerRecord;
  f.workers = {workerRecord};
  std::string code;
  ReadWorkerField(nullptr, nullptr, workerRecord, code, kWorkerCode, 0);
  for (const FormName& n : kEntryForms)
    if (n.formId == formId) f.documentName = std::string(n.document) + " " + code;
  return f;
}

std::string RowText(const ReceiptEntry& e) {
  char code[16];
  std::snprintf(code, sizeof code, "%03d ", e.code);
  return code + e.description + (e.reference.empty() ? "" : " " + e.reference);
}

TemplateForm WindowForm(int formId, const ui::Dialog& d, long employerRecord, long workerRecord) {
  TemplateForm f = WorkerForm(formId, employerRecord, workerRecord);
  f.windowText = [&d](int control) {
    return ui::HasControl(d, control) ? ui::GetText(d, control) : std::string();
  };
  return f;
}

}  // namespace

std::function<std::string(int control)> EntryFormText(const ui::Dialog& d, const ReceiptModel& m) {
  std::vector<const ReceiptEntry*> earnings, deductions;
  for (const ReceiptEntry& e : m.entries) {
    if (e.kind == kEarning) earnings.push_back(&e);
    if (e.kind == kDeduction) deductions.push_back(&e);
  }
  return [&d, earnings, deductions](int control) -> std::string {
    struct Rows {
      int rows, amounts;
      const std::vector<const ReceiptEntry*>& entries;
    } tables[] = {{kEarningRows, kEarningAmounts, earnings},
                  {kDeductionRows, kDeductionAmounts, deductions}};
    for (const Rows& t : tables) {
      for (int base : {t.rows, t.amounts}) {
        const int i = control - base;
        if (i < 0 || i >= kEntryRowsEach) continue;
        if (static_cast<size_t>(i) >= t.entries.size()) return "";
        const ReceiptEntry& e = *t.entries[static_cast<size_t>(i)];
        return base == t.rows ? RowText(e) : FormatNumber(e.amount, 2);
      }
    }
    return ui::HasControl(d, control) ? ui::GetText(d, control) : "";
  };
}

bool PrintEntryForm(ui::Window* owner, int formId, const ui::Dialog& d, const ReceiptModel& m,
                    long employerRecord, long workerRecord) {
  TemplateForm f = WorkerForm(formId, employerRecord, workerRecord);
  f.windowText = EntryFormText(d, m);
  return PrintTemplateForm(owner, f);
}

bool PrintWindowForm(ui::Window* owner, int formId, const ui::Dialog& d, long employerRecord,
                     long workerRecord) {
  return PrintTemplateForm(owner, WindowForm(formId, d, employerRecord, workerRecord));
}

bool PrintNoticeLetter(ui::Window* owner, const ui::Dialog& d, char letter, long employerRecord,
                       long workerRecord) {
  TemplateForm f = WindowForm(kNoticeLetterForm, d, employerRecord, workerRecord);
  f.noticeLetter = letter;
  return PrintTemplateForm(owner, f);
}

}  // namespace tv
