#pragma once
// What S-2200 reads of the registers: the worker record's personal and
// contract fields, his dependants (dependant register, kind 0) and the CNPJ
// of his union.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "efiles/admission_event.h"

namespace tv {

// The admission of `worker` from the fields of his record, read through
// `field` (a worker field number to its text); the union's CNPJ is looked
// up by the union code (field 86) in `unions`, code to CNPJ.
AdmissionEventData ReadAdmission(const EventWorker& worker,
                                 const std::function<std::string(int)>& field,
                                 const std::map<std::string, std::string>& unions);

// Adds to each admission the dependants (kind 0) of its worker, in the
// order of the register.
void AddAdmissionDependants(std::vector<AdmissionEventData>& admissions);

}  // namespace tv
