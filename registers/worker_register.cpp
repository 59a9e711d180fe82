/*
 * Describes the worker record layout once and hands it to every caller. MakeWorkerRegister builds
 * the field table, and WorkerRegister keeps it in a function-local static. WorkerOwnerStep gives
 * the employer-field slice used to find an employer's workers. ReadWorkerField reads one field
 * through the same widths. Every index into the table is a WorkerField value, so the order of the
 * table entries is what the rest of the program reads records by.
 */
#include "registers/worker_register.h"

#include "registers/employer_register.h"
#include "store/record_data.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;
using R = RegisterChoice;

// Groups of BOX201: 1 "I&dentificação", 2 "Comp&lemento", 3 "C&ontrato",
// 4 "R&ubricas", 5 "&+"; 0 always shown.
RegisterDef MakeWorkerRegister() {
  // Each entry is offset, width, control, normaliser, label and group (0 to 5, as listed above),
  // plus a choice list or a register to pick from. Offsets are contiguous: each is the previous
  // offset plus its width, and the last entry {1999, 1} ends at 2000 = kWorkerRecordLength. The
  // positions of the 117 entries are the WorkerField indices: 18 is CPF at 345, 66 the employer at
  // 874, and 114 the base salary at 1380 = kWorkerEntryBlockOffset. Inserting or removing an entry
  // shifts every later index and offset, so the enum, the 874 below and the record length must
  // change with it.
  return RegisterDef{
      kWorkerFile,
      kWorkerRecordLength,
      {
          {0, 11, C::Edit, N::NewCode5, "Código", 0},
          {11, 55, C::Edit, N::None, "Nome", 0},
          {66, 25, C::Hidden, N::None, "", 0},
          {91, 40, C::Edit, N::None, "Endereço", 1},
          {131, 5, C::Edit, N::None, "Núm", 1},
          {136, 18, C::Edit, N::None, "Complem.", 1},
          {154, 7, C::Hidden, N::None, "", 0},
          {161, 30, C::Edit, N::None, "Bairro", 1},
          {191, 9, C::Edit, N::CEP, "CEP", 1},
          {200, 30, C::Edit, N::None, "Município", 1},
          {230, 2, C::Edit, N::None, "Estado", 1},
          {232, 3, C::Hidden, N::None, "", 0},
          {235, 3, C::Hidden, N::None, "", 0},
          {238, 1, C::Hidden, N::None, "", 0},
          {239, 1, C::Hidden, N::None, "", 0},
          {240, 4, C::Edit, N::None, "DDD", 1},
          {244, 41, C::Edit, N::None, "Fone", 1},
          {285, 60, C::Edit, N::None, "E-mail", 1},
          {345, 14, C::Edit, N::CPF, "CPF", 1},
          {359, 12, C::Edit, N::PIS, "PIS / NIS", 1},
          {371, 11, C::Edit, N::None, "CTPS número", 2},
          {382, 5, C::Edit, N::None, "CTPS série", 2},
          {387, 2, C::Edit, N::None, "CTPS UF", 2},
          {389, 10, C::Edit, N::Date, "Data emissão", 2},
          {399, 14, C::Edit, N::None, "Identidade", 2},
          {413, 20, C::Edit, N::None, "Emissor", 2},
          {433, 2, C::Edit, N::None, "Estado", 2},
          {435, 10, C::Edit, N::Date, "Data emissão", 2},
          {445, 1, C::Choice, N::None, "Apos. especial", 2, L::SpecialRetirement},
          {446, 10, C::Edit, N::Date, "Data nasc", 1},
          {456, 30, C::Edit, N::None, "Cidade nasc", 1},
          {486, 2, C::Edit, N::None, "UF", 1},
          {488, 4, C::Hidden, N::None, "", 0},
          {492, 4, C::Hidden, N::None, "", 0},
          {496, 1, C::Choice, N::None, "Nacionalidade", 2, L::Nationality},
          {497, 10, C::Edit, N::Date, "Data chegada", 2},
          {507, 2, C::Choice, N::None, "Imigrante", 2, L::Immigrant},
          {509, 40, C::Edit, N::None, "Pai", 2},
          {549, 40, C::Edit, N::None, "Mãe", 2},
          {589, 1, C::Choice, N::None, "Sexo", 1, L::Sex},
          {590, 1, C::Choice, N::None, "Raça/cor", 1, L::Race},
          {591, 1, C::Choice, N::None, "Deficiente", 1, L::Disability},
          {592, 2, C::Choice, N::None, "Grau instrução", 1, L::Education},
          {594, 1, C::Choice, N::None, "Estado civil", 1, L::MaritalStatus},
          {595, 40, C::Edit, N::None, "Cônjuge", 1},
          {635, 1, C::Hidden, N::None, "", 0},  // the notice option
          {636, 1, C::None, N::None, "", 0},
          {637, 1, C::None, N::None, "", 0},
          {638, 10, C::None, N::None, "", 0},
          {648, 16, C::None, N::None, "", 0},
          {664, 1, C::None, N::None, "", 0},
          {665, 1, C::None, N::None, "", 0},
          {666, 1, C::None, N::None, "", 0},
          {667, 1, C::None, N::None, "", 0},
          {668, 1, C::None, N::None, "", 0},
          {669, 155, C::None, N::None, "", 0},
          {824, 14, C::Hidden, N::None, "", 0},
          {838, 4, C::None, N::None, "", 0},
          {842, 4, C::None, N::None, "", 0},
          {846, 2, C::None, N::None, "", 0},
          {848, 3, C::Edit, N::None, "Banco", 2},
          {851, 4, C::Edit, N::None, "Agência", 2},
          {855, 1, C::Hidden, N::None, "", 0},
          {856, 13, C::Edit, N::Digits, "Conta", 2},
          {869, 2, C::Edit, N::None, "DV", 2},
          {871, 3, C::Edit, N::None, "Ope", 2},
          {874, 10, C::Edit, N::None, "Empresa", 3},
          {884, 10, C::Hidden, N::None, "", 0},
          {894, 10, C::Edit, N::Date, "Data admissão", 3},
          {904, 10, C::Edit, N::Date, "Data opção", 3},
          {914, 1, C::Choice, N::None, "Motivo", 3, L::FgtsReason},
          {915, 1, C::Hidden, N::None, "", 0},
          {916, 2, C::Choice, N::None, "Admissão", 3, L::AdmissionType},
          {918, 10, C::Edit, N::Date, "Data transf", 3},
          {928, 10, C::Hidden, N::None, "", 0},
          {938, 1, C::Hidden, N::None, "", 0},
          {939, 1, C::Choice, N::None, "Contrato", 3, L::ContractType},
          {940, 10, C::Edit, N::Date, "Data término", 3},
          {950, 1, C::Choice, N::None, "Regime", 3, L::Regime},
          {951, 1, C::Hidden, N::None, "", 0},
          {952, 1, C::Hidden, N::None, "", 0},
          {953, 3, C::Choice, N::None, "Categoria", 3, L::Category},
          {956, 1, C::Choice, N::None, "Agente", 3, L::SpecialRetirement},
          {957, 1, C::Choice, N::None, "Atividade", 3, L::Activity},
          {958, 5, C::Choice, N::None, "Setor", 5, L::None, R::Sector},
          {963, 5, C::Choice, N::None, "Lotação", 5, L::None, R::Lotation},
          {968, 5, C::Choice, N::None, "Sindicato", 5, L::None, R::Union},
          {973, 5, C::Choice, N::None, "Cargo", 5, L::None, R::JobTitle},
          {978, 5, C::Choice, N::None, "Jornada", 5, L::None, R::Schedule},
          {983, 5, C::Edit, N::WeeklyHours, "Horas semana", 5},
          {988, 5, C::None, N::None, "", 0},
          {993, 5, C::None, N::None, "", 0},
          {998, 5, C::None, N::None, "", 0},
          {1003, 1, C::None, N::None, "", 0},
          {1004, 2, C::None, N::None, "", 0},
          {1006, 30, C::Edit, N::None, "Matrícula", 3},
          {1036, 10, C::Edit, N::Date, "Data férias", 5},
          {1046, 1, C::Hidden, N::None, "", 0},
          {1047, 10, C::Hidden, N::None, "", 0},
          {1057, 25, C::Hidden, N::None, "", 0},
          {1082, 10, C::Edit, N::Date, "Data saída", 3},
          {1092, 2, C::Choice, N::None, "Causa", 3, L::ExitCause},
          {1094, 1, C::Hidden, N::None, "", 0},
          {1095, 18, C::Hidden, N::None, "", 0},
          {1113, 1, C::None, N::None, "", 0},
          {1114, 1, C::None, N::None, "", 0},
          {1115, 1, C::None, N::None, "", 0},
          {1116, 1, C::None, N::None, "", 0},
          {1117, 1, C::None, N::None, "", 0},
          {1118, 1, C::None, N::None, "", 0},
          {1119, 60, C::None, N::None, "", 0},
          {1179, 100, C::None, N::None, "", 0},
          {1279, 100, C::None, N::None, "", 0},
          {1379, 1, C::Choice, N::None, "Salário", 4, L::SalaryUnit},
          {1380, 18, C::Edit, N::Amount2, "Salário base", 4},
          {1398, 601, C::Hidden, N::None, "", 0},
          {1999, 1, C::Hidden, N::None, "", 0},
      },
      500,
      KeySpec{{{100, 0, 11}}},
      kWorkerCode,
      kWorkerName,
      kWorkerEmployer,
      874,
      kEmployerKeyWidth,
      0,
      {{320, 1}, {322, 2}, {324, 3}, {325, 4}, {321, 5}},
      {{332, 3},
       {333, 3},
       {334, 5},
       {480, 1},
       {481, 2},
       {482, 3},
       {483, 4},
       {484, 5},
       // the fixed pay items of the "R&ubricas" group
       {410, 4},
       {411, 4},
       {413, 4},
       {414, 4},
       {415, 4},
       {416, 4},
       {417, 4},
       {418, 4},
       {419, 4},
       {420, 4},
       {421, 4}},
      {{kWorkerAdmissionType, "1"}, {kWorkerContractType, "1"}, {kWorkerSalaryType, "1"}},
  };
}

}  // namespace

