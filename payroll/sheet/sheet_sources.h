#pragma once
// What the payroll sheet reads from the files: the employer's charge
// settings, the employer's workers and the receipt files of the competences.
#include <map>
#include <string>
#include <vector>

#include "payroll/sheet/payroll_sheet.h"
#include "platform/ui/window.h"

namespace tv {

// The charge settings of employer record n.
ChargeSettings ReadChargeSettings(long employerRecord);

// The live workers of each employer key, in file order, from one scan.
std::map<std::string, std::vector<SheetWorker>> ReadSheetWorkers(
    const std::vector<std::string>& employerKeys);

struct SheetEmployer {
  long record = -1;
  std::string key;
};

// The sheets of the employers in the competences, in their order: the
// workers, the receipt files and the pay items read once for all. False
// after a message when a receipt file is not whole records (no sheets).
bool ReadPayrollSheets(ui::Window* owner, const std::vector<SheetEmployer>& employers,
                       const std::vector<Date>& competences, std::vector<PayrollSheet>& sheets);

// What a month's sheet comes to, for the chart of the last twelve months.
struct MonthTotals {
  Date month;
  double gross = 0, net = 0, charges = 0;
};

// The twelve months up to `lastMonth` (December for month 13) of one
// employer, one sheet a month; months without receipts come to 0. False
// after a message when a receipt file is not whole records.
bool ReadMonthlyTotals(ui::Window* owner, const SheetEmployer& employer, const Date& lastMonth,
                       std::vector<MonthTotals>& totals);

// ReadPayrollSheets for one employer.
bool ReadPayrollSheet(ui::Window* owner, long employerRecord, const std::string& employerKey,
                      const std::vector<Date>& competences, PayrollSheet& sheet);

}  // namespace tv
