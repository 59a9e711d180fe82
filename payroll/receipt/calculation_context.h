#pragma once
// What a receipt's calculation knows of its employer, its worker and its
// competence: filled once when a worker is chosen, read by every step of the
// recalculation instead of the dialog's fields.
#include <string>
#include <vector>

#include "payroll/receipt/alimony_records.h"
#include "payroll/receipt/worker_loans.h"
#include "payroll/salary_unit.h"
#include "registers/leave_days.h"
#include "text/dates.h"

namespace tv {

class WorkerRegisters;

constexpr int kThirteenthMonth = 13;  // the thirteenth-salary competence

enum CalculationKind : int {
  kOutsideDocument = 0,
  kSalaryReceiptCalculation = 1,
  kVacationCalculation = 2,
  kTerminationCalculation = 3,
};

struct CalculationContext {
  int kind = kSalaryReceiptCalculation;
  Date competence;        // month and year; month 13 is the thirteenth salary
  bool automatic = true;  // the setting "Cálculos trabalhistas automáticos"

  // Employer.
  int classTrib = 0;       // field 31
  int fpas = 0;            // field 47
  int dsrOption = 0;       // field 41: 1 or 2 compute the DSR reflex
  int roundingOption = 0;  // field 42: 1 rounds the net up
  int paymentOption = 0;   // field 51
  int municipality = 0;    // IBGE code, for the registered holidays

  // Worker.
  std::string workerKey;
  Date admission;       // field 68
  Date transfer;        // field 73
  Date leaving;         // field 100
  Date acquisitionStart;  // field 96: the current vacation acquisition period
  int category = 0;     // field 81
  int weeklyHours = 0;  // field 89
  int salaryUnit = kMonthlySalary;
  double baseSalary = 0;   // field 114
  int children = 0;        // dependants counted for family allowance
  int irrfDependants = 0;  // dependants counted for IRRF
  LeaveDays leave;         // the days the leaves take out of the competence month
  int vacationDays = 0;    // a vacation calculation: the days of the document
  Date vacationStart;      // a vacation calculation: the first day of the concession
  std::vector<AlimonyRecord> alimony;  // the beneficiaries valid in the competence
  std::vector<WorkerLoan> loans;       // the loan instalments due in the competence

  // The registers read once for a run over many workers, which the
  // calculation then reads instead of the files; null: the files.
  const WorkerRegisters* registers = nullptr;
};

// The competence whose legal tables apply: December for month 13.
Date TableCompetence(const Date& competence);

// The days of the competence month; 30 for month 13.
int CompetenceDays(const Date& competence);

// The competence before this one in the order of a year's payroll: 1 to 11,
// 13, 12 (the one before 12 is 13, before 13 is 11, before 1 the previous
// year's 12).
Date PreviousPayrollCompetence(const Date& competence);

// True when `date` falls in the month and year of the competence.
bool InCompetence(const Date& date, const Date& competence);

}  // namespace tv
