#pragma once
// WriteDirfFile: Dirf.txt of one employer for a calendar year, from the
// registers and the stored receipts of the year. The lines follow the
// tables of dirf_records.h; the file is written under a temporary name,
// read back and checked, and takes its name only when whole.
#include <string>

#include "platform/ui/window.h"

namespace tv {

struct DirfRun {
  int year = 0;        // calendar year; 0: refused
  long employer = -1;  // record number; -1: refused
  std::string folder = ".";
};

struct DirfResult {
  std::string path;
  long beneficiaries = 0;
};

// The layout identifier of the "DIRF" record for the year; "" when unknown.
std::string DirfLayoutId(int year);

// The declarant's nature of DECPJ for a legal nature (its first three digits).
int DirfDeclarantNature(int legalNature);

// The whole run; shows its refusals and, when the file is written, the
// summary. False when no file was written.
bool WriteDirfFile(ui::Window* owner, const DirfRun& run, DirfResult& result);

}  // namespace tv
