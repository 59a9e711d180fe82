/*
 * Declares the seven kinds of the yearly health and safety files. Each declaration has the five
 * shared header fields, then the kind's own fields from offset 35, then reserved filler, so that
 * the deletion byte at offset 651 is always field 48. Declarations are built lazily and cached for
 * each pair of kind and file name, so callers can keep the returned reference. The same kinds are
 * also mapped to their dialog templates, to the noun used in date messages, and to their parent
 * kinds.
 */
#include "registers/health_register.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

// Own fields begin at offset 35, right after the ten-character date at offset 25. A kind the files
// do not hold gets no own fields.
std::vector<FieldDef> OwnFields(int kind) {
  switch (kind) {
    case kHealthCertificate:  // S-2220 aso
      return {
          {35, 1, C::Choice, N::None, "Tipo do exame", 0, L::OccupationalExam},
          {36, 1, C::Choice, N::None, "Resultado", 0, L::AsoResult},
          {37, 70, C::Edit, N::None, "Médico", 0},
          {107, 10, C::Edit, N::Digits, "CRM", 0},
          {117, 2, C::Edit, N::None, "UF do CRM", 0},
          {119, 14, C::Edit, N::CPF, "CPF do coordenador do PCMSO", 0},
          {133, 70, C::Edit, N::None, "Coordenador do PCMSO", 0},
          {203, 10, C::Edit, N::Digits, "CRM do coordenador", 0},
          {213, 2, C::Edit, N::None, "UF do CRM do coordenador", 0},
      };
    case kMedicalExam:  // S-2220 exame
      return {
          {35, 4, C::Edit, N::Digits, "Procedimento", 0},
          {39, 200, C::Edit, N::None, "Observação", 0},
          {239, 1, C::Choice, N::None, "Ordem", 0, L::ExamOrder},
          {240, 1, C::Choice, N::None, "Resultado", 0, L::ExamResult},
      };
    case kToxicologicalExam:  // S-2221
      return {
          {35, 18, C::Edit, N::CPFOrCNPJ, "CNPJ do laboratório", 0},
          {53, 11, C::Edit, N::None, "Código do exame", 0},
          {64, 70, C::Edit, N::None, "Médico", 0},
          {134, 10, C::Edit, N::Digits, "CRM", 0},
          {144, 2, C::Edit, N::None, "UF do CRM", 0},
      };
    case kWorkCondition:  // S-2240 infoAmb, infoAtiv, respReg
      return {
          {35, 1, C::Choice, N::None, "Local", 0, L::WorkPlace},
          {36, 100, C::Edit, N::None, "Setor", 0},
          {136, 1, C::Choice, N::None, "Tipo de inscrição", 0, L::InscriptionType},
          {137, 18, C::Edit, N::CPFOrCNPJ, "Inscrição", 0},
          {155, 200, C::Edit, N::None, "Atividades", 0},
          {355, 14, C::Edit, N::CPF, "CPF do responsável", 0},
          {369, 14, C::Edit, N::None, "Conselho do responsável", 0},
          {383, 2, C::Edit, N::None, "UF do conselho", 0},
      };
    case kHarmfulAgent:  // S-2240 agNoc, epcEpi
      return {
          {35, 10, C::Edit, N::None, "Código do agente", 0},
          {45, 100, C::Edit, N::None, "Descrição", 0},
          {145, 1, C::Choice, N::None, "Avaliação", 0, L::AgentAssessment},
          {146, 12, C::Edit, N::None, "Intensidade", 0},
          {158, 12, C::Edit, N::None, "Limite de tolerância", 0},
          {170, 2, C::Edit, N::Digits, "Unidade", 0},
          {172, 40, C::Edit, N::None, "Técnica de medição", 0},
          {212, 1, C::Edit, N::Digits, "EPC", 0},
          {213, 1, C::Edit, N::Digits, "EPI", 0},
      };
    case kProtectiveEquipment:  // S-2240 epi, epiCompl
      return {
          {35, 20, C::Edit, N::None, "Certificado de aprovação", 0},
          {55, 100, C::Edit, N::None, "Descrição", 0},
          {155, 1, C::Choice, N::None, "Eficaz", 0, L::NoYes},
      };
    case kWorkAccident:  // S-2210
      return {
          {35, 1, C::Choice, N::None, "Tipo do acidente", 0, L::AccidentType},
          {36, 5, C::Edit, N::None, "Hora", 0},
          {41, 5, C::Edit, N::None, "Horas trabalhadas antes", 0},
          {46, 1, C::Choice, N::None, "Tipo da CAT", 0, L::CatType},
          {47, 1, C::Choice, N::None, "Óbito", 0, L::NoYes},
          {48, 10, C::Edit, N::Date, "Data do óbito", 0},
          {58, 1, C::Choice, N::None, "Comunicação à polícia", 0, L::NoYes},
          {59, 9, C::Edit, N::Digits, "Situação geradora", 0},
          {68, 1, C::Choice, N::None, "Iniciativa", 0, L::CatInitiative},
          {69, 200, C::Edit, N::None, "Observação", 0},
          {269, 100, C::Edit, N::None, "Local", 0},
          {369, 9, C::Edit, N::Digits, "Parte atingida", 0},
          {378, 1, C::Edit, N::Digits, "Lateralidade", 0},
          {379, 9, C::Edit, N::Digits, "Agente causador", 0},
          {388, 10, C::Edit, N::Date, "Data do atendimento", 0},
          {398, 5, C::Edit, N::None, "Hora do atendimento", 0},
          {403, 1, C::Choice, N::None, "Internação", 0, L::NoYes},
          {404, 4, C::Edit, N::Digits, "Dias de tratamento", 0},
          {408, 1, C::Choice, N::None, "Afastamento", 0, L::NoYes},
          {409, 9, C::Edit, N::Digits, "Natureza da lesão", 0},
          {418, 4, C::Edit, N::None, "CID", 0},
          {422, 70, C::Edit, N::None, "Médico", 0},
          {492, 14, C::Edit, N::None, "CRM", 0},
          {506, 2, C::Edit, N::None, "UF do CRM", 0},
      };
    default:
      return {};
  }
}

