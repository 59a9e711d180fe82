#pragma once
// The pay item table an update ships ("F31R0.DA3") merged into the register
// on start-up: the shipped items replace the register's, the operator's own
// items (700 to 849) are kept after them, and the previous register is kept
// as "F31R0.BAK". The register is never rewritten in place: the merged
// table is written under "F31R0.TMP" and renamed over it, so a stop at any
// point leaves the old register or the new one.
#include "platform/ui/window.h"

namespace tv {

// Does nothing when there is no "F31R0.DA3". The register is replaced only
// when it was read to its end and every operator item reached the merged
// table; otherwise it stays as it was. A missing or empty register is
// replaced by the shipped table. "F31R0.DA3" and "F31R0.TMP" are deleted in
// every case. True when the register was replaced.
bool MergeShippedPayItems();

// A register that is missing or empty beside a "F31R0.BAK" that holds items
// (what a stopped update of earlier versions left) is restored from that
// copy, and the user is told. True when it was restored.
bool RestorePayItemsFromBackup(ui::Window* owner);

}  // namespace tv
