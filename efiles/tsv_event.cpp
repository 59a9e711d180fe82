/*
 * Writes the events of a worker without employment link into a lot that is already open: S-2300
 * for the start, S-2306 for a change and S-2399 for the end. Each writer first checks the worker
 * and stops with nothing written if a check refuses. Only after that does it open the event
 * through Begin, write the worker's elements and close the event with EndEvent. The intern block
 * infoEstagiario is built by CheckInternship and WriteInternship and appears only for category
 * 901, inside infoComplementares. That block is shared by the start and change events.
 */
#include "efiles/tsv_event.h"

#include "efiles/contract_terms.h"
#include "efiles/event_fields.h"
#include "efiles/periods.h"
#include "efiles/personal_data.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr int kInternCategory = 901;

// A worker who is not an intern always passes. For an intern, the nature is always checked against
// its table. The level is checked only when it is not blank. A missing or unparsable planned end
// date refuses the worker.
bool CheckInternship(ui::Window* owner, const TsvEventData& t) {
  if (!IsIntern(t.person.worker)) return true;
  const EventWorker& w = t.person.worker;
  const InternshipData& i = t.internship;
  if (!CheckWorkerCode(owner, w, "a natureza do estágio", ChoiceList::InternshipNature,
                       i.nature) ||
      (!Trim(i.level).empty() &&
       !CheckWorkerCode(owner, w, "o nível do estágio", ChoiceList::InternshipLevel, i.level)))
    return false;
  if (ParseDate(i.end).Empty())
    return RefuseWorker(owner, w, "não tem o término previsto do estágio.");
  return true;
}

// Writes only what CheckInternship let through, so the nature and end date are present here.
void WriteInternship(XmlFile& file, const InternshipData& i) {
  OpenTag(file, "infoEstagiario");
  WriteValue(file, "natEstagio", Trim(i.nature), 1);
  if (!Trim(i.level).empty()) WriteValue(file, "nivEstagio", Trim(i.level), 1);
  WriteOptional(file, "areaAtuacao", i.area);
  WriteOptional(file, "nrApol", i.policy);
  WriteValue(file, "dtPrevTerm", IsoDate(i.end), 0);
  OpenTag(file, "instEnsino");
  // The school is identified by its CNPJ when that normalises to a value, and otherwise by its
  // name. Exactly one of the two is written.
  if (!NormaliseCNPJ(i.school).empty())
    WriteAlnum(file, "cnpjInstEnsino", i.school, 14);
  else
    WriteValue(file, "nmRazao", i.schoolName, 0);
  CloseTag(file, "instEnsino");
  // The agent and supervisor blocks are left out entirely when their number does not normalise,
  // rather than being written empty.
  if (!NormaliseCNPJ(i.agent).empty()) {
    OpenTag(file, "ageIntegracao");
    WriteAlnum(file, "cnpjAgntInteg", i.agent, 14);
    CloseTag(file, "ageIntegracao");
  }
  if (!NormaliseCPF(i.supervisor).empty()) {
    OpenTag(file, "supervisorEstagio");
    WriteDigits(file, "cpfSupervisor", i.supervisor, 11);
    CloseTag(file, "supervisorEstagio");
  }
  CloseTag(file, "infoEstagiario");
}

// The salary when its type is known, and the internship of an intern.
void WriteComplements(XmlFile& file, const TsvEventData& t) {
  // A salary unit whose code is 0 counts as unknown, so no remuneration is written. When there is
  // neither a salary nor an internship, the whole infoComplementares element is omitted.
  const bool salary = SalaryUnitCode(t.person.salaryUnit) != 0;
  const bool intern = IsIntern(t.person.worker);
  if (!salary && !intern) return;
  OpenTag(file, "infoComplementares");
  if (salary) WriteRemuneration(file, t.person);
  if (intern) WriteInternship(file, t.internship);
  CloseTag(file, "infoComplementares");
}

// Sets the lot's current item to this worker before the event is opened by BeginEvent.
void Begin(ui::Window* owner, LotState& lot, const EventEmployer& employer,
           const Transmitter& transmitter, const EventKind& kind, const TsvEventData& t,
           const EventChoices& choices, const EventRunHooks& hooks) {
  SetWorkerEventItem(lot, t.person.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
}

}  // namespace

// Category text is turned into a number by FieldNumber, so only a category that reads as 901
// counts as an intern.
bool IsIntern(const EventWorker& worker) { return FieldNumber(worker.category) == kInternCategory; }

void WriteS2300(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TsvEventData& t,
                const EventChoices& choices, const EventRunHooks& hooks) {
  // Without an open lot file nothing is checked or shown.
  if (!lot.file.IsOpen()) return;
  const AdmissionEventData& a = t.person;
  // All checks run before Begin, so a refused worker leaves the lot without a partial event. Only
  // the start event also checks personal data.
  if (!CheckWorker(owner, a.worker) || !CheckPersonalData(owner, a) ||
      !CheckInternship(owner, t))
    return;
  const EventKind kind{"S-2300", "evtTSVInicio", ""};
  Begin(owner, lot, employer, transmitter, kind, t, choices, hooks);
  XmlFile& file = lot.file;
  OpenTag(file, "trabalhador");
  WriteAlnum(file, "cpfTrab", a.worker.cpf, 11);
  WritePersonalNames(file, a);
  WriteBirth(file, a);
  WriteDependants(file, a, false);
  CloseTag(file, "trabalhador");
  OpenTag(file, "infoTSVInicio");
  // The constant "N" is written as cadIni on every start event.
  WriteValue(file, "cadIni", "N", 1);
  WriteOptional(file, "matricula", a.worker.registration);
  WriteInt(file, "codCateg", FieldNumber(a.worker.category), 3);
  WriteValue(file, "dtInicio", IsoDate(a.admissionDate), 0);
  WriteComplements(file, t);
  CloseTag(file, "infoTSVInicio");
  EndEvent(file, false, kind.element, kind.info, 0);
}

void WriteS2306(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TsvEventData& t,
                const std::string& changeDate, const EventChoices& choices,
                const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  // A change checks the worker and the internship but not the personal data. The end event below
  // checks only the worker.
  if (!CheckWorker(owner, t.person.worker) || !CheckInternship(owner, t)) return;
  const EventKind kind{"S-2306", "evtTSVAltContr", ""};
  Begin(owner, lot, employer, transmitter, kind, t, choices, hooks);
  XmlFile& file = lot.file;
  // Change and end events identify the worker with kIdWithoutLink instead of the full trabalhador
  // block that S-2300 writes.
  WriteWorkerId(file, t.person.worker, kIdWithoutLink);
  OpenTag(file, "infoTSVAlteracao");
  WriteValue(file, "dtAlteracao", IsoDate(changeDate), 0);
  WriteComplements(file, t);
  CloseTag(file, "infoTSVAlteracao");
  EndEvent(file, false, kind.element, kind.info, 0);
}

void WriteS2399(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TsvEventData& t,
                const EventChoices& choices, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  if (!CheckWorker(owner, t.person.worker)) return;
  const EventKind kind{"S-2399", "evtTSVTermino", ""};
  Begin(owner, lot, employer, transmitter, kind, t, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, t.person.worker, kIdWithoutLink);
  OpenTag(file, "infoTSVTermino");
  WriteValue(file, "dtTerm", IsoDate(t.leavingDate), 0);
  CloseTag(file, "infoTSVTermino");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
