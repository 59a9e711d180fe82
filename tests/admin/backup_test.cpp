// "Cópia de Segurança": the folder rule, Gravar, Restaurar with its question,
// the checks made before anything is deleted and the roll-back.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>

#include "admin/backup_dialog.h"
#include "admin/backup_set.h"
#include "store/path_picker.h"
#include "tests/admin/backup_fixture.h"

namespace tv {
namespace {

std::string Shell(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

class BackupDialogTest : public test::BackupTest {
 protected:
  // Whole records of `L` bytes beginning with `text`.
  static std::string Records(int L, const std::string& text, int count = 1) {
    std::string one = text + std::string(L - text.size(), ' ');
    std::string all;
    for (int i = 0; i < count; ++i) all += one;
    return all;
  }
  // The records in three letter cases, a period file, pictures and XML.
  void PutData() {
    Put("F00R0.DAT", Records(1000, "employer"));
    Put("f16r0.dat", Records(2000, "worker"));
    Put("C11.Dat", "config");
    Put("R61/202503.DAT", Records(701, "march"));
    Put("X01/16/00001.jpg", "picture");
    Put("X02/2/lote.xml", "<lote/>");
    Put("notes.txt", "kept out of the backup");
  }
  // Runs the dialog with `script` (before its closing click) as user 000.
  long Run(const std::string& script) {
    Script(script + "click 2\n");
    Session s;
    return RunBackupDialog(nullptr, s);
  }
  std::string Pendrive() const { return Folder() + "/pendrive"; }
  // Restaurar, answering the question with `answer` ("yes" or "no").
  std::string Restore(const std::string& answer = "yes") const {
    return "set 100 " + Pendrive() + "\ncheck 111\nanswer " + answer + "\nclick 1\n";
  }
};

TEST(BackupFolderRule, TheProgramsOwnRootIsRefusedExceptItsOutputFolder) {
  struct Case {
    const char* working;
    const char* chosen;
    bool allowed;
  } cases[] = {
      {"/home/ana/Tavu/Tirvano", "/home/ana/Tavu/Copias", false},
      {"/home/ana/Tavu/Tirvano", "/home/ana/Tavu", false},
      {"/home/ana/Tavu/Tirvano", "../Copias", false},
      {"/home/ana/Tavu/Tirvano", "/home/ana/Tavu/Arquivos/../Tirvano/x", false},
      {"/home/ana/Tavu/Tirvano", "/home/ana/Tavu/Arquivos/Copias", true},
      {"/home/ana/Tavu/Tirvano", "/home/ana/Tavu/Arquivos", true},
      {"/home/ana/Tavu/Tirvano", "/media/pendrive", true},
      {"/home/ana/Tavu/Tirvano", "/home/ana/Copias", true},
      {"/home/ana/Tavu/Tirvano", "/home/ana/Tavu2", true},
      // a data folder elsewhere: its neighbours are ordinary folders, the
      // product folder is not
      {"/srv/folha/dados", "/srv/folha/copias", true},
      {"/srv/folha/dados", "copias", true},
      {"/srv/folha/dados", "/home/ana/Tavu/Copias", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBackupFolderAllowed(c.working, c.chosen, "/home/ana/Tavu"), c.allowed)
        << c.working << " -> " << c.chosen;
  }
}

// After the success message the dialog names the archive it wrote, and the
// folder is the one the next backup (and the folder choice) starts from.
TEST_F(BackupDialogTest, GravarNamesTheArchiveAndRemembersTheFolder) {
  PutData();
  Run("set 100 ../../pendrive\nclick 1\nexpect-control 150 \"Arquivo gravado: " + Pendrive() +
      "/Tavu01.zip\"\n");
  EXPECT_EQ(RememberedPath("COPSEG", "", ""), Pendrive());
  Run("expect-control 100 " + Pendrive() + "\n");
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

TEST_F(BackupDialogTest, GravarPacksTheRecordFilesOfEveryCaseAndMirrorsTheFolders) {
  PutData();
  Put(Pendrive() + "/Tavu01/X01/old.jpg", "gone from the data folder");
  EXPECT_EQ(Run("expect-control 100 \"\"\nset 100 " + Pendrive() + "\nclick 1\n"), 0);
  EXPECT_EQ(Output(), "[Gravar] Backup gravado com sucesso. -> ok\n");
  std::string zip = Pendrive() + "/Tavu01.zip";
  EXPECT_NE(Shell("unzip -t " + zip).find("No errors detected"), std::string::npos);
  EXPECT_EQ(Shell("zipinfo -1 " + zip), "C11.Dat\nF00R0.DAT\nF28R0.DAT\nR61/202503.DAT\nf16r0.dat\n");
  EXPECT_EQ(Tree(Pendrive() + "/Tavu01"), "X01/16/00001.jpg=picture\nX02/2/lote.xml=<lote/>\n");
}

TEST_F(BackupDialogTest, EachRefusalComesBeforeAnythingIsTouched) {
  PutData();
  std::string perms(100, ' ');
  perms[40] = '!';  // level 1 in one group: not "0 - Tudo"
  AddUser("001", "Ana", "", '0', perms);
  const std::string before = Tree(Data());
  Script("set 100 \"\"\nclick 1\n"
         "set 100 " + Folder() + "/Tavu/Copias\nclick 1\n"
         "set 100 " + Folder() + "/Tavu/Arquivos/Copias\ncheck 111\nclick 1\n"
         "click 2\n");
  Session s;
  s.currentUser = 1;
  EXPECT_EQ(RunBackupDialog(nullptr, s), 0);
  Put(Pendrive() + "/Tavu01.zip", "");
  Script("set 100 " + Pendrive() + "\ncheck 111\nclick 1\nclick 2\n");
  EXPECT_EQ(RunBackupDialog(nullptr, s), 0);
  EXPECT_EQ(Output(),
            "[Cópia de Segurança] Informe a pasta. -> ok\n"
            "[Cópia de Segurança] A pasta não pode ser a raiz do programa.\\n\\nEscolha outra "
            "pasta. -> ok\n"
            "[Cópia de Segurança] O arquivo " + Folder() + "/Tavu/Arquivos/Copias/Tavu01.zip "
            "não existe. -> ok\n"
            "[Restaurar] O usuário precisa ter permissão total em todos os acessos. -> ok\n");
  EXPECT_EQ(Tree(Data()), before);
}

TEST_F(BackupDialogTest, SevenLevelsUnderX01StopTheMirrorAndTheBackup) {
  Put("F00R0.DAT", "employer");
  Put("X01/1/2/3/4/5/6/7/deep.jpg", "deep");
  Run("set 100 " + Pendrive() + "\nclick 1\n");
  EXPECT_EQ(Output(),
            "[Cópia] A profundidade máxima é de 6 níveis. -> ok\n"
            "[Gravar] Erro ao gravar o backup. -> ok\n");
}

TEST_F(BackupDialogTest, RestaurarAsksThenPutsTheBackupInPlaceAndTheWindowReloads) {
  PutData();
  ASSERT_TRUE(SaveBackupSet(nullptr, 0, Data(), Pendrive(), 1));
  const std::string saved = Tree(Data());
  Put("F00R0.DAT", Records(1000, "changed"));
  Put("NEW.dat", "made after the backup");
  Put("X01/16/00002.jpg", "new picture");
  const std::string changed = Tree(Data());

  EXPECT_EQ(Run(Restore("no")), 1) << "a restore that was asked for reloads";
  EXPECT_EQ(Tree(Data()), changed);
  EXPECT_NE(Output().find("[Restaurar] Este comando apaga os dados atuais e restaura o backup."
                          "\\n\\nConfirma a restauração da cópia feita em "),
            std::string::npos);
  EXPECT_NE(Output().find("? -> no\n"), std::string::npos);

  EXPECT_EQ(Run(Restore()), 1);
  EXPECT_EQ(LastBoxText(), "Backup restaurado com sucesso.");
  EXPECT_EQ(Tree(Data()), saved);
  // The data in place before are kept as a set in the temporary folder.
  EXPECT_EQ(Shell("zipinfo -1 " + Folder() + "/tmp/Tavu01.zip"),
            "C11.Dat\nF00R0.DAT\nF28R0.DAT\nNEW.dat\nR61/202503.DAT\nf16r0.dat\n");
  EXPECT_EQ(Tree(Folder() + "/tmp/Tavu01/X01"), "16/00001.jpg=picture\n16/00002.jpg=new picture\n");
}

TEST_F(BackupDialogTest, ADamagedOrUnsafeBackupIsRefusedBeforeTheDataAreDeleted) {
  PutData();
  const std::string before = Tree(Data());
  const std::string zip = Pendrive() + "/Tavu01.zip";
  struct Case {
    std::string make;
    std::string message;
  } cases[] = {
      {"head -c 100 " + Data() + "/../../tmp/full.zip > " + zip, "está danificado."},
      {"mkdir -p " + Folder() + "/made && cd " + Folder() + "/made && cp " + Data() +
           "/F00R0.DAT . && ln -sf /etc/passwd link.DAT && zip -q -y " + zip + " F00R0.DAT link.DAT",
       "contém nomes de arquivo não permitidos."},
  };
  ASSERT_TRUE(SaveBackupSet(nullptr, 0, Data(), Folder() + "/tmp/made", 1));
  std::filesystem::rename(Folder() + "/tmp/made/Tavu01.zip", Folder() + "/tmp/full.zip");
  for (const Case& c : cases) {
    std::filesystem::create_directories(Pendrive());
    std::filesystem::remove(zip);
    ASSERT_EQ(std::system(c.make.c_str()), 0) << c.make;
    Run(Restore());
    EXPECT_EQ(LastBoxText(), "O arquivo " + zip + " " + c.message);
    EXPECT_EQ(Tree(Data()), before);
  }
}

TEST_F(BackupDialogTest, ADiskThatFillsDuringTheRestoreLeavesTheFormerDataByteForByte) {
  // The backup holds a record file of 3 MB that does not compress; the
  // restore runs in a process that may not write files past 1 MB.
  std::string noise(3 << 20, ' ');
  uint32_t x = 7;
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245 + 12345) >> 24);
  Put("BIG.DAT", noise);
  Put("F00R0.DAT", Records(1000, "backup employer"));
  Put("X01/16/00001.jpg", "backup picture");
  ASSERT_TRUE(SaveBackupSet(nullptr, 0, Data(), Pendrive(), 1));
  std::filesystem::remove("BIG.DAT");
  PutData();
  Put("X03/nota.txt", "current note");
  const std::string before = Tree(Data());

  Script(Restore() + "click 2\n");
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {1 << 20, 1 << 20};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Session s;
    RunBackupDialog(nullptr, s);
    ::_exit(LastBoxText() == "Erro ao restaurar o backup.\nO original foi mantido." ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the roll-back was reported";
  EXPECT_EQ(Tree(Data()), before);
}

}  // namespace
}  // namespace tv
