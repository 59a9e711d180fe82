// The backup when the zip library cannot be found: this program is built
// without a search path that leads to libJ58.so.
#include "admin/backup_dialog.h"
#include "admin/backup_zip.h"
#include "tests/admin/backup_fixture.h"

namespace tv {
namespace {

class BackupWithoutLibraryTest : public test::BackupTest {};

TEST_F(BackupWithoutLibraryTest, GravarSaysTheLibraryIsMissingAndThatTheBackupFailed) {
  Put("F00R0.DAT", "employer");
  Session s;
  Script("set 100 " + Folder() + "/pendrive\nclick 1\nclick 2\n");
  EXPECT_EQ(RunBackupDialog(nullptr, s), 0);
  EXPECT_EQ(Output(),
            "[CompactZip] Erro ao carregar J58.dll. -> ok\n"
            "[Gravar] Erro ao gravar o backup. -> ok\n");
}

TEST_F(BackupWithoutLibraryTest, ExtractZipSaysTheLibraryIsMissing) {
  EXPECT_FALSE(ExtractZip(nullptr, "Tavu01.zip", "", Folder()));
  EXPECT_EQ(Output(), "[ExtractZip] Erro ao carregar J58.dll. -> ok\n");
}

}  // namespace
}  // namespace tv
