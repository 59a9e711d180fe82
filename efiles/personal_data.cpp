/*
 * Checks and writes the personal data of a worker that the admission and change events share.
 * CheckPersonalData must pass before the writers run: it checks the coded fields against the
 * official choice lists and refuses any nationality but Brazilian, because the writers always put
 * Brazil as country. WritePersonalNames, WriteBirth and WriteDependants write into whatever
 * element the caller has open, so the caller chooses where they sit.
 */
#include "efiles/personal_data.h"

#include "efiles/periods.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Only a trimmed "1" is yes; an empty or any other text gives "N".
const char* YesNo(const std::string& field) { return Trim(field) == "1" ? "S" : "N"; }

void WriteDependant(XmlFile& file, const AdmissionDependant& d, bool withSex) {
  OpenTag(file, "dependente");
  WriteDigitsPadded(file, "tpDep", d.type, 2);
  WriteValue(file, "nmDep", d.name, 0);
  WriteValue(file, "dtNascto", IsoDate(d.birthDate), 0);
  // cpfDep is written only when the CPF normalises to something non-empty, so a dependant without
  // a CPF gets no element.
  if (!NormaliseCPF(d.cpf).empty()) WriteDigits(file, "cpfDep", d.cpf, 11);
  if (withSex) WriteOptional(file, "sexoDep", Trim(d.sex));
  WriteValue(file, "depIRRF", YesNo(d.irrf), 1);
  WriteValue(file, "depSF", YesNo(d.familyAllowance), 1);
  WriteValue(file, "incTrab", YesNo(d.incapable), 1);
  CloseTag(file, "dependente");
}

}  // namespace

bool CheckPersonalData(ui::Window* owner, const AdmissionEventData& a) {
  const EventWorker& w = a.worker;
  if (!CheckWorkerCode(owner, w, "a raça/cor", ChoiceList::Race, a.race) ||
      !CheckWorkerCode(owner, w, "o grau de instrução", ChoiceList::Education, a.education) ||
      (!Trim(a.maritalStatus).empty() &&
       !CheckWorkerCode(owner, w, "o estado civil", ChoiceList::MaritalStatus, a.maritalStatus))) {
    return false;
  }
  // Dependants are checked in order, and the first refused type ends the check, with the
  // dependant's name in the message.
  for (const AdmissionDependant& d : a.dependants)
    if (!CheckWorkerCode(owner, w, "o dependente " + Trim(d.name) + " com parentesco",
                         ChoiceList::DependantType, d.type))
      return false;
  // Nationality is checked last, so any code refusal is shown before it.
  if (Trim(a.nationality) != "1")
    return RefuseWorker(owner, w, "não é de nacionalidade brasileira: informe-o no eSocial.");
  return true;
}

void WritePersonalNames(XmlFile& file, const AdmissionEventData& a) {
  WriteValue(file, "nmTrab", a.worker.name, 0);
  WriteValue(file, "sexo", Trim(a.sex), 1);
  WriteDigitsPadded(file, "racaCor", a.race, 1);
  if (!Trim(a.maritalStatus).empty()) WriteDigitsPadded(file, "estCiv", a.maritalStatus, 1);
  WriteDigitsPadded(file, "grauInstr", a.education, 2);
}

void WriteBirth(XmlFile& file, const AdmissionEventData& a) {
  OpenTag(file, "nascimento");
  WriteValue(file, "dtNascto", IsoDate(a.birthDate), 0);
  WriteValue(file, "paisNascto", kBrazil, 0);
  WriteValue(file, "paisNac", kBrazil, 0);
  CloseTag(file, "nascimento");
}

void WriteDependants(XmlFile& file, const AdmissionEventData& a, bool withSex) {
  for (const AdmissionDependant& d : a.dependants) WriteDependant(file, d, withSex);
}

}  // namespace tv
