#pragma once
// The reopening (S-1298, R-2098) and the closing (S-1299, R-2099) of the
// periodic events of a competence.
#include <array>

#include "efiles/event_envelope.h"

namespace tv {

// The periodic events a run wrote, per kind. eSocial: 0 remuneration,
// 1 payments, 2 rural production, 3 individual contractors, 4
// complementary information. Reinf: the seven kinds of its closing, in
// order. Every payroll writer adds one to its kind per event.
using PeriodCounts = std::array<int, 7>;

// transDCTFWeb: from 10/2021 on, for tax classification 4 or an employer
// that pays through the guide.
bool SendsToDctfWeb(ui::Window* owner, const EventEmployer& employer, int year, int month);

// Writes one reopening (closing false) or closing event of the competence
// of `choices` into the run's lot, always as a first submission; nothing
// without an open lot file.
void WritePeriodEvent(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                      const Transmitter& transmitter, const EventChoices& choices, bool reinf,
                      const PeriodCounts& counts, bool closing, const EventRunHooks& hooks = {});

}  // namespace tv
