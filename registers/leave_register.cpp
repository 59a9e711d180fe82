/*
 * Builds the temporary-leave register layout once and hands out the same definition on every call.
 * The 16 fields tile the 500-byte record without gaps, from the hidden kind at offset 0 to the
 * one-byte hidden field at 499. The key is kind, worker and leave number, at offsets 0, 3 and 13
 * with widths 3, 10 and 10.
 */
#include "registers/leave_register.h"

namespace tv {

namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

RegisterDef MakeLeaveRegister() {
  // Fields with C::None keep their offsets, so the layout stays contiguous even where the form
  // shows nothing.
  RegisterDef def{
      kLeaveFile,
      kLeaveRecordLength,
      {
          {0, 3, C::Hidden, N::None, "", 0},
          {3, 10, C::Edit, N::None, "Trabalhador", 0},
          {13, 10, C::Hidden, N::None, "", 0},
          {23, 2, C::Choice, N::None, "Motivo", 0, L::LeaveReason},
          {25, 10, C::Edit, N::Date, "Data início", 0},
          {35, 10, C::Edit, N::Date, "Retorno previsto", 0},
          {45, 10, C::Edit, N::Date, "Data término", 0},
          {55, 1, C::Choice, N::None, "Tipo", 0, L::LeaveContinuation},
          {56, 1, C::Choice, N::None, "Trânsito", 0, L::TrafficAccident},
          {57, 255, C::Edit, N::None, "Observação", 0},
          {312, 10, C::None, N::None, "", 0},
          {322, 5, C::Edit, N::Digits, "Destino", 0},
          {327, 1, C::Choice, N::None, "Ônus", 0, L::LeaveOnus},
          {328, 1, C::Choice, N::None, "Retificação", 0, L::RectificationOrigin},
          {329, 170, C::None, N::None, "", 0},
          {499, 1, C::Hidden, N::None, "", 0},
      },
      500,
      KeySpec{{{100, 0, 3}, {101, 3, 10}, {102, 13, 10}}},
      kLeaveWorker,
      kLeaveReason,
      -1,
      0,
      13,
      3,
      {},
      {},
      {{kLeaveSameReason, "0"}, {kLeaveTraffic, "0"}, {kLeaveRectification, "0"}},
  };
  // kindField names field 0 as the slot that holds the record's kind.
  def.kindField = kLeaveKindField;
  return def;
}

}  // namespace

const RegisterDef& LeaveRegister() {
  // A function-local static is built on the first call, with initialisation the language makes
  // thread-safe, and is then shared by reference.
  static const RegisterDef def = MakeLeaveRegister();
  return def;
}

}  // namespace tv