RegisterDef MakeHealthRegister(int kind, const char* file) {
  // The shared header occupies offsets 0 (kind, 3), 3 (worker, 10), 13 (number, 6), 19 (parent
  // number, 6) and 25 (date, 10).
  std::vector<FieldDef> fields = {
      {0, 3, C::Hidden, N::None, "", 0},     {3, 10, C::Edit, N::None, "Trabalhador", 0},
      {13, 6, C::Hidden, N::None, "", 0},    {19, 6, C::Hidden, N::None, "", 0},
      {25, 10, C::Edit, N::Date, "Data", 0},
  };
  const std::vector<FieldDef> own = OwnFields(kind);
  fields.insert(fields.end(), own.begin(), own.end());
  // The first argument is how many filler fields are needed for the deletion mark pushed next to
  // land at index 48. For example, a certificate has 5+9=14 fields, so it needs 34 filler fields,
  // while an accident has 5+24=29 fields and needs 19.
  AddReserved(fields, kHealthMark - static_cast<int>(fields.size()), kHealthRecordLength - 1);
  fields.push_back({kHealthRecordLength - 1, 1, C::Hidden, N::None, "", 0});
  RegisterDef def{file,
                  kHealthRecordLength,
                  std::move(fields),
                  500,
                  KeySpec{{{100, 0, 3}, {101, 3, 10}, {102, 13, 6}}},
                  kHealthWorker,
                  kHealthDate,
                  -1,
                  0,
                  13,
                  3,
                  {},
                  {},
                  {}};
  def.kindField = kHealthKindField;
  return def;
}

}  // namespace

const RegisterDef& HealthRegister(int kind, const std::string& file) {
  // The entry owns the file name because the declaration keeps file.c_str(). Behind a unique_ptr
  // the entry never moves, so that pointer stays valid.
  struct Entry {
    std::string file;
    RegisterDef def;
  };
  static std::map<std::pair<int, std::string>, std::unique_ptr<Entry>> cache;
  // The first lookup of a pair inserts an empty pointer, which is then filled below.
  std::unique_ptr<Entry>& e = cache[{kind, file}];
  if (!e) {
    e = std::make_unique<Entry>(Entry{file, RegisterDef{}});
    // The declaration is built only after the entry is in place, so it points at the stored name
    // and not at the caller's string.
    e->def = MakeHealthRegister(kind, e->file.c_str());
  }
  return e->def;
}

const char* HealthTemplate(int kind) {
  switch (kind) {
    case kHealthCertificate:
      return "BOX252A";
    case kMedicalExam:
      return "BOX252B";
    case kToxicologicalExam:
      return "BOX253";
    case kWorkCondition:
      return "BOX255A";
    case kHarmfulAgent:
      return "BOX255B";
    case kProtectiveEquipment:
      return "BOX255C";
    case kWorkAccident:
      return "BOX256";
    default:
      // OpenHealthDialog relies on nullptr here to open nothing for a kind the files do not hold.
      return nullptr;
  }
}

const char* HealthDateNoun(int kind) {
  if (kind == kWorkCondition || kind == kHarmfulAgent || kind == kProtectiveEquipment)
    return "início";
  return kind == kWorkAccident ? "acidente" : "exame";
}

int HealthParentKind(int kind) {
  if (kind == kMedicalExam) return kHealthCertificate;
  if (kind == kHarmfulAgent || kind == kProtectiveEquipment) return kWorkCondition;
  return 0;
}

}  // namespace tv
