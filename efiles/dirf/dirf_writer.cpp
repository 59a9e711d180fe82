/*
 * Builds Dirf.txt for one employer and calendar year. It checks the run, reads the responsible and
 * declarant data from the registers, and takes each worker employed in the year with that worker's
 * amounts from the year's receipts. Lines go in this order: DIRF, RESPO, DECPF or DECPJ, IDREC,
 * then BPFDEC with its value records for each beneficiary, the PSE block when any health plan
 * exists, and FIMDIRF. Every refusal shows a message and writes nothing. Commit writes a temporary
 * file, reads it back, checks it against the record tables and only then renames it.
 */
#include "efiles/dirf/dirf_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "efiles/dirf/dirf_amounts.h"
#include "efiles/dirf/dirf_records.h"
#include "efiles/layout/layout_file.h"
#include "efiles/rais/rais_year.h"
#include "efiles/sefip/sefip_sources.h"
#include "payroll/receipt/receipt_file.h"
#include "platform/sys/file.h"
#include "platform/ui/message_box.h"
#include "registers/employer_register.h"
#include "registers/party_register.h"
#include "registers/register_records.h"
#include "registers/responsible_register.h"
#include "text/documents.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr const char* kCaption = "DIRF";
constexpr const char* kFileName = "Dirf.txt";
// Written into IDREC as four digits, "0561".
constexpr int kEmployeeReceiptCode = 561;  // salaried work

// The first and second constants share the number 21, but they index different registers: the
// responsible register and the employer register.
enum : int { kResponsibleCpfField = 21, kEmployerResponsibleCpf = 21, kLegalNatureField = 46 };

// With record -1 it takes the first record of the register, otherwise the record with that number,
// and the callback returns false once the field is read. It returns "" when no record matches.
std::string Field(const RegisterDef& def, long record, int field) {
  std::string value;
  ForEachRecord(def, [&](const RecordView& r) {
    if (record >= 0 && r.number != record) return true;
    value = r.Field(def, field);
    return false;
  });
  return value;
}

// Turns a braced list into the vector that DelimitedLine takes.
std::vector<std::string> Values(std::initializer_list<std::string> list) { return list; }

std::string ResponsibleLine(const DeclarerData& d, const std::string& cpf) {
  std::string phone = DigitsOnly(d.phone);
  // Keeps the last nine digits, e.g. "1234567890" becomes "234567890".
  if (phone.size() > 9) phone = phone.substr(phone.size() - 9);
  return DelimitedLine(kDirfResponsible,
                       Values({cpf.empty() ? "" : ZeroFillLeft(cpf, 11), d.contact,
                               DigitsOnly(d.areaCode, 2), phone, "", "", d.email.substr(0, 50)}));
}

// Legal natures 125 to 127 set the DECPJ immune-entity flag to "S".
bool ImmuneEntity(int legalNature) {
  return legalNature == 125 || legalNature == 126 || legalNature == 127;
}

// worker points into the workers map of WriteDirfFile and is valid only while that map lives.
struct Beneficiary {
  const WorkerData* worker;
  DirfAmounts amounts;
};

// A worker's amounts under the records of the kinds that hold any.
void AppendValues(std::vector<std::string>& lines, const DirfAmounts& a) {
  // Row i of a.value is one month and column kind is one value kind. A record is written only for
  // kinds with some amount, and its zero months become empty fields through DirfCents.
  for (int kind = 0; kind < kDirfValueKinds; ++kind) {
    if (!a.Any(kind)) continue;
    std::vector<std::string> values;
    for (const auto& row : a.value) values.push_back(DirfCents(row[kind]));
    lines.push_back(DelimitedLine(DirfValueRecords()[static_cast<size_t>(kind)], values));
  }
}

// "PSE", then per operator (by code) "OPSE" and a "TPSE" per holder with
// the year's amount; the operator's CNPJ and name from the party register.
void AppendHealthPlans(std::vector<std::string>& lines, const std::vector<Beneficiary>& all) {
  // The std::map puts the OPSE blocks in ascending operator code. Each operator's holders keep the
  // order of all, which is sorted by CPF.
  std::map<long, std::vector<std::pair<const WorkerData*, double>>> holders;
  for (const Beneficiary& b : all)
    for (const auto& [operatorCode, amount] : b.amounts.healthPlans)
      holders[operatorCode].push_back({b.worker, amount});
  std::map<long, std::pair<std::string, std::string>> operators;  // code: CNPJ, name
  const RegisterDef& def = PartyRegister();
  // One pass over the party register; when a code appears in several records, the last one read
  // wins.
  ForEachRecord(def, [&](const RecordView& r) {
    long code = static_cast<long>(LeadingInteger(r.Field(def, kPartyCode)));
    if (holders.count(code))
      operators[code] = {DigitsOnly(r.Field(def, kPartyDocument)), r.Field(def, kPartyName)};
    return true;
  });
  lines.push_back(DelimitedLine(kDirfHealthPlans, {}));
  for (const auto& [code, list] : holders) {
    // operator[] inserts an empty pair for a code with no party record, so its OPSE line gets an
    // empty CNPJ and name.
    const auto& op = operators[code];
    lines.push_back(
        DelimitedLine(kDirfHealthOperator,
                      Values({op.first.empty() ? "" : ZeroFillLeft(op.first, 14), op.second, ""})));
    for (const auto& [worker, amount] : list)
      lines.push_back(
          DelimitedLine(kDirfHealthHolder, Values({worker->cpf, worker->name, DirfCents(amount)})));
  }
}

