#pragma once
// The salary receipt form. Plain paper: A4, two identical copies a sheet,
// the upper one under the page header and the lower one below a dashed cut
// line at the middle of the sheet; items that do not fit one copy continue
// on further sheets, and only the last part carries the totals. Pre-printed
// form: only the data, one receipt a 210 x 139,7 mm page, shifted by the
// settings' margins.
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "print/forms/receipt_sheet.h"
#include "print/print_context.h"

namespace tv {

constexpr int kReceiptItemsPerCopy = 16;  // plain paper
constexpr int kReceiptItemsPerPreprinted = 14;

// Prints one receipt into an open job, starting and ending its pages.
void PrintReceiptSheet(PrintContext& ctx, const ReceiptSheet& r, const ReceiptFormSettings& s);

// One job with every receipt, written by the printer "PDF" as `pdfName`.
// False when the job could not be opened or completed (the reason shown).
bool PrintReceiptSheets(ui::Window* owner, const std::vector<ReceiptSheet>& sheets,
                        const ReceiptFormSettings& s, const std::string& pdfName);

}  // namespace tv
