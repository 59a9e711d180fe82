// BOXCM2CON "Configuração".
#include "admin/config_dialog.h"

#include "admin/access.h"
#include "admin/config_file.h"
#include "admin/permissions.h"
#include "admin/print_fonts.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "text/control_forms.h"

namespace tv {
namespace {

constexpr int kStartDate = 100 + kCfgStartDate;
constexpr int kEndDate = 100 + kCfgEndDate;
constexpr int kDaysBefore = 100 + kCfgDaysBefore;
constexpr int kDaysAfter = 100 + kCfgDaysAfter;
constexpr int kPrinterMode = 100 + kCfgPrinterMode;
constexpr int kDatesHelp = 310;
constexpr int kFixedFont = 311;
constexpr int kVariableFont = 312;
constexpr int kPrinterInfo = 313;
constexpr int kWsSettings1 = 314;  // the web-service module's own windows
constexpr int kWsSettings2 = 315;

const char* const kPrinterModes[] = {"0 - Padrão", "1 - Selecionar", "2 - Padrão w11",
                                     "3 - Selecionar w11"};

void Init(ui::Dialog& d) {
  for (int field = kCfgStartDate; field <= kCfgDaysAfter; ++field)
    ReadConfigField(d, field, 100 + field);
  for (const char* mode : kPrinterModes) ui::AddItem(d, kPrinterMode, mode);
  std::string stored;
  ReadConfigField(kCfgPrinterMode, stored);
  int index = stored.empty() ? -1 : ui::FindItemPrefix(d, kPrinterMode, stored.substr(0, 1));
  ui::SetCurrentItem(d, kPrinterMode, index);
  d.GuardChanges(ui::kIdOk);
}

void ExplainDates(ui::Dialog& d) {
  ui::MessageBox(&d,
                 "Datas inicial e final são independentes da data do computador.\n\n"
                 "Dias antes e depois funcionam com a data do computador.\n\n"
                 "Cada campo em branco deixa o respectivo bloqueio desabilitado.",
                 "Datas", ui::kIconInformation);
}

bool Proc(ui::Dialog& d, const ui::Event& e, const ShowPrinterInfoFn& showPrinterInfo) {
  if (e.message == ui::Message::Init) {
    Init(d);
    return true;
  }
  if (e.message != ui::Message::Command) return false;
  if (e.notify == ui::Notify::LostFocus) {
    if (e.id == kStartDate || e.id == kEndDate) ReadDateControl(d, e.id);
    return true;
  }
  if (e.notify != ui::Notify::Clicked) return false;
  switch (e.id) {
    case ui::kIdOk:
      ui::CommitFocusedControl(d);
      if (SavePostingLimits(d) && SavePrinterMode(d)) d.End(1);
      return true;
    case kDatesHelp:
      ExplainDates(d);
      return true;
    case kFixedFont:
      ChooseFont2(&d, kFontKindFixed);
      return true;
    case kVariableFont:
      ChooseFont2(&d, kFontKindVariable);
      return true;
    case kPrinterInfo:
      if (showPrinterInfo) showPrinterInfo(&d);
      return true;
    case kWsSettings1:
    case kWsSettings2:
      return true;
  }
  return false;
}

}  // namespace

void RunConfigDialog(ui::Window* owner, int currentUser, ShowPrinterInfoFn showPrinterInfo) {
  if (!Authorized(owner, currentUser, kGroupConfigBackup, kOpFull, true)) return;
  ui::DialogBox("BOXCM2CON", owner, [&](ui::Dialog& d, const ui::Event& e) {
    return Proc(d, e, showPrinterInfo);
  });
}

}  // namespace tv
