#include "print/templates/template_sources.h"

#include "print/templates/template_file.h"
#include "registers/employer_register.h"
#include "registers/party_register.h"
#include "registers/register_records.h"
#include "registers/sector_register.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kWorkerLotacao = 85;
constexpr int kWorkerUnion = 86;
constexpr int kEmployerCei = 17;
constexpr int kEmployerCaepf = 29;
constexpr char kUnionKind[] = "0";
constexpr char kLotacaoKind[] = "1";

std::string Field(const RegisterDef& def, const std::string& record, int field) {
  if (field < 0 || field >= def.FieldCount() ||
      record.size() < static_cast<size_t>(def.recordLength))
    return "";
  return FieldText(record.data() + def.OffsetOf(field), static_cast<size_t>(def.WidthOf(field)));
}

// Employer, F01R0.DAT and F07R0.DAT records keep the inscriptions at the
// employer's field numbers.
std::string Inscription(const RegisterDef& def, const std::string& record) {
  for (int field : {static_cast<int>(kEmployerDocument), kEmployerCei, kEmployerCaepf}) {
    std::string text = Field(def, record, field);
    if (!text.empty()) return text;
  }
  return "";
}

// The first live record of `def` with this code and kind (and employer
// key, when the register keeps one).
std::string RecordWithCode(const RegisterDef& def, const std::string& code, const char* kind,
                           int employerField, const std::string& employerKey) {
  std::string bytes;
  if (code.empty()) return bytes;
  ForEachRecord(def, [&](const RecordView& r) {
    if (r.Field(def, 0) != code || r.Field(def, kPartyKind) != kind) return true;
    if (employerField >= 0 && r.Field(def, employerField) != employerKey) return true;
    bytes = std::string(r.bytes);
    return false;
  });
  return bytes;
}

}  // namespace

std::string SourceValue(const TemplateSources& s, char source, int field) {
  switch (source) {
    case '0':
      return Inscription(EmployerRegister(), s.employer);
    case 'a':
      return s.windowText ? s.windowText(field) : "";
    case 'b':
      if (field == kInscriptionField) return Inscription(EmployerRegister(), s.employer);
      return Field(EmployerRegister(), s.employer, field);
    case 'c':
      return Field(WorkerRegister(), s.worker, field);
    case 'd': {
      const std::string code = Field(WorkerRegister(), s.worker, field);
      if (code.empty()) return "";
      return CodeDescription(s.codeLines, field, static_cast<long>(LeadingInteger(code)));
    }
    case 'i':
      return Field(PartyRegister(), s.union_, field);
    case 'j':
      if (field == kInscriptionField) return Inscription(SectorRegister(), s.lotacao);
      return Field(SectorRegister(), s.lotacao, field);
    default:
      return "";
  }
}

TemplateSources ReadTemplateSources(long employerRecord, long workerRecord,
                                    const std::vector<std::string>& codeLines) {
  TemplateSources s;
  s.employer = ReadRecordBytes(EmployerRegister(), employerRecord);
  s.worker = ReadRecordBytes(WorkerRegister(), workerRecord);
  const std::string employerKey =
      Field(EmployerRegister(), s.employer, kEmployerCode).substr(0, kEmployerKeyWidth);
  s.union_ = RecordWithCode(PartyRegister(), Field(WorkerRegister(), s.worker, kWorkerUnion),
                            kUnionKind, -1, "");
  s.lotacao = RecordWithCode(SectorRegister(), Field(WorkerRegister(), s.worker, kWorkerLotacao),
                             kLotacaoKind, kSectorEmployer, employerKey);
  s.codeLines = codeLines;
  return s;
}

}  // namespace tv
