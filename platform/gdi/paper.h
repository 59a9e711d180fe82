#pragma once
// The paper a job asks for, in tenths of a millimetre, read as the printer
// driver would take it: A4 and Letter by their sizes, any other positive
// size as a user-defined paper, width -1 as the default paper in landscape,
// anything else as the printer's own defaults.
namespace tv::gdi {

enum class PaperKind { PrinterDefault, A4, Letter, User };
enum class Orientation { Keep, Portrait, Landscape };

struct PaperChoice {
  PaperKind kind = PaperKind::PrinterDefault;
  int widthTenths = 0, heightTenths = 0;  // for User
  Orientation orientation = Orientation::Keep;
  bool operator==(const PaperChoice& o) const {
    return kind == o.kind && widthTenths == o.widthTenths && heightTenths == o.heightTenths &&
           orientation == o.orientation;
  }
};

constexpr int kPaperLandscape = -1;  // width: default paper, landscape
constexpr int kPaperAsk = -2;        // width: default paper, printer chosen in the dialog

PaperChoice ChoosePaper(int widthTenths, int heightTenths);

}  // namespace tv::gdi
