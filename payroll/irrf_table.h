#pragma once
// IRRF withheld on salaries, on the thirteenth salary and on profit sharing.
// The row follows the month of the payment date (the competence when the
// document has no payment date): `period` below.
#include "payroll/legal_table_rows.h"
#include "payroll/tax_amount.h"
#include "text/dates.h"

namespace tv {

enum IrrfKind {
  kIrrfMonthly = 0,
  kIrrfPlr = 1,          // profit sharing: its own rows from 2013
  kIrrfThirteenth = 13,  // the monthly rows, taxed on its own
};

struct IrrfCase {
  int kind = kIrrfMonthly;
  int category = 0;       // eSocial worker category; 992 and above pay nothing
  double base = 0;        // the amount received
  double deductions = 0;  // INSS, alimony and the like
  int dependants = 0;
};

struct IrrfResult {
  TaxAmount tax;
  double base = 0;        // the base after the deductions, never negative
  double simplified = 0;  // the simplified discount when it won over the legal deductions
};

// The row in force: built in from 01/1996 (PLR rows from 2013, the monthly
// rows before), before that the row of TAB4.DAT.
IrrfRow IrrfRowFor(const Date& period, int kind);
double IrrfExemptionLimit(const Date& period, int kind);
// dependants times the deduction per dependant, rounded to cents.
double IrrfDependantDeduction(const Date& period, int kind, int dependants);

// The tax of one case on a given row. Beyond the table it applies the
// deduction of R$ 100,00 of 08-12/2004, the simplified discount (25 % of the
// exemption limit, from 05/2023, not for PLR), the reduction of 2026 for
// gross amounts up to 7.350,00 and, monthly only, from 2024, no tax of 10,00
// or less.
IrrfResult IrrfTax(const IrrfRow& row, const Date& period, const IrrfCase& c);

// IrrfTax on the row in force.
IrrfResult IrrfTable(const Date& period, const IrrfCase& c);

}  // namespace tv
