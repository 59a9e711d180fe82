#pragma once
// WriteRaisFile: Rais.dec of the chosen employers for a base year, from the
// registers and the stored receipts of the year. The lines follow the tables
// of rais_layout.h; the file is written under a temporary name, read back
// and checked, and takes its name only when whole.
#include <map>
#include <string>
#include <vector>

#include "efiles/rais/rais_year.h"
#include "efiles/sefip/sefip_inscription.h"
#include "platform/ui/window.h"

namespace tv {

struct RaisRun {
  int year = 0;                 // base year; 0: refused
  std::string inscription;      // control 107: the declaration's inscription
  std::vector<long> employers;  // record numbers, in the list's order
  std::string folder = ".";
};

struct RaisResult {
  std::string path;
  long establishments = 0;
  long relationships = 0;
};

// An employer as record 1 declares it, with its relationships of the year.
struct RaisEstablishment {
  EmployerData data;
  std::string street, number, complement, legalNature, baseMonth, unionCnpj, ponto;
  Date closing;
  SefipInscription inscription;
  std::vector<RaisRelationship> relationships;
};

// What the file and its "Conferência" declare: the chosen employers in the
// list's order with their relationships; `workers` owns the worker records
// the relationships point to.
struct RaisYear {
  std::map<std::string, std::vector<WorkerData>> workers;
  std::vector<RaisEstablishment> establishments;
};

// Reads the chosen employers, their workers and the receipt files of months
// 1 to 13 of the year (each once). False after a message when a receipt
// file is not whole records.
bool ReadRaisYear(ui::Window* owner, const RaisRun& run, RaisYear& out);

// The whole run; shows its refusals and, when the file is written, the
// summary. False when no file was written.
bool WriteRaisFile(ui::Window* owner, const RaisRun& run, RaisResult& result);

}  // namespace tv
