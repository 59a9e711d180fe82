#include "tests/support/headless_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "platform/sys/clock.h"

namespace tv::test {

void HeadlessTest::SetUp() {
  ui::SetBackend(&backend_);
  char buf[4096];
  previousFolder_ = getcwd(buf, sizeof buf) ? buf : "/";
  std::string pattern = (std::filesystem::temp_directory_path() / "tvtest.XXXXXX").string();
  folder_ = mkdtemp(pattern.data()) ? pattern : "";
  ASSERT_FALSE(folder_.empty());
  ASSERT_EQ(chdir(folder_.c_str()), 0);
}

void HeadlessTest::TearDown() {
  dialogs_.clear();
  ui::SetBackend(nullptr);
  sys::ClearFixedToday();
  if (chdir(previousFolder_.c_str()) != 0) return;
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void HeadlessTest::Script(const std::string& text) { ASSERT_TRUE(backend_.LoadText(text)) << Output(); }

void HeadlessTest::AddTemplate(const std::string& text) {
  ui::DialogTemplate tpl;
  ui::TemplateError err;
  ASSERT_TRUE(ui::ParseTemplate(text, "test.dlg", tpl, err)) << err.Describe();
  ui::RegisterTemplateSource(tpl.name, "test.dlg", text);
}

ui::Dialog& HeadlessTest::MakeDialog(const std::string& templateText, ui::DialogProc proc) {
  auto tpl = std::make_unique<ui::DialogTemplate>();
  ui::TemplateError err;
  EXPECT_TRUE(ui::ParseTemplate(templateText, "test.dlg", *tpl, err)) << err.Describe();
  templates_.push_back(std::move(tpl));
  dialogs_.push_back(std::make_unique<ui::Dialog>(*templates_.back(), nullptr, std::move(proc), 0));
  return *dialogs_.back();
}

}  // namespace tv::test
