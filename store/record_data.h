#pragma once
// Records shown in and taken from register dialogs: field i of the record is
// control 100+i of the dialog.
#include <string>

#include "platform/sys/file.h"
#include "platform/ui/dialog.h"
#include "store/record_file.h"

namespace tv {

constexpr int kFirstFieldControl = 100;

// Copies record n field by field into controls 100+i. A field that a torn
// last record cuts off is shown empty.
bool ReadData(ui::Dialog& owner, const std::string& path, int L, FieldWidths widths, long n);

// Writes controls 100+i as record n (each text cut to its field's width in
// characters, cleaned, padded). mode 1 adds a new record, reusing a deleted
// place as `reuse` says, and returns its number in n; any other mode
// rewrites record n, and a record deleted meanwhile closes the dialog.
bool SaveData(ui::Dialog& owner, const std::string& path, int L, FieldWidths widths, long& n,
              int mode, int reuse);

// Reads field `fieldIndex` of record n, through `file` when given, else by
// opening `path`; when controlId is not 0 the text also goes into that
// control of `owner`. The deletion mark is not tested. Each file kind has an
// accessor of this shape with its path, L and widths fixed.
bool ReadField(ui::Window* owner, sys::File* file, long n, std::string& text, int fieldIndex,
               int controlId, const std::string& path, int L, FieldWidths widths);

}  // namespace tv
