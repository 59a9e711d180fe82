#pragma once
// An XML document being written, line by line. The lines are kept in memory
// and reach the disk only when the document is closed: they go into a
// temporary file beside the destination, which is then renamed to its final
// name, so that no file under a lot's name is ever half written.
#include <string>

#include "platform/sys/file.h"
#include "platform/ui/window.h"

namespace tv {

class XmlFile {
 public:
  XmlFile() = default;  // an in-memory document with no destination
  XmlFile(XmlFile&&) = default;
  XmlFile& operator=(XmlFile&&) = default;

  // Appends one line; the writers add the CR LF themselves.
  void Append(const std::string& bytes) { text_ += bytes; }
  const std::string& Text() const { return text_; }

  // True from Open until Commit or Discard.
  bool IsOpen() const { return part_.IsOpen(); }
  // The destination ("" for an in-memory document).
  const std::string& Path() const { return path_; }

  // Opens the temporary file "<path>.part" for writing, so that a folder
  // that cannot be written is found before any event is built.
  bool Open(const std::string& path);
  // Writes the document to the temporary file, syncs it and renames it to
  // the destination. False when any of those steps failed; the temporary
  // file is then removed.
  bool Commit();
  // Drops the document and removes the temporary file.
  void Discard();

 private:
  std::string text_;
  std::string path_;
  sys::File part_;
};

// Opens the lot file "<number>.xml" in the workstation's XML folder. On
// failure shows "Erro ao abrir o arquivo XML." (caption "OpenFileXml1"),
// sets the XML error flag and returns false.
bool OpenFileXml(ui::Window* owner, long number, XmlFile& file);
// The same for a lot file in a given folder.
bool OpenFileXmlIn(ui::Window* owner, const std::string& folder, long number, XmlFile& file);

// Deletes every file of an XML folder (a run starts with none; a declined
// or failed run leaves none).
void EmptyXmlFolder(const std::string& folder);

}  // namespace tv
