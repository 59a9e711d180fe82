/*
 * Writes Sefip.re or Grrf.re. WriteSefipFile checks the competence, opens a LayoutFile, reads and
 * sorts the chosen companies with their worker lines, and refuses to write when any worker's PIS
 * fails ValidPis. It then appends the header, and for each company it does not skip a record 10, a
 * record 12 when there is a maternity thirteenth, and each worker's 30 or 40 followed by its 32s,
 * then the trailer. Every record is a FixedLine filled by field name from the run settings, the
 * register data and the summed receipts. In GRRF mode only workers with an I1 to I5 movement
 * remain.
 */
#include "efiles/sefip/sefip_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>

#include "efiles/layout/layout_file.h"
#include "efiles/sefip/sefip_codes.h"
#include "efiles/sefip/sefip_inscription.h"
#include "efiles/sefip/sefip_layout.h"
#include "payroll/receipt/receipt_file.h"
#include "platform/ui/message_box.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Collection codes without the employer's RAT, other entities and GPS
// payment: the declarations of the SEFIP manual.
bool DeclarationOnlyCode(int code) {
  for (int c : {145, 307, 317, 327, 337, 345, 640, 660})
    if (code == c) return true;
  return false;
}
constexpr int kCooperativeCode = 211;
constexpr int kConstructionCode = 150;
constexpr const char* kPublicBodyFpas = "604";
constexpr const char* kPhilanthropicFpas = "639";

bool IsMonth13(const Date& competence) { return competence.month == 13; }

// The area code is zero-filled to 4 digits and the number to 8. For example, "11" and "12345678"
// give "001112345678". Without a number the field stays empty even when an area code is given.
std::string Phone(const DeclarerData& p) {
  if (p.phone.empty()) return "";
  return ZeroFillLeft(p.areaCode, 4) + ZeroFillLeft(p.phone, 8);
}

void SetParty(FixedLine& line, const DeclarerData& p) {
  line.Set("logradouro", p.address)
      .Set("bairro", p.district)
      .Set("cep", p.cep)
      .Set("cidade", p.city)
      .Set("uf", p.state)
      .Set("telefone", Phone(p));
}

FixedLine Header(const SefipRun& run, const DeclarerData& d) {
  FixedLine line(run.grrf ? kGrrfHeader : kSefipHeader);
  // GRRF's mask "1x2" leaves out the CPF, while SEFIP's "132" accepts it as type 3.
  SefipInscription insc = SefipInscriptionOf(d.cpfCnpj, d.cei, run.grrf ? "1x2" : "132");
  line.Set("tipo_insc_responsavel", insc.type)
      .Set("insc_responsavel", insc.number)
      .Set("nome_responsavel", d.name)
      .Set("contato", d.contact)
      .Set("email", d.email);
  SetParty(line, d);
  if (run.grrf) return line.Set("data_recolhimento", run.inssDate);
  // Eight bytes hold "yyyymm" and its terminator. Month 13 is written as is, e.g. "202313".
  char competence[8];
  std::snprintf(competence, sizeof competence, "%04d%02d", run.competence.year,
                run.competence.month);
  line.Set("competencia", competence)
      .Set("codigo_recolhimento", static_cast<long>(run.collectionCode));
  std::string fgtsIndicator;
  // The indicator stays blank in month 13 and for collection code 211. Otherwise modality 4 gives
  // "5", and the others give "1" without an FGTS date and "2" with one.
  if (!IsMonth13(run.competence) && run.collectionCode != kCooperativeCode)
    fgtsIndicator = run.modality == 4 ? "5" : run.fgtsDate.empty() ? "1" : "2";
  // Modalities 1 and 4 leave the field blank, 2 and 3 give "1", and any other value, 0 for
  // example, gives "9".
  std::string modality = run.modality == 1 || run.modality == 4   ? ""
                         : run.modality == 2 || run.modality == 3 ? "1"
                                                                  : "9";
  std::string inssIndicator = DeclarationOnlyCode(run.collectionCode) ? "3"
                              : run.inssDate.empty()                  ? "1"
                                                                      : "2";
  // The supplier is the same responsible person, always with mask "132".
  SefipInscription supplier = SefipInscriptionOf(d.cpfCnpj, d.cei, "132");
  return line.Set("indicador_fgts", fgtsIndicator)
      .Set("modalidade", modality)
      .Set("data_fgts", run.fgtsDate)
      .Set("indicador_previdencia", inssIndicator)
      .Set("data_previdencia", run.inssDate)
      .Set("tipo_insc_fornecedor", supplier.type)
      .Set("insc_fornecedor", supplier.number);
}

