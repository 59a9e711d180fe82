#pragma once
// Combo boxes whose options are the records of another register: the
// sectors, lotações, unions, job titles and schedules a worker or an
// employer points to. Each option is "CODE - name", the code being what the
// field stores.
#include <string>
#include <vector>

namespace tv {

enum class RegisterChoice {
  None,      // the options come from a ChoiceList, or the field is typed freely
  Sector,    // F07R0.DAT kind 0 of the employer
  Lotation,  // F07R0.DAT kind 1 of the employer
  Union,     // F01R0.DAT kind 0
  JobTitle,  // F35R0.DAT kind 0 of the employer
  Schedule,  // F36R0.DAT kind 0 of the employer
};

// The options of the live records of the register, in code order, for the
// employer `employerKey` (unions belong to no employer).
std::vector<std::string> RegisterChoiceTexts(RegisterChoice choice, const std::string& employerKey);

}  // namespace tv
