/*
 * Declares the process register as a field table of employer-owned F39 records and opens its
 * dialog with CheckProcess as the save rules: a given worker goes through CheckWorkerOfEmployer,
 * the usage is required, and ProcessNumberProblem judges the number by type and usage.
 * ProcessRegister builds the definition once.
 */
#include "registers/process_register.h"

#include <algorithm>
#include <cctype>

#include "registers/f39_register.h"
#include "registers/register_dialog.h"
#include "registers/worker_owned.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

RegisterDef MakeProcessRegister() {
  // Rows follow FieldDef: offset, width, control, normaliser, label, group and, for combos, the
  // choice list. Offsets run on without gaps, each field ending where the next begins (13+5=18,
  // 18+60=78); matter defaults to "1" and deposit to "0".
  return MakeF39Register(
      F39Owner::Employer,
      {
          {13, 5, C::Edit, N::Code5, "Código", 0},
          {18, 60, C::Edit, N::None, "Descrição", 0},
          {78, 10, C::Edit, N::None, "Trabalhador", 0},
          {88, 3, C::Choice, N::None, "eSocial", 0, L::ProcessUsage},
          {91, 21, C::Edit, N::Digits, "Número", 0},
          {112, 60, C::Edit, N::None, "Observação", 0},
          {172, 1, C::Choice, N::None, "Tipo", 0, L::ProcessType},
          {173, 1, C::Choice, N::None, "Autoria", 0, L::ProcessAuthor},
          {174, 1, C::Choice, N::None, "Matéria", 0, L::ProcessMatter},
          {175, 40, C::Edit, N::None, "Município da vara", 0},
          {215, 2, C::Edit, N::None, "UF da vara", 0},
          {217, 4, C::Edit, N::Digits, "Vara", 0},
          {221, 14, C::Edit, N::Digits, "Código da suspensão", 0},
          {235, 2, C::Edit, N::Digits, "Indicativo da suspensão", 0},
          {237, 10, C::Edit, N::Date, "Data da decisão", 0},
          {247, 1, C::Choice, N::None, "Depósito", 0, L::NoYes},
          {248, 1, C::Choice, N::None, "Extensão da decisão", 0, L::DecisionExtent},
          {249, 4, C::Edit, N::Digits, "Terceiros", 0},
      },
      KeySpec{{{100, 0, 3}, {101, 3, 10}, {102, 13, 5}}}, kProcessCode, kProcessDescription,
      {{kProcessMatter, "1"}, {kProcessDeposit, "0"}});
}

bool CheckProcess(RegisterForm& form, ui::Dialog& d, const Session& s) {
  // An empty worker field means the employer's own process, so only a filled one is checked.
  if (!form.Text(d, kProcessWorker).empty() && !CheckWorkerOfEmployer(form, d, s, kProcessWorker))
    return false;
  if (form.Text(d, kProcessUsage).empty())
    return RefuseField(form, d, "Informe onde o processo é usado no eSocial.", kProcessUsage);
  const std::string problem = ProcessNumberProblem(
      form.Text(d, kProcessType), form.Text(d, kProcessUsage), form.Text(d, kProcessNumber));
  if (!problem.empty()) return RefuseField(form, d, problem, kProcessNumber);
  return true;
}

}  // namespace

const RegisterDef& ProcessRegister() {
  static const RegisterDef def = MakeProcessRegister();
  return def;
}

std::string ProcessNumberProblem(const std::string& type, const std::string& usage,
                                 const std::string& number) {
  // An empty number or any non-digit character gets the same message, before any length check.
  const bool digits = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  if (!digits) return "Informe o número do processo.";
  // Example: a 17-digit number with type "1" and an empty usage reaches the lengths below and
  // passes, but with type "2" it gets the 20-digit message.
  if (type == "2" || usage == "310" || usage == "312" || usage == "313")
    return number.size() == 20 ? "" : "O número do processo judicial deve ter 20 dígitos.";
  const size_t n = number.size();
  if (n == 16 || n == 17 || n == 20 || n == 21) return "";
  return "O número do processo deve ter 16, 17, 20 ou 21 dígitos.";
}

void OpenProcessDialog(ui::Window* owner, Session& s) {
  // NeedsEmployer::Any refuses a new process until an employer is selected.
  OpenRegisterDialog(owner, s, ProcessRegister(), "BOX159", NeedsEmployer::Any,
                     [&s](RegisterForm& form, ui::Dialog& d) { return CheckProcess(form, d, s); });
}

}  // namespace tv
