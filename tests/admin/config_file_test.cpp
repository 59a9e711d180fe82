#include "admin/config_file.h"

#include <sys/stat.h>

#include "admin/field_bytes.h"
#include "admin/label_geometry.h"
#include "admin/print_fonts.h"
#include "platform/sys/file_attributes.h"
#include "tests/admin/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::FileBytes;
using test::PutFile;

class ConfigFileTest : public test::HeadlessTest {};

TEST_F(ConfigFileTest, FieldsSitAtTheirOffsets) {
  const int layout[][3] = {{0, 0, 10},     {11, 60, 6},    {12, 66, 10},  {13, 76, 10},
                           {14, 86, 3},    {15, 89, 3},    {16, 92, 6},   {22, 122, 1},
                           {23, 123, 32},  {27, 158, 197}, {28, 355, 80}, {29, 435, 80},
                           {30, 515, 185}, {31, 700, 185}, {32, 885, 185}};
  for (const auto& f : layout) {
    EXPECT_EQ(ConfigFieldOffset(f[0]), f[1]) << f[0];
    EXPECT_EQ(ConfigFieldWidth(f[0]), f[2]) << f[0];
  }
  EXPECT_EQ(ConfigFieldOffset(32) + ConfigFieldWidth(32), kConfigSize);
  EXPECT_EQ(ConfigFieldOffset(33), -1);
  EXPECT_EQ(ConfigFieldOffset(-1), -1);
}

TEST_F(ConfigFileTest, DefaultRecordBytes) {
  std::string r = DefaultConfigRecord();
  ASSERT_EQ(r.size(), static_cast<size_t>(kConfigSize));
  EXPECT_EQ(r.substr(0, 122), std::string(122, ' '));
  EXPECT_EQ(r.substr(122, 233), "1" + std::string(232, ' '));
  EXPECT_EQ(r.substr(355, 80),
            "0,20 0,70 10,702,54 10,002,54 21,5927,942    10   1    1    " + std::string(20, ' '));
  EXPECT_EQ(r.substr(435, 80), std::string(80, ' '));
  EXPECT_EQ(r.substr(515, 185),
            "-10        0          0          0          400        0          0          "
            "0          0          3          2          1          1          "
            "Courier New                    0          ");
  EXPECT_EQ(r.substr(700, 11), "-11        ");
  EXPECT_EQ(r.substr(700 + 12 * 11, 11), "2          ");
  EXPECT_EQ(r.substr(700 + 143, 31), FieldBytes("Times New Roman", 31));
  EXPECT_EQ(r.substr(885, 11), "-8         ");
  EXPECT_EQ(r.substr(885 + 143, 31), FieldBytes("Arial", 31));
}

TEST_F(ConfigFileTest, WrongSizesAreReplacedByTheDefaults) {
  std::string custom = DefaultConfigRecord();
  custom[122] = '3';
  PutFile(kConfigFileName, custom);
  EXPECT_TRUE(EnsureConfigFile(nullptr));
  EXPECT_EQ(FileBytes(kConfigFileName), custom);  // the right size stays

  for (size_t size : {0, 1069, 1071, 5000}) {
    PutFile(kConfigFileName, std::string(size, '3'));
    EXPECT_TRUE(EnsureConfigFile(nullptr));
    EXPECT_EQ(FileBytes(kConfigFileName), DefaultConfigRecord()) << size;
  }
  sys::Remove(kConfigFileName);
  EXPECT_TRUE(EnsureConfigFile(nullptr));
  EXPECT_EQ(FileBytes(kConfigFileName), DefaultConfigRecord());
  EXPECT_EQ(Output(), "");
}

