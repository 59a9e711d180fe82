// GetInsc and WriteInscription: the kinds a mask allows, in their order, the
// CNPJ root and its exceptions, and the refusal when nothing fits.
#include "efiles/inscription.h"

#include "efiles/xml_error.h"
#include "tests/efiles/xml_test_fixture.h"
#include "text/documents.h"

namespace tv {
namespace {

const char kCnpj[] = "11.222.333/0001-81";
const char kCpf[] = "123.456.789-09";
// A CAEPF in its punctuated form; it resolves to the 14 digits 12345678901234.
const char kCaepf[] = "123.456.789/012-34";

// Eleven digits followed by their CeiCheckDigit, so the CNO has a valid check digit and 12
// characters in all.
std::string ValidCno() { return std::string("12345678901") + CeiCheckDigit("12345678901"); }

class InscriptionTest : public test::XmlTest {
 protected:
  // Packs the resolved type, the number and the length GetInsc returns into "type:number:length".
  // The default legal nature 2062 keeps the CNPJ cut to its root.
  std::string Resolve(const InscriptionParty& party, const std::string& mask,
                      const std::string& legalNature = "2062") {
    std::string number;
    int type = 0;
    size_t length = GetInsc(nullptr, party, {party.cpfCnpj, legalNature}, mask, number, type);
    return std::to_string(type) + ":" + number + ":" + std::to_string(length);
  }
};

TEST_F(InscriptionTest, MaskChoosesTheKindInOrder) {
  // The leading number of a party selects the wording of its refusal, as the outputs below show: 1
  // gives Fornecedor, 7 gives Setor / lotação and 8 gives Responsável.
  InscriptionParty all{0, kCnpj, ValidCno(), kCaepf};
  InscriptionParty person{0, kCpf, "", ""};
  // Across these cases, mask position 1 allows a full CNPJ with '1' or its root with '8', position
  // 2 allows a CPF with '2', position 3 a CAEPF with '3' and position 4 a CNO with '4'. When
  // several kinds fit, the later position wins: "1x34" picks the CNO and "1x3x" picks the CAEPF.
  struct Case {
    const InscriptionParty& party;
    const char* mask;
    std::string expected;
  } cases[] = {
      {all, "1x34", "4:" + ValidCno() + ":12"},  // CNO first
      {all, "1x3x", "3:12345678901234:14"},
      {all, "12xx", "1:11222333000181:14"},
      {all, "82xx", "1:11222333:8"},  // the root
      {person, "82xx", "2:12345678909:11"},
      {person, "x2xx", "2:12345678909:11"},
  };
  for (const Case& c : cases) EXPECT_EQ(Resolve(c.party, c.mask), c.expected) << c.mask;
  // No case sets the error flag or prints a message.
  EXPECT_FALSE(IsXmlError());
  EXPECT_EQ(Output(), "");
}

TEST_F(InscriptionTest, SomeLegalNaturesKeepTheFullCnpj) {
  InscriptionParty employer{0, kCnpj, "", ""};
  // These legal natures keep all 14 digits of the CNPJ, even under the root-allowing "82xx".
  for (const char* nature : {"1015", "1040", "1074", "1163", "1341"})
    EXPECT_EQ(Resolve(employer, "82xx", nature), "1:11222333000181:14") << nature;
  for (const char* nature : {"1023", "2062", ""})
    EXPECT_EQ(Resolve(employer, "82xx", nature), "1:11222333:8") << nature;
}

TEST_F(InscriptionTest, NoFittingInscriptionIsRefused) {
  InscriptionParty supplier{1, kCpf, "", ""};
  // A supplier holding only a CPF fits nothing that "1x34" allows. The result falls back to type 1
  // with an empty number and length 14, the error flag is set, and the message lists only the
  // kinds the mask allows.
  EXPECT_EQ(Resolve(supplier, "1x34"), "1::14");
  EXPECT_TRUE(IsXmlError());
  EXPECT_EQ(Output(),
            "[GetInsc] Fornecedor deve ter:\\n\\nCNPJ - pessoa jurídica\\nCAEPF - pessoa "
            "física\\nCNO - obra -> ok\n");
  InscriptionParty sector{7, "", "", ""};
  // A sector with no documents under "82xx" lists CNPJ and CPF; the box text carries real newlines
  // where the output shows \n.
  Resolve(sector, "82xx");
  EXPECT_EQ(LastBoxText(),
            "Setor / lotação deve ter:\n\nCNPJ - pessoa jurídica\nCPF - pessoa física\n");
}

TEST_F(InscriptionTest, WrittenAsTypeAndNumber) {
  // WriteInscription returns the resolved type and appends tpInsc and nrInsc to the file.
  XmlFile file;
  EXPECT_EQ(WriteInscription(nullptr, file, {0, kCnpj, "", ""}, {kCnpj, "2062"}, "82xx"), 1);
  EXPECT_EQ(file.Text(), "<tpInsc>1</tpInsc>\r\n<nrInsc>11222333</nrInsc>\r\n");
  file = XmlFile();
  // Even when nothing fits, both tags are still written, with tpInsc 1 and an empty nrInsc.
  EXPECT_EQ(WriteInscription(nullptr, file, {8, "", "", ""}, {"", ""}, "12xx"), 1);
  EXPECT_EQ(file.Text(), "<tpInsc>1</tpInsc>\r\n<nrInsc></nrInsc>\r\n");
  // One refusal, one message: GetInsc's, not a second one for nrInsc.
  EXPECT_EQ(Output(),
            "[GetInsc] Responsável deve ter:\\n\\nCNPJ - pessoa jurídica\\nCPF - "
            "pessoa física\\n -> ok\n");
  // The refusal sets the error flag.
  EXPECT_TRUE(IsXmlError());
}

}  // namespace
}  // namespace tv
