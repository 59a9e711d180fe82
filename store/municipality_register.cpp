#include "store/municipality_register.h"

#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/municipalities.h"
#include "store/record_file.h"

namespace tv {
namespace {

static_assert(kMunicipalityWidths[kMunicipalityFieldCount - 1] == 1,
              "the deletion mark is the last byte");

constexpr int OffsetOf(int field) {
  int offset = 0;
  for (int i = 0; i < field; ++i) offset += kMunicipalityWidths[i];
  return offset;
}
static_assert(OffsetOf(kMunicipalityFieldCount) == kMunicipalityRecordLength,
              "the widths fill the record");

std::string Field(const std::string& record, int field) {
  return FieldText(record.data() + OffsetOf(field),
                   static_cast<size_t>(kMunicipalityWidths[field]));
}

KnownMunicipality FromTable(const Municipality& m) {
  return {m.code, std::string(m.name), std::string(m.uf), false};
}

KnownMunicipality FromRegister(const RegisteredMunicipality& r) {
  return {MunicipalityCode(r.code), r.name, ui::Utf8Upper(r.uf), true};
}

}  // namespace

std::vector<RegisteredMunicipality> ReadMunicipalityRegister() {
  std::vector<RegisteredMunicipality> records;
  sys::File file = OpenForRead(kMunicipalityFile);
  if (!file) return records;
  std::string record(static_cast<size_t>(kMunicipalityRecordLength), ' ');
  for (long n = 0; file.Read(record.data(), record.size()) == record.size(); ++n) {
    if (record.back() == kDeletedMark) continue;
    records.push_back({n, Field(record, kMunicipalityCodeField),
                       Field(record, kMunicipalityNameField),
                       Field(record, kMunicipalityStateField)});
  }
  return records;
}

int MunicipalityCode(std::string_view text) {
  if (text.size() != static_cast<size_t>(kMunicipalityCodeDigits)) return 0;
  int code = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    code = code * 10 + (c - '0');
  }
  return code;
}

std::optional<KnownMunicipality> FindMunicipalityOrRegistered(int code) {
  if (const Municipality* m = FindMunicipality(code)) return FromTable(*m);
  if (code <= 0) return std::nullopt;
  for (const RegisteredMunicipality& r : ReadMunicipalityRegister())
    if (MunicipalityCode(r.code) == code) return FromRegister(r);
  return std::nullopt;
}

std::optional<KnownMunicipality> FindMunicipalityOrRegistered(std::string_view name,
                                                              std::string_view uf) {
  if (const Municipality* m = FindMunicipality(name, uf)) return FromTable(*m);
  const std::string key = MunicipalityKey(name);
  const std::string state = ui::Utf8Upper(std::string(uf));
  if (key.empty() || state.size() != 2) return std::nullopt;
  for (const RegisteredMunicipality& r : ReadMunicipalityRegister()) {
    if (MunicipalityCode(r.code) != 0 && ui::Utf8Upper(r.uf) == state &&
        MunicipalityKey(r.name) == key)
      return FromRegister(r);
  }
  return std::nullopt;
}

}  // namespace tv
