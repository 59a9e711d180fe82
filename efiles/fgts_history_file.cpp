/*
 * Builds the FGTS history file for one worker. FgtsHistoryLines reads the final receipt of each
 * month, from admission up to the month before FGTS Digital began or the leaving month, sums the
 * FGTS bases and formats fixed-width list lines. BuildFgtsHistoryFile reads those lines back by
 * column and joins them with the worker and employer records into semicolon-separated text.
 * WriteFgtsHistoryFile saves that text and reports the outcome in a message box.
 */
#include "efiles/fgts_history_file.h"

#include <cstdio>

#include "efiles/source_records.h"
#include "store/whole_file.h"
#include "payroll/pay_item_list.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/receipt_model.h"
#include "payroll/worker_category.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "store/wait_cursor.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr char kCaption[] = "FGTS";
constexpr int kWorkerCategory = 81;

// Keeps the last `width` characters and pads on the left with zeros: 123 at width 5 gives 00123,
// 1234567 at width 5 gives 34567.
std::string RightZeroFilled(std::string text, size_t width) {
  if (text.size() > width) text = text.substr(text.size() - width);
  return std::string(width - text.size(), '0') + text;
}

std::string Amount(double x) {
  // Zero or negative amounts give an empty field; others use two decimals with a comma, so 1234.5
  // gives 1234,50.
  if (x <= 0) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", x);
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// The FGTS bases ("1" monthly, "2" thirteenth) of the worker's final receipt
// of a competence, the incidences taken from the pay items.
void FgtsBases(const PayItemCatalog& items, const Date& competence, const std::string& workerKey,
               double& monthly, double& thirteenth) {
  StoredReceipt r;
  bool found = false;
  // A read failure or a missing receipt adds nothing to the sums.
  if (!ReadReceipt(nullptr, competence, workerKey, kFinalReceipt, r, found) || !found) return;
  for (ReceiptEntry& e : r.entries) {
    const auto item = items.find(e.code);
    // Entries whose code is not in the catalogue are left as stored in the receipt.
    if (item != items.end()) FillEntryFromItem(item->second, e.code, competence, e, 0);
  }
  const ReceiptBases b = ComputeBases(r.entries);
  // Adds rather than assigns, so December can sum the month-13 receipt into the same totals.
  monthly += b.fgts[0];
  thirteenth += b.fgts[1];
}

}  // namespace

std::string FgtsHistoryListLine(const Date& month, double monthly, double thirteenth) {
  char line[64];
  // Competence left-aligned in 7 characters, then each amount right-aligned in 16;
  // BuildFgtsHistoryFile slices the same widths.
  std::snprintf(line, sizeof line, "%-7s%16s%16s", FormatCompetence(month).c_str(),
                FormatNumber(monthly, 2).c_str(), FormatNumber(thirteenth, 2).c_str());
  return line;
}

std::vector<std::string> FgtsHistoryLines(const std::string& workerKey, const Date& admission,
                                          const Date& leaving) {
  std::vector<std::string> lines;
  if (admission.Empty()) return lines;
  const PayItemCatalog items = LoadPayItemCatalog();
  // `last` is a zero-based month index, year*12+month-1: the leaving month itself when it falls
  // before 03/2024, else 02/2024. Example: leaving 10/2023 gives 2023*12+9, so October 2023 is the
  // last line.
  const int last = !leaving.Empty() && leaving.year * 12 + leaving.month <
                                           kFgtsDigitalStart.year * 12 + kFgtsDigitalStart.month
                       ? leaving.year * 12 + leaving.month - 1
                       : kFgtsDigitalStart.year * 12 + kFgtsDigitalStart.month - 2;
  for (int m = admission.year * 12 + admission.month - 1; m <= last; ++m) {
    // Decodes the index back into a date: 2023*12+11 gives month 12 of 2023.
    const Date month{1, m % 12 + 1, m / 12};
    double monthly = 0, thirteenth = 0;
    FgtsBases(items, month, workerKey, monthly, thirteenth);
    // For December, the thirteenth-month receipt (month 13) is added as well.
    if (month.month == 12) FgtsBases(items, {1, 13, month.year}, workerKey, monthly, thirteenth);
    lines.push_back(FgtsHistoryListLine(month, monthly, thirteenth));
  }
  return lines;
}

