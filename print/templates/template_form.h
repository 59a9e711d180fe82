#pragma once
// Printing a personnel form from its template: the form id chooses the
// sections of "D02.DEN", the form's width (centred on the page) and the
// paper; each worker gets a page a copy.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv {

struct TemplateForm {
  int formId = 0;
  long employerRecord = -1;
  std::vector<long> workers;  // a form each; none: one form without a worker
  int copies = 1;             // 1 to 4
  // The form window's controls (source "a").
  std::function<std::string(int control)> windowText;
  int contractType = 0;         // 311: the chained contract sections
  bool contractClause = false;  // 311: "1" in "[B311B%d%s]"
  char noticeLetter = 'A';      // 341: A to G
  double guideValue = 0;        // 400 to 402
  int competenceMonth = 0;      // 401 and 402: 13 is refused
  std::string documentName;     // the print job; the PDF is named after it
};

// The sections a form prints, in order.
std::vector<std::string> FormSections(const TemplateForm& f);

// The refusal of a form before printing ("" when it may print) and its
// caption.
std::string FormRefusal(const TemplateForm& f, std::string& caption);

// Checks, reads the templates, prints and closes the job. False when a
// check refused, the template file is missing (both shown) or the job could
// not be opened.
bool PrintTemplateForm(ui::Window* owner, const TemplateForm& f);

}  // namespace tv
