/*
 * Lists another register's records as combo options: SourceOf maps the choice to a register
 * definition and record kind, and each record with a non-empty code becomes "code - name".
 */
#include "registers/register_choice.h"

#include <algorithm>

#include "registers/job_title_register.h"
#include "registers/party_register.h"
#include "registers/register_records.h"
#include "registers/schedule_register.h"
#include "registers/sector_register.h"

namespace tv {
namespace {

struct Source {
  const RegisterDef& def;
  int kind;
};

Source SourceOf(RegisterChoice choice) {
  switch (choice) {
    case RegisterChoice::Lotation:
      return {SectorRegister(), kKindLotation};
    case RegisterChoice::Union:
      return {PartyRegister(), 0};
    case RegisterChoice::JobTitle:
      return {JobTitleRegister(), 0};
    case RegisterChoice::Schedule:
      return {ScheduleRegister(), 0};
    default:
      // Sector and any choice not listed above read the sector register's sector kind; None
      // returns before reaching here.
      return {SectorRegister(), kKindSector};
  }
}

}  // namespace

std::vector<std::string> RegisterChoiceTexts(RegisterChoice choice, const std::string& employerKey) {
  if (choice == RegisterChoice::None) return {};
  const Source src = SourceOf(choice);
  std::vector<std::string> texts;
  ForEachOwnedRecord(src.def, employerKey, src.kind, [&](const RecordView& r) {
    const std::string code = r.Field(src.def, src.def.codeField);
    if (!code.empty()) texts.push_back(code + " - " + r.Field(src.def, src.def.nameField));
    return true;
  });
  // Sorting whole lines orders them by their leading code, character by character.
  std::sort(texts.begin(), texts.end());
  return texts;
}

}  // namespace tv
