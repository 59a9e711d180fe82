#pragma once
// Packing and unpacking through the zip library libJ58.so, loaded for each
// call and released afterwards. Every failure is shown (captions
// "CompactZip" and "ExtractZip") and gives false.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv {

constexpr char kZipLibrary[] = "libJ58.so";
// The record files in every letter case.
constexpr char kRecordFileMasks[] = "*.DAT;*.DAt;*.DaT;*.Dat;*.dAT;*.dAt;*.daT;*.dat";

// Deletes an existing `zipPath` and packs the files of `folder` matching the
// ";"-separated masks into it (with recurse, those below it too), under the
// hourglass.
bool CompactZip(ui::Window* owner, const std::string& zipPath, const std::string& folder,
                const std::string& masks, bool recurse);

// Unpacks `zipPath` below `target` (empty: the working folder). The library
// is taken from `libraryFolder` when one is given.
bool ExtractZip(ui::Window* owner, const std::string& zipPath, const std::string& target,
                const std::string& libraryFolder = "");

// Reads the whole archive through before anything is replaced by it: false
// after "O arquivo %s está danificado." (truncated, or an entry whose CRC
// does not match) or "O arquivo %s contém nomes de arquivo não permitidos."
// (an absolute name, "..", a link), caption "ExtractZip".
bool CheckZip(ui::Window* owner, const std::string& zipPath);

struct ZipEntryInfo {
  std::string name;  // as stored; a final "/" marks a folder
  uint64_t size = 0;        // unpacked
  uint64_t packedSize = 0;  // in the archive
};

// The entries of `zipPath` as its directory gives them, nothing unpacked.
// False after "O arquivo %s está danificado." (caption "ExtractZip") or the
// library's own messages.
bool ListZip(ui::Window* owner, const std::string& zipPath, std::vector<ZipEntryInfo>& entries);

}  // namespace tv
