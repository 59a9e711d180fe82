/*
 * Builds Caged.m00 from the movements chosen for a competence. CagedMovementsOf reads the
 * employers and their workers. For each worker it yields an admission or transfer-in line when the
 * admission falls in the competence, and a termination line when the leaving date does. These
 * lines point into the caller's worker map. WriteCaged first writes record A with zero counts. For
 * each employer with chosen movements it then writes one B ahead of that employer's C lines, then
 * writes Z, and finally rewrites the first line with the real counts. Each record's sequence
 * number is the file's line count plus one, so the order of writing decides the numbering.
 */
#include "efiles/caged/caged_writer.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "efiles/caged/caged_codes.h"
#include "efiles/caged/caged_layout.h"
#include "efiles/layout/layout_file.h"
#include "efiles/sefip/sefip_inscription.h"
#include "platform/ui/message_box.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr const char* kCagedFile = "Caged.m00";
constexpr const char* kApprenticeCategory = "103";
constexpr const char* kIntermittentCategory = "111";
constexpr int kPartTimeHours = 30;  // art. 58-A CLT

// Only the year and month are compared; the day does not matter.
bool InMonth(const Date& d, const Date& competence) {
  return d.year == competence.year && d.month == competence.month;
}

// The number of the next record: after A alone the file has one line, so the first B gets 2.
long Sequence(const LayoutFile& file) { return static_cast<long>(file.LineCount()) + 1; }

FixedLine Declarer(const CagedRun& run, const DeclarerData& d, long establishments,
                   long movements) {
  SefipInscription insc = SefipInscriptionOf(d.cpfCnpj, d.cei, "1x2");
  FixedLine line(kCagedDeclarer);
  return line.Set("mes", static_cast<long>(run.competence.month))
      .Set("ano", static_cast<long>(run.competence.year))
      .Set("alteracao", run.changeDeclarer ? "1" : "2")
      .Set("sequencia", 1L)
      .Set("tipo_insc", insc.type)
      .Set("insc", insc.number)
      .Set("nome", d.name)
      .Set("endereco", d.address)
      .Set("cep", d.cep)
      .Set("uf", d.state.substr(0, 2))
      .Set("ddd", d.areaCode)
      .Set("telefone", d.phone)
      .Set("estabelecimentos", establishments)
      .Set("movimentacoes", movements);
}

// 4 for tax class 4 (MEI); else 1, 2 or 3 by the size field's first digit.
std::string SizeCode(const EmployerData& e) {
  // Tax class 4 is accepted both with and without a leading zero.
  if (DigitsOnly(e.taxClass) == "04" || DigitsOnly(e.taxClass) == "4") return "4";
  // A size field starting with 1 or 2 keeps that digit. Any other first character, or an empty
  // field, gives 3.
  if (!e.size.empty() && (e.size[0] == '1' || e.size[0] == '2')) return e.size.substr(0, 1);
  return "3";
}

// A worker counts when the admission date is set and falls before the 1st, and the worker has no
// leaving date or leaves on or after the 1st. For a March competence, a worker admitted in
// February who leaves on 1 March counts. A worker admitted on 1 March does not.
long EmployeesOnTheFirst(const std::vector<WorkerData>& workers, const Date& competence) {
  Date first{1, competence.month, competence.year};
  long count = 0;
  for (const WorkerData& w : workers)
    if (w.admission.year > 0 && CompareDates(w.admission, first) < 0 &&
        (w.leaving.year == 0 || CompareDates(w.leaving, first) >= 0))
      ++count;
  return count;
}

FixedLine Establishment(const CagedRun& run, const EmployerData& e, long sequence, long employees) {
  SefipInscription insc = SefipInscriptionOf(e.cpfCnpj, e.cei, "1x2");
  FixedLine line(kCagedEstablishment);
  return line.Set("tipo_insc", insc.type)
      .Set("insc", insc.number)
      .Set("sequencia", sequence)
      .Set("primeira_declaracao", run.firstDeclaration ? "1" : "2")
      .Set("alteracao", run.changeEstablishment ? "1" : "2")
      .Set("cep", e.cep)
      .Set("nome", e.name)
      .Set("endereco", e.address)
      .Set("bairro", e.district)
      .Set("uf", e.state.substr(0, 2))
      .Set("empregados_dia_1", employees)
      .Set("porte", SizeCode(e))
      .Set("cnae", e.cnae)
      .Set("ddd", e.areaCode)
      .Set("telefone", e.phone)
      .Set("email", e.email);
}