std::string BuildFgtsHistoryFile(long workerRecord, const std::vector<std::string>& listLines) {
  const RegisterDef& w = WorkerRegister();
  const std::string worker = ReadRecordBytes(w, workerRecord);
  const std::string employer = EmployerOfWorker(worker);
  const std::string document = RecordField(EmployerRegister(), employer, kEmployerDocument);
  // A 14-character document with a dot at position 3 (such as 123.456.789-01) is read as a CPF;
  // anything else is read as a CNPJ, of which only the first 8 letters or digits are kept.
  const bool byCpf = document.size() == 14 && document[3] == '.';
  const std::string inscription = byCpf
                                      ? RightZeroFilled(LettersAndDigits(document), 11)
                                      : RightZeroFilled(LettersAndDigits(document).substr(0, 8), 8);
  std::string cpf;
  for (char c : RecordField(w, worker, kWorkerCpf))
    if (c >= '0' && c <= '9') cpf += c;
  const Date admission = ParseDate(RecordField(w, worker, kWorkerAdmissionDate));
  char admitted[16] = "";
  if (!admission.Empty())
    std::snprintf(admitted, sizeof admitted, "%02d-%02d-%04d", admission.day, admission.month,
                  admission.year);
  std::string registration = RecordField(w, worker, kWorkerRegistration);
  // Semicolons would split the field, so they become spaces.
  for (char& c : registration)
    if (c == ';') c = ' ';
  const std::string categoryText = RecordField(w, worker, kWorkerCategory);
  const int category = static_cast<int>(LeadingInteger(categoryText));
  std::string text = "1;" + inscription + ";" + RightZeroFilled(cpf, 11) + ";" + admitted + ";" +
                     registration + ";" + (CategoryClass(category) > 0 ? categoryText : "") +
                     "\r\n";
  char code[8];
  // Three digits, so 1 becomes 001; used as the code of each month that has an amount.
  std::snprintf(code, sizeof code, "%03d", category);
  for (const std::string& line : listLines) {
    // The slices follow FgtsHistoryListLine's columns: 0-7 month, 7-23 monthly amount, 23-39
    // thirteenth.
    const Date month = ParseCompetenceDate(1, ui::CharSlice(line, 0, 7));
    const double monthly = ParseAmount(ui::CharSlice(line, 7, 16), 2);
    const double thirteenth = ParseAmount(ui::CharSlice(line, 23, 16), 2);
    // A month with neither amount gets no category code and S in the last field.
    const bool none = monthly <= 0 && thirteenth <= 0;
    char month_[16];
    std::snprintf(month_, sizeof month_, "%02d-%04d", month.month, month.year);
    text += std::string("2;") + month_ + ";" + (none ? "" : code) + ";" + Amount(monthly) + ";" +
            Amount(thirteenth) + ";" + (none ? "S" : "") + "\r\n";
  }
  return text;
}

bool WriteFgtsHistoryFile(ui::Window* owner, long workerRecord,
                          const std::vector<std::string>& listLines) {
  WaitCursor hourglass;
  // Either outcome is shown to the user; false is returned only when WriteWholeFile fails.
  if (!WriteWholeFile(kFgtsHistoryFileName, BuildFgtsHistoryFile(workerRecord, listLines))) {
    ui::MessageBox(owner,
                   std::string("Não foi possível abrir o arquivo ") + kFgtsHistoryFileName + ".",
                   kCaption, ui::kMbOk | ui::kIconError);
    return false;
  }
  ui::MessageBox(owner, std::string("Arquivo ") + kFgtsHistoryFileName + " gerado com sucesso.",
                 kCaption, ui::kMbOk | ui::kIconInformation);
  return true;
}

}  // namespace tv
