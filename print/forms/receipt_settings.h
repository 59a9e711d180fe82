#pragma once
// The receipt layout of the payroll settings: "50" in "Modelo" prints on
// pre-printed forms with the settings' margins, anything else (or no
// settings record) on plain paper.
#include "print/forms/receipt_sheet.h"

namespace tv {

ReceiptFormSettings LoadReceiptFormSettings();

}  // namespace tv
