// The kinds of "F39.DAT": where their records carry the owner (the place
// the employer's and worker's deletions look), the process numbers the
// event writers can send, and the certificate password kept protected.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/ui/message_box.h"
#include "registers/certificate_password.h"
#include "registers/digital_certificate_register.h"
#include "registers/exemption_certificate_register.h"
#include "registers/f39_register.h"
#include "registers/process_register.h"
#include "registers/worker_link_register.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// Every kind shares F39.DAT with 500-byte records. The owner key spans 13 bytes from offset 0: the
// three-digit kind plus the ten-character owner field at offset 3.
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
  // judicial20 has 20 digits, so judicial20 + "1" has 21.
  const std::string judicial20 = "12345678901234567890";
  // Type "1" with usage 120 or 311 takes 16, 17 or 21 digits and rejects 15, empty or non-digit
  // input. Type "2" takes exactly 20 digits. Usages 312, 313 and 310 narrow the lengths further.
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
  // An empty problem string means the number is accepted.
  for (const Case& c : cases)
    EXPECT_EQ(ProcessNumberProblem(c.type, c.usage, c.number).empty(), c.accepted)
        << c.type << " " << c.usage << " " << c.number;
}

TEST(F39Registers, TheReversibleFormHidesThePasswordAndItsLength) {
  for (const std::string password :
       {"", "a", "aaaa", "s3nh@ forte", "çãõ€ 32 caracteres de senha!"}) {
    // For a non-empty password, the stored form has two characters per byte, padded to at least
    // kCertificatePasswordMax bytes, so passwords up to that size all store at one length. Size
    // counts bytes, so the multibyte "çãõ€" text counts more than its letters. An empty password
    // stores as empty.
    const std::string stored = ProtectPassword(password);
    EXPECT_EQ(stored.size(),
              password.empty() ? 0u : 2 * std::max(kCertificatePasswordMax, password.size()));
    if (!password.empty()) {
      EXPECT_EQ(stored.find(password), std::string::npos);
    }
    EXPECT_EQ(UnprotectPassword(stored), password);
  }
  // Equal input bytes give different pairs at different positions.
  EXPECT_NE(ProtectPassword("aaaa").substr(0, 2), ProtectPassword("aaaa").substr(2, 2));
  // A short, unpadded stored value still decodes.
  EXPECT_EQ(UnprotectPassword("3B"), "a") << "the unpadded form of earlier versions";
  // A three-character value and "ZZ" give no password at all, rather than an empty one.
  EXPECT_FALSE(UnprotectPassword("ABC").has_value());
  EXPECT_FALSE(UnprotectPassword("ZZ").has_value());
}

// A keyring in memory; `available` false plays a workstation without one.
class MemoryKeyring : public keyring::Keyring {
 public:
  // With available false, Store still keeps the secret but reports failure, and Lookup finds
  // nothing. Remove ignores availability.
  bool available = true;
  std::map<std::string, std::string> secrets;
  bool Available() override { return available; }
  bool Store(const std::string& reference, const std::string&, const std::string& secret) override {
    secrets[reference] = secret;
    return available;
  }
  std::optional<std::string> Lookup(const std::string& reference) override {
    auto it = secrets.find(reference);
    if (!available || it == secrets.end()) return std::nullopt;
    return it->second;
  }
  bool Remove(const std::string& reference) override { return secrets.erase(reference) == 1; }
};

class CertificatePasswordTest : public test::HeadlessTest {
 protected:
  // CertificatePasswordField receives the typed text and the field's current stored value, and
  // returns the new value for the field.
  std::string Field(const std::string& typed, const std::string& stored = "") {
    return CertificatePasswordField(nullptr, typed, stored, "Tirvano: A1", keyring_);
  }
  MemoryKeyring keyring_;
};

TEST_F(CertificatePasswordTest, TheFileKeepsOnlyAReferenceToTheKeyring) {
  const std::string field = Field("s3nh@ forte");
  // The keyring key is the field text from index 2 onward.
  ASSERT_TRUE(IsKeyringReference(field)) << field;
  EXPECT_EQ(keyring_.secrets.at(field.substr(2)), "s3nh@ forte");
  EXPECT_EQ(StoredCertificatePassword(field, keyring_), "s3nh@ forte");
  // Typing over an existing reference keeps the reference and overwrites the secret behind it.
  EXPECT_EQ(Field("outra", field), field) << "a new password keeps its reference";
  EXPECT_EQ(keyring_.secrets.at(field.substr(2)), "outra");
  // Another workstation's keyring does not know it: an empty edit keeps it.
  EXPECT_FALSE(StoredCertificatePassword("K:0123456789ABCDEF", keyring_).has_value());
  // An empty edit of a reference this keyring cannot resolve returns the reference unchanged
  // instead of clearing it.
  EXPECT_EQ(Field("", "K:0123456789ABCDEF"), "K:0123456789ABCDEF");
  // Cleared where it is known: gone from the file and the keyring.
  EXPECT_EQ(Field("", field), "");
  EXPECT_TRUE(keyring_.secrets.empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CertificatePasswordTest, WithoutAKeyringTheReversibleFormIsTheUsersChoice) {
  keyring_.available = false;
  // Both questions come from the keyring being unavailable. The first, answered no, yields a
  // reference with no secret behind it. The second, answered yes, yields the reversible form.
  backend_.QueueAnswer(ui::kAnswerNo);
  backend_.QueueAnswer(ui::kAnswerYes);
  const std::string asked = Field("s3nh@ forte");
  EXPECT_TRUE(IsKeyringReference(asked)) << "asked for where it is used";
  EXPECT_FALSE(StoredCertificatePassword(asked, keyring_).has_value());
  const std::string reversible = Field("s3nh@ forte");
  EXPECT_EQ(UnprotectPassword(reversible), "s3nh@ forte");
  // One box per Field call, both with the same caption and text.
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].caption, "Senha do certificado");
  EXPECT_EQ(Boxes()[0].text,
            "Não há um chaveiro disponível nesta estação para guardar a senha do certificado.\n\n"
            "Gravar a senha no arquivo de dados, de forma reversível, para as estações desta "
            "pasta compartilhada? Quem puder ler a pasta de dados poderá recuperar a senha.\n\n"
            "Se não, a senha será pedida quando for usada.");
}

}  // namespace
}  // namespace tv
