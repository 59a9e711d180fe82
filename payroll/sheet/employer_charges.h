#pragma once
// The employer's contributions on a payroll: the employer's INSS, the
// accident insurance (RAT adjusted by the FAP), the other entities and the
// FGTS deposits. Rates and their legal sources: docs/PAYROLL_SHEET.md.

namespace tv {

// What the rates depend on, from the employer record.
struct ChargeSettings {
  int classTrib = 0;          // field 31, the eSocial tax classification
  int fpas = 0;               // field 47
  int otherEntitiesCode = 0;  // field 49, the eSocial code of the other entities
  int rat = 0;                // field 34, 1, 2 or 3 (percent)
  double fap = 1;             // field 63, 0.5 to 2
  bool pisOnPayroll = false;  // field 35
};

// Rates in percent.
struct ChargeRates {
  double inss = 0;
  double rat = 0;  // RAT x FAP, four decimals
  double otherEntities = 0;
  double pis = 0;
};

struct EmployerCharges {
  ChargeRates rates;
  double inssBase = 0;  // the employer INSS bases of the receipts
  double inss = 0;
  double rat = 0;
  double otherEntities = 0;
  double pisBase = 0;  // the gross of the receipts
  double pis = 0;
  double fgts8 = 0;  // deposits at the full rate (8 %, 8,5 % from 2002 to 2006)
  double fgts2 = 0;  // deposits of apprentices and the other 2 % categories
  double Total() const { return inss + rat + otherEntities + pis + fgts8 + fgts2; }
};

// The sum of the rates of the entities a code of other entities names: each
// entity is one bit of the code (1 salário-educação ... 4096 SESCOOP).
double OtherEntitiesRate(int code);

ChargeRates RatesFor(const ChargeSettings& s);

// The contributions on the bases, each rounded to cents; FGTS comes in already
// deposited per worker.
EmployerCharges ComputeEmployerCharges(const ChargeSettings& s, double inssBase, double pisBase,
                                       double fgts8, double fgts2);

}  // namespace tv
