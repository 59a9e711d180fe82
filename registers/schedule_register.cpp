/*
 * Declares the schedule register as one static RegisterDef built on first use and opens it in
 * BOX155A for any employer.
 */
#include "registers/schedule_register.h"

#include "registers/register_dialog.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

RegisterDef MakeScheduleRegister() {
  // The key compares the code together with the employer control at offset 52 (10 wide) and the
  // kind control at offset 51 (1 wide), so NextFreeCode counts codes per employer and kind. New
  // records default to type 4, part time 0 and night 0.
  return RegisterDef{
      "F36R0.DAT",
      250,
      {
          {0, 11, C::Edit, N::Code5, "Código", 0},
          {11, 40, C::Edit, N::None, "Descrição", 0},
          {51, 1, C::Hidden, N::None, "", 0},
          {52, 10, C::Hidden, N::None, "", 0},
          {62, 1, C::Choice, N::None, "Tipo", 0, L::WorkdayType},
          {63, 1, C::Choice, N::None, "Tempo parcial", 0, L::PartTime},
          {64, 1, C::Choice, N::None, "Horário noturno", 0, L::NoYes},
          {65, 5, C::Edit, N::WeeklyHours, "Horas semanais", 0},
          {70, 179, C::Edit, N::None, "Jornada", 0},
          {249, 1, C::Hidden, N::None, "", 0},
      },
      200,
      KeySpec{{{100, 0, 11}, {100 + kScheduleEmployer, 52, 10}, {100 + kScheduleKind, 51, 1}}},
      kScheduleCode,
      kScheduleName,
      kScheduleEmployer,
      52,
      10,
      0,
      {},
      {},
      {{kScheduleType, "4"}, {kSchedulePartTime, "0"}, {kScheduleNight, "0"}},
      kScheduleKind,
  };
}

}  // namespace

const RegisterDef& ScheduleRegister() {
  static const RegisterDef def = MakeScheduleRegister();
  return def;
}

void OpenScheduleDialog(ui::Window* owner, Session& s) {
  OpenRegisterDialog(owner, s, ScheduleRegister(), "BOX155A", NeedsEmployer::Any);
}

}  // namespace tv
