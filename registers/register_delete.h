#pragma once
// Deleting a register's record from the list dialog: the confirmation, the
// deletion mark, and the cascade over the files that hold records owned by
// it. The cascade compares the owner key over the key field's whole width,
// so deleting owner 00001 never touches the records of 00010 or 000012.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"

namespace tv {

// One file of a cascade: a record file, or a period folder ("R27") every
// record file of which is walked. The key is the owner key, preceded by each
// register kind of `kinds` in kindDigits characters when kindDigits > 0.
struct CascadeStep {
  const char* file;
  int recordLength;
  int offset;
  int width;
  int kindDigits;
  std::vector<int> kinds;
  bool markOnly;  // false: removed by compaction
};

// The record files a step covers: the file itself, or the ".DAT" files of
// the period folder in name order.
std::vector<std::string> CascadeFiles(const CascadeStep& step);

// Runs every step with the owner key; returns how many records went.
int DeleteOwned(ui::Window* owner, const std::string& ownerKey,
                const std::vector<CascadeStep>& steps);

// True when any live record of the step's files carries the key.
bool AnyOwned(const std::string& ownerKey, const CascadeStep& step);

// "Confirmar Exclusão": the first 51 characters of record n (code and name)
// as the question, Yes/No with No as default. True for Yes.
bool ConfirmDeletion(ui::Window* owner, const RegisterDef& def, long n);

// Marks record n deleted and removes line `lineIndex` of the list dialog's
// list (400, count in 150). True when the record was deleted.
bool MarkDeleted(ui::Dialog& list, const RegisterDef& def, long n, int lineIndex);

// The owner key of record n: its first 10 characters, trailing spaces
// removed.
std::string RecordOwnerKey(const RegisterDef& def, long n);

}  // namespace tv
