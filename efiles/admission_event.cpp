/*
 * Writes the eSocial admission events S-2200 and S-2190 into the run's open lot file. Each writer
 * first returns with nothing written when the lot file is closed or its checks refuse the data. It
 * then sets the worker as the lot's item, opens the envelope with BeginEvent, writes the body tags
 * in a fixed order and closes the event with EndEvent. The S-2200 body is the worker block
 * followed by the link block. The S-2190 body is one flat infoRegPrelim block.
 */
#include "efiles/admission_event.h"

#include "efiles/contract_terms.h"
#include "efiles/event_fields.h"
#include "efiles/periods.h"
#include "efiles/personal_data.h"
#include "efiles/xml_writer.h"

namespace tv {

namespace {

bool CheckAdmission(ui::Window* owner, const AdmissionEventData& a) {
  // The personal data is checked only when the contract terms pass, because && stops at the first
  // refusal.
  return CheckContractTerms(owner, a) && CheckPersonalData(owner, a);
}

void WriteWorker(XmlFile& file, const AdmissionEventData& a) {
  OpenTag(file, "trabalhador");
  WriteAlnum(file, "cpfTrab", a.worker.cpf, 11);
  WritePersonalNames(file, a);
  WriteBirth(file, a);
  WriteDependants(file, a);
  CloseTag(file, "trabalhador");
}

void WriteLink(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
               const AdmissionEventData& a) {
  // The regime values and cadIni are the same constants for every worker. Only the registration
  // number comes from the record.
  OpenTag(file, "vinculo");
  WriteValue(file, "matricula", a.worker.registration, 0);
  WriteValue(file, "tpRegTrab", "1", 1);
  WriteValue(file, "tpRegPrev", "1", 1);
  WriteValue(file, "cadIni", "N", 1);
  OpenTag(file, "infoRegimeTrab");
  OpenTag(file, "infoCeletista");
  WriteValue(file, "dtAdm", IsoDate(a.admissionDate), 0);
  // An admission type whose field number is 0 is written as 1. A type of 3 is written as 3.
  WriteInt(file, "tpAdmissao", FieldNumber(a.admissionType) == 0 ? 1 : FieldNumber(a.admissionType),
           1);
  WriteValue(file, "indAdmissao", "1", 1);
  WriteCeletistaTerms(file, a);
  CloseTag(file, "infoCeletista");
  CloseTag(file, "infoRegimeTrab");
  // The contract terms are written after infoRegimeTrab is closed, still inside vinculo.
  WriteContractTerms(owner, file, employer, a);
  CloseTag(file, "vinculo");
}

}  // namespace

void WriteS2200(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& a,
                const EventChoices& choices, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  // The checks come before SetWorkerEventItem and BeginEvent, so a refused worker adds nothing to
  // the lot.
  if (!CheckAdmission(owner, a)) return;
  const EventKind kind{"S-2200", "evtAdmissao", ""};
  SetWorkerEventItem(lot, a.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  WriteWorker(lot.file, a);
  WriteLink(owner, lot.file, employer, a);
  EndEvent(lot.file, false, kind.element, kind.info, 0);
}

void WriteS2190(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& a,
                const EventChoices& choices, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  // Only CPF and category are checked here. The personal and contract checks of S-2200 are not
  // made.
  if (!CheckWorker(owner, a.worker)) return;
  const EventKind kind{"S-2190", "evtAdmPrelim", ""};
  SetWorkerEventItem(lot, a.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  OpenTag(file, "infoRegPrelim");
  WriteAlnum(file, "cpfTrab", a.worker.cpf, 11);
  WriteValue(file, "dtNascto", IsoDate(a.birthDate), 0);
  WriteValue(file, "dtAdm", IsoDate(a.admissionDate), 0);
  WriteValue(file, "matricula", a.worker.registration, 0);
  WriteInt(file, "codCateg", FieldNumber(a.worker.category), 3);
  // Only an activity of 2 is written as 2. Any other number, 0 included, is written as 1.
  WriteInt(file, "natAtividade", FieldNumber(a.activity) == 2 ? 2 : 1, 1);
  CloseTag(file, "infoRegPrelim");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
