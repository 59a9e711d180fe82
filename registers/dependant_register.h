#pragma once
// The dependant register "F13R1.DAT": 1000-byte records of 55 fields, one
// file for the dependants for family allowance and IRRF (kind 0, BOX240A)
// and the beneficiaries of alimony (kind 1, BOX240B). The kind is the first
// character of the record; field 36 holds the worker key (offset 502).
#include "registers/register_def.h"

namespace tv {

constexpr const char* kDependantFile = "F13R1.DAT";
constexpr int kDependantRecordLength = 1000;

enum DependantField : int {
  kDependantKind = 0,
  kDependantCode = 1,
  kDependantName = 2,
  kDependantBirth = 3,
  kDependantAgeRule = 7,
  kDependantFamilyAllowance = 8,
  kDependantIrrf = 9,
  kDependantFrom = 11,
  kDependantUntil = 12,
  kDependantPercentage = 21,
  kDependantBase = 22,
  kDependantFixedAmount = 23,
  kDependantWorker = 36,
};

// Register kinds of the file.
constexpr int kDependantFamily = 0, kDependantAlimony = 1;

const RegisterDef& DependantRegister();

}  // namespace tv
