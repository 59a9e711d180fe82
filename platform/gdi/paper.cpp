#include "platform/gdi/paper.h"

namespace tv::gdi {

PaperChoice ChoosePaper(int w, int h) {
  if (w == kPaperLandscape) return {PaperKind::PrinterDefault, 0, 0, Orientation::Landscape};
  if (w < 1 || h < 1) return {};
  if (w == 2100 && h == 2970) return {PaperKind::A4, 0, 0, Orientation::Portrait};
  if (w == 2159 && h == 2794) return {PaperKind::Letter, 0, 0, Orientation::Portrait};
  return {PaperKind::User, w, h, w < h ? Orientation::Portrait : Orientation::Keep};
}

}  // namespace tv::gdi
