/*
 * Builds the three-line SeguroDesemprego.SD request for one worker. BuildUnemploymentFile reads
 * the worker record and the employer record it points to. It then checks the required data, maps
 * fields to named values and renders them through SdLine with the header, worker and trailer
 * layouts. SdLine and ReadSdLine use the same layout tables, so a line written by one is split
 * back by field name by the other. WriteUnemploymentFile shows the refusal or the write result and
 * stores the text through WriteWholeFile.
 */
#include "efiles/unemployment_file.h"

#include <cstdio>

#include "efiles/source_records.h"
#include "store/whole_file.h"
#include "platform/ui/message_box.h"
#include "registers/employer_register.h"
#include "registers/job_title_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
#include "store/wait_cursor.h"
#include "text/documents.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

using Kind = SdItem;

constexpr char kCaption[] = "Seguro Desemprego";
constexpr char kCheckCaption[] = "SD";

// Worker fields the file reads.
enum : int {
  kName = 1,
  kStreet = 3,
  kNumber = 4,
  kComplement = 5,
  kCep = 8,
  kState = 10,
  kDdd = 15,
  kPhone = 16,
  kCpf = 18,
  kPis = 19,
  kCtpsNumber = 20,
  kCtpsSeries = 21,
  kCtpsState = 22,
  kBirth = 29,
  kMother = 38,
  kSex = 39,
  kSchooling = 42,
  kJobTitle = 87,
  kWeeklyHours = 89,
};
constexpr int kEmployerCei = 17;

std::string Digits(const std::string& text) {
  std::string d;
  for (char c : text)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// The schooling code of the file from worker field 42.
std::string SchoolingCode(const std::string& field) {
  const long long v = LeadingInteger(field);
  // Codes 1 to 9 stay the same, 10 to 12 move down by one, and anything above 12 becomes 11. Zero,
  // negative or unreadable values become 1. For example, 10 gives "09", 12 gives "11" and 15 gives
  // "11".
  const long long code = v <= 0 ? 1 : v <= 9 ? v : v <= 12 ? v - 1 : 11;
  char text[8];
  std::snprintf(text, sizeof text, "%02lld", code);
  return text;
}

std::string JobTitleCbo(const std::string& employerKey, const std::string& code) {
  std::string cbo;
  const RegisterDef& def = JobTitleRegister();
  // The callback returns true to go on and false to stop, so the first title matching both the
  // code and the employer key wins. An empty code matches nothing and gives "".
  ForEachRecord(def, [&](const RecordView& r) {
    if (code.empty() || r.Field(def, kJobTitleCode) != code ||
        r.Field(def, kJobTitleEmployer) != employerKey)
      return true;
    cbo = r.Field(def, kJobTitleCbo);
    return false;
  });
  return cbo;
}

// Sets `refusal` only on failure. In the chained calls below, the first failing check supplies the
// message and the later checks are not evaluated.
bool Check(bool ok, const char* message, std::string& refusal) {
  if (!ok) refusal = message;
  return ok;
}

}  // namespace

const std::vector<SdField>& SdHeaderLayout() {
  static const std::vector<SdField> layout = {
      {"00", 2, Kind::Constant},
      {"inscriptionType", 1, Kind::Digits},
      {"inscription", 14, Kind::Digits},
      {"001", 3, Kind::Constant},
  };
  return layout;
}

const std::vector<SdField>& SdWorkerLayout() {
  static const std::vector<SdField> layout = {
      {"01", 2, Kind::Constant},
      {"cpf", 11, Kind::Digits},
      {"name", 40, Kind::Text},
      {"street", 40, Kind::Text},
      {"numberComplement", 16, Kind::Text},
      {"cep", 8, Kind::Digits},
      {"state", 2, Kind::Text},
      {"ddd", 2, Kind::Digits},
      {"phone", 8, Kind::Digits},
      {"mother", 40, Kind::Text},
      {"pis", 11, Kind::Digits},
      {"ctpsNumber", 8, Kind::Digits},
      {"ctpsSeries", 5, Kind::Digits},
      {"ctpsState", 2, Kind::Text},
      {"cbo", 6, Kind::Digits},
      {"admission", 8, Kind::Digits},
      {"exit", 8, Kind::Digits},
      {"sex", 1, Kind::Digits},
      {"schooling", 2, Kind::Digits},
      {"birth", 8, Kind::Digits},
      {"weeklyHours", 2, Kind::Digits},
      {"salary3", 10, Kind::Digits},
      {"salary2", 10, Kind::Digits},
      {"salary1", 10, Kind::Digits},
      {"00", 2, Kind::Constant},
      {"0", 1, Kind::Constant},
      {"indemnifiedNotice", 1, Kind::Digits},
      {"000", 3, Kind::Constant},
      {"0000", 4, Kind::Constant},
      {"0", 1, Kind::Constant},
  };
  return layout;
}

const std::vector<SdField>& SdTrailerLayout() {
  static const std::vector<SdField> layout = {
      {"99", 2, Kind::Constant},
      {"workers", 5, Kind::Digits},
  };
  return layout;
}

std::string SdLine(const std::vector<SdField>& layout,
                   const std::map<std::string, std::string>& values) {
  // The worker layout adds up to 272 characters, the header to 20 and the trailer to 7. Each is
  // then padded with spaces to 300.
  std::string line;
  for (const SdField& f : layout) {
    const size_t width = static_cast<size_t>(f.width);
    const auto it = values.find(f.name);
    const std::string value = it == values.end() ? "" : it->second;
    std::string item;
    switch (f.item) {
      case Kind::Constant:
        item = f.name;
        break;
      case Kind::Digits:
        // Keeps the rightmost digits and zero-fills on the left. For width 10, "123456" becomes
        // "0000123456". For width 5, "1234567" becomes "34567". This step does not remove
        // non-digits, so callers pass Digits() results.
        item = value.size() > width ? value.substr(value.size() - width) : value;
        item.insert(0, width - item.size(), '0');
        break;
      case Kind::Text:
        item = PadField(value, width);
        break;
    }
    line += item;
  }
  // resize also cuts a longer line down to 300 characters.
  line.resize(kUnemploymentLineLength, ' ');
  return line;
}