TEST_F(ConfigFileTest, ReadsFieldsAndTheirBlanks) {
  std::string text = "x";
  EXPECT_FALSE(ReadConfigField(kCfgPrinterMode, text));  // no file yet
  EXPECT_EQ(text, "");
  EnsureConfigFile(nullptr);
  EXPECT_TRUE(ReadConfigField(kCfgPrinterMode, text));
  EXPECT_EQ(text, "1");
  EXPECT_TRUE(ReadConfigField(kCfgStartDate, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(ReadConfigField(33, text));
  // A file of the wrong size reads as unreadable until it is replaced.
  PutFile(kConfigFileName, DefaultConfigRecord() + " ");
  EXPECT_FALSE(ReadConfigField(kCfgPrinterMode, text));
}

TEST_F(ConfigFileTest, PrinterModeReadsAsOneUnlessZeroToThree) {
  EXPECT_EQ(ReadPrinterMode(), 1);  // no file
  EnsureConfigFile(nullptr);
  for (int mode : {0, 2, 3, 1}) {
    EXPECT_TRUE(SetPrinterMode(nullptr, mode));
    EXPECT_EQ(ReadPrinterMode(), mode);
  }
  for (char stored : {' ', '4', 'x', '\n'}) {
    std::string r = FileBytes(kConfigFileName);
    r[122] = stored;
    PutFile(kConfigFileName, r);
    EXPECT_EQ(ReadPrinterMode(), 1) << stored;
  }
  EXPECT_FALSE(SetPrinterMode(nullptr, 12));
  EXPECT_EQ(LastBoxText(), "Erro ao salvar a configuração.");
  EXPECT_EQ(FileBytes(kConfigFileName).size(), static_cast<size_t>(kConfigSize));
}

TEST_F(ConfigFileTest, WritesTouchOnlyTheirBytes) {
  EnsureConfigFile(nullptr);
  std::string before = FileBytes(kConfigFileName);
  ASSERT_EQ(WriteConfigBytes(66, "01/02/2025"), ConfigWrite::Ok);
  std::string after = FileBytes(kConfigFileName);
  EXPECT_EQ(after.substr(66, 10), "01/02/2025");
  EXPECT_EQ(after.substr(0, 66) + after.substr(76), before.substr(0, 66) + before.substr(76));
  EXPECT_EQ(WriteConfigBytes(1065, "123456"), ConfigWrite::PositionFailed);
  // A broken file is first replaced by the defaults.
  PutFile(kConfigFileName, "short");
  ASSERT_EQ(WriteConfigBytes(122, "0"), ConfigWrite::Ok);
  EXPECT_EQ(ReadPrinterMode(), 0);
  EXPECT_EQ(FileBytes(kConfigFileName).size(), static_cast<size_t>(kConfigSize));
}

TEST_F(ConfigFileTest, FailuresAreTold) {
  ASSERT_EQ(mkdir(kConfigFileName, 0755), 0);  // a folder where the file should be
  EXPECT_FALSE(EnsureConfigFile(nullptr));
  EXPECT_FALSE(SetPrinterMode(nullptr, 2));
  EXPECT_EQ(Output(),
            "[Configuração] Erro ao salvar a configuração. -> ok\n"
            "[Configuração] Erro ao salvar a configuração. -> ok\n");
  EXPECT_EQ(ReadPrinterMode(), 1);
}

TEST_F(ConfigFileTest, GarbageFileGivesSaneSettings) {
  for (unsigned seed : {1u, 2u, 3u}) {
    PutFile(kConfigFileName, test::Garbage(kConfigSize, seed));
    int mode = ReadPrinterMode();
    EXPECT_TRUE(mode >= 0 && mode <= 3);
    for (int kind = 0; kind <= 2; ++kind) {
      PrintFont f = LoadPrintFont(kind);
      EXPECT_FALSE(f.font.face.empty());
      EXPECT_GE(-f.font.height, kMinPrintPoints);
      EXPECT_LE(-f.font.height, kMaxPrintPoints);
    }
    LabelGeometry g = LoadLabelGeometry();
    EXPECT_GE(g.leftMargin, 0);
    EXPECT_GE(g.startRow, 0);
    for (int field = 0; field < kConfigFieldCount; ++field) {
      std::string text;
      EXPECT_TRUE(ReadConfigField(field, text));
    }
  }
}

}  // namespace
}  // namespace tv
