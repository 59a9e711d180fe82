/*
 * Builds the bank salary-credit remittance file from a Remittance and checks it by reading it
 * back. RemittanceLines checks account sizes and fills header, detail and trailer values, then
 * formats each one through the bank's layouts. WriteRemittanceFile writes those lines to
 * "NAME.part" and reads them back with ReadRemittance using the same layouts. Only after that
 * check succeeds does it remove the folder's older "Remessa*" files and rename the part file into
 * place. Any failure shows a message box and returns "".
 */
#include "efiles/bank/remittance.h"

#include <cstdio>

#include "efiles/bank/bank_records.h"
#include "platform/sys/file.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr const char* kOpenError = "Erro ao abrir o arquivo remessa.";

std::string Ymd(const Date& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
  return text;
}

std::string Upper(const std::string& text) {
  std::string out = StripAccentsText(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Digits of an account or agency as a number: leading zeros dropped, as
// "%ld" writes it.
std::string Number(const std::string& digits) {
  std::string d = DigitsOnly(digits);
  size_t i = d.find_first_not_of('0');
  return i == std::string::npos ? "0" : d.substr(i);
}

bool Line(const BankRecordLayout& layout, const FieldValues& values, std::vector<std::string>& lines) {
  std::string record, error;
  if (!WriteFixedRecord(layout, values, record, error)) return false;
  lines.push_back(record);
  return true;
}

// Every account refusal uses the caption "Conta".
Refusal AccountRefusal(const char* text) { return {text, "Conta"}; }

}  // namespace

std::string CentsText(long long cents) { return FormatNumber(cents / 100.0, 2); }

bool RemittanceLines(const Remittance& r, std::vector<std::string>& lines, Refusal& refusal) {
  lines.clear();
  const int bank = r.bank.number;
  // For Caixa, accounts are limited to 8 digits and the employer account is checked before any
  // line is built.
  const bool caixa = bank == kCaixaBank;
  const RemittanceBank& b = r.bank;
  if (caixa && Number(b.account).size() > 8) {
    refusal = AccountRefusal("Conta do empregador excede o tamanho máximo.");
    return false;
  }
  FieldValues header = {{"agreement", b.agreement},
                        {"employer", Upper(r.employerName)},
                        {"bank", std::to_string(bank)},
                        {"bankName", Upper(b.name)},
                        {"generated", Ymd(r.generated)},
                        {"number", std::to_string(r.number)},
                        {"agency", Number(b.agency)},
                        {"accountOperation", Number(b.accountOperation)},
                        {"account", Number(b.account)},
                        {"accountDigit", b.accountDigit.substr(0, 1)}};
  // Any header value that does not fit the layout gets the same refusal as an employer account
  // that is too long.
  if (!Line(RemittanceHeader(bank), header, lines)) {
    refusal = AccountRefusal("Conta do empregador excede o tamanho máximo.");
    return false;
  }
  long long total = 0;
  long count = 0;
  for (const RemittanceCredit& c : r.credits) {
    // Credits of zero or less are skipped. They add to neither the detail count nor the total, so
    // the sequence numbers stay consecutive.
    if (c.cents <= 0) continue;
    // Worker accounts may have up to 8 digits for Caixa and up to 10 for other banks, counted
    // after leading zeros are dropped.
    if (Number(c.account).size() > (caixa ? 8u : 10u)) {
      refusal = AccountRefusal("Conta do trabalhador excede o tamanho máximo.");
      return false;
    }
    if (Trim(c.accountDigit).size() > 1) {
      refusal = AccountRefusal("Dígito verificador da conta só pode ter 1 caracter.");
      return false;
    }
    ++count;
    FieldValues detail = {{"worker", c.worker},
                          {"agency", Number(c.agency)},
                          {"accountOperation", Number(c.accountOperation)},
                          {"account", Number(c.account)},
                          {"accountDigit", Trim(c.accountDigit)},
                          {"creditDate", Ymd(r.creditDate)},
                          {"amount", std::to_string(c.cents)},
                          {"name", Upper(c.name)},
                          {"sequence", std::to_string(count)},
                          {"movement", std::to_string(r.movement)}};
    if (!Line(RemittanceDetail(bank), detail, lines)) {
      refusal = AccountRefusal("Conta do trabalhador excede o tamanho máximo.");
      return false;
    }
    total += c.cents;
  }
  FieldValues trailer = {{"records", std::to_string(count + 2)},
                         {"total", std::to_string(total)},
                         {"sequence", std::to_string(count + 1)}};
  Line(RemittanceTrailer(bank), trailer, lines);
  return true;
}

std::string RemittanceFileName(const Remittance& r) {
  char name[96];
  std::snprintf(name, sizeof name, "Remessa%03d.%s%s.%ld.rem", r.bank.number,
                Number(r.bank.account).c_str(), r.bank.accountDigit.c_str(), r.number);
  return name;
}

bool ReadRemittance(const std::string& path, int bank, RemittanceContents& contents) {
  contents = RemittanceContents();
  sys::File f = sys::File::OpenForRead(path);
  if (!f) return false;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = f.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    // Every line, the last one included, must end in CR LF, or the file is rejected.
    if (end == std::string::npos) return false;  // the last line lacks its CR LF
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  // A header and a trailer are the least a file can hold; every line between them is read as a
  // detail.
  if (lines.size() < 2) return false;
  FieldValues v;
  std::string error;
  if (!ReadFixedRecord(RemittanceHeader(bank), lines.front(), v, error)) return false;
  contents.number = std::stol(v["number"]);
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    if (!ReadFixedRecord(RemittanceDetail(bank), lines[i], v, error)) return false;
    const long long cents = std::stoll(v["amount"]);
    contents.credits.push_back({v["worker"], v["name"], v["agency"], v["accountOperation"],
                                v["account"], v["accountDigit"], cents});
    contents.total += cents;
  }
  if (!ReadFixedRecord(RemittanceTrailer(bank), lines.back(), v, error)) return false;
  // The trailer's record count must equal all lines, header and trailer included, and its total
  // must equal the sum of the detail amounts.
  return std::stol(v["records"]) == static_cast<long>(lines.size()) &&
         std::stoll(v["total"]) == contents.total;
}

