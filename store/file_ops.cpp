#include "store/file_ops.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"

namespace tv {

bool MakeFolders(const std::string& path, size_t from, bool includeLast) {
  bool ok = true;
  for (size_t slash = path.find('/', from); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (slash > 0 && path[slash - 1] != '/') ok = sys::MakeFolder(path.substr(0, slash)) && ok;
  }
  if (includeLast && !path.empty() && path.back() != '/') ok = sys::MakeFolder(path) && ok;
  return ok;
}

bool CopyFileTo(const std::string& source, const std::string& target, bool failIfExists) {
  if (sys::IsReadOnly(target)) sys::ClearReadOnly(target);
  return sys::CopyFile(source, target, failIfExists);
}

bool CopyFileToNewFolders(const std::string& source, const std::string& target, bool failIfExists) {
  MakeFolders(target, 0, false);
  return CopyFileTo(source, target, failIfExists);
}

bool DeleteFile(const std::string& path) {
  if (sys::IsReadOnly(path)) sys::ClearReadOnly(path);
  return sys::Remove(path);
}

int CompareFileDates(const std::string& a, const std::string& b) {
  int64_t timeA = sys::ModifiedTime(a), timeB = sys::ModifiedTime(b);
  if (timeA != timeB) return timeA < timeB ? -1 : 1;
  int64_t sizeA = sys::FileSize(a), sizeB = sys::FileSize(b);
  if (sizeA != sizeB) return sizeA < sizeB ? -1 : 1;
  return 0;
}

}  // namespace tv
