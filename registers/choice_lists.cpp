/*
 * Builds the option texts of the register list fields. The official tables are tab-separated text
 * compiled into the program. FromTable splits them into lines and columns, skips the header row
 * and keeps one option per code; the program's own lists are constant rows. ChoiceTexts builds
 * each list on its first request and caches it in a static map, so callers get a reference that
 * stays valid for the rest of the run.
 */
#include "registers/choice_lists.h"

#include <map>
#include <string_view>

#include "platform/ui/utf8.h"

namespace tv {

// The official tables, compiled in from resources/data/esocial.
extern const std::string_view kTableLotationTypes, kTableCbo;
// Each of these tables is tab-separated text whose first line is a header.
extern const std::string_view kTableCategories, kTableSpecialRetirement, kTableFpas,
    kTableInscriptionTypes, kTableTaxClasses, kTableExitCauses, kTableLegalNatures, kTableEducation,
    kTableRaces, kTableMaritalStatus, kTableLeaveReasons, kTableDependantTypes;

namespace {

// Long official descriptions are cut so that a drop-down stays readable.
constexpr size_t kDescriptionChars = 90;

// n tabs give n + 1 columns, and empty ones are kept: "01\tA\t" gives "01", "A" and "". The views
// point into the table text, which stays alive for the whole run.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> columns;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    columns.push_back(line.substr(start, tab - start));
  columns.push_back(line.substr(start));
  return columns;
}

// "CODE - description" of every row after the header, once per code (the
// last row of a code wins), in the order codes first appear.
std::vector<std::string> FromTable(std::string_view table, size_t codeColumn,
                                   size_t descriptionColumn) {
  std::vector<std::string> codes;
  std::map<std::string, std::string> texts;
  bool header = true;
  // On a last line without a newline, end becomes the table size and start moves past it, which
  // ends the loop.
  for (size_t start = 0; start < table.size();) {
    size_t end = table.find('\n', start);
    if (end == std::string_view::npos) end = table.size();
    std::string_view line = table.substr(start, end - start);
    start = end + 1;
    // A line ending in CRLF is trimmed, so a table saved with either line ending gives the same
    // columns.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The first line is taken as the header whatever it holds, even if it is blank; later blank
    // lines are skipped.
    if (header || line.empty()) {
      header = false;
      continue;
    }
    const std::vector<std::string_view> columns = SplitTabs(line);
    // Rows too short for either column are dropped; OtherEntities reads column 7, so its rows need
    // at least eight columns.
    if (columns.size() <= std::max(codeColumn, descriptionColumn)) continue;
    const std::string code(columns[codeColumn]);
    // A row with an empty code adds no option.
    if (code.empty()) continue;
    // The first row of a code fixes its position, and each later row overwrites its text. Code
    // "101" on rows 2 and 5 keeps the place of row 2 with the description of row 5.
    if (!texts.count(code)) codes.push_back(code);
    // Utf8Prefix cuts only the description to 90 characters; the code and the separator are added
    // in full.
    texts[code] =
        code + " - " + ui::Utf8Prefix(std::string(columns[descriptionColumn]), kDescriptionChars);
  }
  std::vector<std::string> options;
  // The options follow the codes vector, because the map orders keys by string comparison ("10"
  // before "9") and would lose the table order.
  for (const std::string& code : codes) options.push_back(texts[code]);
  return options;
}

// Copies each literal into its own string, keeping the given order.
std::vector<std::string> Rows(std::initializer_list<const char*> rows) {
  return std::vector<std::string>(rows.begin(), rows.end());
}

std::vector<std::string> Build(ChoiceList list) {
  switch (list) {
    // No options: the field is typed freely.
    case ChoiceList::None:
      return {};
    case ChoiceList::Category:
      return FromTable(kTableCategories, 0, 1);
    case ChoiceList::SpecialRetirement:
      return FromTable(kTableSpecialRetirement, 0, 1);
    case ChoiceList::Fpas:
      return FromTable(kTableFpas, 0, 1);
    case ChoiceList::OtherEntities:
      // Columns 5 and 7 of the FPAS table, so these options are deduplicated by the other-entities
      // code, not by the FPAS code in column 0.
      return FromTable(kTableFpas, 5, 7);
    case ChoiceList::InscriptionType:
      return FromTable(kTableInscriptionTypes, 0, 1);
    case ChoiceList::TaxClass:
      return FromTable(kTableTaxClasses, 0, 1);
    case ChoiceList::ExitCause:
      return FromTable(kTableExitCauses, 0, 1);
    case ChoiceList::LegalNature:
      return FromTable(kTableLegalNatures, 0, 1);
    case ChoiceList::Education:
      return FromTable(kTableEducation, 0, 1);
    case ChoiceList::Race:
      return FromTable(kTableRaces, 0, 1);
    case ChoiceList::MaritalStatus:
      return FromTable(kTableMaritalStatus, 0, 1);
    case ChoiceList::LotationType:
      return FromTable(kTableLotationTypes, 0, 1);
    case ChoiceList::Cbo:
      return FromTable(kTableCbo, 0, 1);
    case ChoiceList::LeaveReason:
      return FromTable(kTableLeaveReasons, 0, 1);
    case ChoiceList::DependantType:
      return FromTable(kTableDependantTypes, 0, 1);
    case ChoiceList::EmployerSituation:
      // The text before " - " in each constant row is the code a record stores. Situation codes
      // start at 0, while CompanySize and RatRate start at 1.
      return Rows({"0 - Normal", "1 - Extinção", "2 - Fusão", "3 - Cisão", "4 - Incorporação"});
    case ChoiceList::CompanySize:
      return Rows({"1 - Microempresa", "2 - Empresa de pequeno porte", "3 - Demais empresas"});
    case ChoiceList::RatRate:
      return Rows({"1 - Risco leve (1%)", "2 - Risco médio (2%)", "3 - Risco grave (3%)"});
    case ChoiceList::NoYes:
      return Rows({"0 - Não", "1 - Sim"});
    case ChoiceList::DsrReflex:
      return Rows({"0 - Não calcular", "1 - Calcular o reflexo no DSR"});
    case ChoiceList::Rounding:
      return Rows({"0 - Não arredondar", "1 - Arredondar o líquido"});
    case ChoiceList::TimeClock:
      return Rows(
          {"0 - Sem ponto", "1 - Ponto manual", "2 - Ponto mecânico", "3 - Ponto eletrônico"});
    // The month codes have two digits, so a stored month reads "01", not "1".
    case ChoiceList::Month:
      return Rows({"01 - Janeiro", "02 - Fevereiro", "03 - Março", "04 - Abril", "05 - Maio",
                   "06 - Junho", "07 - Julho", "08 - Agosto", "09 - Setembro", "10 - Outubro",
                   "11 - Novembro", "12 - Dezembro"});
    case ChoiceList::PaymentMonth:
      return Rows({"01 - No próprio mês", "02 - No mês seguinte"});
    case ChoiceList::Cooperative:
      return Rows({"0 - Não é cooperativa", "1 - Cooperativa de trabalho",
                   "2 - Cooperativa de produção", "3 - Outras cooperativas"});
    case ChoiceList::PayrollRelief:
      return Rows({"0 - Não aplicável", "1 - Empresa enquadrada", "2 - Município enquadrado"});
    case ChoiceList::HeadOffice:
      return Rows({"0 - Matriz", "1 - Filial"});
    case ChoiceList::EsocialTransmitter:
      return Rows({"1 - Empregador", "2 - Responsável"});
    case ChoiceList::Nationality:
      return Rows({"1 - Brasileira", "2 - Estrangeira"});
    case ChoiceList::Immigrant:
      // These codes have two characters as well, starting at "00".
      return Rows({"00 - Não é imigrante", "01 - Visto temporário", "02 - Residência permanente"});
    case ChoiceList::Sex:
      // Letter codes: the field stores "M" or "F", and Disability stores "N" or "S".
      return Rows({"M - Masculino", "F - Feminino"});
    case ChoiceList::Disability:
      return Rows({"N - Não", "S - Sim"});
    case ChoiceList::FgtsReason:
      return Rows({"1 - Optante", "2 - Não optante"});
    case ChoiceList::AdmissionType:
      return Rows({"1 - Admissão", "2 - Transferência do mesmo grupo econômico",
                   "3 - Transferência de empresa consorciada ou de consórcio",
                   "4 - Transferência por sucessão, incorporação, cisão ou fusão",
                   "5 - Transferência do empregado doméstico", "6 - Mudança de CPF"});
    case ChoiceList::ContractType:
      return Rows({"1 - Prazo indeterminado", "2 - Prazo determinado, em dias",
                   "3 - Prazo determinado, vinculado a fato"});
    case ChoiceList::Regime:
      return Rows({"1 - CLT", "2 - Estatutário"});
    case ChoiceList::Activity:
      return Rows({"1 - Urbana", "2 - Rural"});
    case ChoiceList::SalaryUnit:
      return Rows({"1 - Por mês", "2 - Por quinzena", "3 - Por semana", "4 - Por dia",
                   "5 - Por hora", "6 - Por tarefa", "7 - Variável"});
    case ChoiceList::WorkdayType:
      // These codes are not consecutive: 1 and 8 have no row.
      return Rows({"2 - Jornada 12 x 36", "3 - Horário diário fixo e folga variável",
                   "4 - Horário diário fixo e folga fixa (no domingo)",
                   "5 - Horário diário fixo e folga fixa (exceto no domingo)",
                   "6 - Horário diário fixo e folga fixa em outro dia, com folga adicional no "
                   "domingo",
                   "7 - Turno ininterrupto de revezamento", "9 - Demais tipos de jornada"});
    case ChoiceList::PartTime:
      return Rows({"0 - Não é contrato em tempo parcial", "1 - Limitado a 25 horas semanais",
                   "2 - Limitado a 30 horas semanais", "3 - Limitado a 26 horas semanais"});
    case ChoiceList::DependantAgeRule:
      // Only codes 0, 1, 5 and 9 are offered; the list is not a range.
      return Rows({"0 - Até 21 anos", "1 - Até 24 anos (estudante)", "5 - Qualquer idade",
                   "9 - Não conta"});
    case ChoiceList::AlimonyBase:
      // Two-digit codes, 35 and 36.
      return Rows({"35 - Líquido", "36 - Líquido sem as verbas de natureza 1003"});
    case ChoiceList::LeaveContinuation:
      return Rows({"0 - Novo afastamento", "1 - Continuação pelo mesmo motivo"});
    case ChoiceList::TrafficAccident:
      return Rows({"0 - Não é acidente de trânsito", "1 - Atropelamento", "2 - Colisão",
                   "3 - Outros"});
    case ChoiceList::LeaveOnus:
      return Rows({"1 - Do empregador (cedente)", "2 - Do destino (cessionário ou sindicato)",
                   "3 - De ambos"});
    case ChoiceList::RectificationOrigin:
      return Rows({"0 - Não é retificação", "1 - Por iniciativa do empregador",
                   "2 - Revisão administrativa", "3 - Determinação judicial"});
    case ChoiceList::LoanKind:
      return Rows({"1 - Empréstimo", "2 - Crédito consignado (eConsignado)"});
    case ChoiceList::ProcessUsage:
      // Three-digit codes, listed in ascending order.
      return Rows({"120 - Alíquota RAT (S-1005)", "125 - FAP (S-1005)",
                   "130 - Contratação de aprendizes (S-1005)",
                   "135 - Contratação de pessoas com deficiência (S-1005)",
                   "210 - Contribuição a terceiros (S-1020)", "310 - FGTS (S-1010)",
                   "311 - Contribuição previdenciária (S-1010)", "312 - IRRF (S-1010)",
                   "313 - PIS/PASEP (S-1010)", "410 - Contribuição previdenciária do trabalhador",
                   "430 - IRRF do trabalhador", "440 - Retificação de afastamento (S-2230)"});
    case ChoiceList::ProcessType:
      // Code 3 has no row here.
      return Rows({"1 - Administrativo", "2 - Judicial", "4 - Processo FAP"});
    case ChoiceList::ProcessAuthor:
      return Rows({"1 - Próprio contribuinte", "2 - Outra entidade, empresa ou empregado"});
    case ChoiceList::ProcessMatter:
      return Rows({"1 - Tributária", "7 - FGTS"});
    case ChoiceList::DecisionExtent:
      return Rows(
          {"1 - Contribuição patronal", "2 - Contribuição patronal e descontada dos segurados"});
    case ChoiceList::InternshipNature:
      // Letter codes "N" and "O".
      return Rows({"N - Não obrigatório", "O - Obrigatório"});
    case ChoiceList::InternshipLevel:
      // Codes 5 to 7 have no row.
      return Rows({"1 - Fundamental", "2 - Médio", "3 - Formação profissional", "4 - Superior",
                   "8 - Especial", "9 - Mãe social"});
    case ChoiceList::MultipleLinks:
      return Rows({"1 - Desconto sobre a remuneração declarada aqui",
                   "2 - Desconto sobre a diferença até o teto",
                   "3 - Sem desconto (teto atingido)"});
    case ChoiceList::OccupationalExam:
      // The codes run 0 to 4 and then 9.
      return Rows({"0 - Admissional", "1 - Periódico", "2 - Retorno ao trabalho",
                   "3 - Mudança de função", "4 - Monitoração pontual", "9 - Demissional"});
    case ChoiceList::AsoResult:
      return Rows({"1 - Apto", "2 - Inapto"});
    case ChoiceList::ExamOrder:
      return Rows({"1 - Inicial", "2 - Sequencial"});
    case ChoiceList::ExamResult:
      return Rows({"1 - Normal", "2 - Alterado", "3 - Estável", "4 - Agravamento"});
    case ChoiceList::WorkPlace:
      return Rows(
          {"1 - Estabelecimento do próprio empregador", "2 - Estabelecimento de terceiros"});
    case ChoiceList::AgentAssessment:
      return Rows({"1 - Quantitativo", "2 - Qualitativo"});
    case ChoiceList::AccidentType:
      return Rows({"1 - Típico", "2 - Doença", "3 - Trajeto"});
    case ChoiceList::CatType:
      return Rows({"1 - Inicial", "2 - Reabertura", "3 - Comunicação de óbito"});
    case ChoiceList::CatInitiative:
      return Rows({"1 - Iniciativa do empregador", "2 - Ordem judicial",
                   "3 - Determinação de órgão fiscalizador"});
  }
  // Reached only for a value outside the enumerators, which gets an empty list.
  return {};
}

}  // namespace

const std::vector<std::string>& ChoiceTexts(ChoiceList list) {
  // Lists are kept for the rest of the run and never erased. Inserting into a std::map does not
  // move existing entries, so a reference returned earlier stays valid.
  static std::map<ChoiceList, std::vector<std::string>> built;
  auto it = built.find(list);
  // A list is built at most once; an empty result, such as the one for None, is cached too.
  if (it == built.end()) it = built.emplace(list, Build(list)).first;
  return it->second;
}

}  // namespace tv