void Refuse(ui::Window* owner, const std::string& text) {
  ui::MessageBox(owner, text, kCaption, ui::kIconError);
}

// Writes the lines to "<path>.part", reads the file back, checks it by the
// record tables and renames it; "" or what went wrong (no file left).
std::string Commit(const std::string& path, const std::vector<std::string>& lines) {
  std::string part = path + ".part", text;
  // CR LF follows every line, the last included, as CheckDelimitedText requires.
  for (const std::string& l : lines) text += l + "\r\n";
  sys::File out = sys::File::OpenTruncate(part);
  if (!out.IsOpen()) return "Não foi possível abrir o arquivo Dirf.txt.";
  out.Write(text);
  bool written = out.Sync();
  // Close runs even when Sync failed, and the write counts as done only when both succeeded.
  written = out.Close() && written;
  std::string fault = written ? "" : "Não foi possível gravar o arquivo " + path + ".";
  if (fault.empty()) {
    sys::File in = sys::File::OpenForRead(part);
    std::string back;
    char block[65536];
    // Reads 64 KiB blocks until Read returns 0. A file that does not open leaves back empty, which
    // never equals the text, because the text always holds at least the header.
    for (size_t n; in.IsOpen() && (n = in.Read(block, sizeof block)) > 0;) back.append(block, n);
    // The bytes read back must match the bytes written before the structure is checked against the
    // tables.
    fault = back == text ? CheckDelimitedText(DirfRecords(), back)
                         : "Não foi possível ler de volta o arquivo " + path + ".";
  }
  // The final name is taken only after the checks pass.
  if (fault.empty() && std::rename(part.c_str(), path.c_str()) != 0)
    fault = "Não foi possível gravar o arquivo " + path + ".";
  // On any failure the temporary file is removed, so no partial file remains.
  if (!fault.empty()) std::remove(part.c_str());
  return fault;
}

}  // namespace

// Years without a case give "", and the layout field of the header is left empty.
std::string DirfLayoutId(int year) {
  switch (year) {
    case 2024:
      return "R6GP3ZA";
    case 2023:
      return "B3VH8RQ";
    case 2022:
      return "ARNZRXP";
    case 2021:
      return "XJFSFHB";
    default:
      return "";
  }
}

// For example, 101 and 125 give 1, 150 gives 2, 202 gives 4 and 300 or 0 give 0.
int DirfDeclarantNature(int n) {
  for (int code : {101, 104, 107, 110, 113, 116, 125})
    if (n == code) return 1;
  if (n >= 100 && n <= 199) return 2;
  if (n >= 200 && n <= 203) return 4;
  return 0;
}

