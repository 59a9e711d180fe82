#include "store/municipalities.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/ui/utf8.h"
#include "text/text_helpers.h"

namespace tv {

// resources/data/municipios.tsv, embedded at build time: a header line, then
// "code<TAB>UF<TAB>name" lines ordered by code.
extern const std::string_view kMunicipalityTable;

namespace {

std::string StateKey(std::string_view uf) {
  std::string key;
  for (char c : uf) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

struct Table {
  std::vector<Municipality> rows;  // ordered by code
  std::unordered_map<std::string, size_t> byStateAndKey;
};

bool ParseLine(std::string_view line, Municipality& m) {
  const size_t tab1 = line.find('\t');
  const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab1 != 7 || tab2 != 10 || tab2 + 1 >= line.size()) return false;
  int code = 0;
  for (char c : line.substr(0, 7)) {
    if (c < '0' || c > '9') return false;
    code = code * 10 + (c - '0');
  }
  m.code = code;
  m.uf = line.substr(8, 2);
  m.name = line.substr(11);
  return true;
}

Table BuildTable() {
  Table table;
  std::string_view rest = kMunicipalityTable;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    Municipality m;
    if (ParseLine(line, m)) table.rows.push_back(m);
  }
  std::sort(table.rows.begin(), table.rows.end(),
            [](const Municipality& a, const Municipality& b) { return a.code < b.code; });
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const Municipality& m = table.rows[i];
    table.byStateAndKey.emplace(StateKey(m.uf) + MunicipalityKey(m.name), i);
  }
  return table;
}

const Table& TheTable() {
  static const Table table = BuildTable();
  return table;
}

}  // namespace

std::string MunicipalityKey(std::string_view name) {
  std::string key;
  for (char32_t c : ui::Utf8Decode(std::string(name))) {
    c = ToUpperChar(StripAccents(c));
    if (IsDigitChar(c) || IsLetterChar(c)) key += ui::Utf8Encode(c);
  }
  return key;
}

const std::vector<Municipality>& BuiltInMunicipalities() { return TheTable().rows; }

const Municipality* FindMunicipality(int code) {
  const auto& rows = TheTable().rows;
  const auto it = std::lower_bound(rows.begin(), rows.end(), code,
                                   [](const Municipality& m, int c) { return m.code < c; });
  return it != rows.end() && it->code == code ? &*it : nullptr;
}

const Municipality* FindMunicipality(std::string_view name, std::string_view uf) {
  const std::string key = MunicipalityKey(name);
  if (key.empty() || uf.size() != 2) return nullptr;
  const Table& table = TheTable();
  const auto it = table.byStateAndKey.find(StateKey(uf) + key);
  return it == table.byStateAndKey.end() ? nullptr : &table.rows[it->second];
}

std::vector<const Municipality*> MunicipalitiesOfState(std::string_view uf) {
  const std::string state = StateKey(uf);
  std::vector<std::pair<std::string, const Municipality*>> keyed;
  for (const Municipality& m : TheTable().rows) {
    if (m.uf == state) keyed.emplace_back(MunicipalityKey(m.name), &m);
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<const Municipality*> result;
  result.reserve(keyed.size());
  for (const auto& entry : keyed) result.push_back(entry.second);
  return result;
}

}  // namespace tv
