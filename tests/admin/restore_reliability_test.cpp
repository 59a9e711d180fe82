// Backup and restore under attack and under load: archives that are not
// backups, links out of the data folder, stops at any moment of a restore,
// another workstation inside a writer gate, and the modes of what is written.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <random>

#include "admin/backup_contents.h"
#include "admin/backup_dialog.h"
#include "admin/backup_set.h"
#include "admin/backup_swap.h"
#include "platform/sys/crash_point.h"
#include "platform/sys/file.h"
#include "store/data_folder_gates.h"
#include "tests/admin/backup_fixture.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

std::string Records(int L, const std::string& text) { return text + std::string(L - text.size(), ' '); }

unsigned ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

class RestoreTest : public test::BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    PutBackupData();
    EXPECT_TRUE(SaveBackupSet(nullptr, 0, Data(), Pendrive(), 1));
    saved_ = Tree(Data());
    std::ifstream in(kUserFileName, std::ios::binary);
    userFile_.assign(std::istreambuf_iterator<char>(in), {});
    ResetData();
    before_ = Tree(Data());
  }
  // What the backup holds, and what the data folder holds afterwards.
  void PutBackupData() {
    Put("F00R0.DAT", Records(1000, "employer of the backup"));
    Put("R61/202503.DAT", Records(701, "march of the backup"));
    Put("X01/16/00001.jpg", "backup picture");
  }
  void PutCurrentData() {
    fs::remove_all("X01");
    Put("F00R0.DAT", Records(1000, "employer now"));
    Put("f16r0.dat", Records(2000, "worker now"));
    Put("R61/202504.DAT", Records(701, "april now"));
    Put("X02/2/lote.xml", "<lote/>");
    Put("notes.txt", "not a data file");
  }
  // Puts the data folder back as PutCurrentData left it.
  void ResetData() {
    for (const auto& e : fs::directory_iterator(Data())) fs::remove_all(e.path());
    Put(kUserFileName, userFile_);
    PutCurrentData();
  }
  std::string Pendrive() const { return Folder() + "/pendrive"; }
  std::string Zip() const { return Pendrive() + "/Tavu01.zip"; }
  std::string RestoreScript() const {
    return "set 100 " + Pendrive() + "\ncheck 111\nanswer yes\nclick 1\nclick 2\n";
  }
  long RunRestore() {
    Script(RestoreScript());
    Session s;
    return RunBackupDialog(nullptr, s);
  }
  // Nothing of a restore is left beside the data folder.
  void ExpectNoLeftovers() {
    for (const std::string& path :
         {RestoreStagingFolder(Data()), FormerDataFolder(Data()), Data() + ".RESTAURA.JNL"}) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
    }
  }
  // Runs a restore in a child process with `step` armed; its exit status.
  int RestoreInChild(const std::string& step) {
    Script(RestoreScript());
    pid_t child = ::fork();
    if (child == 0) {
      sys::ArmCrashPoint(step);
      Session s;
      RunBackupDialog(nullptr, s);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The data folder after a restore that ran to its end.
  std::string AfterRestore() {
    ResetData();
    EXPECT_EQ(RunRestore(), 1);
    EXPECT_EQ(LastBoxText(), "Backup restaurado com sucesso.");
    return Tree(Data());
  }

  // Another workstation: a child runs `take` and keeps what it took until
  // Release(), which gives its exit status (0: `take` succeeded).
  void HoldElsewhere(const std::function<bool()>& take) {
    ASSERT_EQ(::pipe(inside_), 0);
    ASSERT_EQ(::pipe(release_), 0);
    other_ = ::fork();
    if (other_ == 0) {
      bool ok = take();
      (void)!::write(inside_[1], "x", 1);
      char c;
      (void)!::read(release_[0], &c, 1);
      ::_exit(ok ? 0 : 1);
    }
    char c;
    ASSERT_EQ(::read(inside_[0], &c, 1), 1);
  }
  int Release() {
    (void)!::write(release_[1], "x", 1);
    int status = 0;
    ::waitpid(other_, &status, 0);
    for (int fd : {inside_[0], inside_[1], release_[0], release_[1]}) ::close(fd);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string saved_, before_, userFile_;
  int inside_[2] = {-1, -1}, release_[2] = {-1, -1};
  pid_t other_ = -1;
};

TEST_F(RestoreTest, AnArchiveThatIsNotABackupIsRefusedBeforeAnythingIsTouched) {
  const std::string employer = "('F00R0.DAT', b' ' * 1000),";
  struct Case {
    std::string entries;  // Python (name, bytes) pairs
    std::string refusal;
  } cases[] = {
      {"", "Ele não contém os arquivos de dados do programa."},
      {"('README.txt', b'leia-me'),", "README.txt não é um arquivo de dados."},
      {"('F00R0.DAT', b' ' * 999),", "F00R0.DAT não tem registros inteiros de 1000 bytes."},
      {employer + "('f00r0.dat', b' ' * 1000),",
       "F00R0.DAT e f00r0.dat diferem só nas letras maiúsculas e minúsculas."},
      {employer + "('F16R0.DAT/x.DAT', b'x'),", "A pasta F16R0.DAT tem nome de arquivo de dados."},
      {employer + "('a/' * 60 + 'x.DAT', b'x'),",
       "a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/"
       "a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/x.DAT passa da profundidade máxima de 6 níveis."},
      {"('AAA_JUNK.txt', b'junk')," + employer, "AAA_JUNK.txt não é um arquivo de dados."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    std::string python = "import zipfile\nz = zipfile.ZipFile('" + Zip() +
                         "', 'w', zipfile.ZIP_DEFLATED)\nfor n, b in [" + c.entries +
                         "]:\n    z.writestr(n, b)\nz.close()\n";
    std::ofstream(Folder() + "/make.py") << python;
    ASSERT_EQ(std::system(("python3 " + Folder() + "/make.py").c_str()), 0);
    EXPECT_EQ(RunRestore(), 1);
    EXPECT_EQ(LastBoxText(), "O arquivo " + Zip() +
                                 " não é uma cópia de segurança deste programa.\n\n" + c.refusal);
    EXPECT_EQ(Tree(Data()), before_);
    ExpectNoLeftovers();
  }
  EXPECT_FALSE(fs::exists(Folder() + "/tmp/Tavu01.zip")) << "refused before the protection";
}

TEST_F(RestoreTest, GravarRefusesADataFolderWhoseBackupCouldNotBeRestored) {
  struct Case {
    const char* file;
    const char* fault;
  } cases[] = {
      {"f00r0.dat", "F00R0.DAT e f00r0.dat diferem só nas letras maiúsculas e minúsculas."},
      {"F16R0.DAT/x.DAT", "A pasta F16R0.DAT tem nome de arquivo de dados."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ResetData();
    Put(c.file, Records(1000, "x"));
    Script("set 100 " + Folder() + "/copy\nclick 1\nclick 2\n");
    Session s;
    RunBackupDialog(nullptr, s);
    EXPECT_NE(Output().find(std::string("[Gravar] Este backup não poderia ser restaurado:\\n") +
                            c.fault + "\\n\\nCorrija a pasta de dados e grave o backup de "
                            "novo. -> ok\n[Gravar] Erro ao gravar o backup. -> ok\n"),
              std::string::npos)
        << Output();
    fs::remove_all(c.file);
  }
}

TEST_F(RestoreTest, AnEntryThatUnpacksFarBeyondItsSizeOrTheDiskIsRefused) {
  std::ofstream(Folder() + "/make.py")
      << "import zipfile\nz = zipfile.ZipFile('" + Zip() +
             "', 'w', zipfile.ZIP_DEFLATED)\nz.writestr('F00R0.DAT', b' ' * 1000)\n"
             "z.writestr('R61/202503.DAT', bytes(701 * 100000))\nz.close()\n";
  ASSERT_EQ(std::system(("python3 " + Folder() + "/make.py").c_str()), 0);
  EXPECT_EQ(RunRestore(), 1);
  EXPECT_EQ(LastBoxText(), "O arquivo R61/202503.DAT do backup é grande demais para ser restaurado.");
  EXPECT_EQ(Tree(Data()), before_);

  // Real records compress less; the sum is held against the free space.
  const std::vector<ZipEntryInfo> entries = {{"F00R0.DAT", 3000 << 10, 300 << 10},
                                             {"R61/", 0, 0},
                                             {"R61/202503.DAT", 701 << 10, 100 << 10}};
  EXPECT_EQ(BackupContentsFault(entries, "z", 4 << 20), "");
  EXPECT_EQ(BackupContentsFault(entries, "z", 3 << 20),
            "Não há espaço em disco para restaurar o backup.\n\nO backup precisa de 4 MB e há 3 MB "
            "livres.");
}

TEST_F(RestoreTest, LinksOutOfTheDataFolderAreNeitherCopiedNorFollowedByTheRestore) {
  Put(Folder() + "/outside/keep.DAT", Records(1000, "another office"));
  Put(Folder() + "/outside/sub/keep.txt", "another office");
  fs::create_directory_symlink(Folder() + "/outside", "X02/shared");
  fs::create_directory_symlink(Folder() + "/outside", "OTHERCO");
  const std::string outside = Tree(Folder() + "/outside");

  ASSERT_TRUE(SaveBackupSet(nullptr, 0, Data(), Folder() + "/copy", 1));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Folder() + "/copy/Tavu01/X02/shared")));
  EXPECT_EQ(RunRestore(), 1);
  EXPECT_EQ(LastBoxText(), "Backup restaurado com sucesso.");
  EXPECT_EQ(Tree(Folder() + "/outside"), outside);
  EXPECT_TRUE(fs::is_symlink("OTHERCO")) << "not a data file: stays";
  ExpectNoLeftovers();
}

TEST_F(RestoreTest, AStopAtAnyStepLeavesTheFormerDataOrTheWholeBackup) {
  struct Case {
    const char* step;
    bool backupInPlace;
    const char* startMessage;
  } cases[] = {
      {"restore-staged", false,
       "A restauração do backup, interrompida antes, foi desfeita.\nO original foi mantido."},
      {"restore-journal", true, "A restauração do backup, interrompida antes, foi concluída."},
      {"restore-moving-out", true, "A restauração do backup, interrompida antes, foi concluída."},
      {"restore-phase-2", true, "A restauração do backup, interrompida antes, foi concluída."},
      {"restore-moving-in", true, "A restauração do backup, interrompida antes, foi concluída."},
      {"restore-swapped", true, nullptr},
  };
  const std::string after = AfterRestore();
  EXPECT_EQ(after, saved_ + "notes.txt=not a data file\n") << "a file of no kind stays";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ResetData();
    ASSERT_EQ(RestoreInChild(c.step), sys::kCrashExitCode);
    const size_t shown = Boxes().size();
    EXPECT_TRUE(FinishRestoreAtStart(nullptr));
    if (c.startMessage) {
      ASSERT_EQ(Boxes().size(), shown + 1);
      EXPECT_EQ(LastBoxText(), c.startMessage);
    } else {
      EXPECT_EQ(Boxes().size(), shown);
    }
    EXPECT_EQ(Tree(Data()), c.backupInPlace ? after : before_);
    ExpectNoLeftovers();
  }
}

