/*
 * Helpers shared by the payroll events. They build the ideDmDev identifier of a receipt and check
 * that each entry's pay item has a nature before an event is begun. They also write the entries as
 * repeated groups. CheckEntryNatures reports only the first entry without a nature and stops
 * there.
 */
#include "efiles/pay_entry_lines.h"

#include <cstdio>

#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "platform/ui/message_box.h"

namespace tv {

std::string ReceiptDemonstrativeId(int year, int month, int type) {
  char id[24];
  // For example, year 2024, month 13 and type 2 give "202413-2".
  std::snprintf(id, sizeof id, "%04d%02d-%d", year, month, type);
  return id;
}

bool CheckEntryNatures(ui::Window* owner, const EventWorker& worker,
                       const std::vector<EventEntry>& entries) {
  for (const EventEntry& e : entries) {
    if (!e.nature.empty()) continue;
    ui::MessageBox(owner,
                   "O trabalhador " + worker.key + " - " + worker.name + " tem a rubrica " +
                       e.code + " sem natureza no cadastro de rubricas.",
                   "eSocial", ui::kIconError);
    // WritePayrollWorker reads this flag through IsXmlError and skips the worker's S-1210.
    SetXmlError(true);
    return false;
  }
  return true;
}

void WriteEventEntries(XmlFile& file, const std::string& element,
                       const std::vector<EventEntry>& entries) {
  for (const EventEntry& e : entries) {
    OpenTag(file, element);
    WriteValue(file, "codRubr", e.code, 0);
    WriteValue(file, "ideTabRubr", "0", 0);
    WritePositiveDecimal(file, "qtdRubr", e.reference, 2);
    WriteAmount(file, "vrRubr", e.amount);
    CloseTag(file, element);
  }
}

}  // namespace tv
