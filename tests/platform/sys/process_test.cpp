#include "platform/sys/process.h"

#include <gtest/gtest.h>

namespace tv::sys {
namespace {

TEST(Process, ExitCodesArePolledWithoutBlocking) {
  const struct {
    const char* script;
    int code;
  } cases[] = {{"exit 0", 0}, {"exit 1", 1}, {"exit 2", 2}, {"exit 200", 200}};
  for (const auto& c : cases) {
    Process p = Process::Start("/bin/sh", {"-c", c.script});
    ASSERT_TRUE(p.IsStarted());
    ProcessStatus s = p.Wait(10000);
    EXPECT_EQ(s.state, ProcessStatus::Exited) << c.script;
    EXPECT_EQ(s.code, c.code) << c.script;
    EXPECT_EQ(p.Poll().code, c.code) << "the status stays once reaped";
  }
}

TEST(Process, ArgumentsReachTheProgramWithoutAShell) {
  // A shell would split the argument and expand the variable.
  Process p = Process::Start("sh", {"-c", "test \"$1\" = 'a b $HOME'", "sh", "a b $HOME"});
  ASSERT_TRUE(p.IsStarted());
  EXPECT_EQ(p.Wait(10000).code, 0);
}

TEST(Process, ARunningChildCanBeKilled) {
  Process p = Process::Start("sleep", {"30"});
  ASSERT_TRUE(p.IsStarted());
  EXPECT_EQ(p.Poll().state, ProcessStatus::Running);
  EXPECT_EQ(p.Wait(0).state, ProcessStatus::Running);
  ASSERT_TRUE(p.Kill());
  ProcessStatus s = p.Wait(10000);
  EXPECT_EQ(s.state, ProcessStatus::Exited);
  EXPECT_EQ(s.code, 128 + 9);
}

TEST(Process, AMissingProgramDoesNotStart) {
  EXPECT_FALSE(Process::Start("/nonexistent/tv-program", {}).IsStarted());
  EXPECT_FALSE(Process::Start("tv-no-such-program", {}).IsStarted());
  EXPECT_EQ(Process().Poll().state, ProcessStatus::Failed);
}

}  // namespace
}  // namespace tv::sys
