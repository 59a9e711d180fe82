// S-2200: an apprentice admitted on a fixed-term contract with two
// dependants, the salary types mapped to undSalFixo, and each code outside
// the official tables (or a field the layout cannot do without) refused
// naming the worker before the event; S-2205 with the same personal data
// and S-2206 with the same contract terms; every event valid.
#include "efiles/admission_event.h"
#include "efiles/contract_event.h"
#include "efiles/contract_terms.h"
#include "efiles/personal_data_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

class AdmissionEventTest : public test::EventLotTest {
 protected:
  static AdmissionEventData Apprentice() {
    AdmissionEventData a;
    a.worker = {"00009", "JOÃO APRENDIZ", "529.982.247-25", "103", "000124"};
    a.sex = "M";
    a.race = "1";
    a.education = "07";
    a.maritalStatus = "1";
    a.birthDate = "10/05/2007";
    a.nationality = "1";
    a.admissionDate = "03/02/2025";
    a.admissionType = "1";
    a.activity = "1";
    a.contractType = "2";
    a.contractEnd = "02/02/2027";
    a.salaryUnit = "1";
    a.salary = 1100.5;
    a.unionCnpj = test::kCompanyCnpj;
    a.dependants = {{"03", "ANA", "01/01/2020", "", "F", "1", "1", "0"},
                    {"06", "PEDRO", "02/02/2015", "111.444.777-35", "M", "0", "1", "1"}};
    return a;
  }
  void Write(const AdmissionEventData& a) {
    WriteS2200(nullptr, lot_, employer_, transmitter_, a, choices_);
  }
};

TEST_F(AdmissionEventTest, ApprenticeWithDependantsOnAFixedTermContract) {
  Write(Apprentice());
  EXPECT_TRUE(Contains(
      "<trabalhador>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<nmTrab>JOAO APRENDIZ</nmTrab>\r\n"
      "<sexo>M</sexo>\r\n<racaCor>1</racaCor>\r\n<estCiv>1</estCiv>\r\n"
      "<grauInstr>07</grauInstr>\r\n<nascimento>\r\n<dtNascto>2007-05-10</dtNascto>\r\n"
      "<paisNascto>105</paisNascto>\r\n<paisNac>105</paisNac>\r\n</nascimento>\r\n"
      "<dependente>\r\n<tpDep>03</tpDep>\r\n<nmDep>ANA</nmDep>\r\n"
      "<dtNascto>2020-01-01</dtNascto>\r\n<sexoDep>F</sexoDep>\r\n<depIRRF>S</depIRRF>\r\n"
      "<depSF>S</depSF>\r\n<incTrab>N</incTrab>\r\n</dependente>\r\n"));
  EXPECT_TRUE(
      Contains("<cpfDep>11144477735</cpfDep>\r\n<sexoDep>M</sexoDep>\r\n"
               "<depIRRF>S</depIRRF>\r\n<depSF>N</depSF>\r\n<incTrab>S</incTrab>"));
  EXPECT_TRUE(Contains(
      "<vinculo>\r\n<matricula>000124</matricula>\r\n<tpRegTrab>1</tpRegTrab>\r\n"
      "<tpRegPrev>1</tpRegPrev>\r\n<cadIni>N</cadIni>\r\n<infoRegimeTrab>\r\n"
      "<infoCeletista>\r\n<dtAdm>2025-02-03</dtAdm>\r\n<tpAdmissao>1</tpAdmissao>\r\n"
      "<indAdmissao>1</indAdmissao>\r\n<tpRegJor>1</tpRegJor>\r\n"
      "<natAtividade>1</natAtividade>\r\n<cnpjSindCategProf>11222333000181</cnpjSindCategProf>"
      "\r\n</infoCeletista>\r\n</infoRegimeTrab>\r\n<infoContrato>\r\n<codCateg>103</codCateg>"
      "\r\n<remuneracao>\r\n<vrSalFx>1100.50</vrSalFx>\r\n<undSalFixo>5</undSalFixo>\r\n"
      "</remuneracao>\r\n<duracao>\r\n<tpContr>2</tpContr>\r\n<dtTerm>2027-02-02</dtTerm>\r\n"
      "</duracao>\r\n<localTrabalho>\r\n<localTrabGeral>\r\n<tpInsc>1</tpInsc>\r\n"
      "<nrInsc>11222333000181</nrInsc>\r\n"));
  AdmissionEventData variable = Apprentice();
  variable.worker.key = "00010";
  variable.salaryUnit = "7";
  variable.salary = 0;
  variable.maritalStatus = "";
  variable.contractType = "1";
  variable.dependants.clear();
  Write(variable);
  EXPECT_TRUE(
      Contains("<vrSalFx>0.00</vrSalFx>\r\n<undSalFixo>7</undSalFixo>\r\n"
               "<dscSalVar>Variavel</dscSalVar>\r\n</remuneracao>\r\n<duracao>\r\n"
               "<tpContr>1</tpContr>\r\n</duracao>"));
  ExpectValidEvents("evtAdmissao");
  EXPECT_EQ(Output(), "");
}

TEST_F(AdmissionEventTest, PreliminaryRegistration) {
  WriteS2190(nullptr, lot_, employer_, transmitter_, Apprentice(), choices_);
  EXPECT_TRUE(Contains(
      "<infoRegPrelim>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<dtNascto>2007-05-10</dtNascto>\r\n"
      "<dtAdm>2025-02-03</dtAdm>\r\n<matricula>000124</matricula>\r\n<codCateg>103</codCateg>"
      "\r\n<natAtividade>1</natAtividade>\r\n</infoRegPrelim>"));
  ExpectValidEvents("evtAdmPrelim");
  EXPECT_EQ(Output(), "");
}

