#pragma once
// The payroll settings "F22R0.DAT": 1000-byte records of 62 fields, edited
// in BOX801 "Configuração". The program keeps one record, keyed by an empty
// 10-character first part and the code "01"; check box 197 of the dialog
// edits field 14 ("1" on, "0" off).
#include "registers/register_def.h"

namespace tv {

constexpr const char* kSettingsFile = "F22R0.DAT";
constexpr int kSettingsRecordLength = 1000;

enum SettingsField : int {
  kSettingsOwner = 0,
  kSettingsCode = 1,
  kSettingsLeftMargin = 7,
  kSettingsTopMargin = 8,
  kSettingsLayout = 11,
  kSettingsMessage = 13,
  kSettingsAutomatic = 14,
};

// The code of the settings record the program reads and writes.
constexpr const char* kSettingsRecordCode = "01";

const RegisterDef& SettingsRegister();

// The record number of the settings record, -1 when there is none.
long FindSettingsRecord();

// "Cálculos trabalhistas automáticos": on unless the settings record turns
// it off.
bool AutomaticCalculations();

}  // namespace tv
