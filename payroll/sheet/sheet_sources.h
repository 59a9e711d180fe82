#pragma once
// What the payroll sheet reads from the files: the employer's charge
// settings, the employer's workers and the receipt files of the competences.
#include <string>
#include <vector>

#include "payroll/sheet/payroll_sheet.h"
#include "platform/ui/window.h"

namespace tv {

// The charge settings of employer record n.
ChargeSettings ReadChargeSettings(long employerRecord);

// The live workers whose employer field holds the employer key, in file order.
std::vector<SheetWorker> ReadSheetWorkers(const std::string& employerKey);

// The sheet of employer record n in the competences. False after a message
// when a receipt file is not whole records (the sheet stays empty).
bool ReadPayrollSheet(ui::Window* owner, long employerRecord, const std::string& employerKey,
                      const std::vector<Date>& competences, PayrollSheet& sheet);

}  // namespace tv
