/*
 * Writes one S-2230 event for a worker's leave, whose source is a leave start, a leave end or a
 * vacation. WriteS2230 checks the worker and, except for vacations, the reason code, registers the
 * item key, opens the event through BeginEvent and writes the worker's id. It then writes
 * iniAfastamento for starts and vacations, infoRetif only for a start whose action is 2, and
 * fimAfastamento for ends and vacations, before EndEvent closes the event.
 */
#include "efiles/leave_event.h"

#include <cstdlib>

#include "efiles/event_fields.h"
#include "efiles/periods.h"
#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "text/dates.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Reasons of Tabela 18 with groups of their own.
constexpr int kReasonWorkAccident = 1;      // acidente/doença do trabalho
constexpr int kReasonOtherAccident = 3;     // acidente/doença não relacionada ao trabalho
constexpr int kReasonCession = 14;          // cessão / requisição
constexpr int kReasonVacation = 15;         // gozo de férias
constexpr int kReasonUnpaidLeave = 21;      // licença não remunerada
constexpr int kReasonElectiveMandate = 22;  // mandato eleitoral
constexpr int kReasonUnionMandate = 24;     // mandato sindical
// The worker holding a public office whose pay he may choose (Tabela 01).
constexpr int kCategoryPublicServant = 301;
// Processes of the worker that a rectification by decision refers to.
constexpr int kProcessUsageLeave = 440;
// The acquisition period goes into the event for vacations from this day
// on, when S-1.0 made it part of S-2230.
const Date kAcquisitionPeriodFrom{19, 7, 2021};

// An elective mandate is told only by the direct public administration:
// legal natures 1xx (public bodies), 201 and 203 (public companies).
bool IsPublicBody(const std::string& legalNature) {
  // Uses the first three significant characters: e.g. "2062" gives 206, not public, and "1015"
  // gives 101, public.
  const int nature = std::atoi(DigitsAndLetters(legalNature, 3).c_str());
  return (nature >= 100 && nature <= 199) || nature == 201 || nature == 203;
}

// The last day of an acquisition period of one year that starts on `start`.
Date StandardPeriodEnd(const Date& start) {
  Date next{start.day, start.month, start.year + 1};
  // E.g. start 10/03/2023 gives 09/03/2024. Start 29/02/2024 has no 29/02/2025, so the next start
  // is 01/03/2025 and the period ends 28/02/2025.
  if (!ValidDate(next)) next = {1, 3, start.year + 1};  // from 29/02
  return PreviousDay(next);
}

// "S" only when the field starts with '1'; an empty field or anything else gives "N".
std::string Flag(const std::string& field) { return field.rfind('1', 0) == 0 ? "S" : "N"; }

void WriteReasonGroups(XmlFile& file, const LeaveEventData& leave, int reason) {
  if (reason == kReasonWorkAccident || reason == kReasonOtherAccident) {
    WriteValue(file, "infoMesmoMtv", Flag(leave.sameReason), 1);
    const int traffic = FieldNumber(leave.traffic);
    if (traffic > 0)
      WriteInt(file, "tpAcidTransito", traffic == 1 || traffic == 2 ? traffic : 3, 1);
  }
  if (reason == kReasonUnpaidLeave)
    WriteValue(file, "observacao", leave.note.empty() ? "LICENCA NAO REMUNERADA" : leave.note, 0);
}

void WriteAcquisitionPeriod(XmlFile& file, const LeaveEventData& leave) {
  const Date start = ParseDate(leave.start);
  // A vacation with no start, or one that starts before 19/07/2021, gets no perAquis.
  if (start.Empty() || CompareDates(start, kAcquisitionPeriodFrom) < 0) return;
  OpenTag(file, "perAquis");
  WriteValue(file, "dtInicio", IsoDate(leave.acquisitionStart), 0);
  const Date periodEnd = ParseDate(leave.acquisitionEnd);
  // dtFim is written only when it differs from the one-year end computed from dtInicio; e.g. it is
  // left out for 10/03/2023 to 09/03/2024.
  if (!periodEnd.Empty() && periodEnd != StandardPeriodEnd(ParseDate(leave.acquisitionStart)))
    WriteValue(file, "dtFim", IsoDate(leave.acquisitionEnd), 0);
  CloseTag(file, "perAquis");
}

