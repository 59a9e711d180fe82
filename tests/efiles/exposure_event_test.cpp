// S-2240: a condition with a measured noise under protective equipment and
// a qualitative agent; a condition the layout cannot take refused naming
// the worker; the event valid.
#include "efiles/exposure_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

// Fixture built on the event-lot fixture; each test writes into lot_ using the employer_,
// transmitter_ and choices_ it provides.
class ExposureEventTest : public test::EventLotTest {
 protected:
  // Returns a fresh condition on each call, so every refusal case below spoils its own copy and
  // leaves the others untouched. The first agent carries every measurement field, while the second
  // carries only a code; the expected XML shows that second agent as an agNoc with just codAgNoc
  // and both utilizEPC and utilizEPI at 0.
  static ExposureEventData Noise() {
    ExposureEventData x;
    // Worker fields are key, name, CPF, category and registration; every refusal message below
    // begins with the key and name, "00007 - MARIA DA SILVA".
    x.worker = {"00007", "MARIA DA SILVA", "529.982.247-25", "101", "000123"};
    x.number = "000001";
    x.year = 2025;
    x.start = "01/03/2025";
    x.place = "1";
    x.sector = "Produção";
    x.inscriptionType = "1";
    x.inscription = test::kCompanyCnpj;
    x.activities = "Operação de prensa";
    x.responsibleCpf = "111.444.777-35";
    // The values use decimal commas, and the event writes them with a point and four decimals:
    // "88,5" becomes 88.5000 and "85" becomes 85.0000.
    x.agents = {{"02.01.001", "Ruído", "1", "88,5", "85", "15", "Dosimetria", "0", "2"},
                {"09.01.001", "", "", "", "", "", "", "", ""}};
    // With utilizEPI "2" and one equipment entry, the agent's epcEpi gains eficEpi S and one epi
    // group whose docAval is 12345.
    x.equipment = {{"12345", "Protetor auricular", "1"}};
    return x;
  }
};

TEST_F(ExposureEventTest, MeasuredNoiseUnderProtectionAndAQualitativeAgent) {
  WriteS2240(nullptr, lot_, employer_, transmitter_, Noise(), choices_);
  // Accents are dropped ("Produção" becomes Producao), the DD/MM/YYYY start date becomes ISO
  // 2025-03-01, and the CNPJ and CPF lose their punctuation.
  EXPECT_TRUE(Contains(
      "<infoExpRisco>\r\n<dtIniCondicao>2025-03-01</dtIniCondicao>\r\n<infoAmb>\r\n"
      "<localAmb>1</localAmb>\r\n<dscSetor>Producao</dscSetor>\r\n<tpInsc>1</tpInsc>\r\n"
      "<nrInsc>11222333000181</nrInsc>\r\n</infoAmb>\r\n<infoAtiv>\r\n"
      "<dscAtivDes>Operacao de prensa</dscAtivDes>\r\n</infoAtiv>\r\n<agNoc>\r\n"
      "<codAgNoc>02.01.001</codAgNoc>\r\n<dscAgNoc>Ruido</dscAgNoc>\r\n<tpAval>1</tpAval>\r\n"
      "<intConc>88.5000</intConc>\r\n<limTol>85.0000</limTol>\r\n<unMed>15</unMed>\r\n"
      "<tecMedicao>Dosimetria</tecMedicao>\r\n<epcEpi>\r\n<utilizEPC>0</utilizEPC>\r\n"
      "<utilizEPI>2</utilizEPI>\r\n<eficEpi>S</eficEpi>\r\n<epi>\r\n<docAval>12345</docAval>\r\n"
      "</epi>\r\n</epcEpi>\r\n</agNoc>\r\n<agNoc>\r\n<codAgNoc>09.01.001</codAgNoc>\r\n"
      "<epcEpi>\r\n<utilizEPC>0</utilizEPC>\r\n<utilizEPI>0</utilizEPI>\r\n</epcEpi>\r\n"
      "</agNoc>\r\n<respReg>\r\n<cpfResp>11144477735</cpfResp>\r\n</respReg>"));
  // The lot must still pass validation for evtExpRisco, and no message may have been printed.
  ExpectValidEvents("evtExpRisco");
  EXPECT_EQ(Output(), "");
}

TEST_F(ExposureEventTest, ConditionTheLayoutCannotTakeIsRefused) {
  // Each case pairs a change that spoils a valid condition with the tail of the text the refusal
  // shows; the lambdas capture nothing, so they convert to plain function pointers.
  const std::pair<void (*)(ExposureEventData&), const char*> cases[] = {
      {[](ExposureEventData& x) { x.place = "5"; },
       "tem o local do ambiente \"5\", fora da tabela do eSocial."},
      {[](ExposureEventData& x) { x.agents[1].code = "9.01.001"; },
       "tem o agente nocivo \"9.01.001\", fora da tabela do eSocial."},
      {[](ExposureEventData& x) { x.agents[0].assessment = "3"; },
       "tem a avaliação do agente \"3\", fora da tabela do eSocial."},
      {[](ExposureEventData& x) { x.agents.clear(); }, "tem a condição de 01/03/2025 sem agentes."},
      {[](ExposureEventData& x) { x.sector = ""; }, "tem a condição de 01/03/2025 sem setor."},
      {[](ExposureEventData& x) { x.activities = ""; },
       "tem a condição de 01/03/2025 sem atividades."},
      {[](ExposureEventData& x) { x.responsibleCpf = "123"; },
       "tem a condição de 01/03/2025 sem CPF do responsável."},
  };
  for (const auto& [spoil, message] : cases) {
    ExposureEventData x = Noise();
    spoil(x);
    // Clears the error flag left by the previous case, so each refusal is observed on its own.
    SetXmlError(false);
    WriteS2240(nullptr, lot_, employer_, transmitter_, x, choices_);
    EXPECT_EQ(LastBoxText(), "O trabalhador 00007 - MARIA DA SILVA " + std::string(message));
  }
  // None of the refused conditions advanced the lot's sequence.
  EXPECT_EQ(lot_.sequence, 0);
}

}  // namespace
}  // namespace tv
