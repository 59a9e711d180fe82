/*
 * Writes the identification of the worker an eSocial event is about and checks the worker's CPF
 * and table codes before anything is written. Every refusal shows an error box, sets the XML error
 * flag and returns false, so a caller can just stop on the result. SetWorkerEventItem records the
 * worker and the event's keys in the lot state, for the run's event list.
 */
#include "efiles/worker_id.h"

#include <cctype>

#include "efiles/event_fields.h"
#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "payroll/worker_category.h"
#include "platform/ui/message_box.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

bool AllDigits(const std::string& text) {
  // An empty text is not a number, so it never matches by value.
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (!std::isdigit(c)) return false;
  return true;
}

// A code matches a table row by its text, or by its number when both are
// numbers ("3" and "03" are one leave reason).
bool SameCode(const std::string& code, const std::string& tableCode) {
  if (code == tableCode) return true;
  // For example, "3" and "03" both read as 3 and match, while "3A" and "03A" match only when the
  // texts are equal.
  return AllDigits(code) && AllDigits(tableCode) && std::stol(code) == std::stol(tableCode);
}

bool Refuse(ui::Window* owner, const std::string& text) {
  ui::MessageBox(owner, text, "eSocial", ui::kIconError);
  SetXmlError(true);
  return false;
}

std::string WorkerText(const EventWorker& w) { return "O trabalhador " + w.key + " - " + w.name; }

}  // namespace

void SetWorkerEventItem(LotState& lot, const EventWorker& worker, const std::string& secondKey,
                        const std::string& eventSecondKey, int year) {
  lot.registerKind = "16";
  lot.itemCode = worker.key;
  lot.secondKey = secondKey;
  lot.eventSecondKey = eventSecondKey;
  lot.year = year;
}

void WriteWorkerId(XmlFile& file, const EventWorker& worker, int kind) {
  static const char* const kElements[] = {"ideVinculo", "ideTrabSemVinculo", "ideTrabalhador",
                                          "ideVinculo"};
  // A kind outside 0 to 3 falls back to the ideVinculo element, and kind 3 also writes ideVinculo;
  // only the fields inside follow the class.
  const char* element = kElements[kind >= 0 && kind <= 3 ? kind : 0];
  const int category = FieldNumber(worker.category);
  int c = kind;
  // Kind 3 becomes 1 for category classes 1 to 3 and 0 for any other class.
  if (kind == kIdByCategory) {
    const int cls = CategoryClass(category);
    c = cls >= 1 && cls <= 3 ? 1 : 0;
  }
  OpenTag(file, element);
  WriteAlnum(file, "cpfTrab", worker.cpf, 11);
  // Kind 2 writes only cpfTrab.
  if (c == 0 || (c == 1 && !worker.registration.empty()))
    WriteValue(file, "matricula", worker.registration, 0);
  else if (c == 1)
    WriteInt(file, "codCateg", category, 3);
  CloseTag(file, element);
}

bool RefuseWorker(ui::Window* owner, const EventWorker& worker, const std::string& rest) {
  return Refuse(owner, WorkerText(worker) + " " + rest);
}

bool CheckWorkerCode(ui::Window* owner, const EventWorker& worker, const std::string& label,
                     ChoiceList list, const std::string& code) {
  const std::string trimmed = Trim(code);
  for (const std::string& option : ChoiceTexts(list))
    if (!trimmed.empty() && SameCode(trimmed, option.substr(0, option.find(" - ")))) return true;
  return RefuseWorker(owner, worker,
                      "tem " + label + " \"" + trimmed + "\", fora da tabela do eSocial.");
}

bool CheckWorker(ui::Window* owner, const EventWorker& worker) {
  // The CPF is checked first, so a worker with no valid CPF gets only that message and his
  // category is not checked.
  if (NormaliseCPF(worker.cpf).empty()) return RefuseWorker(owner, worker, "não tem CPF válido.");
  return CheckWorkerCode(owner, worker, "a categoria", ChoiceList::Category, worker.category);
}

}  // namespace tv
