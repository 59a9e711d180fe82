/*
 * Gathers from the registers everything the table events of one employer need and fills an
 * EmployerTables. ReadEmployerTables finds the employer record by its record number and cuts its
 * code to kEmployerKeyWidth characters to get the key; the certificate, processes and lotações are
 * then read as records owned by that key. The transmitter, the EFR's CNPJ and the pay items come
 * from their own registers. Each lookup walks a register with ForEachRecord, and FindRecord copies
 * the first match into a Record so its fields can still be read after the walk. An employer
 * without lotações gets one built from its own record.
 */
#include "efiles/table_event_sources.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "payroll/pay_item_register.h"
#include "registers/employer_register.h"
#include "registers/exemption_certificate_register.h"
#include "registers/f39_register.h"
#include "registers/party_register.h"
#include "registers/process_register.h"
#include "registers/register_records.h"
#include "registers/responsible_register.h"
#include "registers/sector_register.h"
#include "store/municipality_register.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Field numbers in the employer record, read through Record::operator[] or RecordView::Field with
// the employer register's declaration.
constexpr int kEmployerCnae = 30;
constexpr int kEmployerCaepf = 29;
constexpr int kEmployerCno = 17;
constexpr int kEmployerSize = 32;
constexpr int kEmployerRat = 34;
constexpr int kEmployerPisOnPayroll = 35;
constexpr int kEmployerLegalNature = 46;
constexpr int kEmployerFpas = 47;
constexpr int kEmployerOtherEntities = 49;
constexpr int kEmployerWorkClass = 54;
constexpr int kEmployerCooperative = 55;
constexpr int kEmployerPayrollRelief = 56;
constexpr int kEmployerEfr = 59;
// A field of the sector record; it becomes the third value of each lotação read from that
// register.
constexpr int kSectorSecondKey = 13;

// The fields of one live record, read through its register's declaration.
struct Record {
  // Set by FindRecord from the declaration it was given; every field read goes through it, so that
  // declaration must outlive the Record.
  const RegisterDef* def;
  // A copy of the record's bytes, so the fields stay readable once ForEachRecord has moved past
  // the record.
  std::string bytes;
  // Each call builds a fresh RecordView over the copy, with record number 0, and reads field
  // `field` through the declaration.
  std::string operator[](int field) const { return RecordView{0, bytes}.Field(*def, field); }
};

// The first live record of the register for which `match` holds.
template <typename Match>
std::optional<Record> FindRecord(const RegisterDef& def, Match match) {
  std::optional<Record> found;
  // The callback returns true to go on and false once it has copied a match, so only the first
  // live match is kept.
  ForEachRecord(def, [&](const RecordView& r) {
    if (!match(r)) return true;
    found = Record{&def, std::string(r.bytes)};
    return false;
  });
  return found;
}

// The kind comes first; ReadEmployerTables and the default lotação pass 0 for the employer,
// ReadTransmitter passes 8.
InscriptionParty Party(int kind, const Record& r) {
  return {kind, r[kEmployerDocument], r[kEmployerCno], r[kEmployerCaepf]};
}

bool IsHeadOffice(const std::string& field) {
  // Any other value, such as "1", marks a branch.
  return field.empty() || field == "0" || field == "9";
}

// Field 54 of the head office: the employer itself, or the head office
// with the same CNPJ root.
std::string HeadOfficeWorkClass(const Record& employer) {
  // A branch compares DigitsAndLetters(document, 8) with that of each head office and takes the
  // first equal one; no such head office gives "".
  if (IsHeadOffice(employer[kEmployerHeadOffice])) return employer[kEmployerWorkClass];
  const std::string root = DigitsAndLetters(employer[kEmployerDocument], 8);
  const RegisterDef& def = EmployerRegister();
  auto head = FindRecord(def, [&](const RecordView& r) {
    return IsHeadOffice(r.Field(def, kEmployerHeadOffice)) &&
           DigitsAndLetters(r.Field(def, kEmployerDocument), 8) == root;
  });
  return head ? (*head)[kEmployerWorkClass] : "";
}

Transmitter ReadTransmitter() {
  FirstResponsibleRecord();  // mends a record of an older version first
  // Takes the first live record whatever it holds; with no record the Transmitter is left empty.
  auto responsible = FindRecord(ResponsibleRegister(), [](const RecordView&) { return true; });
  if (!responsible) return {};
  return {(*responsible)[kResponsibleTransmitter], Party(8, *responsible)};
}

// The CNPJ of the company of the given code (the EFR of a public body).
std::string CompanyDocument(const std::string& code) {
  // An empty code returns "" without walking the party register.
  if (code.empty()) return "";
  const RegisterDef& def = PartyRegister();
  auto company = FindRecord(def, [&](const RecordView& r) {
    // Only kind "3" records match, and the stored code is trimmed first, so a code padded with
    // spaces still matches.
    return r.Field(def, kPartyKind) == "3" && Trim(r.Field(def, kPartyCode)) == code;
  });
  return company ? (*company)[kPartyDocument] : "";
}

void ReadCertificate(const std::string& employerKey, EmployerEventData& data) {
  const RegisterDef& def = ExemptionCertificateRegister();
  // Owner key of kind kExemptionCertificateKind under this employer; only the first owned
  // certificate is used, and without one `data` is not touched.
  const OwnerFilter owned(def, OwnerKey(3, kExemptionCertificateKind, employerKey));
  auto certificate = FindRecord(def, owned);
  if (!certificate) return;
  const Record& c = *certificate;
  data.hasCertificate = true;
  data.certificate = {c[kCertificateMinistry],    c[kCertificateNumber],
                      c[kCertificateIssued],      c[kCertificateExpires],
                      c[kCertificateProtocol],    c[kCertificateProtocolDate],
                      c[kCertificateGazetteDate], c[kCertificateGazettePage]};
}

