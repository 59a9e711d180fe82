// Random and mutated scripts run through the real program: whatever a script
// holds, tv0 --script ends by itself with 0, 1 or 2, never by a signal, and
// (in the sanitizer build) with no memory or undefined-behaviour report.
//
// The lines come from the end-to-end cases, the menu's commands and the
// dialog templates' control ids, so new dialogs are reached as they are added.
// TV_FUZZ_SHOW=1 prints every script with the program's output.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr unsigned kSeed = 20261213;
constexpr int kShards = 6;
constexpr int kCasesPerShard = 50;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the generator draws from.
struct Corpus {
  std::vector<std::string> lines;   // lines of the end-to-end cases
  std::vector<std::string> commands;
  std::vector<std::string> ids;
};

const Corpus& TheCorpus() {
  static const Corpus corpus = [] {
    Corpus c;
    const char* data = std::getenv("TV_TEST_DATA");
    fs::path tests = data ? data : TV_TESTS_DIR;
    for (const auto& e : fs::directory_iterator(tests / "e2e")) {
      if (e.path().extension() != ".tvs") continue;
      std::istringstream in(ReadAll(e.path()));
      for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.rfind("pick", 0) != 0) c.lines.push_back(line);
    }
    // "ITEM 101 ..." in the menu; "KIND 100 ..." in the templates.
    auto secondWordNumbers = [](const std::string& text, const std::string& firstWord,
                                std::vector<std::string>& out) {
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        bool kind = !first.empty() && std::all_of(first.begin(), first.end(), ::isupper);
        bool number = !second.empty() && std::all_of(second.begin(), second.end(), ::isdigit);
        if (number && (firstWord.empty() ? kind : first == firstWord)) out.push_back(second);
      }
    };
    secondWordNumbers(ReadAll(tests / ".." / "resources" / "menus" / "MENU1.mnu"), "ITEM", c.commands);
    for (const auto& e : fs::directory_iterator(tests / ".." / "resources" / "dialogs"))
      secondWordNumbers(ReadAll(e.path()), "", c.ids);
    std::sort(c.ids.begin(), c.ids.end());
    c.ids.erase(std::unique(c.ids.begin(), c.ids.end()), c.ids.end());
    return c;
  }();
  return corpus;
}