std::string WriteRemittanceFile(ui::Window* owner, const std::string& folder,
                                const Remittance& r) {
  std::vector<std::string> lines;
  Refusal refusal;
  if (!RemittanceLines(r, lines, refusal)) {
    ui::MessageBox(owner, refusal.text, refusal.caption, ui::kIconError);
    return "";
  }
  const std::string name = RemittanceFileName(r);
  const std::string path = folder + "/" + name;
  const std::string part = path + ".part";
  {
    sys::File f = sys::File::OpenTruncate(part);
    bool written = static_cast<bool>(f);
    if (written) {
      for (const std::string& line : lines) f.Write(line + "\r\n");
      // The part file is flushed, synced and closed before it is read back, so the check sees what
      // reached the disk.
      written = f.Flush() && f.Sync() && f.Close();
    }
    RemittanceContents back;
    if (!written || !ReadRemittance(part, r.bank.number, back) ||
        back.credits.size() + 2 != lines.size()) {
      sys::Remove(part);
      ui::MessageBox(owner, kOpenError, "Remessa", ui::kIconError);
      return "";
    }
  }
  // Older remittances are deleted only after the new file has been checked. The pattern also
  // matches the destination name, so a file of the same name is removed before the rename.
  for (const sys::FolderEntry& e : sys::ListFolder(folder, "Remessa*"))
    if (!e.isDirectory && e.name != name + ".part") sys::Remove(folder + "/" + e.name);
  // On a failed rename the part file is removed too, leaving no partial output.
  if (!sys::Rename(part, path)) {
    sys::Remove(part);
    ui::MessageBox(owner, kOpenError, "Remessa", ui::kIconError);
    return "";
  }
  return path;
}

}  // namespace tv
