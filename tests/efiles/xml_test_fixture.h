#pragma once
// Fixture of the electronic-file tests: the headless backend, a fresh working
// folder and a cleared XML error flag.
#include <fstream>
#include <sstream>
#include <string>

#include "efiles/xml_error.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

class XmlTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SetXmlError(false);
  }
};

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tv::test
