// Lot files: written under a temporary name and renamed when committed, so
// no file carries a lot's name before it is whole.
#include "efiles/xml_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "store/data_folder.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

// POSIX access with F_OK checks only existence, not readability.
bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class XmlFileTest : public test::XmlTest {};

TEST_F(XmlFileTest, LotFileAppearsOnlyWhenCommitted) {
  XmlFile file;
  // Until Commit, the bytes go to "2.xml.part", so the final name is absent while the lot is
  // incomplete.
  ASSERT_TRUE(OpenFileXmlIn(nullptr, Folder(), 2, file));
  WriteXmlDeclaration(file);
  EXPECT_FALSE(Exists(Folder() + "/2.xml"));
  EXPECT_TRUE(Exists(Folder() + "/2.xml.part"));
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(test::ReadFileBytes(Folder() + "/2.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
  EXPECT_FALSE(Exists(Folder() + "/2.xml.part"));
  EXPECT_FALSE(IsXmlError());
}

TEST_F(XmlFileTest, ReadOnlyLotFileIsReplaced) {
  // A read-only lot with the same number must not block the commit, and none of its old bytes may
  // remain.
  std::ofstream(Folder() + "/1.xml") << "old";
  chmod((Folder() + "/1.xml").c_str(), 0444);
  XmlFile file;
  ASSERT_TRUE(OpenFileXmlIn(nullptr, Folder(), 1, file));
  OpenTag(file, "a");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(test::ReadFileBytes(Folder() + "/1.xml"), "<a>\r\n");
}

TEST_F(XmlFileTest, DiscardedLotLeavesNoFile) {
  XmlFile file;
  ASSERT_TRUE(OpenFileXmlIn(nullptr, Folder(), 3, file));
  OpenTag(file, "a");
  // Discard removes the temporary, and the final name never appears.
  file.Discard();
  EXPECT_FALSE(Exists(Folder() + "/3.xml"));
  EXPECT_FALSE(Exists(Folder() + "/3.xml.part"));
}

TEST_F(XmlFileTest, FolderThatCannotBeWrittenIsReported) {
  XmlFile file;
  // The missing subfolder makes the open fail; the failure prints its own tag and sets the shared
  // XML error flag.
  EXPECT_FALSE(OpenFileXmlIn(nullptr, Folder() + "/missing", 1, file));
  EXPECT_EQ(Output(), "[OpenFileXml1] Erro ao abrir o arquivo XML. -> ok\n");
  EXPECT_TRUE(IsXmlError());
}

TEST_F(XmlFileTest, LotFilesGoToTheWorkstationXmlFolder) {
  XmlFile file;
  ASSERT_TRUE(OpenFileXml(nullptr, 1, file));
  ASSERT_TRUE(file.Commit());
  // Path gives the committed name inside the folder that XmlFolder returns for the same
  // workstation arguments.
  EXPECT_EQ(file.Path(), XmlFolder(nullptr, 1, 0, false) + "/1.xml");
  EXPECT_TRUE(Exists(file.Path()));
}

}  // namespace
}  // namespace tv
