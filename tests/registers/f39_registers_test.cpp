// The kinds of "F39.DAT": where their records carry the owner (the place
// the employer's and worker's deletions look), the process numbers the
// event writers can send, and the certificate password kept protected.
#include <gtest/gtest.h>

#include <string>

#include "registers/certificate_password.h"
#include "registers/digital_certificate_register.h"
#include "registers/exemption_certificate_register.h"
#include "registers/f39_register.h"
#include "registers/process_register.h"
#include "registers/worker_link_register.h"

namespace tv {
namespace {

TEST(F39Registers, EveryKindKeysItsOwnerAfterTheThreeDigitKind) {
  for (const RegisterDef* def :
       {&ExemptionCertificateRegister(), &DigitalCertificateRegister(), &ProcessRegister(),
        &InternshipRegister(), &AdditionalLinkRegister()}) {
    EXPECT_STREQ(def->file, "F39.DAT");
    EXPECT_EQ(def->recordLength, 500);
    EXPECT_EQ(def->ownerOffset, 0);
    EXPECT_EQ(def->ownerWidth, 13);
    EXPECT_EQ(def->kindDigits, 3);
    EXPECT_EQ(def->OffsetOf(kF39Owner), 3);
    EXPECT_EQ(def->WidthOf(kF39Owner), 10);
  }
  // What the other parts of the program read by field number.
  EXPECT_EQ(ProcessRegister().OffsetOf(kProcessWorker), 78);
  EXPECT_EQ(ProcessRegister().WidthOf(kProcessNumber), 21);
  EXPECT_EQ(ExemptionCertificateRegister().WidthOf(kCertificateGazettePage), 5);
}

TEST(F39Registers, ProcessNumbersTheEventsCanSend) {
  const std::string judicial20 = "12345678901234567890";
  struct Case {
    const char* type;
    const char* usage;
    std::string number;
    bool accepted;
  } cases[] = {
      {"1", "120", "1234567890123456", true},   // 16 digits
      {"1", "120", "12345678901234567", true},  // 17
      {"1", "311", judicial20 + "1", true},     // 21
      {"1", "120", "123456789012345", false},   // 15
      {"1", "120", "", false},
      {"1", "120", "1234567890123456A", false},
      {"2", "120", judicial20, true},  // a court case: 20 digits only
      {"2", "120", "12345678901234567", false},
      {"1", "312", "12345678901234567", false},  // IRRF group
      {"1", "313", judicial20, true},            // PIS/PASEP group
      {"1", "310", judicial20 + "1", false},     // FGTS group
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProcessNumberProblem(c.type, c.usage, c.number).empty(), c.accepted)
        << c.type << " " << c.usage << " " << c.number;
}

TEST(F39Registers, CertificatePasswordIsNotStoredInClearAndComesBack) {
  for (const std::string password :
       {"", "a", "aaaa", "s3nh@ forte", "çãõ€ 32 caracteres de senha!"}) {
    const std::string stored = ProtectPassword(password);
    EXPECT_EQ(stored.size(), 2 * password.size());
    if (!password.empty()) {
      EXPECT_EQ(stored.find(password), std::string::npos);
    }
    EXPECT_EQ(UnprotectPassword(stored), password);
  }
  EXPECT_NE(ProtectPassword("aaaa").substr(0, 2), ProtectPassword("aaaa").substr(2, 2));
  EXPECT_FALSE(UnprotectPassword("ABC").has_value());
  EXPECT_FALSE(UnprotectPassword("ZZ").has_value());
}

}  // namespace
}  // namespace tv