// Returns the one table every caller shares; the reference stays valid for the whole run of the
// program.
const RegisterDef& WorkerRegister() {
  // Built on the first call only; the language makes this first initialisation run once even when
  // several threads call at the same time.
  static const RegisterDef def = MakeWorkerRegister();
  return def;
}

// Describes where a worker record names its employer, for code that walks the worker file one
// employer at a time.
const CascadeStep& WorkerOwnerStep() {
  // 874 is the offset of field 66 (kWorkerEmployer) in the table above, and kEmployerKeyWidth is
  // the part of that field compared as the employer key. Both must follow the table if field 66
  // moves or changes width.
  static const CascadeStep step{kWorkerFile, kWorkerRecordLength, 874, kEmployerKeyWidth, 0, {},
                                true};
  return step;
}

// Goes through the generic ReadField, supplying the worker file name, record length and field
// widths from the shared table. fieldIndex is therefore a WorkerField index, from 0 to 116.
bool ReadWorkerField(ui::Window* owner, sys::File* file, long n, std::string& text, int fieldIndex,
                     int controlId) {
  // Takes the table rather than separate constants, so a layout change in MakeWorkerRegister also
  // reaches this reader.
  const RegisterDef& def = WorkerRegister();
  // def.Widths() lists the widths in table order; the result of ReadField is returned as it comes.
  return ReadField(owner, file, n, text, fieldIndex, controlId, def.file, def.recordLength,
                   def.Widths());
}

}  // namespace tv
