/*
 * Builds the record tables of the SEFIP and GRRF files as constant RecordLayout objects, each a
 * list of fields giving a name, a 1-based start column, a width, a format and either a fixed value
 * or a note on where the value comes from. Field runs that several records share come from helper
 * functions, and Join appends a record's own tail to such a run, so the last column of the run and
 * the first column of the tail must meet exactly. Records 30 and 40 share one field list and
 * differ only in their type value, and GRRF reuses the SEFIP movement and trailer records.
 * SefipLayouts and GrrfLayouts collect each mode's records into static lists returned by
 * reference.
 */
#include "efiles/sefip/sefip_layout.h"

#include <string>

namespace tv {

namespace {

using F = FieldFormat;

// The fields every record 30, 40 and 32 opens with: the company, the taker
// (blank when there is none) and the worker.
std::vector<LayoutField> WorkerIdentification(const char* type) {
  // The run fills columns 1 to 123: "nome" starts at 54 with width 70, so it ends at 54 + 70 - 1 =
  // 123. Every caller's tail therefore starts at column 124, and a width changed here would shift
  // records 30, 40 and 32 together.
  return {{"tipo", 1, 2, F::kFixed, type},
          {"tipo_insc_empresa", 3, 1, F::kNumeric, "employer field 16/17, mask 1x2"},
          {"insc_empresa", 4, 14, F::kNumeric, "employer field 16/17"},
          {"tipo_insc_tomador", 18, 1, F::kNumeric, "sector inscription, mask 1x2A", true},
          {"insc_tomador", 19, 14, F::kNumeric, "sector inscription", true},
          {"pis", 33, 11, F::kNumeric, "worker field 19"},
          {"data_admissao", 44, 8, F::kDate, "worker field 68"},
          {"categoria", 52, 2, F::kNumeric, "worker field 81 (SEFIP category)"},
          {"nome", 54, 70, F::kAlpha, "worker field 1"}};
}

// Worker body from column 124 to 360, appended to the identification run. The last blank run
// covers 262 to 359 (262 + 98 - 1), which leaves the "*" alone in column 360, the line length.
std::vector<LayoutField> WorkerFields(const char* type) {
  // A fresh copy for each call, so records 30 and 40 get separate vectors and keep their own
  // "tipo" value.
  std::vector<LayoutField> f = WorkerIdentification(type);
  std::vector<LayoutField> rest = {
      {"matricula", 124, 11, F::kFixed, ""},
      {"ctps_numero", 135, 7, F::kNumeric, "worker field 20", true},
      {"ctps_serie", 142, 5, F::kNumeric, "worker field 21", true},
      {"data_opcao", 147, 8, F::kDate, "worker field 69", true},
      {"data_nascimento", 155, 8, F::kDate, "worker field 29", true},
      {"cbo", 163, 5, F::kNumeric, "job title CBO, 0 and 4 digits"},
      {"remuneracao_sem_13", 168, 15, F::kCents, "receipt: FGTS base 1", true},
      {"remuneracao_13", 183, 15, F::kCents, "receipt: FGTS base 2", true},
      {"classe_contribuicao", 198, 2, F::kFixed, ""},
      {"ocorrencia", 200, 2, F::kNumeric, "worker field 82, multiple links", true},
      {"valor_descontado", 202, 15, F::kCents, "receipt: INSS 500 to 509", true},
      {"base_contribuicao", 217, 15, F::kCents, "receipt: employer INSS base 1", true},
      {"base_13_movimento", 232, 15, F::kCents, "receipt: employer INSS base 2", true},
      {"base_13_gps", 247, 15, F::kCents, "month 13 receipt: employer INSS base 2", true},
      {"brancos", 262, 98, F::kFixed, ""},
      {"fim", 360, 1, F::kFixed, "*"}};
  // Appended at the end because the fields must stay in column order, identification first.
  f.insert(f.end(), rest.begin(), rest.end());
  return f;
}

// Header columns 1 to 291, where "email" ends at 232 + 60 - 1. The shipment argument is the fixed
// value of "tipo_remessa": "1" for the SEFIP header and "2" for the GRRF header below.
std::vector<LayoutField> HeaderStart(const char* shipment) {
  return {{"tipo", 1, 2, F::kFixed, "00"},
          {"brancos", 3, 51, F::kFixed, ""},
          {"tipo_remessa", 54, 1, F::kFixed, shipment},
          {"tipo_insc_responsavel", 55, 1, F::kNumeric, "responsible field 16/17"},
          {"insc_responsavel", 56, 14, F::kNumeric, "responsible field 16/17"},
          {"nome_responsavel", 70, 30, F::kAlpha, "responsible field 1"},
          {"contato", 100, 20, F::kAlpha, "responsible field 2"},
          {"logradouro", 120, 50, F::kAlpha, "responsible fields 3, 4, 5"},
          {"bairro", 170, 20, F::kAlpha, "responsible field 7"},
          {"cep", 190, 8, F::kNumeric, "responsible field 8"},
          {"cidade", 198, 20, F::kAlpha, "responsible field 9"},
          {"uf", 218, 2, F::kAlpha, "responsible field 10"},
          {"telefone", 220, 12, F::kNumeric, "responsible fields 18 (4) and 19 (8)"},
          {"email", 232, 60, F::kAlpha, "responsible field 22"}};
}

// Company columns 1 to 205, where "telefone" ends at 194 + 12 - 1. Both company tails start at
// 206, and record 12 repeats the first four fields in its own table rather than using this
// function.
std::vector<LayoutField> CompanyStart() {
  return {{"tipo", 1, 2, F::kFixed, "10"},
          {"tipo_insc", 3, 1, F::kNumeric, "employer field 16/17, mask 1x2"},
          {"insc", 4, 14, F::kNumeric, "employer field 16/17"},
          {"zeros", 18, 36, F::kFixed, std::string(36, '0')},
          {"nome", 54, 40, F::kAlpha, "employer field 1"},
          {"logradouro", 94, 50, F::kAlpha, "employer fields 3, 4, 5"},
          {"bairro", 144, 20, F::kAlpha, "employer field 7"},
          {"cep", 164, 8, F::kNumeric, "employer field 8"},
          {"cidade", 172, 20, F::kAlpha, "employer field 9"},
          {"uf", 192, 2, F::kAlpha, "employer field 10"},
          {"telefone", 194, 12, F::kNumeric, "employer fields 18 (4) and 19 (8)"}};
}

// Takes the first list by value, appends the second and returns the result, so callers can pass
// temporaries straight from the helper functions. The function does not check whether the two
// lists meet or overlap in their columns.
std::vector<LayoutField> Join(std::vector<LayoutField> a, const std::vector<LayoutField>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// SEFIP header: the shared start with shipment "1" plus the competence, collection code,
// indicators and supplier fields from 292 to 341. Blanks then run from 342 to 359 before the "*".
const RecordLayout kSefipHeader{
    "SEFIP", "00", kSefipLineLength,
    Join(HeaderStart("1"),
         {{"competencia", 292, 6, F::kMonth, "dialog: competence"},
          {"codigo_recolhimento", 298, 3, F::kNumeric, "dialog: control 106"},
          {"indicador_fgts", 301, 1, F::kNumeric, "competence, code, modality, control 140", true},
          {"modalidade", 302, 1, F::kNumeric, "dialog: control 107", true},
          {"data_fgts", 303, 8, F::kDate, "dialog: control 140", true},
          {"indicador_previdencia", 311, 1, F::kNumeric, "code, control 141"},
          {"data_previdencia", 312, 8, F::kDate, "dialog: control 141", true},
          {"indice_atraso", 320, 7, F::kFixed, ""},
          {"tipo_insc_fornecedor", 327, 1, F::kNumeric, "responsible field 16/17, mask 132"},
          {"insc_fornecedor", 328, 14, F::kNumeric, "responsible field 16/17"},
          {"brancos_fim", 342, 18, F::kFixed, ""},
          {"fim", 360, 1, F::kFixed, "*"}})};

// The GRRF header keeps only the collection date (292 to 299) and blanks from 300 to 359. Header()
// in the writer stops after setting that date in GRRF mode.
const RecordLayout kGrrfHeader{
    "GRRF", "00", kSefipLineLength,
    Join(HeaderStart("2"), {{"data_recolhimento", 292, 8, F::kDate, "dialog: control 141", true},
                            {"brancos_fim", 300, 60, F::kFixed, ""},
                            {"fim", 360, 1, F::kFixed, "*"}})};

// SEFIP company tail from 206 to 360. The zero run covers 311 to 355 and four blanks cover 356 to
// 359, so widths changed in the middle must be taken from one of these runs.
const RecordLayout kSefipCompany{
    "SEFIP", "10", kSefipLineLength,
    Join(CompanyStart(), {{"alteracao_endereco", 206, 1, F::kFixed, "n"},
                          {"cnae", 207, 7, F::kNumeric, "employer field 30"},
                          {"alteracao_cnae", 214, 1, F::kAlpha, "competence against 12/2008"},
                          {"aliquota_rat", 215, 2, F::kNumeric, "employer field 34", true},
                          {"centralizacao", 217, 1, F::kNumeric, "0: no centralisation"},
                          {"simples", 218, 1, F::kNumeric, "employer tax regime"},
                          {"fpas", 219, 3, F::kNumeric, "employer field 47"},
                          {"outras_entidades", 222, 4, F::kNumeric, "employer field 49", true},
                          {"codigo_gps", 226, 4, F::kNumeric, "collection code"},
                          {"isencao_filantropia", 230, 5, F::kNumeric, "FPAS 639", true},
                          {"salario_familia", 235, 15, F::kCents, "receipts: item 251", true},
                          {"salario_maternidade", 250, 15, F::kCents, "receipts: item 234", true},
                          {"contrib_13", 265, 15, F::kFixed, std::string(15, '0')},
                          {"indicador_valor", 280, 1, F::kFixed, "0"},
                          {"valor_13", 281, 14, F::kFixed, std::string(14, '0')},
                          {"banco", 295, 3, F::kFixed, ""},
                          {"agencia", 298, 4, F::kFixed, ""},
                          {"conta", 302, 9, F::kFixed, ""},
                          {"zeros_fim", 311, 45, F::kFixed, std::string(45, '0')},
                          {"brancos_fim", 356, 4, F::kFixed, ""},
                          {"fim", 360, 1, F::kFixed, "*"}})};

// Without the address-change flag, the GRRF company places "cnae" at 206 instead of 207. Its
// remaining columns, 217 to 359, are blank.
const RecordLayout kGrrfCompany{
    "GRRF", "10", kSefipLineLength,
    Join(CompanyStart(), {{"cnae", 206, 7, F::kNumeric, "employer field 30"},
                          {"simples", 213, 1, F::kNumeric, "employer tax regime"},
                          {"fpas", 214, 3, F::kNumeric, "employer field 47"},
                          {"brancos_fim", 217, 143, F::kFixed, ""},
                          {"fim", 360, 1, F::kFixed, "*"}})};

// Record 12 is written out in full. It repeats the company's type, inscription and 36 zeros, then
// holds amounts from column 54 to 203, zeros up to 353 and blanks from 354 to 359.
const RecordLayout kSefipCompanyExtra{
    "SEFIP",
    "12",
    kSefipLineLength,
    {{"tipo", 1, 2, F::kFixed, "12"},
     {"tipo_insc", 3, 1, F::kNumeric, "employer field 16/17, mask 1x2"},
     {"insc", 4, 14, F::kNumeric, "employer field 16/17"},
     {"zeros", 18, 36, F::kFixed, std::string(36, '0')},
     {"deducao_13_maternidade", 54, 15, F::kCents, "receipts: item 343", true},
     {"receita_desportiva", 69, 15, F::kFixed, std::string(15, '0')},
     {"origem_receita", 84, 1, F::kFixed, ""},
     {"comercializacao", 85, 30, F::kFixed, std::string(30, '0')},
     {"processo", 115, 32, F::kFixed, ""},
     {"compensacao", 147, 15, F::kCents, "none declared", true},
     {"compensacao_inicio", 162, 6, F::kMonth, "none declared", true},
     {"compensacao_fim", 168, 6, F::kMonth, "none declared", true},
     {"inss_anterior_folha", 174, 15, F::kCents, "none declared"},
     {"outras_anterior_folha", 189, 15, F::kCents, "none declared"},
     {"zeros_fim", 204, 150, F::kFixed, std::string(150, '0')},
     {"brancos_fim", 354, 6, F::kFixed, ""},
     {"fim", 360, 1, F::kFixed, "*"}}};

// Same field list as record 40 below, built through a separate call; only the "tipo" value
// differs.
const RecordLayout kSefipWorker{"SEFIP", "30", kSefipLineLength, WorkerFields("30")};
const RecordLayout kGrrfWorker{"GRRF", "40", kSefipLineLength, WorkerFields("40")};

// Movement: the worker identification up to 123, then the code, date and FGTS flag from 124 to
// 134, and blanks up to 359.
const RecordLayout kSefipMovement{
    "SEFIP", "32", kSefipLineLength,
    Join(WorkerIdentification("32"),
         {{"codigo_movimentacao", 124, 2, F::kAlpha, "leave reason or leaving cause"},
          {"data_movimentacao", 126, 8, F::kDate, "leave start or day before; leaving date"},
          {"indicador_fgts", 134, 1, F::kAlpha, "S: FGTS of the termination collected in GRRF"},
          {"brancos_fim", 135, 225, F::kFixed, ""},
          {"fim", 360, 1, F::kFixed, "*"}})};

// Trailer: the type, 51 nines, and blanks from 54 to 359.
const RecordLayout kSefipTrailer{"SEFIP",
                                 "90",
                                 kSefipLineLength,
                                 {{"tipo", 1, 2, F::kFixed, "90"},
                                  {"marca", 3, 51, F::kFixed, std::string(51, '9')},
                                  {"brancos", 54, 306, F::kFixed, ""},
                                  {"fim", 360, 1, F::kFixed, "*"}}};

// Built once, on the first call, as a function-local static. The order matches the order in which
// WriteSefipFile appends records: 00, 10, 12, 30, 32, 90.
const std::vector<const RecordLayout*>& SefipLayouts() {
  static const std::vector<const RecordLayout*> layouts = {&kSefipHeader,       &kSefipCompany,
                                                           &kSefipCompanyExtra, &kSefipWorker,
                                                           &kSefipMovement,     &kSefipTrailer};
  return layouts;
}

// GRRF has no record 12, and it shares the movement and trailer tables with SEFIP.
const std::vector<const RecordLayout*>& GrrfLayouts() {
  static const std::vector<const RecordLayout*> layouts = {
      &kGrrfHeader, &kGrrfCompany, &kGrrfWorker, &kSefipMovement, &kSefipTrailer};
  return layouts;
}

}  // namespace tv
