/*
 * Runs the BOX101W list of one employer's workers. At Init and at each click of button 300, the
 * list is cleared and refilled from RegisterListLines using the reference text, read with a limit
 * of 40. The item count is then written to control 150.
 */
#include "registers/worker_list_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "registers/register_list.h"
#include "registers/worker_register.h"

namespace tv {
namespace {

constexpr int kReference = 100, kTotal = 150, kList = 400, kSearch = 300;

void Fill(ui::Dialog& d, const std::string& employerKey) {
  ui::ClearItems(d, kList);
  for (const std::string& line :
       RegisterListLines(WorkerRegister(), employerKey, ui::GetText(d, kReference, 40)))
    ui::AddLine(d, kList, line);
  ui::SetText(d, kTotal, std::to_string(ui::ItemCount(d, kList)));
}

}  // namespace

void RunWorkerListOf(ui::Window* owner, Session&, const std::string& employerKey) {
  ui::DialogBox("BOX101W", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init ||
        (e.message == ui::Message::Command && e.id == kSearch && e.notify == ui::Notify::Clicked)) {
      Fill(d, employerKey);
      return true;
    }
    return false;
  });
}

}  // namespace tv