TEST_F(RestoreTest, AKillAtARandomMomentNeverLeavesAMixture) {
  const std::string after = AfterRestore();
  std::mt19937 random(22);
  for (int i = 0; i < 16; ++i) {
    ResetData();
    Script(RestoreScript());
    pid_t child = ::fork();
    if (child == 0) {
      Session s;
      RunBackupDialog(nullptr, s);
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<int>(0, 40000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(FinishRestoreAtStart(nullptr));
    const std::string now = Tree(Data());
    EXPECT_TRUE(now == before_ || now == after) << "after " << i << " kills:\n" << now;
    ExpectNoLeftovers();
  }
}

TEST_F(RestoreTest, AWorkstationInsideAWriterGateMakesBackupAndRestoreWait) {
  HoldElsewhere([] {
    static sys::File f = sys::File::OpenForUpdate("f16r0.dat");
    return f.EnterWriterGate();
  });
  Script("set 100 " + Folder() + "/copy\nclick 1\nclick 2\n");
  Session s;
  RunBackupDialog(nullptr, s);
  EXPECT_EQ(RunRestore(), 1);
  const std::string busy = "[FileBusy] Sistema ocupado, tente novamente. -> ok\n";
  const std::string out = Output();
  EXPECT_EQ(out.substr(0, busy.size()), busy);
  EXPECT_NE(out.find(busy + "[Gravar] Erro ao gravar o backup. -> ok\n"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - busy.size()), busy) << "the restore stops there";
  EXPECT_EQ(out.find("sucesso"), std::string::npos);
  EXPECT_EQ(Tree(Data()), before_);
  EXPECT_FALSE(fs::exists(Folder() + "/copy/Tavu01.zip"));
  EXPECT_EQ(Release(), 0);
}

TEST_F(RestoreTest, AGenerationUnderWayKeepsBackupsOutAndABackupKeepsGenerationsOut) {
  HoldElsewhere([] {  // a month's generation on another workstation
    static DataFolderRun run;
    return run.Begin();
  });
  EXPECT_FALSE(SaveBackupSet(nullptr, 0, Data(), Folder() + "/copy", 1));
  EXPECT_EQ(Output(), "[FileBusy] Sistema ocupado, tente novamente. -> ok\n");
  EXPECT_EQ(RestoreBackupSet(nullptr, 0, Data(), Pendrive(), Folder() + "/tmp", 1),
            RestoreOutcome::Busy);
  EXPECT_EQ(Tree(Data()), before_);
  EXPECT_EQ(Release(), 0);

  // While a backup holds the folder, a generation does not begin.
  DataFolderGates gates;
  ASSERT_TRUE(gates.Enter(Data()));
  HoldElsewhere([] {
    static DataFolderRun run;
    return run.Begin();
  });
  EXPECT_EQ(Release(), 1);
}

TEST_F(RestoreTest, DataFilesAreTheGroupsAndCopiesTheOwnersOnly) {
  ::umask(022);  // the usual one: it does not narrow the modes the program asks for
  ASSERT_TRUE(SaveBackupSet(nullptr, 0, Data(), Folder() + "/copy", 1));
  EXPECT_EQ(ModeOf(Folder() + "/copy/Tavu01.zip"), 0600u);
  EXPECT_EQ(ModeOf(Folder() + "/copy/Tavu01"), 0700u);
  EXPECT_EQ(ModeOf(Folder() + "/copy/Tavu01/X02/2/lote.xml"), 0600u);
  EXPECT_EQ(RunRestore(), 1);
  EXPECT_EQ(ModeOf(Folder() + "/tmp/Tavu01.zip"), 0600u);
  EXPECT_EQ(ModeOf(Folder() + "/tmp/Tavu01/X02/2/lote.xml"), 0600u);
  EXPECT_EQ(ModeOf("F00R0.DAT"), 0660u);
  EXPECT_EQ(ModeOf("X01/16"), 0770u);
  EXPECT_EQ(ModeOf("X01/16/00001.jpg"), 0660u);
  sys::File::OpenForAppend("NEW.DAT");
  EXPECT_EQ(ModeOf("NEW.DAT"), 0660u);
}

}  // namespace
}  // namespace tv
