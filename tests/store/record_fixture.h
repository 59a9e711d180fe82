#pragma once
// Fixture of the record-store tests: a fresh working folder, the headless
// backend recording message boxes, and small builders of record files and
// register dialogs.
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "platform/ui/dialog.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

class RecordStoreTest : public HeadlessTest {
 protected:
  // L bytes: `text`, spaces, and the deletion mark as the last byte.
  static std::string Record(int L, const std::string& text, char mark = ' ') {
    std::string r = text;
    r.resize(static_cast<size_t>(L) - 1, ' ');
    return r + mark;
  }
  // `count` live records "R0", "R1", ... (`deleted` lists numbers marked).
  static std::string Records(int L, int count, std::initializer_list<int> deleted = {}) {
    std::string all;
    for (int i = 0; i < count; ++i) {
      bool gone = std::find(deleted.begin(), deleted.end(), i) != deleted.end();
      all += Record(L, "R" + std::to_string(i), gone ? '+' : ' ');
    }
    return all;
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Record n of a file as text.
  static std::string RecordAt(const std::string& path, int L, long n) {
    return ReadFile(path).substr(static_cast<size_t>(n) * L, static_cast<size_t>(L));
  }

  // A register dialog with edits 100 .. 100+fields-1 (limited to `limit`
  // characters when limit > 0) and the extra template lines given.
  ui::Dialog& RegisterDialog(int fields, int limit = 0, const std::string& extra = "") {
    std::string text = "DIALOG BOXTEST \"Teste\" 0 0 200 200\n";
    for (int i = 0; i < fields; ++i) {
      text += "EDIT " + std::to_string(100 + i) + " \"\" 0 0 10 10";
      if (limit > 0) text += " LIMIT=" + std::to_string(limit);
      text += "\n";
    }
    return MakeDialog(text + extra + "END\n");
  }

  // "[CAPTION] TEXT" of the last message box, "" when none.
  std::string LastBox() const {
    return Boxes().empty() ? "" : "[" + Boxes().back().caption + "] " + Boxes().back().text;
  }
};

}  // namespace tv::test
