#pragma once
// What S-2200 and S-2300 read of the registers: the worker record's
// personal and contract fields, his dependants (dependant register, kind
// 0), the CNPJ of his union and an intern's internship.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "efiles/admission_event.h"
#include "efiles/tsv_event.h"

namespace tv {

// The admission of `worker` from the fields of his record, read through
// `field` (a worker field number to its text); the union's CNPJ is looked
// up by the union code (field 86) in `unions`, code to CNPJ.
AdmissionEventData ReadAdmission(const EventWorker& worker,
                                 const std::function<std::string(int)>& field,
                                 const std::map<std::string, std::string>& unions);

// Adds to each worker the dependants (kind 0) of the dependant register,
// in the order of the register.
void AddAdmissionDependants(const std::vector<AdmissionEventData*>& workers);

// Fills the internship of each intern from his record of "F39.DAT" (kind
// 420); the first record of a worker counts.
void AddInternships(std::vector<TsvEventData>& workers);

}  // namespace tv
