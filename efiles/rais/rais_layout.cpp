/*
 * Describes the four fixed-width records of the RAIS file, each 584 characters: the responsible
 * (type 0), each establishment (1), each relationship (2) and the closing (9). Each record is a
 * list of LayoutField entries giving name, first column counted from 1, width, format and a note
 * on where the value comes from. Join chains the groups, so a record's columns run on without gaps
 * in list order. RaisLayouts returns the records in file order. Field names built at run time are
 * kept in function-local static strings, because the layout stores only their C pointers.
 */
#include "efiles/rais/rais_layout.h"

#include <cstdio>
#include <string>

namespace tv {

namespace {

using F = FieldFormat;

// Every record ends at column 584. For example, the closing's blanks start at 36 and run 549
// characters: 36 + 549 - 1 = 584.
constexpr int kRaisLength = 584;

// Columns 1 to 23 are shared by records 0, 1 and 2: sequence 1-6, inscription 7-20, prefix 21-22
// and type at 23. The closing builds its own opening because its inscription comes from the
// dialog.
std::vector<LayoutField> Opening(const char* type) {
  return {{"sequencia", 1, 6, F::kNumeric, "sequence over all records, from 1"},
          {"inscricao", 7, 14, F::kNumeric, "employer field 16 (record 0: first establishment)"},
          {"prefixo", 21, 2, F::kNumeric, "00"},
          {"tipo", 23, 1, F::kFixed, type}};
}

// a is taken by value and b is appended to it, keeping the groups in order without touching the
// arguments.
std::vector<LayoutField> Join(std::vector<LayoutField> a, const std::vector<LayoutField>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Address and contact of records 0 and 1, from `at` on.
std::vector<LayoutField> Address(int at, const char* party) {
  // The group is 40+6+21+19+8+7+30+2+2+9 = 144 columns wide. Record 0 puts it at 80-223, just
  // before retificacao at 224; record 1 puts it at 76-219, just before email at 220.
  std::string p = party;
  return {{"logradouro", at, 40, F::kAlpha, p + " field 3"},
          {"numero", at + 40, 6, F::kNumeric, p + " field 4, 1 when empty"},
          {"complemento", at + 46, 21, F::kAlpha, p + " field 5"},
          {"bairro", at + 67, 19, F::kAlpha, p + " field 7"},
          {"cep", at + 86, 8, F::kNumeric, p + " field 8"},
          {"codigo_municipio", at + 94, 7, F::kNumeric, "IBGE code of fields 9 and 10", true},
          {"municipio", at + 101, 30, F::kAlpha, p + " field 9"},
          {"uf", at + 131, 2, F::kAlpha, p + " field 10"},
          {"ddd", at + 133, 2, F::kNumeric, p + " field 18", true},
          {"telefone", at + 135, 9, F::kNumeric, p + " field 19", true}};
}

std::vector<LayoutField> Leaves() {
  static std::string names[3][3];  // the layout keeps pointers to them
  std::vector<LayoutField> f;
  for (int i = 1; i <= 3; ++i) {
    // Three leave periods of 10 columns from 310. Period 1 has reason 310-311, start 312-315 and
    // end 316-319. Period 3 ends at 339, just before dias_afastamento at 340.
    int at = 310 + (i - 1) * 10;
    std::string* n = names[i - 1];
    // Each call rewrites the same statics with the same texts, such as "afastamento_1_motivo", so
    // earlier pointers still read correctly.
    n[0] = RaisLeaveField(i, "motivo");
    n[1] = RaisLeaveField(i, "inicio");
    n[2] = RaisLeaveField(i, "fim");
    f.push_back({n[0].c_str(), at, 2, F::kNumeric, "leave reason, RAIS code", true});
    f.push_back({n[1].c_str(), at + 2, 4, F::kNumeric, "leave start in the year, DDMM", true});
    f.push_back({n[2].c_str(), at + 6, 4, F::kNumeric, "leave end in the year, DDMM", true});
  }
  return f;
}

std::vector<LayoutField> Months() {
  // The statics are built on first entry, so they exist even while kRaisRelationship is being
  // initialised.
  static std::string names[12];  // the layout keeps pointers to them
  std::vector<LayoutField> f;
  for (int m = 1; m <= 12; ++m) {
    names[m - 1] = RaisMonthField(m);
    // Month m starts at 167 + (m-1)*9. January is 167-175 and December 266-274, right before
    // adiantamento_13 at 275.
    f.push_back({names[m - 1].c_str(), 167 + (m - 1) * 9, 9, F::kCents,
                 "final receipt of the month: FGTS base 1", true});
  }
  return f;
}

}  // namespace

std::string RaisMonthField(int month) {
  char name[20];
  // %02d keeps two digits: "remuneracao_01" to "remuneracao_12".
  std::snprintf(name, sizeof name, "remuneracao_%02d", month);
  return name;
}

std::string RaisLeaveField(int period, const char* part) {
  return "afastamento_" + std::to_string(period) + "_" + part;
}

// Record 0 is the opening at 1-23, the responsible's inscription and name at 24-79, the address at
// 80-223, and the rest at 224-584. The last part ends with 192 blanks from 393: 393 + 192 - 1 =
// 584.
const RecordLayout kRaisResponsible{
    "RAIS", "0", kRaisLength,
    Join(Join(Opening("0"),
              {{"constante", 24, 1, F::kFixed, "1"},
               {"tipo_insc_responsavel", 25, 1, F::kNumeric, "responsible field 16/17, mask 143"},
               {"insc_responsavel", 26, 14, F::kNumeric, "responsible field 16/17"},
               {"nome", 40, 40, F::kAlpha, "responsible field 1"}}),
         Join(Address(80, "responsible"),
              {{"retificacao", 224, 1, F::kFixed, "2"},
               {"zeros", 225, 8, F::kFixed, "00000000"},
               {"data_geracao", 233, 8, F::kDate, "today"},
               {"email", 241, 45, F::kAlpha, "responsible field 22"},
               {"nome_responsavel", 286, 52, F::kAlpha, "responsible field 2 (contact)"},
               {"brancos_1", 338, 24, F::kFixed, ""},
               {"cpf_responsavel", 362, 11, F::kNumeric, "responsible field 21", true},
               {"zeros_2", 373, 12, F::kFixed, "000000000000"},
               {"data_nascimento", 385, 8, F::kDate, "responsible field 24", true},
               {"brancos_2", 393, 192, F::kFixed, ""}}))};

// Record 1 has the name at 24-75 and the address at 76-219. Its fields then run without gaps from
// email at 220 to the 130 blanks at 455-584.
const RecordLayout kRaisEstablishment{
    "RAIS", "1", kRaisLength,
    Join(Join(Opening("1"), {{"nome", 24, 52, F::kAlpha, "employer field 1"}}),
         Join(Address(76, "employer"),
              {{"email", 220, 45, F::kAlpha, "employer field 22"},
               {"cnae", 265, 7, F::kNumeric, "employer field 30"},
               {"natureza_juridica", 272, 4, F::kNumeric, "employer field 46"},
               {"proprietarios", 276, 4, F::kFixed, "0001"},
               {"data_base", 280, 2, F::kNumeric, "employer field 44, month"},
               {"tipo_insc", 282, 1, F::kNumeric, "1 CNPJ, 3 CEI, 4 CPF"},
               {"simples", 283, 1, F::kNumeric, "1 Simples option (field 31 1 or 3), 2 not"},
               {"zeros_1", 284, 14, F::kFixed, "00000000000000"},
               {"ano_base", 298, 4, F::kNumeric, "base year"},
               {"porte", 302, 1, F::kNumeric, "employer field 32"},
               {"indicador_pat", 303, 1, F::kFixed, "2"},
               {"zeros_2", 304, 31, F::kFixed, "0000000000000000000000000000000"},
               {"encerramento", 335, 1, F::kNumeric, "1 closed in the base year, 2 active"},
               {"data_encerramento", 336, 8, F::kDate, "employer field 27", true},
               {"zeros_3", 344, 23, F::kFixed, "00000000000000000000000"},
               {"cnpj_sindicato", 367, 14, F::kNumeric, "employer field 52", true},
               {"contribuicao_sindical", 381, 9, F::kCents, "", true},
               {"zeros_4", 390, 46, F::kFixed, std::string(46, '0')},
               {"constante", 436, 2, F::kFixed, "12"},
               {"zeros_5", 438, 14, F::kFixed, std::string(14, '0')},
               {"indicador_ponto", 452, 1, F::kFixed, "2"},
               {"ponto", 453, 2, F::kNumeric, "employer field 43"},
               {"brancos", 455, 130, F::kFixed, ""}}))};

// Record 2 is the worker data at 24-166, the twelve months at 167-274, then the thirteenth salary,
// race, disability and notice at 275-309, the leaves at 310-339, and the days of leave and filler
// at 340-584. The nesting of Join calls fixes this order, which the columns must follow.
const RecordLayout kRaisRelationship{
    "RAIS", "2", kRaisLength,
    Join(Join(Join(Opening("2"),
                   {{"pis", 24, 11, F::kNumeric, "worker field 19"},
                    {"nome", 35, 52, F::kAlpha, "worker field 1"},
                    {"data_nascimento", 87, 8, F::kDate, "worker field 29"},
                    {"nacionalidade", 95, 2, F::kNumeric, "10 (Brazilian)"},
                    {"ano_chegada", 97, 4, F::kNumeric, "zeros (Brazilian)"},
                    {"escolaridade", 101, 2, F::kNumeric, "worker field 42"},
                    {"cpf", 103, 11, F::kNumeric, "worker field 18"},
                    {"ctps_numero", 114, 8, F::kNumeric, "worker field 20", true},
                    {"ctps_serie", 122, 5, F::kNumeric, "worker field 21", true},
                    {"data_admissao", 127, 8, F::kDate, "worker field 68"},
                    {"tipo_admissao", 135, 2, F::kNumeric,
                     "2 (rehiring) when admitted in the base year, else 0"},
                    {"salario_contratual", 137, 9, F::kCents, "worker field 113"},
                    {"tipo_salario", 146, 1, F::kFixed, "1"},
                    {"horas_semanais", 147, 2, F::kNumeric, "worker field 89"},
                    {"cbo", 149, 6, F::kNumeric, "job title CBO"},
                    {"causa_desligamento", 155, 2, F::kNumeric, "Tabela 19 to RAIS code", true},
                    {"dia_desligamento", 157, 2, F::kNumeric, "leaving day in the year", true},
                    {"mes_desligamento", 159, 2, F::kNumeric, "leaving month in the year", true},
                    {"zeros_1", 161, 6, F::kFixed, "000000"}}),
              Months()),
         Join(Join({{"adiantamento_13", 275, 9, F::kCents, "13th advance receipt: FGTS base 2",
                     true},
                    {"mes_adiantamento_13", 284, 2, F::kNumeric, "its month", true},
                    {"parcela_final_13", 286, 9, F::kCents,
                     "month 13 or termination receipt: FGTS base 2", true},
                    {"mes_parcela_final_13", 295, 2, F::kNumeric, "its month", true},
                    {"raca", 297, 1, F::kNumeric, "worker field 40"},
                    {"deficiencia", 298, 1, F::kNumeric, "1 with worker field 41, 2 without"},
                    {"tipo_deficiencia", 299, 1, F::kNumeric, "worker field 41", true},
                    {"alvara", 300, 1, F::kFixed, "2"},
                    {"aviso_indenizado", 301, 9, F::kCents, "", true}},
                   Leaves()),
              {{"dias_afastamento", 340, 3, F::kNumeric, "days of leave in the year, at most 366"},
               {"demais", 343, 242, F::kFixed, ""}}))};

// The closing record carries the counts of records 1 and 2 at columns 24-35 and blanks from 36.
const RecordLayout kRaisClosing{"RAIS",
                                "9",
                                kRaisLength,
                                {{"sequencia", 1, 6, F::kNumeric, "sequence over all records"},
                                 {"inscricao", 7, 14, F::kNumeric, "dialog control 107"},
                                 {"prefixo", 21, 2, F::kNumeric, "00"},
                                 {"tipo", 23, 1, F::kFixed, "9"},
                                 {"registros_1", 24, 6, F::kNumeric, "count of records 1"},
                                 {"registros_2", 30, 6, F::kNumeric, "count of records 2"},
                                 {"brancos", 36, 549, F::kFixed, ""}}};

// Built on first call and kept, holding pointers to the four namespace layouts in file order: 0,
// 1, 2, 9.
const std::vector<const RecordLayout*>& RaisLayouts() {
  static const std::vector<const RecordLayout*> layouts = {&kRaisResponsible, &kRaisEstablishment,
                                                           &kRaisRelationship, &kRaisClosing};
  return layouts;
}

}  // namespace tv
