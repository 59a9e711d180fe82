// The pay item register shipped as F31R0.DA2 and the option texts of its
// dialog in D01.DEN, read as the program and the installer find them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>

#include "store/option_texts.h"

namespace tv {
namespace {

constexpr size_t kRecordLength = 300;
constexpr size_t kWidths[] = {4, 40, 1, 1, 3, 1, 1,  2,  18, 2,  2, 2,  2, 1,
                              1, 1,  1, 6, 3, 4, 10, 10, 14, 80, 1, 88, 1};
constexpr size_t kFieldCount = std::size(kWidths);

std::string DataPath(const std::string& name) {
  const char* tests = std::getenv("TV_TEST_DATA");
  return std::string(tests ? tests : "tests") + "/../resources/data/" + name;
}

using Record = std::vector<std::string>;  // fields, trailing spaces removed

std::string TrimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

class ShippedPayItemsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(DataPath("F31R0.DA2"), std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    for (size_t at = 0; at + kRecordLength <= bytes_.size(); at += kRecordLength) {
      Record record;
      size_t offset = at;
      for (size_t width : kWidths) {
        record.push_back(TrimRight(bytes_.substr(offset, width)));
        offset += width;
      }
      byCode_[std::atoi(record[0].c_str())] = record;
      records_.push_back(record);
    }
  }