// Type "2" is the CEI kind of mask "1x2", which gives "2208". Otherwise "2003" is used for Simples
// and "2100" for the rest.
std::string GpsCode(const SefipInscription& insc, bool simples) {
  if (insc.type == "2") return "2208";
  return simples ? "2003" : "2100";
}

FixedLine Company(const SefipRun& run, const SefipCompany& c, const SefipInscription& insc) {
  const EmployerData& e = c.employer;
  FixedLine line(run.grrf ? kGrrfCompany : kSefipCompany);
  line.Set("tipo_insc", insc.type).Set("insc", insc.number).Set("nome", e.name);
  SetParty(line, e);
  bool simples = SimplesOption(e);
  line.Set("cnae", e.cnae).Set("simples", simples ? "2" : "1").Set("fpas", e.fpas);
  // The GRRF company record stops after CNAE, Simples and FPAS.
  if (run.grrf) return line;
  bool declaration = DeclarationOnlyCode(run.collectionCode);
  // Without RAT the field is blank. Otherwise only the first digit is kept and followed by "0", so
  // "3" becomes "30".
  bool noRat = declaration || run.collectionCode == kConstructionCode || e.fpas == kPublicBodyFpas;
  // Simples companies declare "0000", declaration-only codes leave the field blank, and the rest
  // zero-fill the stored value to 4 digits.
  std::string otherEntities = simples       ? "0000"
                              : declaration ? ""
                                            : ZeroFillLeft(e.otherEntities, 4);
  return line.Set("alteracao_cnae", IsMonth13(run.competence) ? "" : "N")
      .Set("aliquota_rat", noRat || e.rat.empty() ? "" : e.rat.substr(0, 1) + "0")
      .Set("centralizacao", "0")
      .Set("outras_entidades", otherEntities)
      .Set("codigo_gps", GpsCode(insc, simples))
      .Set("isencao_filantropia", e.fpas == kPhilanthropicFpas ? "10000" : "")
      .SetCents("salario_familia", c.totals.familyAllowance)
      .SetCents("salario_maternidade", c.totals.maternityPay);
}

// Called only in SEFIP mode and only when the maternity thirteenth is above zero. Both
// previous-payroll amounts are written as zero cents.
FixedLine CompanyExtra(const SefipCompany& c, const SefipInscription& insc) {
  FixedLine line(kSefipCompanyExtra);
  return line.Set("tipo_insc", insc.type)
      .Set("insc", insc.number)
      .SetCents("deducao_13_maternidade", c.totals.maternityThirteenth)
      .SetCents("inss_anterior_folha", 0)
      .SetCents("outras_anterior_folha", 0);
}

void SetIdentification(FixedLine& line, const SefipInscription& company, const GfipLine& l) {
  const WorkerData& w = *l.worker;
  line.Set("tipo_insc_empresa", company.type)
      .Set("insc_empresa", company.number)
      .Set("pis", w.pis)
      .Set("data_admissao", DateDigits(w.admission))
      .Set("categoria", static_cast<long>(l.category))
      .Set("nome", w.name);
}

// 01-04 by exposure, 05-08 the same with multiple links; blank for a single
// link without exposure.
std::string Occurrence(const std::string& agent, bool multiple) {
  // A non-numeric agent gives 0 through atoi, and the setting is clamped to 0 to 4. With multiple
  // links, 0 or 1 give "05" and 2, 3, 4 give "06", "07", "08". With a single link, 0 gives blank
  // and 2 gives "02".
  int setting = agent.empty() ? 0 : std::atoi(agent.c_str());
  if (setting < 0) setting = 0;
  if (setting > 4) setting = 4;
  if (!multiple) return setting == 0 ? "" : "0" + std::to_string(setting);
  return "0" + std::to_string(5 + (setting <= 1 ? 0 : setting - 1));
}

