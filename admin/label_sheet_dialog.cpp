// BOXCM2ETQ "Configuração - Unidade: centímetros".
#include "admin/label_sheet_dialog.h"

#include <string>
#include <vector>

#include "admin/label_geometry.h"
#include "admin/print_fonts.h"
#include "platform/ui/controls.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kFirstCount = 108;  // 108..111: whole numbers with up-down buttons
constexpr int kLastCount = 111;
constexpr int kUpDownOffset = 200;  // up-down of count control c is c + 200
constexpr int kFont = 300;
constexpr int kMinCount = 1;
constexpr int kMaxCount = 99;

struct ComboValues {
  int id;
  std::vector<const char*> values;
};

const ComboValues kCombos[] = {
    {103, {"2,54", "3,81"}},
    {106, {"21,59"}},
    {107, {"27,94", "29,70", "30,48"}},
};

void Init(ui::Dialog& d) {
  for (const ComboValues& combo : kCombos)
    for (const char* value : combo.values) ui::AddItem(d, combo.id, value);
  LoadLabelGeometry(d);
  for (int id = kFirstCount; id <= kLastCount; ++id) {
    ui::SetRange(d, id + kUpDownOffset, kMinCount, kMaxCount);
    ui::SetPosition(d, id + kUpDownOffset, static_cast<int>(LeadingInteger(ui::GetText(d, id))));
  }
}

bool Proc(ui::Dialog& d, const ui::Event& e) {
  if (e.message == ui::Message::Init) {
    Init(d);
    return true;
  }
  if (e.message != ui::Message::Command) return false;
  int count = e.id - kUpDownOffset;
  if (e.notify == ui::Notify::Scrolled && count >= kFirstCount && count <= kLastCount) {
    ui::SetText(d, count, std::to_string(ui::GetPosition(d, e.id)));
    return true;
  }
  if (e.notify != ui::Notify::Clicked) return false;
  switch (e.id) {
    case ui::kIdOk:
      if (SaveLabelGeometry(d)) d.End(1);
      return true;
    case kFont:
      ChooseFont2(&d, kFontKindLabel);
      return true;
  }
  return false;
}

}  // namespace

int RunLabelSheetDialog(ui::Window* owner) {
  return static_cast<int>(ui::DialogBox("BOXCM2ETQ", owner, Proc));
}

}  // namespace tv
