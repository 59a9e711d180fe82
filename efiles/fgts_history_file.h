#pragma once
// The FGTS remuneration history "Tavu.csv" for FGTS Digital: the worker line
// and one line a month of the months before 03/2024 (the later ones reach
// FGTS Digital by themselves), semicolon-separated, CR LF.
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

inline constexpr char kFgtsHistoryFileName[] = "Tavu.csv";
inline constexpr Date kFgtsDigitalStart{1, 3, 2024};  // months from here on are automatic

// A line of the window's list: the month "MM/YYYY" in characters 1-7, the
// monthly remuneration in 8-23 and the thirteenth salary in 24-39.
std::string FgtsHistoryListLine(const Date& month, double monthly, double thirteenth);

// The months of the worker before 03/2024, from the admission to the
// leaving month (or 02/2024), with the FGTS bases of the final receipts
// (monthly; thirteenth salary, December adding the receipt of month 13).
std::vector<std::string> FgtsHistoryLines(const std::string& workerKey, const Date& admission,
                                          const Date& leaving);

// The file for the worker of record `workerRecord` and the list lines.
std::string BuildFgtsHistoryFile(long workerRecord, const std::vector<std::string>& listLines);

// Writes the file in the data folder under a temporary name, reads it back
// and renames it; the messages are shown (caption "FGTS"). A failure leaves
// nothing behind.
bool WriteFgtsHistoryFile(ui::Window* owner, long workerRecord,
                          const std::vector<std::string>& listLines);

}  // namespace tv