TEST_F(AdmissionEventTest, SalaryTypesAsUndSalFixo) {
  const std::pair<const char*, int> cases[] = {{"1", 5}, {"2", 4}, {"3", 3}, {"4", 2}, {"5", 1},
                                               {"6", 6}, {"7", 7}, {"8", 0}, {"", 0}};
  for (const auto& [type, unit] : cases) EXPECT_EQ(SalaryUnitCode(type), unit) << type;
}

TEST_F(AdmissionEventTest, FieldsOutsideTheTablesAreRefusedNamingTheWorker) {
  struct Case {
    void (*spoil)(AdmissionEventData&);
    const char* message;
  };
  const Case cases[] = {
      {[](AdmissionEventData& a) { a.race = "9"; }, "tem a raça/cor \"9\""},
      {[](AdmissionEventData& a) { a.education = "13"; }, "tem o grau de instrução \"13\""},
      {[](AdmissionEventData& a) { a.maritalStatus = "8"; }, "tem o estado civil \"8\""},
      {[](AdmissionEventData& a) { a.dependants[1].type = "98"; },
       "tem o dependente PEDRO com parentesco \"98\""},
      {[](AdmissionEventData& a) { a.worker.category = "999"; }, "tem a categoria \"999\""},
      {[](AdmissionEventData& a) { a.nationality = "2"; }, "não é de nacionalidade brasileira"},
      {[](AdmissionEventData& a) { a.unionCnpj = ""; }, "não tem sindicato com CNPJ válido."},
      {[](AdmissionEventData& a) { a.salaryUnit = "9"; }, "tem o tipo de salário \"9\" inválido."},
  };
  for (const Case& c : cases) {
    AdmissionEventData a = Apprentice();
    c.spoil(a);
    SetXmlError(false);
    Write(a);
    EXPECT_TRUE(IsXmlError()) << c.message;
    EXPECT_EQ(
        LastBoxText().rfind("O trabalhador 00009 - JOÃO APRENDIZ " + std::string(c.message), 0), 0u)
        << LastBoxText();
  }
  EXPECT_EQ(Boxes().size(), std::size(cases));
  EXPECT_EQ(lot_.sequence, 0);
}

TEST_F(AdmissionEventTest, ContractChangeCarriesTheContractAsTheRecordHoldsIt) {
  AdmissionEventData contract = Apprentice();
  contract.activity = "2";
  contract.unionCnpj = "11.222.333/0001-00";
  WriteS2206(nullptr, lot_, employer_, transmitter_, contract, "01/06/2025", choices_);
  EXPECT_EQ(LastBoxText(),
            "O trabalhador 00009 - JOÃO APRENDIZ não tem sindicato com CNPJ válido.");
  EXPECT_EQ(lot_.sequence, 0);
  contract.unionCnpj = test::kCompanyCnpj;
  SetXmlError(false);
  WriteS2206(nullptr, lot_, employer_, transmitter_, contract, "01/06/2025", choices_);
  EXPECT_TRUE(Contains(
      "<ideVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<matricula>000124</matricula>\r\n"
      "</ideVinculo>\r\n<altContratual>\r\n<dtAlteracao>2025-06-01</dtAlteracao>\r\n"
      "<vinculo>\r\n<tpRegPrev>1</tpRegPrev>\r\n<infoRegimeTrab>\r\n<infoCeletista>\r\n"
      "<tpRegJor>1</tpRegJor>\r\n<natAtividade>2</natAtividade>\r\n"
      "<cnpjSindCategProf>11222333000181</cnpjSindCategProf>\r\n</infoCeletista>\r\n"
      "</infoRegimeTrab>\r\n<infoContrato>\r\n<codCateg>103</codCateg>"));
  ExpectValidEvents("evtAltContratual");
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(AdmissionEventTest, PersonalDataChangeCarriesTheDataAndTheDependants) {
  AdmissionEventData worker = Apprentice();
  worker.race = "7";
  WriteS2205(nullptr, lot_, employer_, transmitter_, worker, "01/06/2025", choices_);
  EXPECT_EQ(LastBoxText(),
            "O trabalhador 00009 - JOÃO APRENDIZ tem a raça/cor \"7\", fora da tabela do eSocial.");
  worker.race = "4";
  SetXmlError(false);
  WriteS2205(nullptr, lot_, employer_, transmitter_, worker, "01/06/2025", choices_);
  EXPECT_TRUE(Contains(
      "<ideTrabalhador>\r\n<cpfTrab>52998224725</cpfTrab>\r\n</ideTrabalhador>\r\n"
      "<alteracao>\r\n<dtAlteracao>2025-06-01</dtAlteracao>\r\n<dadosTrabalhador>\r\n"
      "<nmTrab>JOAO APRENDIZ</nmTrab>\r\n<sexo>M</sexo>\r\n<racaCor>4</racaCor>\r\n"
      "<estCiv>1</estCiv>\r\n<grauInstr>07</grauInstr>\r\n<paisNac>105</paisNac>\r\n"
      "<dependente>\r\n<tpDep>03</tpDep>"));
  ExpectValidEvents("evtAltCadastral");
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace tv