bool WriteDirfFile(ui::Window* owner, const DirfRun& run, DirfResult& result) {
  // Cleared first, so a refusal leaves an empty path and zero beneficiaries.
  result = DirfResult{};
  // The dialog's 0 for a bad year is refused here.
  if (run.year < 1900 || run.year > 9999) {
    Refuse(owner, "É obrigatório informar o ano-calendário.");
    return false;
  }
  EmployerData employer;
  if (run.employer < 0 || !ReadEmployerData(run.employer, employer)) {
    Refuse(owner, "Escolha o empregador declarante.");
    return false;
  }
  result.path = PathIn(run.folder, kFileName);
  std::vector<std::string> lines;
  char header[16];
  // The reference year is the calendar year plus one, e.g. 2023 gives "2024".
  std::snprintf(header, sizeof header, "%d", run.year + 1);
  lines.push_back(DelimitedLine(
      kDirfHeader, Values({header, std::to_string(run.year), "N", "", DirfLayoutId(run.year)})));
  DeclarerData declarer;
  ReadDeclarer(declarer);
  // The responsible CPF comes from the first record of the responsible register.
  std::string responsibleCpf = DigitsOnly(Field(ResponsibleRegister(), -1, kResponsibleCpfField));
  lines.push_back(ResponsibleLine(declarer, responsibleCpf));

  // A non-empty normalised CPF selects DECPF. Otherwise DECPJ is written, which needs the CPF of
  // field 21 of the employer record, so the run is refused when both are empty.
  std::string cpf = NormaliseCPF(employer.cpfCnpj);
  const RegisterDef& def = EmployerRegister();
  std::string employerCpf = DigitsOnly(Field(def, run.employer, kEmployerResponsibleCpf));
  if (cpf.empty() && employerCpf.empty()) {
    Refuse(owner, "O CPF do responsável pelo CNPJ deve ser informado no cadastro do empregador.");
    return false;
  }
  // Uses the first three digits of the legal nature; atol gives 0 when they are missing.
  int nature = static_cast<int>(
      std::atol(DigitsOnly(Field(def, run.employer, kLegalNatureField), 3).c_str()));

  std::map<std::string, std::vector<WorkerData>> workers = ReadWorkersOf({employer.key});
  ReceiptHistory receipts;
  // When the history does not load, the run ends here without a message of its own.
  if (!LoadReceiptHistory(owner, receipts, RaisCompetences(run.year))) return false;
  PayItemCatalog items = LoadPayItemCatalog();
  std::vector<Beneficiary> beneficiaries;
  std::string faults;
  bool paid = false;
  // operator[] yields an empty list for an employer without workers, so such a file has no
  // beneficiaries.
  for (const WorkerData& w : workers[employer.key]) {
    if (!EmployedInYear(w, run.year)) continue;
    Beneficiary b{&w, DirfAmountsOf(w.key, receipts, items, run.year)};
    // Every worker without an eleven-character CPF is collected into one message instead of
    // stopping at the first.
    if (w.cpf.size() != 11) faults += "Trabalhador " + w.key + " " + w.name + ": sem CPF.\n";
    for (int kind = 0; kind < kDirfKinds; ++kind) paid = paid || b.amounts.Any(kind);
    beneficiaries.push_back(b);
  }
  // Workers without any amount in the year refuse the run. An employer with no workers employed in
  // the year is still written, without IDREC.
  if (!beneficiaries.empty() && !paid)
    faults += "Empregador " + employer.key + " " + employer.name + ": não há recibos de " +
              std::to_string(run.year) + ".\n";
  if (!faults.empty()) {
    Refuse(owner, faults + "\nO arquivo não foi gravado.");
    return false;
  }
  // All CPFs have eleven characters here, so string order is numeric order; stable_sort keeps
  // register order for equal CPFs.
  std::stable_sort(
      beneficiaries.begin(), beneficiaries.end(),
      [](const Beneficiary& a, const Beneficiary& b) { return a.worker->cpf < b.worker->cpf; });
  bool healthPlans = false;
  for (const Beneficiary& b : beneficiaries)
    healthPlans = healthPlans || !b.amounts.healthPlans.empty();
  // The same health-plan flag goes into DECPF and DECPJ and decides whether the PSE block is
  // written.
  const char* plan = healthPlans ? "S" : "N";
  if (!cpf.empty())
    lines.push_back(
        DelimitedLine(kDirfPersonDeclarant, Values({DigitsOnly(cpf), employer.name, "N", "N", plan,
                                                    "N", "N", "", "", "N", "", "", "", ""})));
  else
    lines.push_back(DelimitedLine(
        kDirfCompanyDeclarant,
        Values({ZeroFillLeft(DigitsOnly(employer.cpfCnpj), 14), employer.name,
                std::to_string(DirfDeclarantNature(nature)), ZeroFillLeft(employerCpf, 11), "N",
                "N", "N", "N", plan, "N", ImmuneEntity(nature) ? "S" : "N", "N", ""})));
  // IDREC is written only when at least one beneficiary follows it.
  if (!beneficiaries.empty()) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", kEmployeeReceiptCode);
    lines.push_back(DelimitedLine(kDirfReceiptCode, Values({code})));
  }
  for (const Beneficiary& b : beneficiaries) {
    lines.push_back(DelimitedLine(
        kDirfBeneficiary, Values({b.worker->cpf, AlphaText(b.worker->name).substr(0, 60), "",
                                  b.amounts.Any(kDirfAlimony) ? "S" : "N", "N"})));
    AppendValues(lines, b.amounts);
    ++result.beneficiaries;
  }
  // The PSE block comes after all beneficiaries and before FIMDIRF.
  if (healthPlans) AppendHealthPlans(lines, beneficiaries);
  lines.push_back(DelimitedLine(kDirfEnd, {}));
  std::string fault = Commit(result.path, lines);
  if (!fault.empty()) {
    Refuse(owner, fault + "\n\nO arquivo não foi gravado.");
    return false;
  }
  ui::MessageBox(owner,
                 "Arquivo " + result.path +
                     " gravado.\n\nBeneficiários: " + std::to_string(result.beneficiaries),
                 kCaption, ui::kIconInformation);
  return true;
}

}  // namespace tv
