/*
 * Checks a contract and writes the blocks that S-2200 and S-2206 share. The code from
 * SalaryUnitCode drives both the check and remuneracao. When callers check first, a salary type
 * the code does not know is refused before anything is written.
 */
#include "efiles/contract_terms.h"

#include "efiles/event_fields.h"
#include "efiles/inscription.h"
#include "efiles/periods.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

int SalaryUnitCode(const std::string& salaryType) {
  const int type = FieldNumber(salaryType);
  // The order is reversed. Type 1 gives 5, type 3 gives 3 and type 5 gives 1. Types 6 and 7 pass
  // through, and any other value gives 0.
  if (type >= 1 && type <= 5) return 6 - type;  // month 5 ... hour 1
  return type == 6 || type == 7 ? type : 0;
}

bool CheckContractTerms(ui::Window* owner, const AdmissionEventData& a) {
  const EventWorker& w = a.worker;
  if (!CheckWorker(owner, w)) return false;
  if (NormaliseCNPJ(a.unionCnpj).empty())
    return RefuseWorker(owner, w, "não tem sindicato com CNPJ válido.");
  if (SalaryUnitCode(a.salaryUnit) == 0)
    return RefuseWorker(owner, w,
                        "tem o tipo de salário \"" + Trim(a.salaryUnit) + "\" inválido.");
  return true;
}

void WriteCeletistaTerms(XmlFile& file, const AdmissionEventData& a) {
  WriteValue(file, "tpRegJor", "1", 1);
  // Activity 2 is written as 2. Every other value, including 0, is written as 1.
  WriteInt(file, "natAtividade", FieldNumber(a.activity) == 2 ? 2 : 1, 1);
  WriteAlnum(file, "cnpjSindCategProf", a.unionCnpj, 14);
}

void WriteRemuneration(XmlFile& file, const AdmissionEventData& a) {
  OpenTag(file, "remuneracao");
  const int unit = SalaryUnitCode(a.salaryUnit);
  // A variable salary (7) writes a fixed amount of zero. A task salary (6) keeps the salary
  // amount.
  WriteAmount(file, "vrSalFx", unit == 7 ? 0 : a.salary);
  WriteInt(file, "undSalFixo", unit, 1);
  if (unit == 6 || unit == 7)
    WriteValue(file, "dscSalVar", unit == 6 ? "Por tarefa" : "Variável", 0);
  CloseTag(file, "remuneracao");
}

void WriteContractTerms(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                        const AdmissionEventData& a) {
  OpenTag(file, "infoContrato");
  WriteInt(file, "codCateg", FieldNumber(a.worker.category), 3);
  WriteRemuneration(file, a);
  // A contract type that reads as 0 is written as 1.
  const int contract = FieldNumber(a.contractType) == 0 ? 1 : FieldNumber(a.contractType);
  OpenTag(file, "duracao");
  WriteInt(file, "tpContr", contract, 1);
  // dtTerm is written only for contract type 2, from the contract's end date.
  if (contract == 2) WriteValue(file, "dtTerm", IsoDate(a.contractEnd), 0);
  CloseTag(file, "duracao");
  OpenTag(file, "localTrabalho");
  OpenTag(file, "localTrabGeral");
  WriteInscription(owner, file, employer.party, employer.record, "1x34");
  CloseTag(file, "localTrabGeral");
  CloseTag(file, "localTrabalho");
  CloseTag(file, "infoContrato");
}

}  // namespace tv