void WriteCessionOrMandate(XmlFile& file, const LeaveEventData& leave, int reason,
                           const EventEmployer& employer) {
  const char* group = nullptr;
  const char* cnpj = nullptr;
  const char* onus = nullptr;
  if (reason == kReasonCession) {
    group = "infoCessao", cnpj = "cnpjCess", onus = "infOnus";
  } else if (reason == kReasonUnionMandate) {
    group = "infoMandSind", cnpj = "cnpjSind", onus = "infOnusRemun";
  } else if (reason == kReasonElectiveMandate && IsPublicBody(employer.record.legalNature)) {
    group = "infoMandElet", cnpj = "cnpjMandElet";
  } else {
    return;
  }
  OpenTag(file, group);
  WriteAlnum(file, cnpj, DigitsAndLetters(leave.destinationCnpj), 14);
  // Cession and union mandate write the first character of the onus. An elective mandate has no
  // onus element, and only category 301 workers say whether they keep the office's pay.
  if (onus) {
    WriteValue(file, onus, leave.onus.substr(0, 1), 1);
  } else if (FieldNumber(leave.worker.category) == kCategoryPublicServant) {
    WriteValue(file, "indRemunCargo", Flag(leave.onus), 1);
  }
  CloseTag(file, group);
}

void WriteStart(XmlFile& file, const LeaveEventData& leave, const EventEmployer& employer) {
  const bool vacation = leave.source == LeaveSource::Vacation;
  const int reason = vacation ? kReasonVacation : FieldNumber(leave.reason);
  OpenTag(file, "iniAfastamento");
  WriteValue(file, "dtIniAfast", IsoDate(leave.start), 0);
  WriteInt(file, "codMotAfast", reason, 2);
  if (vacation) {
    WriteAcquisitionPeriod(file, leave);
  } else {
    WriteReasonGroups(file, leave, reason);
    WriteCessionOrMandate(file, leave, reason, employer);
  }
  CloseTag(file, "iniAfastamento");
}

// The origin of a rectified leave, and for a decision (2 judicial, 3
// administrative) the worker's process.
void WriteRectification(ui::Window* owner, XmlFile& file, const LeaveEventData& leave,
                        const std::vector<EmployerProcess>& processes) {
  const int origin = FieldNumber(leave.rectification);
  if (origin == 0) return;
  OpenTag(file, "infoRetif");
  WriteInt(file, "origRetif", origin, 1);
  if (origin == 2 || origin == 3) {
    size_t next = 0;
    const EmployerProcess* p =
        FindProcess(owner, processes, kProcessUsageLeave, leave.worker.key, next);
    const std::string type = p ? p->type : "";
    // Only process types 1, 2 and 3 are kept; any other type, or no process found, writes an empty
    // tpProc.
    WriteValue(file, "tpProc", type == "1" || type == "2" || type == "3" ? type : "", 0);
    WriteValue(file, "nrProc", p ? p->number : "", 0);
  }
  CloseTag(file, "infoRetif");
}

}  // namespace

std::string LeaveEventSecondKey(const LeaveEventData& leave) {
  // E.g. key "123" gives "123A" for a start and "123B" for an end, so both halves of a leave have
  // distinct keys. Vacations and keys longer than 9 characters stay unchanged.
  if (leave.source == LeaveSource::Vacation || leave.secondKey.size() > 9) return leave.secondKey;
  return leave.secondKey + (leave.source == LeaveSource::Start ? "A" : "B");
}

void WriteS2230(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const LeaveEventData& leave,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  if (!CheckWorker(owner, leave.worker)) return;
  // Vacations always carry reason 15, so only other sources have their reason code checked.
  if (leave.source != LeaveSource::Vacation &&
      !CheckWorkerCode(owner, leave.worker, "o motivo de afastamento", ChoiceList::LeaveReason,
                       leave.reason)) {
    return;
  }
  const EventKind kind{"S-2230", "evtAfastTemp", ""};
  SetWorkerEventItem(lot, leave.worker, leave.secondKey, LeaveEventSecondKey(leave),
                     leave.source == LeaveSource::Vacation ? leave.year : 0);
  const int action = BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, leave.worker, kIdByCategory);
  OpenTag(file, "infoAfastamento");
  // A vacation is neither Start nor End, so it writes both the start and the end group.
  if (leave.source != LeaveSource::End) {
    WriteStart(file, leave, employer);
    if (leave.source == LeaveSource::Start && action == 2)
      WriteRectification(owner, file, leave, processes);
  }
  if (leave.source != LeaveSource::Start) {
    OpenTag(file, "fimAfastamento");
    WriteValue(file, "dtTermAfast", IsoDate(leave.end), 0);
    CloseTag(file, "fimAfastamento");
  }
  CloseTag(file, "infoAfastamento");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
