// postmod: the web-service module. The program starts it with one argument,
// the command line of the exchange contract, in the folder that holds the
// exchange files; the exit code says whether the work was done.
#include <fstream>

#include "postmod/module_run.h"
#include "postmod/ws_contract.h"

int main(int argc, char** argv) {
  tv::ws::Command command;
  if (argc < 2 || !tv::ws::ParseCommandLine(argv[1], command)) {
    std::ofstream(tv::ws::ExchangeFile("", tv::ws::kMessageFile))
        << "O módulo WS recebeu uma linha de comando inválida.";
    return tv::ws::kExitFailure;
  }
  return tv::ws::RunModule(command, "");
}
