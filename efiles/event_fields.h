#pragma once
// Small readings of record fields that the event writers share.
#include <initializer_list>
#include <string>

namespace tv {

// The number a field starts with, spaces trimmed (0 when none).
int FieldNumber(const std::string& field);
bool IsOneOf(int value, std::initializer_list<int> values);
// The month of a "MM/YYYY" text as YYYYMM, to compare competences.
int CompetenceKey(const std::string& competence);
// A field of '1' or '2', else "" (process types, extDecisao).
std::string OneOrTwo(const std::string& field);

}  // namespace tv