FixedLine Worker(const SefipRun& run, const SefipInscription& company, const GfipLine& l) {
  const WorkerData& w = *l.worker;
  FixedLine line(run.grrf ? kGrrfWorker : kSefipWorker);
  SetIdentification(line, company, l);
  int cat = l.category;
  bool notEmployed = SefipNotEmployed(cat);
  // For categories that take a work card, the number keeps its rightmost 7 digits ("123456789"
  // becomes "3456789") and the series its first 5.
  bool noCard = notEmployed || cat == 5 || cat == 11 || cat == 12 || (cat >= 19 && cat <= 21);
  if (!noCard && !w.ctpsNumber.empty()) {
    std::string number =
        w.ctpsNumber.size() > 7 ? w.ctpsNumber.substr(w.ctpsNumber.size() - 7) : w.ctpsNumber;
    line.Set("ctps_numero", number).Set("ctps_serie", w.ctpsSeries.substr(0, 5));
  }
  bool noOption = notEmployed || cat == 11 || cat == 12 || (cat >= 19 && cat <= 21) || cat == 26;
  // When the option date is empty, the admission date is written in its place.
  if (!noOption) line.Set("data_opcao", DateDigits(w.option.year > 0 ? w.option : w.admission));
  if (!notEmployed && cat != 11) line.Set("data_nascimento", DateDigits(w.birth));
  // A "0" followed by the first 4 CBO digits, so "514320" gives "05143" and an empty CBO gives
  // "0".
  line.Set("cbo", "0" + w.cbo.substr(0, 4));
  bool month13 = IsMonth13(run.competence);
  if (!month13) line.SetCents("remuneracao_sem_13", l.remuneration);
  if (l.thirteenth > 0) line.SetCents("remuneracao_13", l.thirteenth);
  // The withheld INSS is written when the receipt brings another link's base or a leave code asks
  // for the worker's own base.
  bool multiple = l.multipleLinks || l.ownBase;
  line.Set("ocorrencia", Occurrence(w.agent, multiple));
  if (multiple) line.SetCents("valor_descontado", l.deducted);
  if (l.ownBase) line.SetCents("base_contribuicao", l.inssBase);
  // Outside month 13 the thirteenth base goes to "base_13_movimento" only when positive. In month
  // 13 it always goes to "base_13_gps", even at zero.
  if (!month13 && l.thirteenthBase > 0) line.SetCents("base_13_movimento", l.thirteenthBase);
  if (month13) line.SetCents("base_13_gps", l.thirteenthBase);
  return line;
}

bool TerminationWithGrrf(const std::string& code) {
  return code == "I1" || code == "I2" || code == "I3" || code == "I4" || code == "I5";
}

FixedLine Movement(const SefipInscription& company, const GfipLine& l, const SefipMovement& m) {
  FixedLine line(kSefipMovement);
  SetIdentification(line, company, l);
  return line.Set("codigo_movimentacao", m.code)
      .Set("data_movimentacao", DateDigits(m.date))
      .Set("indicador_fgts", TerminationWithGrrf(m.code) ? "S" : "");
}

// The workers whose PIS the SEFIP program would refuse, one line each.
std::string BadPisList(const std::vector<SefipCompany>& companies) {
  std::string list;
  for (const SefipCompany& c : companies)
    for (const GfipLine& l : c.lines)
      if (!ValidPis(l.worker->pis))
        list += "Trabalhador " + l.worker->key + " " + l.worker->name +
                (l.worker->pis.empty() ? ": sem PIS.\n" : ": PIS inválido.\n");
  return list;
}

// A company the run leaves out: no workers, or (SEFIP, outside month 13)
// modality 1 without remuneration or modality 3 with it.
bool Skipped(const SefipRun& run, const SefipCompany& c) {
  // Because of the checks below, totals count only the lines kept, and in GRRF mode that means
  // workers with I1 to I5.
  if (c.totals.workers == 0) return true;
  if (run.grrf || IsMonth13(run.competence)) return false;
  if (run.modality == 1 && c.totals.remuneration == 0) return true;
  return run.modality == 3 && c.totals.remuneration != 0;
}

}  // namespace

const char* SefipFileName(bool grrf) { return grrf ? "Grrf.re" : "Sefip.re"; }

