/*
 * Declares, as constant tables, the 150-character fixed records of the salary-credit remittance
 * and the credit line of its return. Each field row gives a name, a starting column counted from
 * 1, a width, a numeric or alphanumeric format and a note. The note names the value's source, or
 * after "=" gives a literal such as "=A". The selectors return references to these namespace-level
 * tables: the bank 104 variant for code 104 and a shared variant for every other code. Both
 * headers are built by Header from one common first part.
 */
#include "efiles/bank/bank_records.h"

namespace tv {
namespace {

// Short aliases keep each field row of the tables on one line.
constexpr BankFieldFormat N = BankFieldFormat::Numeric;
constexpr BankFieldFormat X = BankFieldFormat::Alpha;

// The first ten fields of both headers, then `rest`.
std::vector<BankField> Header(std::vector<BankField> rest) {
  // The common part covers columns 1 to 98: service starts at 82 with width 17, so it ends at 98.
  // Every `rest` must therefore start at column 99.
  std::vector<BankField> f = {
      {"kind", 1, 1, X, "=A"},
      {"operation", 2, 1, N, "=1"},
      {"agreement", 3, 20, X, "bank field 27"},
      {"employer", 23, 20, X, "employer field 1, upper case"},
      {"bank", 43, 3, N, "bank field 5"},
      {"bankName", 46, 20, X, "bank field 30, upper case"},
      {"generated", 66, 8, N, "generation date YYYYMMDD"},
      {"number", 74, 6, N, "bank field 28 after the increment"},
      {"version", 80, 2, N, "=04"},
      {"service", 82, 17, X, "=FOLHA PAGAMENTO"}};
  // `rest` is appended after the common fields, so the columns stay in ascending order.
  f.insert(f.end(), rest.begin(), rest.end());
  return f;
}

// The bank 104 header fills columns 99 to 150: agency 99-102, operation 103-105, account 106-113,
// digit 114, then the fixed flags, the blanks and the zeros up to 150.
const BankRecordLayout kHeaderCaixa{"header 104", kBankLineLength,
                                Header({{"agency", 99, 4, N, "bank field 2"},
                                 {"accountOperation", 103, 3, N, "bank field 8"},
                                 {"account", 106, 8, N, "bank field 6"},
                                 {"accountDigit", 114, 1, X, "bank field 7, first character"},
                                 {"environment", 115, 1, X, "=P"},
                                 {"test", 116, 1, X, "=P"},
                                 {"blank1", 117, 27, X, "="},
                                 {"zeros", 144, 6, N, "=0"},
                                 {"blank2", 150, 1, X, "="}})};

// The other banks' header ends in one blank of 52 characters, from 99 to 150 (99 + 52 - 1 = 150).
const BankRecordLayout kHeaderOther{"header", kBankLineLength,
                                Header({{"blank", 99, 52, X, "="}})};

// Bank 104 takes a three-character account digit (42-44) and an eight-digit account. The name has
// 60 characters (70-129), and the detail's sequence number sits at 144-149.
const BankRecordLayout kDetailCaixa{"detail 104", kBankLineLength,
                                {{"kind", 1, 1, X, "=E"},
                                 {"worker", 2, 25, X, "worker field 0"},
                                 {"agency", 27, 4, N, "worker field 61"},
                                 {"accountOperation", 31, 3, N, "worker field 65"},
                                 {"account", 34, 8, N, "worker field 63"},
                                 {"accountDigit", 42, 3, X, "worker field 64"},
                                 {"creditDate", 45, 8, N, "credit date YYYYMMDD"},
                                 {"amount", 53, 15, N, "net of the chosen receipt, cents"},
                                 {"currency", 68, 2, N, "=03"},
                                 {"name", 70, 60, X, "worker field 1, upper case"},
                                 {"zeros", 130, 6, N, "=0"},
                                 {"blank", 136, 8, X, "="},
                                 {"sequence", 144, 6, N, "detail's number from 1"},
                                 {"movement", 150, 1, N, "movement code"}}};

// The other banks write the operation as zeros, a ten-digit account (34-43) and a one-character
// digit at 44. The name is cut to 49 characters (70-118), and there is no sequence number.
const BankRecordLayout kDetailOther{"detail", kBankLineLength,
                                {{"kind", 1, 1, X, "=E"},
                                 {"worker", 2, 25, X, "worker field 0"},
                                 {"agency", 27, 4, N, "worker field 61"},
                                 {"accountOperation", 31, 3, N, "=000"},
                                 {"account", 34, 10, N, "worker field 63"},
                                 {"accountDigit", 44, 1, X, "worker field 64"},
                                 {"creditDate", 45, 8, N, "credit date YYYYMMDD"},
                                 {"amount", 53, 15, N, "net of the chosen receipt, cents"},
                                 {"currency", 68, 2, N, "=03"},
                                 {"name", 70, 49, X, "worker field 1, upper case"},
                                 {"blank", 119, 31, X, "="},
                                 {"movement", 150, 1, N, "movement code"}}};

// With 3 details, records is 5 (the details plus the header and the trailer) and the trailer's
// sequence is 4, the number after the last detail.
const BankRecordLayout kTrailerCaixa{"trailer 104", kBankLineLength,
                                 {{"kind", 1, 1, X, "=Z"},
                                  {"records", 2, 6, N, "details + 2"},
                                  {"total", 8, 17, N, "sum of the amounts, cents"},
                                  {"blank1", 25, 119, X, "="},
                                  {"sequence", 144, 6, N, "details + 1"},
                                  {"blank2", 150, 1, X, "="}}};

// This trailer is the same as bank 104's up to column 24, then blank to 150, with no sequence
// number.
const BankRecordLayout kTrailerOther{"trailer", kBankLineLength,
                                 {{"kind", 1, 1, X, "=Z"},
                                  {"records", 2, 6, N, "details + 2"},
                                  {"total", 8, 17, N, "sum of the amounts, cents"},
                                  {"blank", 25, 126, X, "="}}};

// bankData reads columns 27-44 as one text, the span the remittance detail fills with agency,
// operation, account and digit. The date is read as alphanumeric text, and columns 95-150 are
// taken but not used.
const BankRecordLayout kReturnCredit{"return credit", kBankLineLength,
                                 {{"kind", 1, 1, X, "E or F"},
                                  {"worker", 2, 25, X, "identification sent"},
                                  {"bankData", 27, 18, X, "agency and account"},
                                  {"date", 45, 8, X, "credit date YYYYMMDD"},
                                  {"amount", 53, 15, N, "amount in cents"},
                                  {"code", 68, 2, X, "return code"},
                                  {"text", 70, 25, X, "return text"},
                                  {"rest", 95, 56, X, "not read"}}};

}  // namespace

// Any bank code other than 104 gets the shared layouts.
const BankRecordLayout& RemittanceHeader(int bank) { return bank == kCaixaBank ? kHeaderCaixa : kHeaderOther; }
const BankRecordLayout& RemittanceDetail(int bank) { return bank == kCaixaBank ? kDetailCaixa : kDetailOther; }
const BankRecordLayout& RemittanceTrailer(int bank) { return bank == kCaixaBank ? kTrailerCaixa : kTrailerOther; }
const BankRecordLayout& ReturnCredit() { return kReturnCredit; }

}  // namespace tv
