// tv0: the payroll program. Started in its data folder.
//
//   tv0                 real windows (Qt)
//   tv0 --script FILE   the same program without a display, driven by FILE;
//                       prints every message box, exit status 0 when every
//                       expect held, 1 when one failed, 2 on a script error
#include <cstring>
#include <iostream>

#include "app/script_run.h"
#include "resources/resources.h"
#ifdef TV_WITH_QT
#include "app/window_run.h"
#endif

int main(int argc, char** argv) {
  tv::resources::RegisterDialogs();
  if (argc == 3 && std::strcmp(argv[1], "--script") == 0) return tv::RunScriptFile(argv[2]);
  if (argc != 1) {
    std::cerr << "usage: tv0 [--script FILE]\n";
    return 2;
  }
#ifdef TV_WITH_QT
  return tv::RunWithWindows(argc, argv);
#else
  std::cerr << "tv0 was built without windows; use --script FILE\n";
  return 2;
#endif
}
