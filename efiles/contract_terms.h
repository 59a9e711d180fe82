#pragma once
// The terms of an employment contract that S-2200 and S-2206 both write:
// the CLT regime's working hours, activity and union, and infoContrato
// (category, salary, duration and place of work).
#include "efiles/admission_event.h"

namespace tv {

// undSalFixo of the program's salary type (1 month, 2 fortnight, 3 week,
// 4 day, 5 hour, 6 task, 7 variable); 0 for a type it does not know.
int SalaryUnitCode(const std::string& salaryType);


// The worker's CPF and category (CheckWorker), the union's CNPJ and a known
// salary type; false, with the refusal shown, on the first that fails.
bool CheckContractTerms(ui::Window* owner, const AdmissionEventData& contract);

// tpRegJor, natAtividade and cnpjSindCategProf of infoCeletista.
void WriteCeletistaTerms(XmlFile& file, const AdmissionEventData& contract);

// remuneracao: the base salary and its unit (SalaryUnitCode).
void WriteRemuneration(XmlFile& file, const AdmissionEventData& contract);

// infoContrato; the place of work is the employer (inscription "1x34").
void WriteContractTerms(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                        const AdmissionEventData& contract);

}  // namespace tv
