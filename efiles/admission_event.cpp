#include "efiles/admission_event.h"

#include "efiles/contract_terms.h"
#include "efiles/event_fields.h"
#include "efiles/periods.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr const char* kBrazil = "105";  // paisNascto and paisNac

const char* YesNo(const std::string& field) { return Trim(field) == "1" ? "S" : "N"; }

bool CheckAdmission(ui::Window* owner, const AdmissionEventData& a) {
  const EventWorker& w = a.worker;
  if (!CheckContractTerms(owner, a) ||
      !CheckWorkerCode(owner, w, "a raça/cor", ChoiceList::Race, a.race) ||
      !CheckWorkerCode(owner, w, "o grau de instrução", ChoiceList::Education, a.education) ||
      (!Trim(a.maritalStatus).empty() &&
       !CheckWorkerCode(owner, w, "o estado civil", ChoiceList::MaritalStatus, a.maritalStatus))) {
    return false;
  }
  for (const AdmissionDependant& d : a.dependants)
    if (!CheckWorkerCode(owner, w, "o dependente " + Trim(d.name) + " com parentesco",
                         ChoiceList::DependantType, d.type))
      return false;
  if (Trim(a.nationality) != "1")
    return RefuseWorker(owner, w, "não é de nacionalidade brasileira: informe-o no eSocial.");
  return true;
}

void WriteDependant(XmlFile& file, const AdmissionDependant& d) {
  OpenTag(file, "dependente");
  WriteDigitsPadded(file, "tpDep", d.type, 2);
  WriteValue(file, "nmDep", d.name, 0);
  WriteValue(file, "dtNascto", IsoDate(d.birthDate), 0);
  if (!NormaliseCPF(d.cpf).empty()) WriteDigits(file, "cpfDep", d.cpf, 11);
  WriteOptional(file, "sexoDep", Trim(d.sex));
  WriteValue(file, "depIRRF", YesNo(d.irrf), 1);
  WriteValue(file, "depSF", YesNo(d.familyAllowance), 1);
  WriteValue(file, "incTrab", YesNo(d.incapable), 1);
  CloseTag(file, "dependente");
}

void WriteWorker(XmlFile& file, const AdmissionEventData& a) {
  OpenTag(file, "trabalhador");
  WriteAlnum(file, "cpfTrab", a.worker.cpf, 11);
  WriteValue(file, "nmTrab", a.worker.name, 0);
  WriteValue(file, "sexo", Trim(a.sex), 1);
  WriteDigitsPadded(file, "racaCor", a.race, 1);
  if (!Trim(a.maritalStatus).empty()) WriteDigitsPadded(file, "estCiv", a.maritalStatus, 1);
  WriteDigitsPadded(file, "grauInstr", a.education, 2);
  OpenTag(file, "nascimento");
  WriteValue(file, "dtNascto", IsoDate(a.birthDate), 0);
  WriteValue(file, "paisNascto", kBrazil, 0);
  WriteValue(file, "paisNac", kBrazil, 0);
  CloseTag(file, "nascimento");
  for (const AdmissionDependant& d : a.dependants) WriteDependant(file, d);
  CloseTag(file, "trabalhador");
}

void WriteLink(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
               const AdmissionEventData& a) {
  OpenTag(file, "vinculo");
  WriteValue(file, "matricula", a.worker.registration, 0);
  WriteValue(file, "tpRegTrab", "1", 1);
  WriteValue(file, "tpRegPrev", "1", 1);
  WriteValue(file, "cadIni", "N", 1);
  OpenTag(file, "infoRegimeTrab");
  OpenTag(file, "infoCeletista");
  WriteValue(file, "dtAdm", IsoDate(a.admissionDate), 0);
  WriteInt(file, "tpAdmissao", FieldNumber(a.admissionType) == 0 ? 1 : FieldNumber(a.admissionType),
           1);
  WriteValue(file, "indAdmissao", "1", 1);
  WriteCeletistaTerms(file, a);
  CloseTag(file, "infoCeletista");
  CloseTag(file, "infoRegimeTrab");
  WriteContractTerms(owner, file, employer, a);
  CloseTag(file, "vinculo");
}

}  // namespace

void WriteS2200(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& a,
                const EventChoices& choices, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  if (!CheckAdmission(owner, a)) return;
  const EventKind kind{"S-2200", "evtAdmissao", ""};
  SetWorkerEventItem(lot, a.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  WriteWorker(lot.file, a);
  WriteLink(owner, lot.file, employer, a);
  EndEvent(lot.file, false, kind.element, kind.info, 0);
}

}  // namespace tv
