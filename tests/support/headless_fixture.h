#pragma once
// Test fixture: a headless backend that records message boxes, and a fresh
// temporary folder as the working folder of each test.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/ui/dialog_template.h"
#include "platform/ui/headless/headless_backend.h"

namespace tv::test {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Queues script actions (the `--script` language) for the dialogs to come.
  void Script(const std::string& text);
  // The message boxes shown so far, as "[CAPTION] TEXT -> ANSWER" lines.
  std::string Output() const { return out_.str(); }
  const std::vector<ui::RecordedBox>& Boxes() const { return backend_.Boxes(); }
  std::string LastBoxText() const { return Boxes().empty() ? "" : Boxes().back().text; }
  // Registers a template from text under its own name (for tests of code
  // that opens dialogs by name).
  void AddTemplate(const std::string& text);
  // A dialog model built from a template text, without opening it.
  ui::Dialog& MakeDialog(const std::string& templateText, ui::DialogProc proc = nullptr);

  const std::string& Folder() const { return folder_; }

  std::ostringstream out_;
  ui::HeadlessBackend backend_{out_};

 private:
  std::string folder_, previousFolder_;
  std::vector<std::unique_ptr<ui::DialogTemplate>> templates_;
  std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
};

}  // namespace tv::test
