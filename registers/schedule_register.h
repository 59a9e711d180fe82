#pragma once
// The schedule register "F36R0.DAT": contractual working-day schedules
// (kind 0), 250 bytes in 10 fields, edited in BOX155A "Cadastro de Jornada
// de Trabalho". Records carry the kind in field 2 and the employer key at
// offset 52. The fields are those of the contractual schedule of the
// worker's admission event (horContratual).
#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum ScheduleField : int {
  kScheduleCode = 0,
  kScheduleName = 1,
  kScheduleKind = 2,
  kScheduleEmployer = 3,
  kScheduleType = 4,         // tpJornada
  kSchedulePartTime = 5,     // tmpParc
  kScheduleNight = 6,        // horNoturno: 1 yes
  kScheduleWeeklyHours = 7,  // qtdHrsSem, HH:MM
  kScheduleDescription = 8,  // dscJorn
};

const RegisterDef& ScheduleRegister();

// BOX155A for a new schedule of the selected employer or the session's record.
void OpenScheduleDialog(ui::Window* owner, Session& s);

}  // namespace tv