std::map<std::string, std::string> ReadSdLine(const std::vector<SdField>& layout,
                                              const std::string& line) {
  std::map<std::string, std::string> values;
  size_t at = 0;
  for (const SdField& f : layout) {
    const size_t width = static_cast<size_t>(f.width);
    // Constants are skipped but still advance the position. A field starting past the end of the
    // line reads as "", and a field cut off by the end reads short.
    if (f.item != Kind::Constant) values[f.name] = at < line.size() ? line.substr(at, width) : "";
    at += width;
  }
  return values;
}

std::string BuildUnemploymentFile(long workerRecord, const SdWindowValues& window,
                                  std::string& refusal) {
  refusal.clear();
  const RegisterDef& w = WorkerRegister();
  const std::string worker = ReadRecordBytes(w, workerRecord);
  const std::string employer = EmployerOfWorker(worker);
  const std::string cnpj = RecordField(EmployerRegister(), employer, kEmployerDocument);
  const std::string cei = RecordField(EmployerRegister(), employer, kEmployerCei);
  std::string type = "0", inscription;
  // A valid CNPJ gives inscription type 1, otherwise a valid CEI gives type 2. With neither, the
  // type stays "0", which the first check refuses.
  if (!NormaliseCNPJ(cnpj).empty()) {
    type = "1";
    inscription = LettersAndDigits(cnpj);
  } else if (!NormaliseCEI(cei).empty()) {
    type = "2";
    inscription = LettersAndDigits(cei);
  }
  auto f = [&](int field) { return RecordField(w, worker, field); };
  if (!Check(type != "0", "O CNPJ/CEI do empregador é obrigatório.", refusal) ||
      !Check(!f(kMother).empty(), "O nome da mãe é obrigatório.", refusal) ||
      !Check(!f(kCtpsNumber).empty() && !f(kCtpsSeries).empty() && !f(kCtpsState).empty(),
             "A CTPS (número, série e UF) é obrigatória.", refusal))
    return "";
  // A number of "12" with no complement gives "12". When both are empty, the trimmed " " is empty
  // and "-" is written instead.
  const std::string numberComplement = TrimRight(f(kNumber) + " " + f(kComplement));
  // Uses the same trimmed key prefix as EmployerOfWorker, so the job title is searched under the
  // employer that was actually found.
  const std::string employerKey = TrimRight(
      RecordField(EmployerRegister(), employer, kEmployerCode).substr(0, kEmployerKeyWidth));
  const std::map<std::string, std::string> values = {
      {"cpf", Digits(f(kCpf))},
      {"name", f(kName)},
      {"street", f(kStreet)},
      {"numberComplement", numberComplement.empty() ? "-" : numberComplement},
      {"cep", Digits(f(kCep))},
      {"state", f(kState)},
      {"ddd", Digits(f(kDdd))},
      {"phone", PhoneDigits(f(kPhone))},
      {"mother", f(kMother)},
      {"pis", Digits(f(kPis))},
      {"ctpsNumber", Digits(f(kCtpsNumber))},
      {"ctpsSeries", Digits(f(kCtpsSeries))},
      {"ctpsState", f(kCtpsState)},
      {"cbo", Digits(JobTitleCbo(employerKey, f(kJobTitle)))},
      {"admission", Digits(f(kWorkerAdmissionDate))},
      {"exit", Digits(f(kWorkerLeavingDate))},
      {"sex", f(kSex).rfind('F', 0) == 0 ? "2" : "1"},
      {"schooling", SchoolingCode(f(kSchooling))},
      {"birth", Digits(f(kBirth))},
      {"weeklyHours", Digits(f(kWeeklyHours).substr(0, 2))},
      {"salary3", Digits(window.salaries[0])},
      {"salary2", Digits(window.salaries[1])},
      {"salary1", Digits(window.salaries[2])},
      {"indemnifiedNotice", window.indemnifiedNotice.rfind('1', 0) == 0 ? "1" : "2"},
  };
  // The trailer always counts one worker. No CR LF follows it.
  return SdLine(SdHeaderLayout(), {{"inscriptionType", type}, {"inscription", inscription}}) +
         "\r\n" + SdLine(SdWorkerLayout(), values) + "\r\n" +
         SdLine(SdTrailerLayout(), {{"workers", "1"}});
}

bool WriteUnemploymentFile(ui::Window* owner, long workerRecord, const SdWindowValues& window) {
  // The wait cursor stays for the whole build and write.
  WaitCursor hourglass;
  std::string refusal;
  const std::string text = BuildUnemploymentFile(workerRecord, window, refusal);
  if (text.empty()) {
    ui::MessageBox(owner, refusal, kCheckCaption, ui::kMbOk | ui::kIconError);
    return false;
  }
  if (!WriteWholeFile(kUnemploymentFileName, text)) {
    ui::MessageBox(owner, "Não foi possível abrir o arquivo SeguroDesemprego.SD.", kCaption,
                   ui::kMbOk | ui::kIconError);
    return false;
  }
  ui::MessageBox(owner, "Arquivo SeguroDesemprego.SD gerado com sucesso.", kCaption,
                 ui::kMbOk | ui::kIconInformation);
  return true;
}

}  // namespace tv
