#pragma once
// The entries file the generator applies to the receipts it creates: a text
// file of lines "worker code;item code;reference;amount" (docs/RECORD_FORMATS.md).
//
//   worker code  the worker's code (at most 10 characters); digits match the
//                code with or without leading zeros
//   item code    a pay item of the register, 1 to 999
//   reference    at most 6 characters, may be empty
//   amount       "1234,56", "1.234,56" or "1234.56", at most 20 characters
//                and what a stored entry holds; 0 removes the item from the
//                worker's receipt
//
// Lines are UTF-8, or Latin-1 when they are not UTF-8. Empty lines and lines
// starting with "#" are skipped. A line that breaks these rules refuses the
// whole file, and so do a byte-order mark, a control character (a NUL) and
// a second line for the same worker and item (and reference, for loans).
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
  int line = 0;  // its line in the file
};

// The lines of the text, or the first problem as "Linha %d: %s." in `error`.
bool ParseImportText(const std::string& text, const PayItemCatalog& items,
                     std::vector<ImportLine>& lines, std::string& error);

// Reads and parses the file, once. False after a message naming the file and
// the line ("Arquivo %s, linha %d: ...") or saying why it is not read (a
// folder, a FIFO or a device, above 64 MB, unreadable); `lines` is then left
// empty.
bool ReadImportFile(ui::Window* owner, const std::string& path, const PayItemCatalog& items,
                    std::vector<ImportLine>& lines);

// The form under which lines and workers meet: digits without leading
// zeros, any other code as it is.
std::string ImportWorkerKey(const std::string& key);

// True when a line's worker code names the worker key.
bool SameWorker(const std::string& lineKey, const std::string& workerKey);

}  // namespace tv
