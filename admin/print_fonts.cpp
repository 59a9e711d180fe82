#include "admin/print_fonts.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "admin/config_file.h"
#include "admin/field_bytes.h"
#include "platform/ui/message_box.h"
#include "platform/ui/requests.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kNumberWidth = 11;
constexpr int kFixedPitch = 1;
constexpr int kVariablePitch = 2;

struct KindDefault {
  const char* face;
  int points;
  int pitch;
};

constexpr KindDefault kDefaults[] = {
    {"Courier New", 10, kFixedPitch},
    {"Times New Roman", 11, kVariablePitch},
    {"Arial", 8, kVariablePitch},
};

int BlockKind(int kind) { return kind >= 0 && kind <= 2 ? kind : kFontKindVariable; }

int ConfigOffset(int kind) { return ConfigFieldOffset(kCfgFirstFont + BlockKind(kind)); }

// The thirteen numbers of a block, in their order.
constexpr int LogFont::*kNumberFields[] = {
    &LogFont::height,        &LogFont::width,        &LogFont::escapement,    &LogFont::orientation,
    &LogFont::weight,        &LogFont::italic,       &LogFont::underline,     &LogFont::strikeOut,
    &LogFont::charSet,       &LogFont::outPrecision, &LogFont::clipPrecision, &LogFont::quality,
    &LogFont::pitchAndFamily};

int NumberAt(const std::string& bytes, size_t offset, size_t width) {
  if (offset >= bytes.size()) return 0;
  long long n = LeadingInteger(bytes.substr(offset, width));
  return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

std::string Number(long n, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%-*ld", width, n);
  return std::string(text).substr(0, width);
}

void SayFontError(ui::Window* owner, ConfigWrite result) {
  const char* text = result == ConfigWrite::OpenFailed       ? "Erro ao abrir arquivo."
                     : result == ConfigWrite::PositionFailed ? "Erro ao posicionar arquivo."
                                                             : "Erro ao salvar a configuração.";
  ui::MessageBox(owner, text, "ChooseFont2", ui::kIconError);
}

}  // namespace

PrintFont DefaultPrintFont(int kind) {
  const KindDefault& d = kDefaults[BlockKind(kind)];
  PrintFont f;
  f.font.height = -d.points;
  f.font.weight = 400;
  f.font.outPrecision = 3;
  f.font.clipPrecision = 2;
  f.font.quality = 1;
  f.font.pitchAndFamily = d.pitch;
  f.font.face = d.face;
  return f;
}

std::string FormatFontBlock(const PrintFont& f) {
  std::string block;
  for (auto field : kNumberFields) block += Number(f.font.*field, kNumberWidth);
  block += FieldBytes(f.font.face, kFontFaceWidth);
  block += Number(f.colour, kNumberWidth);
  return block;
}

PrintFont ParseFontBlock(const std::string& bytes) {
  PrintFont f;
  size_t at = 0;
  for (auto field : kNumberFields) {
    f.font.*field = NumberAt(bytes, at, kNumberWidth);
    at += kNumberWidth;
  }
  size_t faceAt = at;
  if (faceAt < bytes.size()) f.font.face = FieldText(bytes.substr(faceAt, kFontFaceWidth));
  f.colour = NumberAt(bytes, faceAt + kFontFaceWidth, kNumberWidth);
  return f;
}

PrintFont LoadPrintFont(int kind) {
  auto bytes = ReadConfigBytes(ConfigOffset(kind), kFontBlockSize);
  if (!bytes) return DefaultPrintFont(kind);
  PrintFont f = ParseFontBlock(*bytes);
  if (f.font.face.empty()) return DefaultPrintFont(kind);
  int points = -f.font.height;
  if (points < kMinPrintPoints || points > kMaxPrintPoints)
    f.font.height = DefaultPrintFont(kind).font.height;
  return f;
}

bool ChooseFont2(ui::Window* owner, int kind) {
  PrintFont stored = LoadPrintFont(kind);
  ui::FontRequest request;
  request.owner = owner;
  request.initial.face = stored.font.face;
  request.initial.points = -stored.font.height;
  request.initial.weight = stored.font.weight;
  request.initial.italic = stored.font.italic != 0;
  request.initial.underline = stored.font.underline != 0;
  request.initial.strikeOut = stored.font.strikeOut != 0;
  request.initial.fixedPitch = (stored.font.pitchAndFamily & 3) == kFixedPitch;
  request.initial.color = stored.colour;
  request.minPoints = kMinPrintPoints;
  request.maxPoints = kMaxPrintPoints;
  request.fixedPitchOnly = BlockKind(kind) == kFontKindFixed;
  auto choice = ui::ChooseFont(request);
  if (!choice || choice->face.empty()) return false;

  PrintFont chosen = stored;
  chosen.font.height = -std::clamp(choice->points, kMinPrintPoints, kMaxPrintPoints);
  chosen.font.weight = choice->weight;
  chosen.font.italic = choice->italic;
  chosen.font.underline = choice->underline;
  chosen.font.strikeOut = choice->strikeOut;
  chosen.font.pitchAndFamily =
      (stored.font.pitchAndFamily & ~3) | (choice->fixedPitch ? kFixedPitch : kVariablePitch);
  chosen.font.face = choice->face;
  chosen.colour = choice->color;
  ConfigWrite result = WriteConfigBytes(ConfigOffset(kind), FormatFontBlock(chosen));
  if (result == ConfigWrite::Ok) return true;
  SayFontError(owner, result);
  return false;
}

}  // namespace tv
