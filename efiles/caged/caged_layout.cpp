/*
 * Declares the four fixed-width records of the CAGED file. Each field has a name, a starting
 * column counted from 1, a width, a format and a text. In each layout every field starts where the
 * one before it ends, and the last field ends at column 240. On kFixed fields the text is the
 * literal content of those columns, and the writer sets none of them. On the other fields the text
 * names where the writer takes the value from. CagedLayouts gathers the four layouts for the file
 * reader and writer.
 */
#include "efiles/caged/caged_layout.h"

#include <string>

namespace tv {

namespace {
using F = FieldFormat;
}  // namespace

// Record A, the declarer. The writer builds it twice: first with zero counts, to hold the first
// line, then again with the real counts of records B and C. Its sequencia is always 1.
const RecordLayout kCagedDeclarer{
    "CAGED",
    "A",
    kCagedLineLength,
    {{"tipo", 1, 1, F::kFixed, "A"},
     {"leiaute", 2, 7, F::kFixed, "L2009"},
     {"meio", 9, 1, F::kFixed, "4"},
     {"mes", 10, 2, F::kNumeric, "competence month"},
     {"ano", 12, 4, F::kNumeric, "competence year"},
     {"alteracao", 16, 1, F::kNumeric, "check box 192: 1 ticked, 2 not"},
     {"sequencia", 17, 5, F::kNumeric, "record number in the file"},
     {"tipo_insc", 22, 1, F::kNumeric, "responsible field 16/17, mask 1x2"},
     {"insc", 23, 14, F::kNumeric, "responsible field 16/17"},
     {"nome", 37, 35, F::kAlpha, "responsible field 1"},
     {"endereco", 72, 40, F::kAlpha, "responsible fields 3, 4, 5"},
     {"cep", 112, 8, F::kNumeric, "responsible field 8"},
     {"uf", 120, 2, F::kAlpha, "responsible field 10"},
     {"ddd", 122, 4, F::kNumeric, "responsible field 18"},
     {"telefone", 126, 8, F::kNumeric, "responsible field 19"},
     {"ramal", 134, 5, F::kFixed, "00000"},
     {"estabelecimentos", 139, 5, F::kNumeric, "records B written"},
     {"movimentacoes", 144, 5, F::kNumeric, "records C written"},
     {"brancos", 149, 92, F::kFixed, ""}}};

// Record B, one for each employer that has chosen movements. Its sequencia is the line number it
// gets in the file. empregados_dia_1 counts the workers admitted before the 1st who had not left
// before it. porte is 4 for tax class 4, otherwise 1, 2 or 3.
const RecordLayout kCagedEstablishment{
    "CAGED",
    "B",
    kCagedLineLength,
    {{"tipo", 1, 1, F::kFixed, "B"},
     {"tipo_insc", 2, 1, F::kNumeric, "employer field 16/17, mask 1x2"},
     {"insc", 3, 14, F::kNumeric, "employer field 16/17"},
     {"sequencia", 17, 5, F::kNumeric, "record number in the file"},
     {"primeira_declaracao", 22, 1, F::kNumeric, "check box 191: 1 ticked, 2 not"},
     {"alteracao", 23, 1, F::kNumeric, "check box 193: 1 ticked, 2 not"},
     {"cep", 24, 8, F::kNumeric, "employer field 8"},
     {"brancos_1", 32, 5, F::kFixed, ""},
     {"nome", 37, 40, F::kAlpha, "employer field 1"},
     {"endereco", 77, 40, F::kAlpha, "employer fields 3, 4, 5"},
     {"bairro", 117, 20, F::kAlpha, "employer field 7"},
     {"uf", 137, 2, F::kAlpha, "employer field 10"},
     {"empregados_dia_1", 139, 5, F::kNumeric, "workers under contract on the 1st"},
     {"porte", 144, 1, F::kNumeric, "employer fields 31 and 32"},
     {"cnae", 145, 7, F::kNumeric, "employer field 30"},
     {"ddd", 152, 4, F::kNumeric, "employer field 18", true},
     {"telefone", 156, 8, F::kNumeric, "employer field 19", true},
     {"email", 164, 50, F::kAlpha, "employer field 22"},
     {"brancos_2", 214, 27, F::kFixed, ""}}};

// Record C, one for each chosen movement, written right after its employer's B. tipo_movimento is
// 70 for a transfer in, CagedLeaving's code for a termination and CagedAdmission's code otherwise.
// dia_desligamento is set only for a termination that has a leaving date.
const RecordLayout kCagedMovement{
    "CAGED",
    "C",
    kCagedLineLength,
    {{"tipo", 1, 1, F::kFixed, "C"},
     {"tipo_insc", 2, 1, F::kNumeric, "employer field 16/17, mask 1x2"},
     {"insc", 3, 14, F::kNumeric, "employer field 16/17"},
     {"sequencia", 17, 5, F::kNumeric, "record number in the file"},
     {"pis", 22, 11, F::kNumeric, "worker field 19"},
     {"sexo", 33, 1, F::kNumeric, "worker field 39: 2 F, 1 otherwise"},
     {"nascimento", 34, 8, F::kDate, "worker field 29"},
     {"instrucao", 42, 2, F::kNumeric, "worker field 42, mapped"},
     {"brancos_1", 44, 4, F::kFixed, ""},
     {"salario", 48, 8, F::kCents, "worker field 114"},
     {"horas_semana", 56, 2, F::kNumeric, "worker field 89, hours"},
     {"admissao", 58, 8, F::kDate, "worker field 68"},
     {"tipo_movimento", 66, 2, F::kNumeric, "worker field 72 or 101, mapped"},
     {"dia_desligamento", 68, 2, F::kNumeric, "worker field 100, day", true},
     {"nome", 70, 40, F::kAlpha, "worker field 1"},
     {"ctps_numero", 110, 8, F::kNumeric, "worker field 20", true},
     {"ctps_serie", 118, 4, F::kAlpha, "worker field 21"},
     {"brancos_2", 122, 7, F::kFixed, ""},
     {"raca_cor", 129, 1, F::kNumeric, "worker field 40, mapped"},
     {"deficiente", 130, 1, F::kNumeric, "worker field 41: 1 S, 2 N"},
     {"cbo", 131, 6, F::kNumeric, "job title CBO", true},
     {"aprendiz", 137, 1, F::kNumeric, "category 103: 1, else 2"},
     {"ctps_uf", 138, 2, F::kAlpha, "worker field 22"},
     {"tipo_deficiencia", 140, 1, F::kAlpha, "not kept: blank"},
     {"cpf", 141, 11, F::kNumeric, "worker field 18", true},
     {"cep_residencia", 152, 8, F::kNumeric, "worker field 8", true},
     {"reservado_1", 160, 17, F::kFixed, ""},
     {"reservado_2", 177, 8, F::kFixed, ""},
     {"cnpj_tomador", 185, 14, F::kNumeric, "supplier register, for temporary work", true},
     {"reservado_3", 199, 2, F::kFixed, ""},
     {"reservado_4", 201, 10, F::kFixed, ""},
     {"intermitente", 211, 1, F::kNumeric, "category 111: 1, else 2"},
     {"parcial", 212, 1, F::kNumeric, "weekly hours up to 30: 1, else 2"},
     {"reservado_5", 213, 1, F::kFixed, "0"},
     {"brancos_3", 214, 27, F::kFixed, ""}}};

// Record Z closes the file. Its long blank run sits between the CPF and the phone. The phone is
// alphanumeric: the area code and the number joined, then cut to 9 characters.
const RecordLayout kCagedResponsible{
    "CAGED",
    "Z",
    kCagedLineLength,
    {{"tipo", 1, 1, F::kFixed, "Z"},
     {"nome", 2, 40, F::kAlpha, "responsible field 1"},
     {"email", 42, 50, F::kAlpha, "responsible field 22"},
     {"cpf", 92, 11, F::kNumeric, "responsible field 21 or 16 (a CPF)", true},
     {"brancos", 103, 129, F::kFixed, ""},
     {"telefone", 232, 9, F::kAlpha, "responsible fields 18 and 19, digits"}}};

const std::vector<const RecordLayout*>& CagedLayouts() {
  // Built once, on the first call, in the order A, B, C, Z. LayoutFile receives this list to read
  // the file back.
  static const std::vector<const RecordLayout*> layouts = {&kCagedDeclarer, &kCagedEstablishment,
                                                           &kCagedMovement, &kCagedResponsible};
  return layouts;
}

}  // namespace tv
