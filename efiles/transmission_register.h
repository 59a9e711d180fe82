#pragma once
// The transmission register: one record file per year, "R69/F69YYYY.DAT",
// of 500-byte records, one for each lot and each event sent, with the
// protocol of the lot and the receipt of each event. Its first 250
// characters are the columns of the run's event list, field 4 holding the
// lot sequence number; the return follows from field 25. The fields are
// declared in kTransmissionWidths.
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "store/record_file.h"

namespace tv {

constexpr int kTransmissionRecordLength = 500;
constexpr int kTransmissionFieldCount = 37;
extern const int kTransmissionWidths[kTransmissionFieldCount];

enum TransmissionField : int {
  kTrKind = 0,
  kTrEmployer = 1,
  kTrLineKind = 3,
  kTrLotSequence = 4,
  kTrEventCode = 7,
  kTrEventId = 8,
  kTrEnvironment = 18,
  kTrSendDate = 19,
  kTrReturnDate = 25,
  kTrReturnTime = 26,
  kTrReturnCode = 27,
  kTrNumber = 30,  // protocol (lot) or receipt (event)
};

// "R69/F69YYYY.DAT".
std::string TransmissionRegisterFile(int year);

// The value of a field of a record, trailing spaces removed.
std::string TransmissionField(const std::string& record, int field);

// A new record: the first 250 characters of a run's line with the lot
// sequence in field 4, then the return date, time, code and protocol or
// receipt ("%-10s%-12s%-21s%-40s"), padded to 500.
std::string NewTransmissionRecord(const std::string& runLine, const std::string& lotSequence,
                                  const std::string& date, const std::string& time,
                                  const std::string& code, const std::string& number);

// Appends the records (a lot and its events) to the register of `year`;
// `first` is the number of the first. False after "Erro ao gravar o
// relatório do eSocial." (caption "Save69").
bool AppendTransmissions(ui::Window* owner, int year, const std::vector<std::string>& records,
                         long& first);

// Rewrites record `n` in place from the start of `firstField` with
// `fields` (the return from field 25, or a typed receipt in field 30).
bool UpdateTransmission(ui::Window* owner, int year, long n, int firstField,
                        const std::string& fields);

// Every record of the register of `year`, deleted ones included (their last
// byte is "+").
std::vector<std::string> ReadTransmissions(int year);

}  // namespace tv