// A control of the dialog a command opens, as `show` prints it.
struct ProbedControl {
  std::string id, kind;
  std::vector<std::string> items;
  bool usable = true;  // enabled and visible
};

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  // Half the scripts are mutated lines for the parser. The other half are
  // well formed and work inside the dialog that one command opens, with the
  // control ids that `dialogIds(command)` found in it.
  // Half the scripts are mutated lines for the parser. The other half are
  // well formed and work inside the dialog that one command opens, on the
  // controls that `controlsOf(command)` found in it.
  template <typename ControlsOf>
  std::string Script(ControlsOf controlsOf) {
    std::string s;
    if (Chance(50)) {
      if (Chance(80)) s += Pick(kLogins) + "\n";
      for (int i = Between(1, 30); i > 0; --i) s += Line() + "\n";
      return s;
    }
    const std::string command = Pick(TheCorpus().commands);
    const std::vector<ProbedControl>& controls = controlsOf(command);
    s += "login 000\ncommand " + command + "\n";
    for (int i = Between(1, 30); i > 0; --i)
      s += (controls.empty() ? Pick(kAnswers) : WellFormedLine(Pick(controls))) + "\n";
    return s;
  }

 private:
  const std::vector<std::string> kLogins = {"login 000", "login 000 \"\"", "login 001 abc",
                                            "login 999", "login abc", "login \"\""};
  const std::vector<std::string> kPicks = {"saida.txt", "nada/arquivo.dat", "\"\"", "Arial:10",
                                           "\"Courier New:-3\"", ":", "Mono:99999999999"};
  const std::vector<std::string> kAnswers = {"answer yes", "answer no", "answer ok", "answer cancel",
                                             "pick saida.txt", "pick Arial:10"};
  const std::vector<std::string> kVerbs = {
      "today", "login", "command", "set", "leave", "choose", "check", "uncheck", "click",
      "dblclick", "answer", "pick", "expect", "expect-control", "expect-file", "show"};
  const std::vector<std::string> kOdd = {
      "0", "-1", "2147483647", "-2147483648", "999999999", "9999999999", "00/00/0000",
      "99/99/9999", "ab/cd/efgh", "29/02/2023", "31/12/1899", "\"\"", "\"", "\"\"\"",
      "yes", "no", "ok", "cancel", "x", "01/2025", "13/2025", "00/2025", "1.234,56",
      "-0,00", "1e308", "NaN", "São João", "\xC3", "\xFF\xFE", "\t", "/", "..", "../../etc",
      "%s%s%n", "999.999.999.999,99"};

  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& v) { return v[Between(0, static_cast<int>(v.size()) - 1)]; }

  std::string Word() {
    const Corpus& c = TheCorpus();
    switch (Between(0, 4)) {
      case 0: return Pick(c.ids);
      case 1: return Pick(kOdd);
      case 2: return std::to_string(Between(-5, 1200));
      case 3: return "\"" + std::string(Between(0, 3) == 0 ? 3000 : Between(0, 40), 'A' + Between(0, 25)) + "\"";
      default: return Pick(c.commands);
    }
  }

  std::string Line() {
    const Corpus& c = TheCorpus();
    switch (Between(0, 9)) {
      case 0: case 1: return Pick(c.lines);
      case 2: case 3: return Mutate(Pick(c.lines));
      case 4: return "command " + Pick(c.commands);
      case 5: return Pick(kVerbs) + " " + Pick(c.ids) + " " + Word();
      case 6: return "set " + Pick(c.ids) + " " + Word();
      case 7: return Pick(kVerbs) + " " + Pick(c.ids);
      case 8: return "pick " + Pick(kPicks);
      default: {
        std::string l = Pick(kVerbs);
        for (int k = Between(0, 3); k > 0; --k) l += " " + Word();
        return l;
      }
    }
  }

  std::string Text() {
    std::string w = Word();
    if (w.find('"') != std::string::npos || w.find('\t') != std::string::npos) w = Pick(TheCorpus().ids);
    return "\"" + w + "\"";
  }

  // An action that fits the kind of the control; buttons are pressed
  // seldom, since most of them end the dialog.
  std::string WellFormedLine(const ProbedControl& c) {
    if (Chance(15)) return Pick(kAnswers);
    if (Chance(5)) return "show";
    if (Chance(5)) return "expect-control " + c.id + " " + Text();
    if (c.kind == "edit" || c.kind == "static") {
      return Chance(70) ? "set " + c.id + " " + Text() : "leave " + c.id;
    }
    if ((c.kind == "combo" || c.kind == "list") && !c.items.empty()) {
      if (Chance(20)) return "dblclick " + c.id;
      std::string item = Pick(c.items);
      if (item.find('"') != std::string::npos) item = item.substr(0, item.find('"'));
      return "choose " + c.id + " \"" + item.substr(0, Between(0, static_cast<int>(item.size()))) + "\"";
    }
    if ((c.kind == "check" || c.kind == "radio") && c.usable)
      return (Chance(50) ? "check " : "uncheck ") + c.id;
    if (c.kind == "button" && c.usable && Chance(30)) return "click " + c.id;
    return "set " + c.id + " " + Text();
  }

  std::string Mutate(std::string l) {
    for (int k = Between(1, 3); k > 0 && !l.empty(); --k) {
      size_t at = Between(0, static_cast<int>(l.size()) - 1);
      switch (Between(0, 4)) {
        case 0: l.erase(at, 1); break;
        case 1: l.insert(at, 1, static_cast<char>(Between(1, 255))); break;
        case 2: l[at] = static_cast<char>(Between(32, 126)); break;
        case 3: l.insert(at, " " + Word() + " "); break;
        default: l += " " + Word(); break;
      }
    }
    return l;
  }

  std::mt19937 rng_;
};

struct Outcome {
  bool exited = false;
  int status = -1;  // exit status, or the signal
  bool timedOut = false;
  std::string output;
};

// Runs tv0 --script in a data folder of its own, HOME pointing there too.
Outcome RunProgram(const fs::path& folder, const fs::path& script) {
  fs::path log = folder / "output.txt";
  pid_t pid = fork();
  if (pid == 0) {
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::chdir(folder.c_str()) != 0) _exit(120);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::setenv("HOME", folder.c_str(), 1);
    ::unsetenv("DISPLAY");
    ::execl(TV0_PATH, TV0_PATH, "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(121);
  }
  Outcome o;
  int wstatus = 0;
  const int kLimitMs = 60000;
  for (int waited = 0;; waited += 2) {
    pid_t r = ::waitpid(pid, &wstatus, WNOHANG);
    if (r == pid) break;
    if (waited >= kLimitMs) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      o.timedOut = true;
      break;
    }
    struct timespec t = {0, 2000000};
    ::nanosleep(&t, nullptr);
  }
  o.exited = WIFEXITED(wstatus);
  o.status = o.exited ? WEXITSTATUS(wstatus) : WTERMSIG(wstatus);
  o.output = ReadAll(log);
  return o;
}

