#include "shell/command_table.h"

namespace tv {
namespace {

using A = CommandAction;

const CommandEntry kCommands[] = {
    {101, A::Dialog, "BOX101", "F00R0.DAT", 1, 0, ""},
    {102, A::List, "BOXOPE", "F00R0.DAT", 2, 0, "Abrir Empregador"},
    {103, A::List, "BOXDEL", "F00R0.DAT", 3, 0, "Excluir Empregador"},
    {104, A::List, "BOXOP2", "F00R0.DAT", 104, 0, "Selecionar Empregador"},
    {108, A::Dialog, "BOXET1", "F00R0.DAT", 108, 0, ""},
    {110, A::Dialog, "BOXREL", "F00R0.DAT", 110, 0, ""},
    {116, A::Dialog, "BOXREL", "F00R0.DAT", 116, 0, ""},
    {139, A::List, "BOXOP3", "F07R0.DAT", 1, 1, "Lotação Tributária"},
    {140, A::List, "BOXOP3", "F07R0.DAT", 1, 0, "Setores"},
    {141, A::List, "BOXOP3", "F04R0.DAT", 1, 0, "Bancos"},
    {143, A::Dialog, "BOX143", "F08R1.DAT", 143, 0, ""},
    {152, A::List, "BOXOP3", "F06.DAT", 1, 0, "Municípios"},
    {153, A::List, "BOXOP3", "F39.DAT", 1, 200, "Certificados Digitais"},
    {154, A::List, "BOXOP3", "F35R0.DAT", 1, 0, "Cargos / CBO"},
    {155, A::List, "BOXOP3", "F36R0.DAT", 1, 0, "Jornadas de Trabalho"},
    {157, A::List, "BOXOP3", "F39.DAT", 1, 111, "Certificados de Isenção"},
    {159, A::List, "BOXOP3", "F39.DAT", 1, 250, "Processos"},
    {162, A::List, "BOXOP3", "F01R0.DAT", 1, 0, "Sindicatos"},
    {201, A::Dialog, "BOX201", "F16R0.DAT", 1, 0, ""},
    {202, A::List, "BOXOPE", "F16R0.DAT", 2, 0, "Abrir Trabalhador"},
    {203, A::List, "BOXDEL", "F16R0.DAT", 3, 0, "Excluir Trabalhador"},
    {208, A::Dialog, "BOXET1", "F16R0.DAT", 208, 0, ""},
    {209, A::Dialog, "BOXET2", "F16R0.DAT", 209, 0, ""},
    {210, A::Dialog, "BOX210", "F16R0.DAT", 210, 0, ""},
    {211, A::Dialog, "BOXREL", "F16R0.DAT", 211, 0, ""},
    {212, A::Dialog, "BOXREL", "F16R0.DAT", 212, 0, ""},
    {213, A::Dialog, "BOXREL", "F16R0.DAT", 213, 0, ""},
    {214, A::Dialog, "BOXREL", "F16R0.DAT", 214, 0, ""},
    {216, A::Dialog, "BOXREL", "F16R0.DAT", 216, 0, ""},
    {217, A::Dialog, "BOXREL", "F16R0.DAT", 217, 0, ""},
    {231, A::List, "BOXOP3", "F01R0.DAT", 1, 3, "Empresas"},
    {232, A::List, "BOXOP4", "F39.DAT", 2, 420, "Estágios"},
    {233, A::List, "BOXOP4", "F39.DAT", 2, 421, "Vínculos Adicionais"},
    {240, A::List, "BOXOP4", "F13R1.DAT", 2, 0, "Dependentes - Salário Família e IRRF"},
    {241, A::List, "BOXOP4", "F13R1.DAT", 2, 1, "Dependentes - Pensão Alimentícia"},
    {242, A::Dialog, "BOXREL", "F16R0.DAT", 242, 0, ""},
    {244, A::Dialog, "BOXREL", "F16R0.DAT", 244, 0, ""},
    {251, A::List, "BOXOP3", "F01R0.DAT", 1, 2, "Profissionais"},
    {252, A::List, "BOXOP4", kYearlyHealthFile, 2, 100, "Exames Médicos"},
    {253, A::List, "BOXOP4", kYearlyHealthFile, 2, 120, "Exames Toxicológicos"},
    {255, A::List, "BOXOP4", kYearlyHealthFile, 2, 150, "Condições Ambientais do Trabalho"},
    {256, A::List, "BOXOP4", kYearlyHealthFile, 2, 200, "Acidentes de Trabalho"},
    {259, A::List, "BOXOP4", "F21R1.DAT", 2, 100, "Afastamentos Temporários"},
    {260, A::List, "BOXOP4", "F03R0.DAT", 2, 0, "Empréstimos e Consignados"},
    {300, A::Dialog, "BOX300", "", 300, 0, ""},
    {301, A::Dialog, "BOX301", "", 301, 0, ""},
    {302, A::Dialog, "BOX302", "", 302, 0, ""},
    {303, A::Dialog, "BOX303", "", 303, 0, ""},
    {304, A::Dialog, "BOX304", "", 304, 0, ""},
    {310, A::Dialog, "BOX310", "", 310, 0, ""},
    {320, A::Dialog, "BOX320", "", 320, 0, ""},
    {341, A::Dialog, "BOX341", "", 341, 0, ""},
    {343, A::Dialog, "BOX343", "", 343, 0, ""},
    {344, A::Dialog, "BOX344", "", 344, 0, ""},
    {393, A::Dialog, "BOX393", "", 393, 0, ""},
    {394, A::Dialog, "BOX304", "", 394, 0, ""},
    {400, A::Dialog, "BOX400", "", 400, 0, ""},
    {401, A::Dialog, "BOX400", "", 401, 0, ""},
    {402, A::Dialog, "BOX400", "", 402, 0, ""},
    {410, A::Dialog, "BOX410", "", 410, 0, ""},
    {411, A::Dialog, "BOX411", "", 411, 0, ""},
    {412, A::Dialog, "BOX410", "", 412, 0, ""},
    {413, A::Dialog, "BOX413", "", 413, 0, ""},
    {414, A::Dialog, "BOXRAIS", "", 414, 0, ""},
    {415, A::Dialog, "BOX414", "", 415, 0, ""},
    {416, A::Dialog, "BOX416OP", "", 416, 0, ""},
    {418, A::Dialog, "BOX420", "", 418, 0, ""},
    {420, A::Dialog, "BOX420", "", 420, 0, ""},
    {430, A::Dialog, "BOX430", "", 430, 0, ""},
    {601, A::List, "BOXOP5", "F31R0.DAT", 1, 0, "Rubricas"},
    {602, A::Dialog, "BOX602", "", 602, 0, ""},
    {603, A::Dialog, "BOX603", "TAB3.DAT", 603, 0, ""},
    {604, A::Dialog, "BOX604", "TAB2.DAT", 604, 0, ""},
    {605, A::Dialog, "BOX605", "TAB4.DAT", 605, 0, ""},
    {606, A::Dialog, "BOX605", "TAB4.DAT", 606, 0, ""},
    {607, A::List, "BOXOP3", "F17R1.DAT", 1, 0, "Feriados"},
    {608, A::Dialog, "BOX608", "", 608, 0, ""},
    {801, A::Dialog, "BOX801", "F22R0.DAT", 1, 0, ""},
    {802, A::Users, "", "", 802, 0, ""},
    {804, A::Backup, "BOXCM2BAK", "", 804, 0, ""},
    {810, A::Config, "", "", 810, 0, ""},
    {901, A::Help, "", "", 901, 0, ""},
    {902, A::About, "BOXCM2ABO", "", 902, 0, ""},
    {999, A::Exit, "", "", 999, 0, ""},
};

}  // namespace

const CommandEntry* FindCommand(int command) {
  for (const CommandEntry& e : kCommands)
    if (e.command == command) return &e;
  if (command >= 400 && command <= 499) {  // the electronic files not in the table
    static const CommandEntry files{0, A::Files, "", "", 0, 0, ""};
    return &files;
  }
  if (command >= 300 && command <= 399) {  // the forms not in the table
    static const CommandEntry forms{0, A::Forms, "", "", 0, 0, ""};
    return &forms;
  }
  return nullptr;
}

}  // namespace tv
