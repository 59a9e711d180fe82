#pragma once
// A printed receipt made from a worker's receipt and the employer's and the
// worker's records.
#include <string>

#include "payroll/receipt/receipt_model.h"
#include "print/forms/receipt_sheet.h"

namespace tv {

struct ReceiptPrintInput {
  const ReceiptModel* model = nullptr;  // entries, competence, category, base salary
  long employerRecord = -1, workerRecord = -1;
  std::string message;  // the receipt window's message
};

// The receipt's earnings and deductions in their order, its totals, bases and
// IRRF bracket, the employer and worker blocks, and the message (the fixed
// eConsignado text when the loans were only partly deducted).
ReceiptSheet MakeReceiptSheet(const ReceiptPrintInput& in);

// The title after "RECIBO DE PAGAMENTO" by the worker's category: self-employed
// contributors (7xx) get " A AUTÔNOMO - RPA", trainees and other workers
// without a link (8xx, 9xx) nothing, everyone else " DE SALÁRIO".
std::string ReceiptTitleSuffix(int category);

// The rate of the monthly IRRF bracket that `base` falls in.
double IrrfBracketRate(const Date& competence, double base);

}  // namespace tv
