/*
 * Builds the RAIS declaration file for the chosen employers and a base year. WriteRaisFile first
 * checks the year, the inscription and the employer list, then opens a LayoutFile over
 * RaisLayouts(). ReadRaisYear reads the establishments from the employer register, their workers,
 * and the relationships of the year from the stored receipts. Faults stops the run on missing
 * worker data or unpaid employers. Otherwise the lines are appended in one running sequence:
 * record 0 once, each record 1 followed by its records 2, and a closing record 9 with the counts,
 * before CommitOrRefuse finishes the file.
 */
#include "efiles/rais/rais_writer.h"

#include <cstdio>
#include <map>
#include <set>

#include "efiles/layout/layout_file.h"
#include "efiles/rais/rais_layout.h"
#include "efiles/rais/rais_year.h"
#include "efiles/sefip/sefip_inscription.h"
#include "efiles/sefip/sefip_sources.h"
#include "payroll/receipt/receipt_file.h"
#include "platform/ui/message_box.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "registers/responsible_register.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr const char* kCaption = "RAIS";
constexpr const char* kFileName = "Rais.dec";

// Employer fields only RAIS declares.
enum RaisEmployerField : int {
  // Indices of employer register fields passed to RecordView::Field; ReadResponsible also uses
  // indices 3, 4 and 5 on the responsible register for the address.
  kStreet = 3,
  kNumber = 4,
  kComplement = 5,
  kClosingDate = 27,
  kPonto = 43,
  kBaseMonth = 44,
  kLegalNature = 46,
  kUnionCnpj = 52,
};
// Responsible-person fields of record 0.
enum RaisResponsibleField : int { kResponsibleCpf = 21, kResponsibleBirth = 24 };

// The declarer data plus the address, CPF and birth date taken from the responsible register for
// record 0.
struct Responsible {
  DeclarerData data;
  std::string street, number, complement, cpf;
  Date birth;
};

std::string Field(const RegisterDef& def, const RecordView& r, int i) { return r.Field(def, i); }

// Employers whose ReadEmployerData fails are skipped without a message, so the result can be
// shorter than `records` while keeping their order. The extra fields come only from the register
// record whose number equals the requested one; with no match they keep their defaults.
std::vector<RaisEstablishment> ReadRaisEstablishments(const std::vector<long>& records) {
  std::vector<RaisEstablishment> out;
  const RegisterDef& def = EmployerRegister();
  for (long record : records) {
    RaisEstablishment e;
    if (!ReadEmployerData(record, e.data)) continue;
    ForEachRecord(def, [&](const RecordView& r) {
      if (r.number != record) return true;
      e.street = Field(def, r, kStreet);
      e.number = DigitsOnly(Field(def, r, kNumber));
      e.complement = Field(def, r, kComplement);
      e.closing = ParseDate(Field(def, r, kClosingDate));
      e.ponto = DigitsOnly(Field(def, r, kPonto), 2);
      e.baseMonth = DigitsOnly(Field(def, r, kBaseMonth), 2);
      e.legalNature = DigitsOnly(Field(def, r, kLegalNature), 4);
      e.unionCnpj = DigitsOnly(Field(def, r, kUnionCnpj), 14);
      return false;
    });
    // The inscription is derived from the CPF/CNPJ and CEI; its number becomes the opening
    // inscription of record 1 and of every record 2 of this employer.
    e.inscription = SefipInscriptionOf(e.data.cpfCnpj, e.data.cei, "143");
    out.push_back(std::move(e));
  }
  return out;
}

// The callback does not check record numbers and returns false after filling from the first record
// it is handed; with an empty register only the declarer data is set.
Responsible ReadResponsible() {
  Responsible out;
  ReadDeclarer(out.data);
  const RegisterDef& def = ResponsibleRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    out.street = Field(def, r, kStreet);
    out.number = DigitsOnly(Field(def, r, kNumber));
    out.complement = Field(def, r, kComplement);
    out.cpf = DigitsOnly(Field(def, r, kResponsibleCpf), 11);
    out.birth = ParseDate(Field(def, r, kResponsibleBirth));
    return false;
  });
  return out;
}

