#pragma once
// The rules that tie employers of one company together: the same company,
// and the branches of a head office.
#include <string>

#include "text/dates.h"

namespace tv {

// Two inscriptions (display form) of one company: equal CPFs over their 14
// characters, or CNPJs with the same root (the first 10 characters of the
// display form, the first eight digits).
bool SameCompany(const std::string& a, const std::string& b);

// Whether the employer of record n, a head office, has branches: another
// live employer of the same company. An employer whose head-office field is
// 1 has none. With a competence (year and month; day ignored) a branch
// counts only while active in it: started not after it and closed, if at
// all, not before it.
bool HasBranches(long n, const Date* competence = nullptr);

// The live employers of the same company as the inscription, "%-11s%s" of
// code and name, in record order.
std::string CompanyEstablishments(const std::string& inscription);

}  // namespace tv