bool SanitizerReported(const std::string& output) {
  return output.find("runtime error:") != std::string::npos ||
         output.find("ERROR: AddressSanitizer") != std::string::npos ||
         output.find("ERROR: LeakSanitizer") != std::string::npos;
}

// The controls of the dialog a command opens, read from what `show` prints:
//   "  ID KIND \"TEXT\" ... items=[A|B] ... disabled hidden".
std::vector<ProbedControl> ProbeDialog(const fs::path& folder, const std::string& command) {
  fs::create_directories(folder);
  fs::path file = folder / "probe.tvs";
  std::ofstream(file, std::ios::binary) << "login 000\ncommand " << command << "\nshow\n";
  Outcome o = RunProgram(folder, file);
  std::vector<ProbedControl> controls;
  std::istringstream in(o.output);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    ProbedControl c;
    if (line.rfind("  ", 0) != 0 || !(words >> c.id >> c.kind) ||
        !std::all_of(c.id.begin(), c.id.end(), ::isdigit))
      continue;
    c.usable = line.find(" disabled") == std::string::npos && line.find(" hidden") == std::string::npos;
    size_t open = line.find(" items=[");
    if (open != std::string::npos) {
      std::istringstream items(line.substr(open + 8, line.rfind(']') - open - 8));
      for (std::string item; std::getline(items, item, '|');) c.items.push_back(item);
    }
    controls.push_back(c);
  }
  fs::remove_all(folder);
  return controls;
}

class ScriptFuzz : public testing::TestWithParam<int> {};

TEST_P(ScriptFuzz, EveryScriptEndsCleanly) {
  const int shard = GetParam();
  Generator gen(kSeed + shard);
  fs::path base = fs::temp_directory_path() / ("tv_fuzz_" + std::to_string(::getpid()) + "_" + std::to_string(shard));
  fs::path keep = fs::current_path();  // failing scripts are kept beside the test
  std::map<std::string, std::vector<ProbedControl>> probed;
  auto controlsOf = [&](const std::string& command) -> const std::vector<ProbedControl>& {
    auto it = probed.find(command);
    if (it == probed.end()) it = probed.emplace(command, ProbeDialog(base / "probe", command)).first;
    return it->second;
  };
  int byStatus[3] = {0, 0, 0};
  for (int i = 0; i < kCasesPerShard; ++i) {
    std::string script = gen.Script(controlsOf);
    fs::path folder = base / std::to_string(i);
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path file = folder / "case.tvs";
    std::ofstream(file, std::ios::binary) << script;
    Outcome o = RunProgram(folder, file);
    bool clean = !o.timedOut && o.exited && o.status <= 2 && !SanitizerReported(o.output);
    if (clean) ++byStatus[o.status];
    if (std::getenv("TV_FUZZ_SHOW")) std::cout << "=== script\n" << script << "=== output\n" << o.output;
    if (!clean) {
      fs::path saved = keep / ("fuzz_failure_" + std::to_string(shard) + "_" + std::to_string(i) + ".tvs");
      std::ofstream(saved, std::ios::binary) << script;
      ADD_FAILURE() << "case " << shard << "/" << i << (o.timedOut ? " hung" : "")
                    << (o.exited ? " exited " : " killed by signal ") << o.status
                    << "; script saved as " << saved << "\n--- script\n" << script
                    << "--- output (last 4000 characters)\n"
                    << o.output.substr(o.output.size() > 4000 ? o.output.size() - 4000 : 0);
    }
    fs::remove_all(folder);
  }
  fs::remove_all(base);
  // How many scripts ran to their end (0, 1) and how many stopped at a script error (2).
  RecordProperty("ran", byStatus[0] + byStatus[1]);
  RecordProperty("stopped", byStatus[2]);
  std::cout << "ran " << byStatus[0] + byStatus[1] << ", stopped " << byStatus[2] << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, ScriptFuzz, testing::Range(0, kShards));

}  // namespace
