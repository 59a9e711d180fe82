/*
 * Defines the DIRF record tables, each a name and ordered fields, and the helpers built on them.
 * DelimitedLine turns values into a line and DelimitedValues splits one back. CheckDelimitedText
 * splits a whole text into CR LF lines, finds each line's table by name and counts its values with
 * DelimitedValues. The nine value records share the thirteen-field month layout that Months
 * builds, and DirfCents formats the amounts that go into them.
 */
#include "efiles/dirf/dirf_records.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "efiles/layout/fixed_layout.h"

namespace tv {

namespace {

// The twelve months followed by the thirteenth salary; every call returns a fresh vector, so each
// value record owns its own copy.
std::vector<DelimitedField> Months() {
  static const char* const names[] = {"jan",
                                      "fev",
                                      "mar",
                                      "abr",
                                      "mai",
                                      "jun",
                                      "jul",
                                      "ago",
                                      "set",
                                      "out",
                                      "nov",
                                      "dez",
                                      "decimo_terceiro"};
  std::vector<DelimitedField> f;
  for (const char* n : names) f.push_back({n, "amounts table row, cents"});
  return f;
}

// Text of a field: as the fixed-width files write it, without the separator.
std::string Clean(const std::string& text) {
  // AlphaText runs first; afterwards '|', CR and LF become spaces, so a value can never add a
  // field or a line that the read-back check would count.
  std::string value = AlphaText(text);
  for (char& c : value)
    if (c == '|' || c == '\r' || c == '\n') c = ' ';
  return value;
}

}  // namespace

// The second text of each field only describes where the writer takes the value from; nothing in
// this code reads it.
const DelimitedRecord kDirfHeader{"DIRF",
                                  {{"ano_referencia", "base year + 1"},
                                   {"ano_calendario", "base year"},
                                   {"retificadora", "N"},
                                   {"recibo", "empty"},
                                   {"leiaute", "identifier of the year"}}};
const DelimitedRecord kDirfResponsible{"RESPO",
                                       {{"cpf", "responsible field 21"},
                                        {"nome", "responsible field 2"},
                                        {"ddd", "responsible field 18"},
                                        {"telefone", "responsible field 19, at most 9 digits"},
                                        {"ramal", "empty"},
                                        {"fax", "empty"},
                                        {"email", "responsible field 22, at most 50"}}};
const DelimitedRecord kDirfPersonDeclarant{"DECPF",
                                           {{"cpf", "employer field 16"},
                                            {"nome", "employer field 1"},
                                            {"rendimentos_espolio", "N"},
                                            {"saida_definitiva", "N"},
                                            {"plano_saude", "N"},
                                            {"servico_notarial", "N"},
                                            {"exterior", "N"},
                                            {"data_evento", "empty"},
                                            {"cpf_inventariante", "empty"},
                                            {"situacao_especial", "N"},
                                            {"data_situacao", "empty"},
                                            {"reservado_1", "empty"},
                                            {"reservado_2", "empty"},
                                            {"reservado_3", "empty"}}};
const DelimitedRecord kDirfCompanyDeclarant{"DECPJ",
                                            {{"cnpj", "employer field 16"},
                                             {"nome", "employer field 1"},
                                             {"natureza_declarante", "from employer field 46"},
                                             {"cpf_responsavel", "employer field 21"},
                                             {"socio_ostensivo", "N"},
                                             {"decisao_judicial", "N"},
                                             {"fundo_clube", "N"},
                                             {"exterior", "N"},
                                             {"plano_saude", "N (S with health plans)"},
                                             {"copa_olimpiada", "N"},
                                             {"entidade_imune", "S for legal natures 125-127"},
                                             {"situacao_especial", "N"},
                                             {"data_evento", "empty"}}};
const DelimitedRecord kDirfReceiptCode{"IDREC", {{"codigo", "receipt code, 4 digits"}}};
const DelimitedRecord kDirfBeneficiary{"BPFDEC",
                                       {{"cpf", "worker field 18"},
                                        {"nome", "worker field 1, at most 60"},
                                        {"data_laudo", "empty"},
                                        {"alimentando", "S with alimony paid, else N"},
                                        {"previdencia_complementar", "N"}}};
// With no fields, these records are written as just the name and one '|', e.g. "PSE|".
const DelimitedRecord kDirfHealthPlans{"PSE", {}};
const DelimitedRecord kDirfHealthOperator{"OPSE",
                                          {{"cnpj", "party field 16 of the operator"},
                                           {"nome", "party field 1"},
                                           {"registro_ans", "empty"}}};
const DelimitedRecord kDirfHealthHolder{"TPSE",
                                        {{"cpf", "worker field 18"},
                                         {"nome", "worker field 1"},
                                         {"valor", "item 633 of the year, cents"}}};
const DelimitedRecord kDirfEnd{"FIMDIRF", {}};

// Built once on first call. Position k must be value kind k of DirfAmounts, because AppendValues
// picks the record by indexing this vector with the kind.
const std::vector<DelimitedRecord>& DirfValueRecords() {
  static const std::vector<DelimitedRecord> records = {
      {"RTRT", Months()},  {"RTPO", Months()},  {"RTDP", Months()},
      {"RTPA", Months()},  {"RTDS", Months()},  {"RTIRF", Months()},
      {"RIDAC", Months()}, {"RIIRP", Months()}, {"RIAP", Months()}};
  return records;
}

// Built once. The pointers refer to the constant records and to the static vector of
// DirfValueRecords, which is never resized, so they stay valid for the whole run.
const std::vector<const DelimitedRecord*>& DirfRecords() {
  static const std::vector<const DelimitedRecord*> records = [] {
    std::vector<const DelimitedRecord*> r = {
        &kDirfHeader,       &kDirfResponsible, &kDirfPersonDeclarant, &kDirfCompanyDeclarant,
        &kDirfReceiptCode,  &kDirfBeneficiary, &kDirfHealthPlans,     &kDirfHealthOperator,
        &kDirfHealthHolder, &kDirfEnd};
    for (const DelimitedRecord& v : DirfValueRecords()) r.push_back(&v);
    return r;
  }();
  return records;
}

std::string DelimitedLine(const DelimitedRecord& record, const std::vector<std::string>& values) {
  // The count is checked only where assert is active; otherwise a line with another count is still
  // built.
  assert(values.size() == record.fields.size());
  // For example, kDirfReceiptCode with {"0561"} gives "IDREC|0561|".
  std::string line = std::string(record.name) + "|";
  for (const std::string& v : values) line += Clean(v) + "|";
  return line;
}

std::vector<std::string> DelimitedValues(const std::string& line) {
  std::vector<std::string> values;
  // A line without the closing '|' yields no values, so its count cannot match a record that has
  // fields.
  if (line.empty() || line.back() != '|') return values;
  // The first '|' ends the record name. For "IDREC|0561|" start is 6, the next '|' is at 10 and
  // "0561" is the only value. For "PSE|" start equals the size, no '|' follows and the result is
  // empty, which matches zero fields.
  size_t start = line.find('|') + 1;
  // Two adjacent separators yield an empty value, which is how empty fields are counted.
  for (size_t end; (end = line.find('|', start)) != std::string::npos; start = end + 1)
    values.push_back(line.substr(start, end - start));
  return values;
}

std::string CheckDelimitedText(const std::vector<const DelimitedRecord*>& records,
                               const std::string& text) {
  // Counts lines from 1 for the messages, which are written in Portuguese.
  long number = 0;
  for (size_t start = 0; start < text.size();) {
    ++number;
    std::string at = "Linha " + std::to_string(number);
    // Every line, the last included, must end with CR LF, so text that ends without CR LF fails at
    // its last line. An empty text passes with "".
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return at + " sem o fim de linha CR LF.";
    std::string line = text.substr(start, end - start);
    start = end + 2;
    // Without any '|', the whole line is taken as the name and looked up.
    std::string name = line.substr(0, line.find('|'));
    const DelimitedRecord* record = nullptr;
    for (const DelimitedRecord* r : records)
      if (name == r->name) record = r;
    if (!record) return at + ": registro \"" + name + "\" desconhecido.";
    // Both the closing '|' and the exact value count are required. For example, "IDREC|0561|"
    // passes with one value for its one field, while "IDREC|0561|x|" has two and fails.
    if (line.back() != '|' || DelimitedValues(line).size() != record->fields.size())
      return at + ": o registro " + name + " deve ter " + std::to_string(record->fields.size()) +
             " campos terminados por \"|\".";
  }
  return "";
}

std::string DirfCents(double amount) {
  // Rounds to the nearest cent, e.g. 10.5 gives 1050 and 0.004 gives 0, which becomes "". Negative
  // amounts are also empty.
  double cents = std::round(amount * 100);
  if (!(cents > 0)) return "";  // also NaN and what rounds to no cent
  char text[32];
  // "%.0f" prints the rounded cents as plain digits with no decimals or exponent.
  std::snprintf(text, sizeof text, "%.0f", cents);
  return text;
}

}  // namespace tv
