#pragma once
// The options of the list fields of the registers. Each option text begins
// with the code the record field stores ("01 - ...", "101 - ..."), so that a
// field is read back by choosing the option that begins with it and saved
// from the option's leading characters. The official eSocial tables are
// compiled into the program from resources/data/esocial/*.tsv; the lists
// that are the program's own are constant rows.
#include <string>
#include <vector>

namespace tv {

enum class ChoiceList {
  None,  // typed freely
  // eSocial tables
  Category,           // Tabela 01, 3 characters
  SpecialRetirement,  // Tabela 02 (financing of special retirement), 1
  Fpas,               // Tabela 04, 3
  OtherEntities,      // Tabela 04 code of the other entities (terceiros), 4
  InscriptionType,    // Tabela 05, 1
  TaxClass,           // Tabela 08, 2
  ExitCause,          // Tabela 19, 2
  LegalNature,        // CONCLA legal nature "NNN-N", 5
  Education,          // grau de instrução, 2
  Race,               // raça e cor, 1
  MaritalStatus,      // estado civil, 1
  LotationType,       // Tabela 10 (tipos de lotação tributária), 2
  Cbo,                // Classificação Brasileira de Ocupações, 6
  LeaveReason,        // Tabela 18 (motivos de afastamento), 2
  DependantType,      // Tabela 07 (tipos de dependente), 2
  // the program's own
  EmployerSituation,
  CompanySize,
  RatRate,
  NoYes,
  DsrReflex,
  Rounding,
  TimeClock,
  Month,
  PaymentMonth,
  Cooperative,
  PayrollRelief,
  HeadOffice,
  EsocialTransmitter,  // who signs and sends the eSocial events, 1
  Nationality,
  Immigrant,
  Sex,
  Disability,
  FgtsReason,
  AdmissionType,
  ContractType,
  Regime,
  Activity,
  SalaryUnit,
  WorkdayType,  // tipo de jornada of the contractual schedule
  PartTime,     // contrato em tempo parcial
  DependantAgeRule,
  AlimonyBase,
  LeaveContinuation,
  TrafficAccident,
  LeaveOnus,
  RectificationOrigin,
  LoanKind,
  ProcessUsage,      // where a process of the employer is used, 3
  ProcessType,       // tipo de processo, 1
  ProcessAuthor,     // autoria da ação judicial, 1
  ProcessMatter,     // matéria do processo, 1
  DecisionExtent,    // extensão da decisão, 1
  InternshipNature,  // natureza do estágio, 1
  InternshipLevel,   // nível do estágio, 1
  MultipleLinks,     // indicador de múltiplos vínculos, 1
  OccupationalExam,  // tipo do exame ocupacional (ASO), 1
  AsoResult,         // resultado do ASO, 1
  ExamOrder,         // ordem do exame, 1
  ExamResult,        // resultado do exame, 1
  WorkPlace,         // local do ambiente de trabalho, 1
  AgentAssessment,   // tipo de avaliação do agente, 1
  AccidentType,      // tipo do acidente, 1
  CatType,           // tipo da CAT, 1
  CatInitiative,     // iniciativa da CAT, 1
};

// The option texts of a list, "CODE - description", in table order. A code
// that appears on several rows of an official table (one per validity
// period or per group) is offered once, with its latest wording.
const std::vector<std::string>& ChoiceTexts(ChoiceList list);

}  // namespace tv
