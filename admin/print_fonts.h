#pragma once
// The three printing fonts kept in the configuration, one block of 185
// characters per font kind: thirteen numbers of 11 characters in the order of
// the Windows LOGFONT record (the height in points as a negative number),
// the face name in 31 characters and the text colour in 11.
#include <string>

#include "platform/ui/window.h"

namespace tv {

constexpr int kFontKindFixed = 0;     // listings
constexpr int kFontKindVariable = 1;  // forms
constexpr int kFontKindLabel = 2;     // label sheets and the forms that ask for it
constexpr int kFontBlockSize = 185;
constexpr int kFontFaceWidth = 31;
constexpr int kMinPrintPoints = 8;
constexpr int kMaxPrintPoints = 11;

// The shape of the Windows LOGFONT record; height is in points, negative.
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 0;
  int italic = 0;
  int underline = 0;
  int strikeOut = 0;
  int charSet = 0;
  int outPrecision = 0;
  int clipPrecision = 0;
  int quality = 0;
  int pitchAndFamily = 0;  // low bits: 1 fixed pitch, 2 variable pitch
  std::string face;
};

struct PrintFont {
  LogFont font;
  long colour = 0;
};

// Kind 0 "Courier New" 10 pt fixed, kind 1 "Times New Roman" 11 pt and kind
// 2 "Arial" 8 pt, both variable; weight 400. Any other kind gives kind 1.
PrintFont DefaultPrintFont(int kind);

std::string FormatFontBlock(const PrintFont& f);
// Numbers that cannot be read are 0.
PrintFont ParseFontBlock(const std::string& bytes);

// The configured font of a kind (a kind outside 0..2 reads kind 1). A size
// outside 8..11 points becomes the kind's default size; a configuration that
// cannot be read or an empty face name give the kind's default font.
PrintFont LoadPrintFont(int kind);

// The font choice for a kind, started from the stored font, sizes 8..11 and
// fixed-pitch faces only for kind 0; a choice is written over the kind's
// block in place. False when cancelled or after an error (caption
// "ChooseFont2").
bool ChooseFont2(ui::Window* owner, int kind);

}  // namespace tv
