#include "store/whole_file.h"

#include <cstdio>

#include "platform/sys/file.h"

namespace tv {

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  const std::string part = path + ".part";
  bool written = false;
  {
    sys::File f = sys::File::OpenTruncate(part);
    if (f) {
      f.Write(bytes);
      written = f.Sync();
      written = f.Close() && written;
    }
  }
  if (written) {
    sys::File back = sys::File::OpenForRead(part);
    std::string read(bytes.size() + 1, '\0');
    written = back && back.Read(read.data(), read.size()) == bytes.size() &&
              read.compare(0, bytes.size(), bytes) == 0;
  }
  if (written && std::rename(part.c_str(), path.c_str()) == 0) return true;
  std::remove(part.c_str());
  return false;
}

}  // namespace tv