// The address and contact fields records 0 and 1 share.
void SetAddress(FixedLine& line, const DeclarerData& p, const std::string& street,
                const std::string& number, const std::string& complement) {
  // An empty street number is declared as "1" so the field is never blank; the area code is
  // reduced to digits.
  line.Set("logradouro", street)
      .Set("numero", number.empty() ? "1" : number)
      .Set("complemento", complement)
      .Set("bairro", p.district)
      .Set("cep", p.cep)
      .Set("municipio", p.city)
      .Set("uf", p.state)
      .Set("ddd", DigitsOnly(p.areaCode, 2))
      .Set("telefone", p.phone);
}

// The fields every record opens with; records 0 to 2 get the first establishment's or their own
// establishment's inscription, and record 9 gets the run's inscription.
FixedLine Opening(const RecordLayout& layout, long sequence, const std::string& inscription) {
  FixedLine line(layout);
  line.Set("sequencia", sequence).Set("inscricao", inscription).Set("prefixo", "00");
  return line;
}

// The opening inscription comes from the caller, while tipo_insc_responsavel and insc_responsavel
// come from the responsible's own CPF/CNPJ and CEI; data_geracao is the day the file is built.
FixedLine ResponsibleLine(long sequence, const std::string& inscription, const Responsible& r) {
  FixedLine line = Opening(kRaisResponsible, sequence, inscription);
  SefipInscription insc = SefipInscriptionOf(r.data.cpfCnpj, r.data.cei, "143");
  line.Set("tipo_insc_responsavel", insc.type)
      .Set("insc_responsavel", insc.number)
      .Set("nome", r.data.name)
      .Set("data_geracao", DateDigits(Today()))
      .Set("email", r.data.email)
      .Set("nome_responsavel", r.data.contact)
      .Set("cpf_responsavel", r.cpf)
      .Set("data_nascimento", DateDigits(r.birth));
  SetAddress(line, r.data, r.street, r.number, r.complement);
  return line;
}

// The establishment counts as closed only when its closing date falls in the base year: a closing
// in 2023 with base year 2024 gives "2" and an empty closing date. An empty base month is declared
// as "1".
FixedLine EstablishmentLine(long sequence, int year, const RaisEstablishment& e) {
  FixedLine line = Opening(kRaisEstablishment, sequence, e.inscription.number);
  bool closed = e.closing.year == year;
  line.Set("nome", e.data.name)
      .Set("email", e.data.email)
      .Set("cnae", e.data.cnae)
      .Set("natureza_juridica", e.legalNature)
      .Set("data_base", e.baseMonth.empty() ? "1" : e.baseMonth)
      .Set("tipo_insc", e.inscription.type)
      .Set("simples", SimplesOption(e.data) ? "1" : "2")
      .Set("ano_base", static_cast<long>(year))
      .Set("porte", DigitsOnly(e.data.size, 1))
      .Set("encerramento", closed ? "1" : "2")
      .Set("data_encerramento", closed ? DateDigits(e.closing) : "")
      .Set("cnpj_sindicato", e.unionCnpj)
      .Set("ponto", e.ponto);
  SetAddress(line, e.data, e.street, e.number, e.complement);
  return line;
}

// Day then month, two digits each: 5 March gives "0503".
std::string DayMonth(const Date& d) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d", d.day, d.month);
  return text;
}

