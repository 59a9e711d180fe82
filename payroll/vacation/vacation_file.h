#pragma once
// The vacation file of a concession year, "R62/F62YYYY.DAT" (the year the
// concession starts), shared by every employer: 850-byte records of 19
// fields.
//
//   0  10   worker code            } written as the worker code
//   1-3 10  blank                  } padded to 20
//   4  10   vacation number
//   5  10   acquisition period start, DD/MM/YYYY
//   6  10   acquisition period end
//   7   3   absences in the acquisition period
//   8  10   concession start
//   9  10   concession end
//   10  2   abono days
//   11 10   payment date
//   12-14 145 blank
//   15-18 620 the stored entry block: base salary, 24 entries, terminator
//             (a "+" marks a deleted record)
#include <string>
#include <vector>

#include "payroll/receipt_entry.h"
#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

constexpr int kVacationRecordLength = 850;
constexpr int kVacationFieldWidths[] = {10, 2,  1, 7,   10, 10, 10, 3,   10, 10,
                                        2,  10, 1, 143, 1,  18, 1,  600, 1};

struct VacationRecord {
  std::string workerKey;
  long number = 0;  // the vacation number, from the configuration's counter
  Date acquisitionStart, acquisitionEnd;
  int absences = 0;
  Date start, end;  // the concession
  int abonoDays = 0;
  Date paymentDate;
  double baseSalary = 0;
  std::vector<ReceiptEntry> entries;  // code, kind, reference, amount

  // The vacation days: the concession from start to end.
  int Days() const;
};

// One stored vacation with its place in its year's file.
struct StoredVacation {
  int year = 0;
  long record = -1;
  VacationRecord vacation;
};

// "R62/F62YYYY.DAT".
std::string VacationFileName(int year);

// The 850 characters of a record, as text; the file holds one byte for each
// (store/record_write.h).
std::string VacationRecordBytes(const VacationRecord& v);
// The vacation of record bytes; false for a deleted or blank record.
bool ParseVacationRecord(const char* bytes, VacationRecord& v);

// The live vacations of the workers with these keys in the files of the
// years first..last, in year and file order. Missing files hold none.
std::vector<StoredVacation> ReadVacationsOf(const std::vector<std::string>& workerKeys,
                                            int firstYear, int lastYear);

// The worker's live vacations in the files of the years first..last, in
// year and file order. Missing files hold none.
std::vector<StoredVacation> ReadWorkerVacations(const std::string& workerKey, int firstYear,
                                                int lastYear);

// Writes the vacation as record `record` of the file of the concession's
// year, or appends it when record is -1 (then sets it). A rewrite with
// `opened` (the vacation as it was read) goes on only while the file still
// holds it, checked inside the file's writer gate; otherwise "Estas férias
// foram alteradas em outra estação.\n\nAbra-as novamente e repita a
// operação." False after telling the user why.
bool WriteVacation(ui::Window* owner, StoredVacation& stored,
                   const VacationRecord* opened = nullptr);

}  // namespace tv
