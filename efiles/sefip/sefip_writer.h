#pragma once
// WriteSefipFile: the SEFIP (Sefip.re) or GRRF (Grrf.re) file of the chosen
// employers in the data folder, from the stored receipts of the competence.
// The lines follow the tables of sefip_layout.h; the file is written under a
// temporary name, read back and checked, and takes its name only when whole.
#include <map>
#include <string>
#include <vector>

#include "efiles/sefip/sefip_summary.h"
#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

struct SefipRun {
  bool grrf = false;
  Date competence;              // month 1 to 13; empty: refused
  int collectionCode = 115;     // control 106
  int modality = 1;             // control 107, 1 to 4
  std::string fgtsDate;         // control 140, DDMMYYYY or ""
  std::string inssDate;         // control 141, DDMMYYYY or ""
  std::vector<long> employers;  // record numbers of the chosen employers
  std::string folder = ".";     // where the file goes
};

struct SefipResult {
  std::string path;
  long companies = 0;
  long workers = 0;
};

// "Sefip.re" or "Grrf.re".
const char* SefipFileName(bool grrf);

// The whole run; shows its refusals and, when the file is written, the
// summary. False when no file was written.
bool WriteSefipFile(ui::Window* owner, const SefipRun& run, SefipResult& result);

// The company records of a run: the employer with the worker lines of the
// competence; what the dialog shows for the selected company comes from it.
struct SefipCompany {
  EmployerData employer;
  int inscriptionType = 1;  // 1 CNPJ, 2 anything else: the file's company order
  std::string inscription;  // 14 characters, right-aligned
  std::vector<GfipLine> lines;
  GfipTotals totals;
};

// The chosen employers in the file's order (inscription type, then number),
// with their workers' lines; the receipt file of the competence read once.
// False after a message when a receipt file is not whole records.
bool ReadSefipCompanies(ui::Window* owner, const SefipRun& run,
                        std::vector<SefipCompany>& companies,
                        std::map<std::string, std::vector<WorkerData>>& workers);

}  // namespace tv