// `r.worker` points into RaisYear::workers, so that map must still exist when this runs.
FixedLine RelationshipLine(long sequence, int year, const RaisEstablishment& e,
                           const RaisRelationship& r) {
  const WorkerData& w = *r.worker;
  FixedLine line = Opening(kRaisRelationship, sequence, e.inscription.number);
  line.Set("pis", w.pis)
      .Set("nome", w.name)
      .Set("data_nascimento", DateDigits(w.birth))
      .Set("nacionalidade", "10")
      .Set("escolaridade", DigitsOnly(w.schooling, 2))
      .Set("cpf", w.cpf)
      .Set("ctps_numero", DigitsOnly(w.ctpsNumber, 8))
      .Set("ctps_serie", DigitsOnly(w.ctpsSeries, 5))
      .Set("data_admissao", DateDigits(w.admission))
      .Set("tipo_admissao", w.admission.year == year ? "2" : "0")
      .SetCents("salario_contratual", w.baseSalary)
      .Set("horas_semanais", DigitsOnly(w.weeklyHours, 2))
      .Set("cbo", w.cbo)
      .Set("raca", DigitsOnly(w.race, 1).empty() ? "9" : DigitsOnly(w.race, 1));
  // Termination fields are set only when RelationshipsOfYear found the leaving in the base year.
  if (!r.leavingCause.empty())
    line.Set("causa_desligamento", r.leavingCause)
        .Set("dia_desligamento", static_cast<long>(w.leaving.day))
        .Set("mes_desligamento", static_cast<long>(w.leaving.month));
  // Months with a zero or negative base are left blank rather than written as zero.
  for (int m = 1; m <= 12; ++m)
    if (r.months[m - 1] > 0) line.SetCents(RaisMonthField(m), r.months[m - 1]);
  if (r.thirteenthAdvance > 0)
    line.SetCents("adiantamento_13", r.thirteenthAdvance)
        .Set("mes_adiantamento_13", static_cast<long>(r.advanceMonth));
  if (r.thirteenthFinal > 0)
    line.SetCents("parcela_final_13", r.thirteenthFinal)
        .Set("mes_parcela_final_13", static_cast<long>(r.finalMonth));
  // An empty or "0" disability digit declares no disability ("2") with an empty type; any other
  // digit gives "1" and that digit as the type.
  std::string disability = DigitsOnly(w.disability, 1);
  bool disabled = !disability.empty() && disability != "0";
  line.Set("deficiencia", disabled ? "1" : "2").Set("tipo_deficiencia", disabled ? disability : "");
  for (size_t i = 0; i < r.leaves.size(); ++i) {
    int period = static_cast<int>(i) + 1;
    line.Set(RaisLeaveField(period, "motivo"), r.leaves[i].reason)
        .Set(RaisLeaveField(period, "inicio"), DayMonth(r.leaves[i].start))
        .Set(RaisLeaveField(period, "fim"), DayMonth(r.leaves[i].end));
  }
  // The leave days count every leave in the year, even those past the three listed, and are capped
  // at 366: 400 days are written as 366.
  return line.Set("dias_afastamento", static_cast<long>(r.leaveDays > 366 ? 366 : r.leaveDays));
}

// What keeps the file from being written, one line per worker or employer:
// a relationship without PIS, CPF or birth date, an employer with
// relationships but no receipt of the year.
std::string Faults(const std::vector<RaisEstablishment>& establishments, int year) {
  std::string list;
  for (const RaisEstablishment& e : establishments) {
    bool paid = false;
    for (const RaisRelationship& r : e.relationships) {
      const WorkerData& w = *r.worker;
      std::string who = "Trabalhador " + w.key + " " + w.name;
      // An empty PIS is reported as missing and a non-empty one that fails ValidPis as invalid.
      if (!ValidPis(w.pis)) list += who + (w.pis.empty() ? ": sem PIS.\n" : ": PIS inválido.\n");
      if (w.cpf.size() != 11) list += who + ": sem CPF.\n";
      if (!ValidDate(w.birth)) list += who + ": sem data de nascimento.\n";
      // `paid` is shared by all relationships of the employer: one worker with any positive
      // monthly base or thirteenth amount clears the employer, but per-worker faults are still
      // listed.
      for (double amount : r.months) paid = paid || amount > 0;
      paid = paid || r.thirteenthAdvance > 0 || r.thirteenthFinal > 0;
    }
    if (!e.relationships.empty() && !paid)
      list += "Empregador " + e.data.key + " " + e.data.name + ": não há recibos de " +
              std::to_string(year) + ".\n";
  }
  return list;
}

