/*
 * Builds the employer register's layout once and reads single fields from its records. The table
 * gives each field its offset, width, control, normaliser, label, group and choice list, followed
 * by the key, the named code and name fields, two id-to-group tables and a field/text pair.
 * EmployerRegister hands every caller the same function-local static. ReadEmployerField reads one
 * field through the generic ReadField using this definition's file, length and widths.
 * EmployerHeadOffice builds on it to classify a record.
 */
#include "registers/employer_register.h"

#include "store/record_data.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

// Groups of BOX101: 1 "I&dentificação", 2 "Comp&lemento", 3 "&+"; 0 always shown.
enum { kAll = 0, kIdentification = 1, kComplement = 2, kMore = 3 };

RegisterDef MakeEmployerRegister() {
  // Offsets run without gaps from 0: the filler at 759 with width 240 ends at 999, and the
  // one-byte mark brings the record to 1000, which is kEmployerRecordLength. Fields nobody edits
  // are Hidden or None and sit in kAll.
  return RegisterDef{
      kEmployerFile,
      kEmployerRecordLength,
      {
          {0, 11, C::Edit, N::Code5, "Código", kAll},
          {11, 40, C::Edit, N::None, "Nome", kAll},
          {51, 40, C::Edit, N::None, "Contato", kIdentification},
          {91, 40, C::Edit, N::None, "Endereço", kIdentification},
          {131, 5, C::Edit, N::None, "Núm", kIdentification},
          {136, 18, C::Edit, N::None, "Complem.", kIdentification},
          {154, 7, C::Hidden, N::None, "", kAll},
          {161, 30, C::Edit, N::None, "Bairro", kIdentification},
          {191, 9, C::Edit, N::CEP, "CEP", kIdentification},
          {200, 30, C::Edit, N::None, "Município", kIdentification},
          {230, 2, C::Edit, N::None, "Estado", kIdentification},
          {232, 3, C::Hidden, N::None, "", kAll},
          {235, 3, C::Hidden, N::None, "", kAll},
          {238, 1, C::Hidden, N::None, "", kAll},
          {239, 1, C::Choice, N::None, "Situação", kIdentification, L::EmployerSituation},
          {240, 10, C::Hidden, N::None, "", kAll},
          {250, 18, C::Edit, N::CPFOrCNPJ, "CPF/CNPJ", kIdentification},
          {268, 18, C::Edit, N::None, "CEI/CNO", kIdentification},
          {286, 4, C::Edit, N::None, "DDD", kIdentification},
          {290, 41, C::Edit, N::None, "Fone", kIdentification},
          {331, 23, C::Hidden, N::None, "", kAll},
          {354, 18, C::Edit, N::CPF, "CPF", kIdentification},
          {372, 60, C::Edit, N::None, "E-mail", kIdentification},
          {432, 60, C::Hidden, N::None, "", kAll},
          {492, 10, C::Edit, N::Date, "Data início", kIdentification},
          {502, 10, C::Hidden, N::None, "", kAll},
          {512, 40, C::Hidden, N::None, "", kAll},
          {552, 10, C::Edit, N::Date, "Data baixa", kIdentification},
          {562, 51, C::Hidden, N::None, "", kAll},
          {613, 18, C::Edit, N::CAEPF, "CAEPF", kComplement},
          {631, 7, C::Edit, N::None, "CNAE", kComplement},
          {638, 2, C::Choice, N::None, "Classe trib", kComplement, L::TaxClass},
          {640, 1, C::Choice, N::None, "Porte", kComplement, L::CompanySize},
          {641, 1, C::Hidden, N::None, "", kAll},
          {642, 1, C::Choice, N::None, "RAT", kComplement, L::RatRate},
          {643, 1, C::Choice, N::None, "PIS folha", kMore, L::NoYes},
          {644, 1, C::None, N::None, "", kAll},
          {645, 1, C::None, N::None, "", kAll},
          {646, 1, C::None, N::None, "", kAll},
          {647, 1, C::None, N::None, "", kAll},
          {648, 1, C::Hidden, N::None, "", kAll},
          {649, 1, C::Choice, N::None, "Reflexo DSR", kMore, L::DsrReflex},
          {650, 1, C::Choice, N::None, "Arredondar", kMore, L::Rounding},
          {651, 1, C::Choice, N::None, "Ponto", kMore, L::TimeClock},
          {652, 2, C::Choice, N::None, "Data base", kMore, L::Month},
          {654, 4, C::Hidden, N::None, "", kAll},
          {658, 5, C::Choice, N::None, "Nat. jurídica", kComplement, L::LegalNature},
          {663, 3, C::Choice, N::None, "FPAS", kComplement, L::Fpas},
          {666, 4, C::Hidden, N::None, "", kAll},
          {670, 4, C::Choice, N::None, "Terceiros", kComplement, L::OtherEntities},
          {674, 6, C::Hidden, N::None, "", kAll},
          {680, 2, C::Choice, N::None, "Pagamento", kMore, L::PaymentMonth},
          {682, 5, C::Choice, N::None, "Sindicato", kMore, L::None, RegisterChoice::Union},
          {687, 10, C::Hidden, N::None, "", kAll},
          {697, 2, C::Choice, N::None, "Tipo", kComplement, L::InscriptionType},
          {699, 1, C::Choice, N::None, "Cooperativa", kComplement, L::Cooperative},
          {700, 1, C::Choice, N::None, "Desoneração", kComplement, L::PayrollRelief},
          {701, 1, C::Choice, N::None, "Matriz", kIdentification, L::HeadOffice},
          {702, 12, C::Hidden, N::None, "", kAll},
          {714, 5, C::Edit, N::None, "EFR", kComplement},
          {719, 15, C::Hidden, N::None, "", kAll},
          {734, 5, C::Hidden, N::None, "", kAll},
          {739, 5, C::Hidden, N::None, "", kAll},
          {744, 6, C::Edit, N::None, "FAP", kComplement},
          {750, 5, C::Hidden, N::None, "", kAll},
          {755, 1, C::None, N::None, "", kAll},
          {756, 1, C::None, N::None, "", kAll},
          {757, 1, C::None, N::None, "", kAll},
          {758, 1, C::None, N::None, "", kAll},
          {759, 240, C::None, N::None, "", kAll},
          {999, 1, C::Hidden, N::None, "", kAll},
      },
      200,
      KeySpec{{{100, 0, 11}}},
      kEmployerCode,
      kEmployerName,
      -1,
      -1,
      0,
      0,
      {{321, kIdentification}, {322, kComplement}, {323, kMore}},
      {{309, kIdentification},
       {311, kIdentification},
       {312, kIdentification},
       {280, kIdentification},
       {281, kComplement},
       {282, kMore}},
      {{kEmployerHeadOffice, "0"}},
  };
}

}  // namespace

const RegisterDef& EmployerRegister() {
  // Built on first use; every caller shares this one definition.
  static const RegisterDef def = MakeEmployerRegister();
  return def;
}

bool ReadEmployerField(ui::Window* owner, sys::File* file, long n, std::string& text,
                       int fieldIndex, int controlId) {
  const RegisterDef& def = EmployerRegister();
  // The file name, record length and widths passed to ReadField all come from the shared
  // definition. Owner, file and control id pass through unchanged.
  return ReadField(owner, file, n, text, fieldIndex, controlId, def.file, def.recordLength,
                   def.Widths());
}

int EmployerHeadOffice(long n) {
  // A negative record number returns -1 without any read.
  if (n < 0) return -1;
  std::string text;
  // No owner, file or control: the read only fills text, and its result is not checked before the
  // text is classified.
  ReadEmployerField(nullptr, nullptr, n, text, kEmployerHeadOffice, 0);
  // "1" gives 1 and "9" gives 9. "0", a blank or any other text gives 0.
  return text == "1" ? 1 : text == "9" ? 9 : 0;
}

}  // namespace tv
