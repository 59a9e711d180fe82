// BOXBD2NUM "Sequencial".
#include "admin/sequence_dialog.h"

#include "admin/counters.h"
#include "platform/ui/controls.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kScope = 100;
constexpr int kKey = 101;
constexpr int kNumber = 102;

}  // namespace

int RunSequenceDialog(ui::Window* owner, const std::string& scope, const std::string& key) {
  auto proc = [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      long last = ReadCounter(scope, key);
      if (last < 0) {
        d.End(0);
        return true;
      }
      ui::SetText(d, kScope, scope);
      ui::SetText(d, kKey, key);
      ui::SetText(d, kNumber, std::to_string(last));
      return true;
    }
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    if (e.id == ui::kIdOk) {
      if (SetCounter(scope, key, static_cast<long>(LeadingInteger(ui::GetText(d, kNumber)))) >= 0)
        d.End(1);
      return true;
    }
    return false;
  };
  return static_cast<int>(ui::DialogBox("BOXBD2NUM", owner, proc));
}

}  // namespace tv
