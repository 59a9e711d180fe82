#pragma once
// The worker's INSS contribution.
#include "payroll/legal_table_rows.h"
#include "payroll/tax_amount.h"
#include "text/dates.h"

namespace tv {

// What the contribution depends on besides the amounts.
struct Contributor {
  int category = 0;   // eSocial worker category (worker field 81)
  int classTrib = 0;  // employer tax classification (employer field 31)
  int fpas = 0;       // employer FPAS code (employer field 47)
};

// The row in force in the competence: built in from 06/1998, before that the
// row of TAB2.DAT.
InssRow InssRowFor(const Date& competence);

// The contribution ceiling of the competence (limit 4).
double InssCeiling(const Date& competence);

// The contribution on `base` when `alreadyTaxed` of the month's contribution
// base was taxed in another receipt or employment, with the applied rate.
//   Employees (categories below 400) from 03/2020: progressive, each slice cut
//   to cents on its own, less the same sum on alreadyTaxed.
//   Everybody else, and employees before: one rate on the base, or on what the
//   ceiling leaves when base + alreadyTaxed exceeds it; cut to cents.
// Never negative.
TaxAmount InssContribution(const InssRow& row, const Date& competence, const Contributor& who,
                           double base, double alreadyTaxed);

// InssContribution with the row in force in the competence.
TaxAmount InssTable(const Date& competence, const Contributor& who, double base,
                    double alreadyTaxed);

}  // namespace tv