  static std::string bytes_;
  static std::vector<Record> records_;
  static std::map<int, Record> byCode_;
};

std::string ShippedPayItemsTest::bytes_;
std::vector<Record> ShippedPayItemsTest::records_;
std::map<int, Record> ShippedPayItemsTest::byCode_;

TEST_F(ShippedPayItemsTest, RecordsAreWholeLiveAndInCodeOrder) {
  static_assert(kFieldCount == 27);
  size_t sum = 0;
  for (size_t width : kWidths) sum += width;
  ASSERT_EQ(sum, kRecordLength);
  ASSERT_FALSE(bytes_.empty()) << DataPath("F31R0.DA2");
  ASSERT_EQ(bytes_.size() % kRecordLength, 0u);
  EXPECT_EQ(records_.size(), byCode_.size()) << "duplicate codes";
  int previous = 0;
  for (size_t n = 0; n < records_.size(); ++n) {
    const Record& r = records_[n];
    SCOPED_TRACE(r[0]);
    EXPECT_EQ(bytes_[(n + 1) * kRecordLength - 1], ' ') << "deletion mark";
    ASSERT_EQ(r[0].size(), 3u);
    const int code = std::atoi(r[0].c_str());
    EXPECT_GT(code, previous);
    EXPECT_TRUE(code < 700 || code > 849) << "operator's range";
    previous = code;
    EXPECT_FALSE(r[1].empty());
    EXPECT_LE(r[1].size(), 30u) << "the dialog takes 30 characters";
    for (size_t i = 0; i < r[1].size(); ++i) {
      const auto c = static_cast<unsigned char>(r[1][i]);
      EXPECT_GE(c, 0x20) << "control byte";
      // Ã followed by a continuation byte: UTF-8 written into the record.
      if (c == 0xC3 && i + 1 < r[1].size()) {
        EXPECT_LT(static_cast<unsigned char>(r[1][i + 1]), 0x80) << "UTF-8 in a Latin-1 file";
      }
    }
    EXPECT_EQ(r[18], "N");
    EXPECT_EQ(r[19].size(), 4u) << "natRubr";
    // Every item carries the table's revision, which updates data folders.
    EXPECT_EQ(r[4], records_[0][4]) << "revision";
    EXPECT_GE(std::atoi(r[4].c_str()), 1) << "revision";
  }
}

TEST_F(ShippedPayItemsTest, EveryFixedCodeIsPresent) {
  const int fixed[] = {1,   11,  21,  23,  25,  30,  90,  92,  179, 234, 242, 251, 265, 291, 300,
                       310, 317, 321, 325, 326, 340, 343, 350, 356, 357, 360, 361, 364, 365, 370,
                       371, 405, 411, 418, 420, 424, 426, 430, 446, 456, 473, 500, 501, 502, 509,
                       540, 541, 542, 543, 544, 560, 561, 562, 564, 580, 581, 582, 583, 600, 601,
                       604, 628, 633, 655, 670, 671, 676, 677, 679, 680, 684, 685, 691, 695, 930,
                       931, 934, 935, 938, 939, 962, 963, 988, 990, 994, 996};
  for (int code : fixed) EXPECT_EQ(byCode_.count(code), 1u) << code;
}

struct Known {
  int code;
  const char* kind;
  const char* unit;
  const char* base;
  const char* fgts;  // codIncFGTS
  const char* cp;    // codIncCP
  const char* irrf;  // codIncIRRF
  const char* nature;
};

std::ostream& operator<<(std::ostream& out, const Known& k) { return out << k.code; }

class KnownPayItemTest : public ShippedPayItemsTest, public testing::WithParamInterface<Known> {};

TEST_P(KnownPayItemTest, HasTheIncidencesOfItsNature) {
  const Known& k = GetParam();
  ASSERT_EQ(byCode_.count(k.code), 1u);
  const Record& r = byCode_.at(k.code);
  EXPECT_EQ(r[2], k.kind);
  EXPECT_EQ(r[6], k.unit);
  EXPECT_EQ(r[7], k.base);
  EXPECT_EQ(r[9], k.fgts);
  EXPECT_EQ(r[10], k.cp);
  EXPECT_EQ(r[11], k.irrf);
  EXPECT_EQ(r[19], k.nature);
}

INSTANTIATE_TEST_SUITE_P(
    Register, KnownPayItemTest,
    testing::Values(Known{1, "1", "4", "10", "11", "11", "11", "1000"},    // salary
                    Known{21, "1", "2", "10", "11", "11", "11", "1012"},   // DSR
                    Known{25, "1", "0", "95", "11", "11", "11", "1012"},   // DSR reflex
                    Known{30, "1", "1", "10", "11", "11", "11", "1003"},   // overtime 50%
                    Known{90, "1", "5", "01", "11", "11", "11", "1202"},   // unhealthy work
                    Known{251, "1", "4", "95", "00", "51", "9", "1409"},   // family allowance
                    Known{356, "1", "2", "57", "11", "80", "13", "1016"},  // vacation
                    Known{405, "1", "2", "10", "21", "00", "74", "6003"},  // notice
                    Known{500, "2", "5", "95", "00", "31", "41", "9201"},  // INSS
                    Known{540, "2", "5", "95", "00", "00", "31", "9203"},  // IRRF
                    Known{560, "2", "5", "35", "00", "00", "51", "9213"},  // alimony
                    Known{580, "2", "2", "10", "00", "00", "9", "9230"},   // union
                    Known{628, "2", "5", "10", "00", "00", "9", "9216"},   // transport
                    Known{633, "2", "0", "80", "00", "00", "67", "9219"},  // health plan
                    Known{676, "2", "0", "80", "31", "00", "9", "9253"},   // eConsignado
                    Known{680, "2", "0", "80", "12", "00", "9", "9214"}),  // 13th advance
    [](const testing::TestParamInfo<Known>& info) {
      return "Code" + std::to_string(info.param.code);
    });

TEST_F(ShippedPayItemsTest, StoredCodesHaveOptionTexts) {
  struct Combo {
    size_t field;
    int control;
  };
  const Combo combos[] = {{2, 102},  {6, 106},  {7, 107},  {9, 109}, {10, 110},
                          {11, 111}, {13, 113}, {14, 114}, {19, 119}};
  for (const Combo& combo : combos) {
    std::vector<std::string> texts;
    ASSERT_TRUE(ReadOptionTexts(DataPath(kOptionFileName), "601", combo.control, texts));
    ASSERT_FALSE(texts.empty()) << combo.control;
    const size_t width = kWidths[combo.field];
    for (const Record& r : records_) {
      bool found = false;
      for (const std::string& text : texts)
        found = found || TrimRight(text.substr(0, width)) == r[combo.field];
      EXPECT_TRUE(found) << "item " << r[0] << ": no option for '" << r[combo.field]
                         << "' in control " << combo.control;
    }
  }
}

}  // namespace
}  // namespace tv