// Employers that cannot be read are dropped. `workers` is an out-parameter because every GfipLine
// points into its vectors, so it must outlive `companies`. Returns false only when the receipt
// history cannot be loaded.
bool ReadSefipCompanies(ui::Window* owner, const SefipRun& run,
                        std::vector<SefipCompany>& companies,
                        std::map<std::string, std::vector<WorkerData>>& workers) {
  companies.clear();
  for (long record : run.employers) {
    SefipCompany c;
    if (!ReadEmployerData(record, c.employer)) continue;
    // Used only for ordering: employers whose field 16 does not normalise as a CNPJ sort after
    // those that do. The written inscription comes from SefipInscriptionOf.
    c.inscriptionType = NormaliseCNPJ(c.employer.cpfCnpj).empty() ? 2 : 1;
    c.inscription = ZeroFillLeft(DigitsAndLetters(c.employer.cpfCnpj, 14), 14);
    companies.push_back(std::move(c));
  }
  std::sort(companies.begin(), companies.end(), [](const SefipCompany& a, const SefipCompany& b) {
    return std::tie(a.inscriptionType, a.inscription, a.employer.record) <
           std::tie(b.inscriptionType, b.inscription, b.employer.record);
  });
  std::set<std::string> keys;
  for (const SefipCompany& c : companies) keys.insert(c.employer.key);
  workers = ReadWorkersOf(keys);
  ReceiptHistory receipts;
  // Only the receipts of the run's competence are loaded.
  if (!LoadReceiptHistory(owner, receipts, {run.competence})) return false;
  PayItemCatalog items = LoadPayItemCatalog();
  for (SefipCompany& c : companies) {
    // operator[] yields an empty list for an employer without workers, so its lines and totals
    // come out empty.
    c.lines = SomaGfip(workers[c.employer.key], receipts, items, run.competence);
    // Lines without an I1 to I5 movement are removed before totalling, so GRRF totals count only
    // terminations.
    if (run.grrf)
      c.lines.erase(std::remove_if(c.lines.begin(), c.lines.end(),
                                   [](const GfipLine& l) {
                                     for (const SefipMovement& m : l.movements)
                                       if (TerminationWithGrrf(m.code)) return false;
                                     return true;
                                   }),
                    c.lines.end());
    c.totals = SumGfip(c.lines);
  }
  return true;
}

bool WriteSefipFile(ui::Window* owner, const SefipRun& run, SefipResult& result) {
  result = SefipResult{};
  // The competence month may be 1 to 13, where 13 is the thirteenth salary.
  if (run.competence.year <= 0 || run.competence.month < 1 || run.competence.month > 13) {
    ui::MessageBox(owner, "É obrigatório informar a competência.", "Tirvano", ui::kIconError);
    return false;
  }
  const char* caption = run.grrf ? "GRRF" : "SEFIP";
  result.path = PathIn(run.folder, SefipFileName(run.grrf));
  LayoutFile file(result.path, run.grrf ? GrrfLayouts() : SefipLayouts());
  if (!file.Open()) {
    ui::MessageBox(owner, "Não foi possível abrir o arquivo RE.", "Tirvano", ui::kIconError);
    return false;
  }
  std::vector<SefipCompany> companies;
  std::map<std::string, std::vector<WorkerData>> workers;
  if (!ReadSefipCompanies(owner, run, companies, workers)) return false;
  std::string badPis = BadPisList(companies);
  if (!badPis.empty()) {
    ui::MessageBox(owner, badPis + "\nO arquivo não foi gravado.", caption, ui::kIconError);
    return false;
  }
  DeclarerData declarer;
  // When there is no responsible record, the header is written with empty fields.
  ReadDeclarer(declarer);
  file.Append(Header(run, declarer));
  for (const SefipCompany& c : companies) {
    // Skipped companies write no records and are not counted in the result.
    if (Skipped(run, c)) continue;
    SefipInscription insc = SefipInscriptionOf(c.employer.cpfCnpj, c.employer.cei, "1x2");
    file.Append(Company(run, c, insc));
    if (!run.grrf && c.totals.maternityThirteenth > 0) file.Append(CompanyExtra(c, insc));
    for (const GfipLine& l : c.lines) {
      file.Append(Worker(run, insc, l));
      // A worker's records 32 follow its 30 or 40 directly, in the order Movements sorted them.
      for (const SefipMovement& m : l.movements) file.Append(Movement(insc, l, m));
    }
    ++result.companies;
    result.workers += c.totals.workers;
  }
  // The trailer is appended even when every company was skipped.
  file.Append(FixedLine(kSefipTrailer));
  if (!CommitOrRefuse(owner, file, caption)) return false;
  ui::MessageBox(owner,
                 "Arquivo " + result.path +
                     " gravado.\n\nEmpresas: " + std::to_string(result.companies) +
                     "\nTrabalhadores: " + std::to_string(result.workers),
                 caption, ui::kIconInformation);
  return true;
}

}  // namespace tv