FixedLine Movement(const EmployerData& e, const CagedMovement& m, long sequence) {
  const WorkerData& w = *m.worker;
  SefipInscription insc = SefipInscriptionOf(e.cpfCnpj, e.cei, "1x2");
  // atoi turns non-numeric text into 0. That keeps the field at 0 and makes parcial 2.
  int hours = std::atoi(w.weeklyHours.c_str());
  // 'T' takes the leaving-cause code and 'O' is fixed at 70. 'A' takes the admission code, which
  // is 25 for contract types 2 or 3 and 20 otherwise.
  int type = m.kind == 'T'   ? CagedLeaving(w.leavingCause)
             : m.kind == 'O' ? 70
                             : CagedAdmission(w.admissionType, w.contractType);
  FixedLine line(kCagedMovement);
  line.Set("tipo_insc", insc.type)
      .Set("insc", insc.number)
      .Set("sequencia", sequence)
      .Set("pis", w.pis)
      .Set("sexo", w.sex == "F" ? "2" : "1")
      .Set("nascimento", DateDigits(w.birth))
      .Set("instrucao", static_cast<long>(CagedSchooling(w.schooling)))
      .SetCents("salario", w.baseSalary)
      .Set("horas_semana", static_cast<long>(hours > 99 ? 99 : hours))
      .Set("admissao", DateDigits(w.admission))
      .Set("tipo_movimento", static_cast<long>(type))
      .Set("nome", w.name)
      .Set("ctps_numero",
           w.ctpsNumber.size() > 8 ? w.ctpsNumber.substr(w.ctpsNumber.size() - 8) : w.ctpsNumber)
      .Set("ctps_serie", w.ctpsSeries.substr(0, 4))
      .Set("raca_cor", static_cast<long>(CagedRace(w.race)))
      .Set("deficiente", w.disability == "S" ? "1" : "2")
      .Set("cbo", w.cbo.substr(0, 6))
      .Set("aprendiz", w.category == kApprenticeCategory ? "1" : "2")
      .Set("ctps_uf", w.ctpsState.substr(0, 2))
      .Set("cpf", w.cpf)
      .Set("cep_residencia", w.cep)
      .Set("intermitente", w.category == kIntermittentCategory ? "1" : "2")
      .Set("parcial", hours > 0 && hours <= kPartTimeHours ? "1" : "2");
  // Left unset for admissions, transfers and terminations without a leaving date.
  if (m.kind == 'T' && w.leaving.year > 0)
    line.Set("dia_desligamento", static_cast<long>(w.leaving.day));
  return line;
}

FixedLine Responsible(const DeclarerData& d) {
  FixedLine line(kCagedResponsible);
  // The CPF is written only when the declarer's document reads as a CPF. A CNPJ leaves the field
  // empty.
  std::string cpf = NormaliseCPF(d.cpfCnpj).empty() ? "" : DigitsOnly(d.cpfCnpj);
  return line.Set("nome", d.name)
      .Set("email", d.email)
      .Set("cpf", cpf)
      .Set("telefone", (d.areaCode + d.phone).substr(0, 9));
}

}  // namespace

// Both output parameters are replaced. Every pointer in the result refers to a WorkerData inside
// `workers`, so the caller must keep that map unchanged while the movements are in use.
std::vector<CagedMovement> CagedMovementsOf(const Date& competence,
                                            std::map<std::string, std::vector<WorkerData>>& workers,
                                            std::vector<EmployerData>& employers) {
  employers = ReadEmployers();
  std::set<std::string> keys;
  for (const EmployerData& e : employers) keys.insert(e.key);
  // Only the workers of the employers just read are loaded.
  workers = ReadWorkersOf(keys);
  std::vector<CagedMovement> out;
  for (const EmployerData& e : employers)
    for (const WorkerData& w : workers[e.key]) {
      // Only a one-character admission type from 2 to 5 makes the admission a transfer in.
      bool transfer =
          w.admissionType.size() == 1 && w.admissionType[0] >= '2' && w.admissionType[0] <= '5';
      // The two tests are separate, so a worker admitted and leaving in the same month yields two
      // lines: the admission first, then the termination.
      if (InMonth(w.admission, competence)) out.push_back({e.record, &w, transfer ? 'O' : 'A'});
      if (InMonth(w.leaving, competence)) out.push_back({e.record, &w, 'T'});
    }
  return out;
}

bool WriteCaged(ui::Window* owner, const CagedRun& run, CagedResult& result) {
  result = CagedResult{};
  // A competence without a year or with a month outside 1 to 12 is refused before any file is
  // opened.
  if (run.competence.year <= 0 || run.competence.month < 1 || run.competence.month > 12) {
    ui::MessageBox(owner, "É obrigatório informar a competência.", "CAGED", ui::kIconError);
    return false;
  }
  result.path = PathIn(run.folder, kCagedFile);
  LayoutFile file(result.path, CagedLayouts());
  if (!file.Open()) {
    ui::MessageBox(owner, "Não foi possível abrir o arquivo Caged.m00.", "CAGED", ui::kIconError);
    return false;
  }
  DeclarerData declarer;
  ReadDeclarer(declarer);
  // A placeholder A takes the first line, so the sequence numbers of B, C and Z follow it.
  file.Append(Declarer(run, declarer, 0, 0));
  // Employers come in the run's order and each one's movements in chosen order. An employer with
  // no chosen movement gets no B and adds nothing to the counts.
  for (const EmployerData& e : run.employers) {
    bool first = true;
    for (const CagedMovement& m : run.chosen) {
      if (m.employerRecord != e.record) continue;
      if (first) {
        long employees =
            run.workers ? EmployeesOnTheFirst((*run.workers)[e.key], run.competence) : 0;
        file.Append(Establishment(run, e, Sequence(file), employees));
        ++result.establishments;
        first = false;
      }
      file.Append(Movement(e, m, Sequence(file)));
      ++result.movements;
    }
  }
  file.Append(Responsible(declarer));
  // The placeholder is overwritten with the counts that were just tallied.
  file.Line(0) = Declarer(run, declarer, result.establishments, result.movements).Text();
  // When the commit is refused, the success message is not shown and false is returned.
  if (!CommitOrRefuse(owner, file, "CAGED")) return false;
  ui::MessageBox(owner,
                 "Arquivo " + result.path +
                     " gravado.\n\nEstabelecimentos: " + std::to_string(result.establishments) +
                     "\nMovimentações: " + std::to_string(result.movements),
                 "CAGED", ui::kIconInformation);
  return true;
}

}  // namespace tv
