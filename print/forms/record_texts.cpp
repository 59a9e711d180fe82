#include "print/forms/record_texts.h"

#include "registers/employer_register.h"
#include "registers/job_title_register.h"
#include "registers/register_records.h"
#include "text/text_helpers.h"

namespace tv {

std::string JoinNonEmpty(std::initializer_list<std::string> parts, const char* separator) {
  std::string joined;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += p;
  }
  return joined;
}

std::string EmployerKeyOf(long record) {
  std::string code;
  if (record >= 0) ReadEmployerField(nullptr, nullptr, record, code, kEmployerCode, 0);
  return TrimRight(code.substr(0, kEmployerKeyWidth));
}

std::vector<std::string> JobTitleNames(const std::string& employerKey,
                                       const std::vector<std::string>& codes) {
  std::vector<std::string> names = codes;
  const RegisterDef& def = JobTitleRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    if (r.Field(def, kJobTitleEmployer) != employerKey) return true;
    for (size_t i = 0; i < codes.size(); ++i)
      if (!codes[i].empty() && codes[i] == r.Field(def, kJobTitleCode))
        names[i] = r.Field(def, kJobTitleName);
    return true;
  });
  return names;
}

}  // namespace tv
