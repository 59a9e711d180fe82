/*
 * Reads from the registers what the remittance dialog needs. EmployerBanks lists the employer's
 * bank records as ready-made RemittanceBank values. ReadCreditOffers pairs each of the employer's
 * workers with their receipt in the competence, taking the receipt's net as the credit and noting
 * any missing account part. ConsumeRemittanceNumber advances the bank record's last remittance
 * number in place in the register file, inside the writer gate.
 */
#include "efiles/bank/remittance_sources.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "payroll/receipt/receipt_file.h"
#include "payroll/rounding.h"
#include "platform/ui/message_box.h"
#include "registers/bank_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "store/record_file.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr const char* kCaption = "Remessa";

// The worker's bank account (the worker record's "Comp&lemento" group).
enum : int {
  kWorkerBank = 60,
  kWorkerBankAgency = 61,
  kWorkerBankAccount = 63,
  kWorkerBankAccountDigit = 64,
  kWorkerBankOperation = 65,
};

// Earnings less deductions, in cents.
long long NetCents(const StoredReceipt& r) {
  double net = 0;
  for (const ReceiptEntry& e : r.entries) {
    if (e.kind == kEarning) net += e.amount;
    if (e.kind == kDeduction) net -= e.amount;
  }
  // Example: earnings 2000.00 and deductions 499.25 give 1500.75, stored as 150075 cents. Rounding
  // to cents happens before scaling.
  return std::llround(RoundCents(net) * 100);
}

// Only the first missing part is reported, checked in the order agency, account, check digit. The
// operation is never required.
std::string MissingPart(const CreditOffer& o) {
  if (o.credit.agency.empty()) return "sem agência";
  if (o.credit.account.empty()) return "sem conta";
  if (o.credit.accountDigit.empty()) return "sem dígito da conta";
  return "";
}

}  // namespace

std::vector<BankChoice> EmployerBanks(const std::string& employerKey) {
  std::vector<BankChoice> banks;
  const RegisterDef& def = BankRegister();
  ForEachOwnedRecord(def, OwnerKey(1, 0, employerKey), 0, [&](const RecordView& r) {
    BankChoice c;
    c.record = r.number;
    c.text = r.Field(def, kBankCode) + " - " + r.Field(def, kBankDescription);
    c.bank.number = static_cast<int>(std::atoi(r.Field(def, kBankNumber).c_str()));
    c.bank.name = r.Field(def, kBankName);
    c.bank.agreement = r.Field(def, kBankAgreement);
    c.bank.agency = r.Field(def, kBankAgency);
    c.bank.accountOperation = r.Field(def, kBankOperation);
    c.bank.account = r.Field(def, kBankAccount);
    c.bank.accountDigit = r.Field(def, kBankAccountDigit);
    banks.push_back(c);
    return true;
  });
  return banks;
}

bool ReadCreditOffers(ui::Window* owner, const std::string& employerKey, const Date& competence,
                      int receiptType, std::vector<CreditOffer>& offers) {
  offers.clear();
  ReceiptHistory history;
  if (!LoadReceiptHistory(owner, history, {competence})) return false;
  const RegisterDef& w = WorkerRegister();
  ForEachOwnedRecord(w, employerKey, 0, [&](const RecordView& r) {
    // The worker code is cut to the receipt key length and trimmed, so it matches the key the
    // receipt history is stored under.
    const std::string key = TrimRight(r.Field(w, kWorkerCode).substr(0, kReceiptWorkerKeyLength));
    const StoredReceipt* receipt = history.Find(competence, key, receiptType);
    // Workers with no receipt of this type in the competence are skipped, not offered with zero.
    if (!receipt) return true;
    CreditOffer o;
    o.credit = {key,
                r.Field(w, kWorkerName),
                Trim(r.Field(w, kWorkerBankAgency)),
                Trim(r.Field(w, kWorkerBankOperation)),
                Trim(r.Field(w, kWorkerBankAccount)),
                Trim(r.Field(w, kWorkerBankAccountDigit)),
                NetCents(*receipt)};
    o.bankNumber = Trim(r.Field(w, kWorkerBank));
    o.missing = MissingPart(o);
    offers.push_back(o);
    return true;
  });
  return true;
}

bool ConsumeRemittanceNumber(ui::Window* owner, long bankRecord, long& number) {
  const RegisterDef& def = BankRegister();
  sys::File f = OpenForUpdate(def.file);
  if (!f || !EnterWriterGate(f)) {
    ui::MessageBox(owner, "Erro ao abrir arquivo banco.", kCaption, ui::kIconError);
    return false;
  }
  // The field's offset is found from the record number times the record length, plus the field's
  // offset within the record.
  const int64_t at = static_cast<int64_t>(bankRecord) * def.recordLength +
                     def.OffsetOf(kBankLastRemittance);
  char text[8] = {};
  const size_t width = static_cast<size_t>(def.WidthOf(kBankLastRemittance));
  bool ok = f.Seek(at) && f.Read(text, width) == width;
  if (ok) {
    // Example: a stored 41 gives 42. A stored 999999 gives 999999 % 999999 + 1 = 1.
    number = std::atol(text) % 999999 + 1;
    char next[8];
    // The number is written left-justified and space-padded, "42    " for a width of 6.
    std::snprintf(next, sizeof next, "%-6ld", number);
    // Read-ahead buffered by the earlier read is dropped before seeking back, so the write lands
    // at the field.
    f.DiscardReadAhead();
    ok = f.Seek(at);
    if (ok) f.Write(next, width);
    ok = ok && f.Flush() && f.Close();
  }
  if (!ok) {
    ui::MessageBox(owner, "Erro ao atualizar a remessa no cadastro do banco.", kCaption,
                   ui::kIconError);
    return false;
  }
  return true;
}

}  // namespace tv
