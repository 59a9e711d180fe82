#pragma once
// WriteCaged: Caged.m00 in the data folder with the chosen movements of the
// competence: record A, per employer with chosen movements a record B and
// its records C, record Z; the counts of B and C written back into A. The
// file is written under a temporary name, read back by the declared records
// and renamed only when whole.
#include <map>
#include <string>
#include <vector>

#include "efiles/sefip/sefip_sources.h"
#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

// One line of the dialog's movement list.
struct CagedMovement {
  long employerRecord = 0;
  const WorkerData* worker = nullptr;
  char kind = 'A';  // 'A' admission, 'T' termination, 'O' transfer in
};

// The movements of the competence of every employer of the office, in
// employer then worker order; `workers` keeps the data they point to.
std::vector<CagedMovement> CagedMovementsOf(const Date& competence,
                                            std::map<std::string, std::vector<WorkerData>>& workers,
                                            std::vector<EmployerData>& employers);

struct CagedRun {
  Date competence;
  bool firstDeclaration = false;      // check box 191
  bool changeDeclarer = false;        // check box 192
  bool changeEstablishment = false;   // check box 193
  std::vector<CagedMovement> chosen;  // in list order
  std::vector<EmployerData> employers;
  std::map<std::string, std::vector<WorkerData>>* workers =
      nullptr;  // every worker, for the count on the 1st
  std::string folder = ".";
};

struct CagedResult {
  std::string path;
  long establishments = 0;
  long movements = 0;
};

bool WriteCaged(ui::Window* owner, const CagedRun& run, CagedResult& result);

}  // namespace tv
