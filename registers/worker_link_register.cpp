/*
 * Defines the internship and additional-link layouts of F39.DAT through MakeF39Register, each with
 * its own key and list columns. Both are opened with OpenWorkerOwned, which first checks that the
 * worker belongs to the selected employer and then runs the register's own check below.
 */
#include "registers/worker_link_register.h"

#include "registers/f39_register.h"
#include "registers/worker_owned.h"
#include "text/dates.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

// The record's own fields start at offset 13, after the 3 bytes at 0 and the 10 at 3 that form the
// key; the 14-byte supervisor CPF ends at 255.
RegisterDef MakeInternshipRegister() {
  return MakeF39Register(F39Owner::Worker,
                         {
                             {13, 1, C::Choice, N::None, "Natureza", 0, L::InternshipNature},
                             {14, 1, C::Choice, N::None, "Nível", 0, L::InternshipLevel},
                             {15, 50, C::Edit, N::None, "Área de atuação", 0},
                             {65, 30, C::Edit, N::None, "Apólice de seguro", 0},
                             {95, 10, C::Edit, N::Date, "Término previsto", 0},
                             {105, 18, C::Edit, N::CPFOrCNPJ, "Instituição de ensino", 0},
                             {123, 100, C::Edit, N::None, "Razão social", 0},
                             {223, 18, C::Edit, N::CPFOrCNPJ, "Agente de integração", 0},
                             {241, 14, C::Edit, N::CPF, "Supervisor", 0},
                         },
                         KeySpec{{{100, 0, 3}, {101, 3, 10}}}, kF39Owner, kInternshipArea);
}

// Here the key also takes the 18-byte inscription at offset 14, so two links of one worker are
// told apart by the other employer's CPF or CNPJ.
RegisterDef MakeAdditionalLinkRegister() {
  return MakeF39Register(F39Owner::Worker,
                         {
                             {13, 1, C::Choice, N::None, "Indicador", 0, L::MultipleLinks},
                             {14, 18, C::Edit, N::CPFOrCNPJ, "Inscrição", 0},
                             {32, 3, C::Choice, N::None, "Categoria", 0, L::Category},
                             {35, 15, C::Edit, N::Amount2, "Remuneração", 0},
                             {50, 10, C::Edit, N::Date, "Início", 0},
                             {60, 10, C::Edit, N::Date, "Término", 0},
                         },
                         KeySpec{{{100, 0, 3}, {101, 3, 10}, {103, 14, 18}}}, kF39Owner,
                         kLinkInscription);
}

// Only the nature and the school are required; every other internship field may stay empty.
bool CheckInternship(RegisterForm& form, ui::Dialog& d) {
  if (form.Text(d, kInternshipNature).empty())
    return RefuseField(form, d, "Informe a natureza do estágio.", kInternshipNature);
  if (form.Text(d, kInternshipSchool).empty())
    return RefuseField(form, d, "Informe o CNPJ da instituição de ensino.", kInternshipSchool);
  return true;
}

bool CheckAdditionalLink(RegisterForm& form, ui::Dialog& d) {
  if (form.Text(d, kLinkInscription).empty())
    return RefuseField(form, d, "Informe o CPF ou CNPJ do outro empregador.", kLinkInscription);
  const Date start = ParseDate(form.Text(d, kLinkStart));
  const Date end = ParseDate(form.Text(d, kLinkEnd));
  // The order is checked only when both dates are set. Equal dates pass, since only an end before
  // the start is refused.
  if (!start.Empty() && !end.Empty() && CompareDates(end, start) < 0)
    return RefuseField(form, d, "A data de término não pode ser anterior à data de início.",
                       kLinkEnd);
  return true;
}

}  // namespace

// Each layout is built on its first call and then shared.
const RegisterDef& InternshipRegister() {
  static const RegisterDef def = MakeInternshipRegister();
  return def;
}

const RegisterDef& AdditionalLinkRegister() {
  static const RegisterDef def = MakeAdditionalLinkRegister();
  return def;
}

void OpenInternshipDialog(ui::Window* owner, Session& s) {
  OpenWorkerOwned(owner, s, InternshipRegister(), "BOX232", kF39Owner, CheckInternship);
}

// The columns follow the worker key: nature 4 wide, area 56 and planned end 11. The search matches
// the worker key or the first column, here the nature.
std::vector<std::string> InternshipLines(const Session& s, const std::string& reference) {
  return WorkerOwnedLines(InternshipRegister(), kF39Owner, s, reference,
                          {{kInternshipNature, 4}, {kInternshipArea, 56}, {kInternshipEnd, 11}});
}

void OpenAdditionalLinkDialog(ui::Window* owner, Session& s) {
  OpenWorkerOwned(owner, s, AdditionalLinkRegister(), "BOX233", kF39Owner, CheckAdditionalLink);
}

// Here the reference is matched against the worker key or the other employer's inscription.
std::vector<std::string> AdditionalLinkLines(const Session& s, const std::string& reference) {
  return WorkerOwnedLines(
      AdditionalLinkRegister(), kF39Owner, s, reference,
      {{kLinkInscription, 19}, {kLinkPay, 30}, {kLinkStart, 11}, {kLinkEnd, 11}});
}

}  // namespace tv
