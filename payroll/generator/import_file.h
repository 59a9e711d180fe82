#pragma once
// The entries file the generator applies to the receipts it creates: a text
// file of lines "worker code;item code;reference;amount" (docs/RECORD_FORMATS.md).
//
//   worker code  the worker's code (at most 10 characters); digits match the
//                code with or without leading zeros
//   item code    a pay item of the register, 1 to 999
//   reference    at most 6 characters, may be empty
//   amount       "1234,56", "1.234,56" or "1234.56"; 0 removes the item from
//                the worker's receipt
//
// Empty lines and lines starting with "#" are skipped. A line that breaks
// these rules refuses the whole file.
#include <string>
#include <vector>

#include "payroll/receipt/receipt_model.h"
#include "platform/ui/window.h"

namespace tv {

struct ImportLine {
  std::string workerKey;
  int code = 0;
  std::string reference;
  double amount = 0;
};

// The lines of the text, or the first problem as "Linha %d: %s." in `error`.
bool ParseImportText(const std::string& text, const PayItemCatalog& items,
                     std::vector<ImportLine>& lines, std::string& error);

// Reads and parses the file. False after a message naming the file and the
// line ("Arquivo %s, linha %d: ...") or saying it cannot be read; `lines`
// is then left empty.
bool ReadImportFile(ui::Window* owner, const std::string& path, const PayItemCatalog& items,
                    std::vector<ImportLine>& lines);

// True when a line's worker code names the worker key.
bool SameWorker(const std::string& lineKey, const std::string& workerKey);

}  // namespace tv
