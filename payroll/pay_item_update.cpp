#include "payroll/pay_item_update.h"

#include <algorithm>
#include <string>

#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_register.h"
#include "platform/sys/file.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "resources/shipped_files.h"
#include "store/file_ops.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr char kShippedRegister[] = "F31R0.DA2";
constexpr char kUpdateFile[] = "F31R0.DA3";
constexpr char kUpdatePart[] = "F31R0.DA3.part";

int Revision(const PayItemRecord& item) {
  return static_cast<int>(LeadingInteger(item[kFieldRevision]));
}

// The revision of the shipped table: that of its first item, 0 when it
// cannot be read.
int ShippedRevision(const std::string& path) {
  sys::File file = sys::File::OpenForRead(path);
  std::string first(static_cast<size_t>(kPayItemRecordLength), ' ');
  if (!file || file.Read(first.data(), first.size()) != first.size()) return 0;
  return Revision(SplitPayItemRecord(first, 0));
}

// The latest revision among the register's shipped items; -1 when it holds
// none.
int RegisterRevision(const std::vector<PayItemRecord>& items) {
  int revision = -1;
  for (const PayItemRecord& item : items)
    if (!IsOperatorItem(item.Code())) revision = std::max(revision, Revision(item));
  return revision;
}

bool CopyWhole(const std::string& source, const std::string& target) {
  const std::string part = sys::ResolveCase(kUpdatePart);
  bool whole = CopyFileTo(source, part, false);
  if (whole) {
    sys::File copy = sys::File::OpenForUpdate(part);
    whole = copy && copy.Sync() && copy.Close() && sys::Rename(part, target);
  }
  if (!whole) DeleteFile(part);
  return whole;
}

}  // namespace

bool LayInShippedPayItems() {
  const std::string shipped = resources::ShippedFile(kShippedRegister);
  const int shippedRevision = ShippedRevision(shipped);
  const int registerRevision = RegisterRevision(ReadPayItemRegister());
  if (shippedRevision <= 0 || registerRevision < 0 || registerRevision >= shippedRevision)
    return false;
  return CopyWhole(shipped, sys::ResolveCase(kUpdateFile));
}

}  // namespace tv
