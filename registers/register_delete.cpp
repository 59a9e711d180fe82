/*
 * Deletes a register's records and those they own: a confirmation, the deletion mark in the list,
 * and a cascade in which each step expands into its files and owner keys. DeleteOwned runs
 * DeleteByKey over every file and key pair and sums the counts; AnyOwned scans the same pairs for
 * a record not marked deleted that carries the key.
 */
#include "registers/register_delete.h"

#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "registers/register_records.h"
#include "store/field_text.h"
#include "store/record_delete.h"
#include "store/record_file.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kListDialogList = 400, kListDialogCount = 150;
constexpr int kConfirmChars = 51;
constexpr int kOwnerKeyChars = 10;

std::vector<std::string> StepKeys(const CascadeStep& step, const std::string& ownerKey) {
  // Without kind digits the owner key is used as is; otherwise there is one key per listed kind,
  // so a step with kind digits and no kinds matches nothing.
  if (step.kindDigits <= 0) return {ownerKey};
  std::vector<std::string> keys;
  for (int kind : step.kinds) keys.push_back(OwnerKey(step.kindDigits, kind, ownerKey));
  return keys;
}

// A name without a dot is taken for a folder, so "R27" is walked and "F39.DAT" is a single file.
bool IsPeriodFolder(const std::string& name) { return name.find('.') == std::string::npos; }

}  // namespace

std::vector<std::string> CascadeFiles(const CascadeStep& step) {
  if (!IsPeriodFolder(step.file)) return {step.file};
  std::vector<std::string> files;
  for (const sys::FolderEntry& e : sys::ListFolder(step.file, "*.DAT"))
    if (!e.isDirectory) files.push_back(std::string(step.file) + "/" + e.name);
  return files;
}

int DeleteOwned(ui::Window* owner, const std::string& ownerKey,
                const std::vector<CascadeStep>& steps) {
  int count = 0;
  for (const CascadeStep& step : steps)
    for (const std::string& file : CascadeFiles(step))
      for (const std::string& key : StepKeys(step, ownerKey))
        count += DeleteByKey(owner, key, file, step.recordLength, step.offset, step.width,
                             step.markOnly);
  return count;
}

bool AnyOwned(const std::string& ownerKey, const CascadeStep& step) {
  const size_t L = static_cast<size_t>(step.recordLength);
  for (const std::string& file : CascadeFiles(step)) {
    for (const std::string& key : StepKeys(step, ownerKey)) {
      // Prepared once per key and reused for every record read.
      const std::string folded =
          FoldKey(PadField(CleanFieldText(key), static_cast<size_t>(step.width)));
      sys::File f = OpenForRead(file);
      std::string bytes(L, ' ');
      // Records are read whole and a short final read ends the scan; the last byte of each record
      // holds the deletion mark.
      while (f && f.Read(bytes.data(), L) == L)
        if (bytes.back() != kDeletedMark && SameKey(bytes.data() + step.offset, folded))
          return true;
    }
  }
  return false;
}

bool ConfirmDeletion(ui::Window* owner, const RegisterDef& def, long n) {
  return ui::MessageBox(owner, RecordPrefix(def, n, kConfirmChars), "Confirmar Exclusão",
                        ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2) == ui::kAnswerYes;
}

bool MarkDeleted(ui::Dialog& list, const RegisterDef& def, long n, int lineIndex) {
  return DelItem2A(&list, def.file, n, def.recordLength, kListDialogList, lineIndex,
                   kListDialogCount);
}

std::string RecordOwnerKey(const RegisterDef& def, long n) {
  return TrimRight(RecordPrefix(def, n, kOwnerKeyChars));
}

}  // namespace tv