// The text fields of a process record; the municipality's name goes into
// cityCode until its code is found.
const std::pair<std::string EmployerProcess::*, int> kProcessTexts[] = {
    {&EmployerProcess::type, kProcessType},
    {&EmployerProcess::number, kProcessNumber},
    {&EmployerProcess::extent, kProcessExtent},
    {&EmployerProcess::suspension, kProcessSuspension},
    {&EmployerProcess::author, kProcessAuthor},
    {&EmployerProcess::matter, kProcessMatter},
    {&EmployerProcess::state, kProcessState},
    {&EmployerProcess::cityCode, kProcessCity},
    {&EmployerProcess::court, kProcessCourt},
    {&EmployerProcess::suspensionKind, kProcessSuspensionKind},
    {&EmployerProcess::decisionDate, kProcessDecisionDate},
    {&EmployerProcess::deposit, kProcessDeposit},
    {&EmployerProcess::otherEntities, kProcessOtherEntities},
    {&EmployerProcess::code, kProcessCode},
    {&EmployerProcess::worker, kProcessWorker},
};

std::vector<EmployerProcess> ReadProcesses(const std::string& employerKey) {
  const RegisterDef& def = ProcessRegister();
  const OwnerFilter owned(def, OwnerKey(3, kProcessKind, employerKey));
  std::vector<EmployerProcess> processes;
  ForEachRecord(def, [&](const RecordView& r) {
    if (!owned(r)) return true;
    auto field = [&](int f) { return r.Field(def, f); };
    EmployerProcess p;
    // atoi gives 0 for an empty or non-numeric usage field.
    p.usage = std::atoi(field(kProcessUsage).c_str());
    // Copies each text field listed in kProcessTexts through its member pointer.
    for (const auto& [member, f] : kProcessTexts) p.*member = field(f);
    // cityCode still holds the municipality's name here; it becomes the found municipality's code,
    // or "" when none is found for that name and state.
    auto city = FindMunicipalityOrRegistered(p.cityCode, p.state);
    p.cityCode = city ? std::to_string(city->code) : "";
    processes.push_back(p);
    return true;
  });
  return processes;
}

std::vector<LotationEventData> ReadLotations(const std::string& employerKey,
                                             const Record& employer) {
  const RegisterDef& def = SectorRegister();
  // Sectors are owned by the plain employer key, and only those of kind kKindLotation are taken as
  // lotações.
  const OwnerFilter owned(def, employerKey);
  std::vector<LotationEventData> lotations;
  ForEachRecord(def, [&](const RecordView& r) {
    if (!owned(r) || r.Field(def, kSectorKind) != std::to_string(kKindLotation)) return true;
    auto field = [&](int f) { return r.Field(def, f); };
    lotations.push_back({field(kSectorCode),
                         field(kSectorType),
                         field(kSectorSecondKey),
                         {7, field(kSectorDocument), field(kSectorCno), field(kSectorCaepf)},
                         field(kSectorFpas),
                         field(kSectorOtherEntities),
                         field(kSectorRat),
                         field(kSectorFap)});
    return true;
  });
  // With no lotação, one coded "00001" is made from the employer: type from EmployerLotationType,
  // no second key, the employer's party and its FPAS, other entities, RAT and FAP.
  if (lotations.empty())
    lotations.push_back(
        {"00001", EmployerLotationType(employer[kEmployerDocument], employer[kEmployerFpas]), "",
         Party(0, employer), employer[kEmployerFpas], employer[kEmployerOtherEntities],
         employer[kEmployerRat], employer[kEmployerFap]});
  return lotations;
}

std::vector<PayItemEventData> ReadPayItems() {
  std::vector<PayItemEventData> items;
  // One entry per record the pay item register returns, in that order.
  for (const PayItemRecord& r : ReadPayItemRegister())
    items.push_back({r[kFieldCode], r[kFieldDescription], r[kFieldKind], r[kFieldFgts],
                     r[kFieldInss], r[kFieldIrrf], r[kFieldNature]});
  return items;
}

}  // namespace

// False only when no record has number `employerRecord`; the other reads never fail, and what they
// cannot find is left empty.
bool ReadEmployerTables(long employerRecord, EmployerTables& out) {
  auto found = FindRecord(EmployerRegister(),
                          [&](const RecordView& r) { return r.number == employerRecord; });
  if (!found) return false;
  const Record& e = *found;
  // The owner key of the employer's certificate, processes and lotações: the first
  // kEmployerKeyWidth characters of its code.
  const std::string key = e[kEmployerCode].substr(0, kEmployerKeyWidth);
  out.employer = {e[kEmployerCode],
                  Party(0, e),
                  {e[kEmployerDocument], e[kEmployerLegalNature]},
                  e[kEmployerTaxClass]};
  out.transmitter = ReadTransmitter();
  EmployerEventData& data = out.employerData;
  data.cooperative = e[kEmployerCooperative];
  data.workClass = e[kEmployerWorkClass];
  data.payrollRelief = e[kEmployerPayrollRelief];
  data.fpas = e[kEmployerFpas];
  data.size = e[kEmployerSize];
  data.pisOnPayroll = e[kEmployerPisOnPayroll];
  data.efrCnpj = CompanyDocument(e[kEmployerEfr]);
  ReadCertificate(key, data);
  out.establishment = {e[kEmployerCnae],          e[kEmployerRat],        e[kEmployerFap],
                       e[kEmployerPayrollRelief], e[kEmployerHeadOffice], HeadOfficeWorkClass(e)};
  out.processes = ReadProcesses(key);
  out.lotations = ReadLotations(key, e);
  out.payItems = ReadPayItems();
  return true;
}

}  // namespace tv
