#pragma once
// The values a form template takes from the records and from the form
// window, by data source letter and field number.
#include <functional>
#include <string>
#include <vector>

namespace tv {

struct TemplateSources {
  std::string employer;  // the selected employer's record (Latin-1 bytes), or empty
  std::string worker;    // the worker's record
  std::string union_;    // the worker's union in F01R0.DAT (worker field 86)
  std::string lotacao;   // the worker's tax allocation unit in F07R0.DAT (worker field 85)
  std::vector<std::string> codeLines;  // D03.DEN
  // The text of a control of the form window (a combo box's selected entry).
  std::function<std::string(int control)> windowText;
};

// Field 90 of an employer-shaped record (employer, F07R0.DAT): its
// inscription as the record keeps it formatted: CPF/CNPJ, else CEI/CNO,
// else CAEPF.
inline constexpr int kInscriptionField = 90;

// The value of source "0", "a", "b", "c", "d", "i" or "j" (UTF-8, trailing
// spaces removed); empty for any other source, a field the record does not
// have, or a record that is not there.
std::string SourceValue(const TemplateSources& s, char source, int field);

// Reads the records a worker's forms use: the employer of record
// `employerRecord`, the worker of `workerRecord` (-1: none) and the worker's
// union and tax allocation unit; with the code descriptions of D03.DEN.
TemplateSources ReadTemplateSources(long employerRecord, long workerRecord,
                                    const std::vector<std::string>& codeLines);

}  // namespace tv
