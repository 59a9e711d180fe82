#pragma once
// The personal data of a worker that S-2200 and S-2205 both write: name,
// sex, race, marital status, education, and the dependants.
#include "efiles/admission_event.h"

namespace tv {

// paisNascto and paisNac: the record tells only a Brazilian nationality.
constexpr const char* kBrazil = "105";

// Race, education, marital status (when filled) and each dependant's type
// against the official tables, and a Brazilian nationality; false, with
// the refusal shown, on the first that fails.
bool CheckPersonalData(ui::Window* owner, const AdmissionEventData& worker);

// nmTrab, sexo, racaCor, estCiv (when filled) and grauInstr.
void WritePersonalNames(XmlFile& file, const AdmissionEventData& worker);

// nascimento: the birth date and Brazil as country of birth and nationality.
void WriteBirth(XmlFile& file, const AdmissionEventData& worker);

// One dependente group per dependant; sexoDep only `withSex` (the events of
// workers without employment link have no such element).
void WriteDependants(XmlFile& file, const AdmissionEventData& worker, bool withSex = true);

}  // namespace tv
