#pragma once
// The run's event list: one fixed-column line for each lot and each event a
// generation run writes, in writing order. The result window matches the
// module's return lines against it, and its first 250 characters become the
// records of the transmission register. The columns are declared once in
// kRunColumns.
#include <string>
#include <vector>

#include "efiles/event_envelope.h"

namespace tv {

struct RunColumn {
  const char* name;
  int start;
  int width;
};

// kind 0-2, employer 3-15, line kind 16, lot number 17-36, event code
// 37-46, Id 47-106, register kind 107-109, item 110-129, second key
// 130-141, worker key 142-151, validity 152-171, action 172-174,
// environment 175-176, date and time of sending 177-198, event second key
// 199-208, year and reserved 209-249, register year 250-253, record number
// 254-263.
extern const std::vector<RunColumn> kRunColumns;
constexpr int kRunLineLength = 264;
constexpr int kRunRegisterPart = 250;  // the columns the register keeps

// What every line of one run shares.
struct RunContext {
  std::string employerCode;
  bool reinf = false;
  int environment = 0;
  std::string sendDate;  // DD/MM/YYYY
  std::string sendTime;  // HH:MM:SS
  int year = 0;          // of the run, for the register file
};

// A line for the lot being opened (`code` and `id` empty) or for an event.
std::string RunListLine(const RunContext& run, const LotState& lot, const std::string& code,
                        const std::string& id, int action, long recordNumber = -1,
                        int registerYear = 0);

// The value of a column of a line, trailing spaces removed.
std::string RunColumnValue(const std::string& line, const char* name);
// The line with a column set (cut or padded to its width).
void SetRunColumn(std::string& line, const char* name, const std::string& value);

// Hooks for the event writers that append the run's lines to `lines`.
EventRunHooks RunListHooks(const RunContext& run, std::vector<std::string>& lines);

}  // namespace tv
