// SEFIP and CAGED refuse a folder that cannot be written with their own
// message, before anything is read or written.
#include "efiles/caged/caged_writer.h"
#include "efiles/sefip/sefip_writer.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

class FileRefusalsTest : public test::XmlTest {};

TEST_F(FileRefusalsTest, AFolderThatCannotBeWrittenIsRefused) {
  SefipRun sefip;
  sefip.competence = {1, 5, 2025};
  sefip.folder = Folder() + "/missing";
  SefipResult sefipResult;
  EXPECT_FALSE(WriteSefipFile(nullptr, sefip, sefipResult));
  CagedRun caged;
  caged.competence = {1, 5, 2025};
  caged.folder = Folder() + "/missing";
  CagedResult cagedResult;
  EXPECT_FALSE(WriteCaged(nullptr, caged, cagedResult));
  caged.competence = {};
  EXPECT_FALSE(WriteCaged(nullptr, caged, cagedResult));
  EXPECT_EQ(Output(),
            "[Tirvano] Não foi possível abrir o arquivo RE. -> ok\n"
            "[CAGED] Não foi possível abrir o arquivo Caged.m00. -> ok\n"
            "[CAGED] É obrigatório informar a competência. -> ok\n");
}

}  // namespace
}  // namespace tv
