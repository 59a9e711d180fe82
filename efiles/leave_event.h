#pragma once
// S-2230, a temporary leave of a worker (evtAfastTemp): from the leave
// register, one event when the leave starts and another when it ends; from
// a year's vacation file, one event per vacation with both.
#include <string>
#include <vector>

#include "efiles/employer_process.h"
#include "efiles/event_envelope.h"
#include "efiles/worker_id.h"

namespace tv {

// The source selector: the start or the end of a leave record, or a
// vacation of a year's vacation file.
enum class LeaveSource { Start = 1, End = 2, Vacation = 3 };

struct LeaveEventData {
  LeaveSource source = LeaveSource::Start;
  EventWorker worker;
  std::string secondKey;         // leave field 2, or the vacation number (field 4)
  int year = 0;                  // the vacation file's year
  std::string reason;            // leave field 3, codMotAfast (a vacation is 15)
  std::string start;             // leave field 4 or vacation field 8, DD/MM/YYYY
  std::string end;               // leave field 6 or vacation field 9
  std::string sameReason;        // leave field 7, "1" continues an earlier leave
  std::string traffic;           // leave field 8, tpAcidTransito
  std::string note;              // leave field 9, observacao of an unpaid leave
  std::string destinationCnpj;   // field 16 of the company of leave field 11
  std::string onus;              // leave field 12
  std::string rectification;     // leave field 13, origRetif
  std::string acquisitionStart;  // vacation field 5
  std::string acquisitionEnd;    // vacation field 6
};

// The second key of the event: for a leave whose second key has 9
// characters or fewer, "A" is appended for the start and "B" for the end,
// so that the transmission register tells the two events apart.
std::string LeaveEventSecondKey(const LeaveEventData& leave);

// Writes one S-2230 into the run's lot; nothing without an open lot file.
// An elective mandate (reason 22) is told only by employers of the public
// administration (legal nature, field 46). Before anything is written the
// worker's CPF, category and leave reason are checked against the official
// tables (CheckWorker). A rectification of a leave by a
// judicial or administrative decision (origRetif 2 or 3) names the
// worker's process of usage 440 of `processes`.
void WriteS2230(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const LeaveEventData& leave,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks = {});

}  // namespace tv
