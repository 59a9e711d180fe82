#pragma once
// The pay item entries of a receipt as the payroll events of eSocial carry
// them (detVerbas of S-2299, itensRemun of S-1200): the pay item code as
// S-1010 wrote it, its table "0", the reference and the amount.
#include <string>
#include <vector>

#include "efiles/worker_id.h"
#include "efiles/xml_file.h"

namespace tv {

struct EventEntry {
  std::string code;      // codRubr: pay item field 0, as S-1010 wrote it
  double reference = 0;  // qtdRubr, written only when above 0
  double amount = 0;     // vrRubr
  std::string nature;    // natRubr of the pay item (field 19), "" when it has none
};

// True when every entry's pay item has a nature (S-1010 could describe
// it). Otherwise shows "O trabalhador KEY - NAME tem a rubrica CODE sem
// natureza no cadastro de rubricas." (caption "eSocial"), sets the XML
// error flag and returns false.
bool CheckEntryNatures(ui::Window* owner, const EventWorker& worker,
                       const std::vector<EventEntry>& entries);

// The identifier of a receipt among the worker's receipts of a period
// (ideDmDev): its competence and type, "YYYYMM-T" (month 13 included).
std::string ReceiptDemonstrativeId(int year, int month, int type);

// One `element` group per entry: codRubr, ideTabRubr "0", qtdRubr, vrRubr.
void WriteEventEntries(XmlFile& file, const std::string& element,
                       const std::vector<EventEntry>& entries);

}  // namespace tv
