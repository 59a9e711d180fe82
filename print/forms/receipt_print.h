#pragma once
// Printing salary receipts: the receipt dialog's "&Imprimir" for its
// worker, and the receipts of several workers (the dialog's selected lines,
// or every receipt of a competence) in one job.
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "print/forms/competence_receipts.h"
#include "print/forms/receipt_sheet_data.h"

namespace tv {

// The receipt of one worker. An empty message takes the payroll settings'.
bool PrintReceipt(ui::Window* owner, const ReceiptPrintInput& in);

// The receipts in one job, in the given order.
bool PrintReceipts(ui::Window* owner, const std::vector<ReceiptPrintInput>& inputs);

// The stored receipts of the employer's workers for the competence, in the
// given order, in one job.
bool PrintStoredReceipts(ui::Window* owner, long employerRecord, const Date& competence,
                         const std::vector<WorkerReceipt>& stored, const std::string& message);

// Every final receipt stored for the competence whose worker belongs to the
// employer, in worker order, loaded from the competence's receipt file. False
// after a message when there is none or the file cannot be read.
bool PrintCompetenceReceipts(ui::Window* owner, long employerRecord, const Date& competence,
                             const std::string& message);

// "Recibo de Salário MM-YYYY.pdf": what the printer "PDF" writes.
std::string ReceiptPdfName(const Date& competence);

}  // namespace tv
