// The line writers: exact bytes of every line, the value cleaning and the
// three refusals with their messages and the error flag.
#include "efiles/xml_writer.h"

#include <clocale>

#include "efiles/xml_error.h"
#include "efiles/xml_text.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

// Each test gets a fresh XmlFile, and its Text is read without committing anything to disk.
class XmlWriterTest : public test::XmlTest {
 protected:
  XmlFile file_;
};

// Traced from the table: accented letters become plain ones, while &, <, >, quotes and | become
// spaces. Tab becomes a space, DEL becomes a space and the stray Latin-1 byte e9 becomes a space,
// as does a letter with no plain form. Trailing blanks and line ends are cut, a leading space
// stays, and a string of spaces becomes empty.
TEST(SanitizeXmlText, CleansToPrintableAscii) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Açougue São João", "Acougue Sao Joao"},
      {"Café & Cia <Matriz>", "Cafe   Cia  Matriz"},
      {"a\"b'c|d", "a b c d"},
      {"tab\there\r\n", "tab here"},
      {"Ñandu º 5 Îlha", " andu   5  lha"},  // no plain letter for these
      {"\x7f"
       "x\xe9y",
       " x y"},  // DEL, a stray Latin-1 byte
      {"   ", ""},
      {" lead  ", " lead"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    // The function changes its argument in place and returns the same text.
    EXPECT_EQ(SanitizeXmlText(text), c.out) << c.in;
    EXPECT_EQ(text, c.out);
  }
}

// Codes 1 to 3 have names; 0 and 4 show that out-of-range codes give "erro".
TEST(ActionName, NamesTheThreeActions) {
  EXPECT_STREQ(ActionName(1), "inclusao");
  EXPECT_STREQ(ActionName(2), "alteracao");
  EXPECT_STREQ(ActionName(3), "exclusao");
  EXPECT_STREQ(ActionName(0), "erro");
  EXPECT_STREQ(ActionName(4), "erro");
}

