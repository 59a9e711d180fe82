#pragma once
// A report window as its "print" and "file" commands see it: the text lines
// of its list, its report id, its title and column heading, and the
// employer block the employer reports print under the header.
#include <functional>
#include <string>

#include "platform/ui/dialog.h"

namespace tv {

constexpr int kReportList = 400;

struct ReportEmployer {
  std::string name;
  std::string inscriptionLabel, inscription;  // "CNPJ", "11.222.333/0001-81"
  std::string address;  // street, number and complement joined by single spaces
  std::string district, city, state;
};

struct ReportWindow {
  ui::Dialog* window = nullptr;  // its caption, list and the controls of the totals
  int reportId = 0;
  std::string title;         // at the left of the page header; the title of the HTML page
  std::string heading;       // the column heading line; empty when the report has none
  int listId = kReportList;  // reports 300, 303 and 304 name their own list
  ReportEmployer employer;   // reports 117, 413 and 420 to 425
  std::string period;        // the competence (or the year, report 425) the window shows
  // Printing every selected entry: fills the list with the report of entry
  // `index` of list 400. Empty when the window has no such entries.
  std::function<void(int index)> rebuild;
};

// The first `characters` characters of a text (UTF-8).
std::string CutCharacters(const std::string& text, size_t characters);

}  // namespace tv