// Error box with the RAIS caption for every refusal of the run.
void Refuse(ui::Window* owner, const std::string& text) {
  ui::MessageBox(owner, text, kCaption, ui::kIconError);
}

}  // namespace

// The receipt files of months 1 to 13 are loaded once for all employers; a load failure returns
// false before any relationship is built. operator[] yields an empty worker list for an employer
// with no workers, so that employer gets no relationships.
bool ReadRaisYear(ui::Window* owner, const RaisRun& run, RaisYear& out) {
  out.establishments = ReadRaisEstablishments(run.employers);
  std::set<std::string> keys;
  for (const RaisEstablishment& e : out.establishments) keys.insert(e.data.key);
  out.workers = ReadWorkersOf(keys);
  ReceiptHistory receipts;
  if (!LoadReceiptHistory(owner, receipts, RaisCompetences(run.year))) return false;
  PayItemCatalog items = LoadPayItemCatalog();
  for (RaisEstablishment& e : out.establishments)
    e.relationships = RelationshipsOfYear(out.workers[e.data.key], receipts, items, run.year);
  return true;
}

// The result is reset first, so a refused run leaves an empty path and zero counts.
bool WriteRaisFile(ui::Window* owner, const RaisRun& run, RaisResult& result) {
  result = RaisResult{};
  if (run.year < 1900 || run.year > 9999) {
    Refuse(owner, "É obrigatório informar o ano-base.");
    return false;
  }
  // The inscription is kept as digits only and must have 1 to 14 of them.
  std::string inscription = DigitsOnly(run.inscription);
  if (inscription.empty() || inscription.size() > 14) {
    Refuse(owner, "É obrigatório informar a inscrição do responsável.");
    return false;
  }
  if (run.employers.empty()) {
    Refuse(owner, "Escolha os empregadores a declarar.");
    return false;
  }
  // The file is opened before any data is read; returning false after this point skips
  // CommitOrRefuse.
  result.path = PathIn(run.folder, kFileName);
  LayoutFile file(result.path, RaisLayouts());
  if (!file.Open()) {
    Refuse(owner, "Não foi possível abrir o arquivo Rais.dec.");
    return false;
  }
  RaisYear data;
  if (!ReadRaisYear(owner, run, data)) return false;
  const std::vector<RaisEstablishment>& establishments = data.establishments;
  std::string faults = Faults(establishments, run.year);
  if (!faults.empty()) {
    Refuse(owner, faults + "\nO arquivo não foi gravado.");
    return false;
  }
  // Record 0 is written only while the sequence is still zero, just before the first
  // establishment. For example, two establishments with 3 and 1 relationships get 1 (record 0), 2,
  // 3 to 5, 6, 7 and closing 8. With no readable establishment, record 0 is missing and the
  // closing record gets sequence 1.
  long sequence = 0;
  for (const RaisEstablishment& e : establishments) {
    if (sequence == 0)
      file.Append(ResponsibleLine(++sequence, e.inscription.number, ReadResponsible()));
    file.Append(EstablishmentLine(++sequence, run.year, e));
    ++result.establishments;
    for (const RaisRelationship& r : e.relationships) {
      file.Append(RelationshipLine(++sequence, run.year, e, r));
      ++result.relationships;
    }
  }
  // The closing record carries the run's inscription and the counts of records 1 and 2 written.
  FixedLine closing = Opening(kRaisClosing, ++sequence, inscription);
  file.Append(
      closing.Set("registros_1", result.establishments).Set("registros_2", result.relationships));
  // A failed commit returns false without the summary box.
  if (!CommitOrRefuse(owner, file, kCaption)) return false;
  ui::MessageBox(owner,
                 "Arquivo " + result.path +
                     " gravado.\n\nEstabelecimentos: " + std::to_string(result.establishments) +
                     "\nVínculos: " + std::to_string(result.relationships),
                 kCaption, ui::kIconInformation);
  return true;
}

}  // namespace tv
