/*
 * Builds the shared inputs of the eSocial benchmarks: an employer's tables filled with numbered
 * pay items, and the S-1010 lots written from those tables. It also holds the helpers for elapsed
 * seconds and for reading a whole file. PayItemTables feeds WritePayItemLots, which keeps only the
 * S-1010 items that TableEventItems yields and passes them to WriteTableEvents.
 */
#include "bench/esocial_tables.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "efiles/table_event_run.h"

namespace bench {

tv::EmployerTables PayItemTables(int count) {
  const char cnpj[] = "11.222.333/0001-81";
  tv::EmployerTables t;
  t.employer = {"00001", {0, cnpj, "", ""}, {cnpj, "2062"}, "99"};
  t.transmitter = {"1", {}};
  // Items 543 and 685 are inactive and cannot be included.
  for (int i = 1; static_cast<int>(t.payItems.size()) < count; ++i) {
    // The loop runs on i, not on the number of items pushed, so skipping two codes stretches the
    // range: count 600 ends at code 601.
    if (i == 543 || i == 685) continue;
    char code[16];
    // %03d pads to at least three digits, so 7 becomes "007" while 1000 stays "1000".
    std::snprintf(code, sizeof code, "%03d", i);
    t.payItems.push_back(
        {code, std::string("Rubrica de teste número ") + code, "1", "11", "11", "11", "1000"});
  }
  return t;
}

std::vector<std::string> WritePayItemLots(const tv::EmployerTables& tables,
                                          const std::string& folder) {
  tv::EventChoices choices;
  choices.environment = 2;
  choices.validity = {"01/2025", ""};
  std::vector<tv::TableEventItem> items;
  for (const tv::TableEventItem& item : tv::TableEventItems(tables))
    if (item.code == "S-1010") items.push_back(item);
  return tv::WriteTableEvents(nullptr, tables, items, choices, false, folder,
                              {{13, 12, 2026}, {4, 50, 7, 0}});
}

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace bench
