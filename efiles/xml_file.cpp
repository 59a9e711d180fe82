/*
 * Keeps a document in memory and writes it in one go. Open truncates "<path>.part", Commit writes,
 * syncs and renames it, and Discard removes it. The lot helpers build "<number>.xml" paths and set
 * the error flag on failure.
 */
#include "efiles/xml_file.h"

#include <cstdio>

#include "efiles/xml_error.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "store/data_folder.h"

namespace tv {

namespace {
std::string PartName(const std::string& path) { return path + ".part"; }
}  // namespace

bool XmlFile::Open(const std::string& path) {
  text_.clear();
  path_ = path;
  part_ = sys::File::OpenTruncate(PartName(path));
  return part_.IsOpen();
}

bool XmlFile::Commit() {
  if (!part_.IsOpen()) return false;
  part_.Write(text_);
  bool written = part_.Sync();
  // Close comes first in the &&, so it runs even after a failed Sync.
  written = part_.Close() && written;
  if (written && std::rename(PartName(path_).c_str(), path_.c_str()) == 0) return true;
  // Each failure path removes the .part file, so no partial file stays beside the destination.
  std::remove(PartName(path_).c_str());
  return false;
}

void XmlFile::Discard() {
  text_.clear();
  if (!part_.IsOpen()) return;
  part_.Close();
  std::remove(PartName(path_).c_str());
}

bool OpenFileXmlIn(ui::Window* owner, const std::string& folder, long number, XmlFile& file) {
  // An empty folder skips both the open and the message, yet still sets the error flag and returns
  // false.
  if (!folder.empty() && file.Open(folder + "/" + std::to_string(number) + ".xml")) return true;
  if (!folder.empty())
    ui::MessageBox(owner, "Erro ao abrir o arquivo XML.", "OpenFileXml1", ui::kIconError);
  SetXmlError(true);
  return false;
}

bool OpenFileXml(ui::Window* owner, long number, XmlFile& file) {
  return OpenFileXmlIn(owner, XmlFolder(owner, 1, 0, true), number, file);
}

void EmptyXmlFolder(const std::string& folder) {
  // Only plain files are removed; subfolders stay.
  for (const sys::FolderEntry& e : sys::ListFolder(folder))
    if (!e.isDirectory) std::remove((folder + "/" + e.name).c_str());
}

}  // namespace tv