// Each writer emits exactly one line ending in CRLF, with no indentation. The root writers put
// their version text at the end of the namespace.
TEST_F(XmlWriterTest, DocumentLinesEndInCrLfWithoutIndentation) {
  WriteXmlDeclaration(file_);
  WriteEsocialLotRoot(file_, "v1_1_1");
  OpenTag(file_, "evento Id=\"ID1\"");
  WriteEsocialEventRoot(file_, "evtInfoEmpregador", "v_S_01_03_00");
  WriteEsocialQueryRoot(file_, "v1_0_0");
  WriteReinfLotRoot(file_, "v1_05_01");
  WriteReinfEventRoot(file_, "evtInfoContribuinte", "v2_01_02");
  CloseTag(file_, "evento");
  EXPECT_EQ(file_.Text(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\">\r\n"
            "<evento Id=\"ID1\">\r\n"
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/"
            "v_S_01_03_00\">\r\n"
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/"
            "retornoProcessamento/v1_0_0\">\r\n"
            "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventos/"
            "v1_05_01\">\r\n"
            "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/"
            "v2_01_02\">\r\n"
            "</evento>\r\n");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(XmlWriterTest, AcceptedValuesAreCleanedAndRaiseNothing) {
  // The value keeps its inner spaces after cleaning, but the trailing ones left by "<Filial>  "
  // are cut. A length of 0 sets no size check.
  EXPECT_TRUE(WriteValue(file_, "nmRazao", "Padaria Pão & Cia <Filial>  ", 0));
  EXPECT_TRUE(WriteValue(file_, "cnae", "1234567", 7));
  // An empty optional writes no line at all, which is why fimValid and obs are missing from the
  // expected text.
  EXPECT_TRUE(WriteOptional(file_, "fimValid", ""));
  EXPECT_TRUE(WriteValueOrOptional(file_, "obs", "", 0, 0));
  // "12.345" keeps its five digits and is padded with zeros on the left to 8: "00012345".
  EXPECT_TRUE(WriteDigitsPadded(file_, "nrLote", "12.345", 8));
  // Only letters and digits are kept, 14 in all, matching the requested length.
  EXPECT_TRUE(WriteAlnum(file_, "nrInsc", "AB.CDE.123/0001-99", 14));
  EXPECT_EQ(file_.Text(),
            "<nmRazao>Padaria Pao   Cia  Filial</nmRazao>\r\n"
            "<cnae>1234567</cnae>\r\n"
            "<nrLote>00012345</nrLote>\r\n"
            "<nrInsc>ABCDE123000199</nrInsc>\r\n");
  EXPECT_EQ(Output(), "");
  EXPECT_FALSE(IsXmlError());
}

// A refused value is still written; each refusal shows its own message.
TEST_F(XmlWriterTest, RefusedValuesAreWrittenAndReported) {
  struct Case {
    const char* name;
    const char* text;
    size_t length;
    const char* line;
    const char* message;
  } cases[] = {
      {"dscRubr", "   ", 0, "<dscRubr></dscRubr>", "O campo dscRubr é obrigatório."},
      {"dscRubr", " Salario ", 0, "<dscRubr> Salario</dscRubr>",
       "O campo dscRubr não pode iniciar com espaço."},
      {"classTrib", "1", 2, "<classTrib>1</classTrib>",
       "O campo classTrib possui tamanho inválido."},
      {"nrRecibo", "", 0, "<nrRecibo></nrRecibo>", "O campo nrRecibo é obrigatório."},
  };
  for (const Case& c : cases) {
    // The flag and the file are reset each time so every case's line, message and flag belong to
    // that case alone.
    SetXmlError(false);
    file_ = XmlFile();
    EXPECT_FALSE(WriteValue(file_, c.name, c.text, c.length));
    EXPECT_EQ(file_.Text(), std::string(c.line) + "\r\n");
    EXPECT_EQ(LastBoxText(), c.message);
    EXPECT_EQ(Boxes().back().caption, "Schema XML");
    EXPECT_TRUE(IsXmlError());
  }
  // One message box per refusal, captioned "Schema XML", adds up to four.
  EXPECT_EQ(Boxes().size(), 4u);
  EXPECT_NE(Output().find("[Schema XML]"), std::string::npos);
}

TEST_F(XmlWriterTest, DigitWritersKeepOnlyDigits) {
  // WriteDigits does not pad: five digits against a length of 8 is refused, but the five digits
  // are still written.
  EXPECT_FALSE(WriteDigits(file_, "nrProc", "12.345", 8));
  EXPECT_EQ(file_.Text(), "<nrProc>12345</nrProc>\r\n");
  EXPECT_EQ(LastBoxText(), "O campo nrProc possui tamanho inválido.");
  SetXmlError(false);
  file_ = XmlFile();
  // "12.34-5/67 89" has nine digits, and the first seven are kept.
  EXPECT_TRUE(WriteDigits(file_, "cnaePrep", "12.34-5/67 89", 7));  // the first 7 digits
  // With a last argument of 1, an empty value is refused but still written empty. With 0, as in
  // the obs case above, it is skipped.
  EXPECT_TRUE(WriteValueOrOptional(file_, "codIncCP", "00", 2, 1));
  EXPECT_FALSE(WriteValueOrOptional(file_, "codIncFGTS", "", 2, 1));
  EXPECT_EQ(file_.Text(),
            "<cnaePrep>1234567</cnaePrep>\r\n<codIncCP>00</codIncCP>\r\n"
            "<codIncFGTS></codIncFGTS>\r\n");
}

TEST_F(XmlWriterTest, NumbersUseFixedWidthsAndAPointWhateverTheLocale) {
  // The Brazilian locale, when installed, uses a decimal comma. The expected text uses a point
  // either way, and C is restored only if the locale was changed.
  bool comma = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") != nullptr;  // when installed
  WriteInt(file_, "indRetif", 1, 1);
  // The width pads the integer with zeros: 7 at width 3 becomes "007".
  WriteInt(file_, "codMunic", 7, 3);
  WriteDecimal(file_, "fap", 1.2345, 4);
  WriteDecimal(file_, "vrTotal", 1234.5, 2);
  // Amounts are written with two decimals: 0.005 gives 0.01, and -3.1 gives -3.10.
  WriteAmount(file_, "vrBase", 0.005);
  WriteAmount(file_, "vrDesc", -3.1);
  // Zero and negative values write no line, so only vrPos 12.00 appears.
  WritePositiveDecimal(file_, "vrZero", 0, 2);
  WritePositiveDecimal(file_, "vrNeg", -1, 2);
  WritePositiveDecimal(file_, "vrPos", 12, 2);
  if (comma) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(file_.Text(),
            "<indRetif>1</indRetif>\r\n<codMunic>007</codMunic>\r\n<fap>1.2345</fap>\r\n"
            "<vrTotal>1234.50</vrTotal>\r\n<vrBase>0.01</vrBase>\r\n<vrDesc>-3.10</vrDesc>\r\n"
            "<vrPos>12.00</vrPos>\r\n");
}

}  // namespace
}  // namespace tv
