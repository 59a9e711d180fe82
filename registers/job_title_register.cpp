/*
 * Declares the job-title register of "F35R0.DAT", whose 250-byte records are keyed by code and by
 * employer. It resolves a list of job-title codes to their names for one employer and opens the
 * job-title dialog.
 */
#include "registers/job_title_register.h"

#include "registers/register_dialog.h"
#include "registers/register_records.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;

// The code field is 11 wide but is formatted as a five-character code. The hidden fields at
// offsets 51 and 52 are the kind and employer parts of the key. The field at 178 is 71 characters
// of filler up to the final byte at 249.
RegisterDef MakeJobTitleRegister() {
  return RegisterDef{
      "F35R0.DAT",
      250,
      {
          {0, 11, C::Edit, N::Code5, "Código", 0},
          {11, 40, C::Edit, N::None, "Nome", 0},
          {51, 1, C::Hidden, N::None, "", 0},
          {52, 10, C::Hidden, N::None, "", 0},
          {62, 6, C::Choice, N::None, "CBO", 0, ChoiceList::Cbo},
          {68, 100, C::Edit, N::None, "Atividades", 0},
          {168, 10, C::Edit, N::Date, "Data início", 0},
          {178, 71, C::None, N::None, "", 0},
          {249, 1, C::Hidden, N::None, "", 0},
      },
      200,
      KeySpec{{{100, 0, 11}, {100 + kJobTitleEmployer, 52, 10}, {100 + kJobTitleKind, 51, 1}}},
      kJobTitleCode,
      kJobTitleName,
      kJobTitleEmployer,
      52,
      10,
      0,
      {},
      {},
      {},
      kJobTitleKind,
  };
}

}  // namespace

const RegisterDef& JobTitleRegister() {
  static const RegisterDef def = MakeJobTitleRegister();
  return def;
}

std::vector<std::string> JobTitleNames(const std::string& employerKey,
                                       const std::vector<std::string>& codes) {
  // A code with no record for this employer keeps the code itself in its slot. An empty code never
  // matches, so it stays empty.
  std::vector<std::string> names = codes;
  const RegisterDef& def = JobTitleRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    // Only the given employer's records count. If several records share a code, the last one read
    // gives the name.
    if (r.Field(def, kJobTitleEmployer) != employerKey) return true;
    for (size_t i = 0; i < codes.size(); ++i)
      if (!codes[i].empty() && codes[i] == r.Field(def, kJobTitleCode))
        names[i] = r.Field(def, kJobTitleName);
    return true;
  });
  return names;
}

void OpenJobTitleDialog(ui::Window* owner, Session& s) {
  // Any employer is accepted, and no extra validation is passed to the dialog.
  OpenRegisterDialog(owner, s, JobTitleRegister(), "BOX154", NeedsEmployer::Any);
}

}  // namespace tv
