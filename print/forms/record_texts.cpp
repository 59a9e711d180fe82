/*
 * Joins register texts, and reads an employer's key from its record.
 */
#include "print/forms/record_texts.h"

#include "registers/employer_register.h"
#include "text/text_helpers.h"

namespace tv {

std::string JoinNonEmpty(std::initializer_list<std::string> parts, const char* separator) {
  std::string joined;
  for (const std::string& p : parts) {
    // Empty parts are skipped, and a separator goes only between kept parts; when every part is
    // empty the result is "".
    if (p.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += p;
  }
  return joined;
}

std::string EmployerKeyOf(long record) {
  std::string code;
  // A negative record reads nothing, so the key is "".
  if (record >= 0) ReadEmployerField(nullptr, nullptr, record, code, kEmployerCode, 0);
  return TrimRight(code.substr(0, kEmployerKeyWidth));
}

}  // namespace tv
