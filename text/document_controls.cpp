#include "platform/ui/controls.h"
#include "text/control_forms.h"
#include "text/documents.h"

namespace tv {
namespace {

constexpr size_t kTypedChars = 18;

// Writes the normalised form of the control's text, or (when asked) empties
// the control when there is none.
bool ApplyNormalised(ui::Dialog& d, int id, std::string (*normalise)(const std::string&),
                     bool emptyWhenInvalid) {
  std::string normal = normalise(ui::GetText(d, id, kTypedChars));
  if (!normal.empty() || emptyWhenInvalid) ui::SetText(d, id, normal);
  return !normal.empty();
}

}  // namespace

bool NormaliseCPFControl(ui::Dialog& d, int id, bool emptyWhenInvalid) {
  return ApplyNormalised(d, id, NormaliseCPF, emptyWhenInvalid);
}

bool NormaliseCNPJControl(ui::Dialog& d, int id, bool emptyWhenInvalid) {
  return ApplyNormalised(d, id, NormaliseCNPJ, emptyWhenInvalid);
}

bool NormaliseCAEPFControl(ui::Dialog& d, int id, bool emptyWhenInvalid) {
  return ApplyNormalised(d, id, NormaliseCAEPF, emptyWhenInvalid);
}

int NormaliseCPFOrCNPJControl(ui::Dialog& d, int id) {
  if (NormaliseCPFControl(d, id, false)) return kCPF;
  return NormaliseCNPJControl(d, id, true) ? kCNPJ : kNoDocument;
}

void NormaliseCEPControl(ui::Dialog& d, int id) {
  ui::SetText(d, id, NormaliseCEP(ui::GetText(d, id, 9)));
}

}  // namespace tv
