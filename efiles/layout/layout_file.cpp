/*
 * Writes fixed-width record files through a ".part" file beside the destination, then reads it
 * back and checks every line before renaming it. Open creates the temporary file, and Append and
 * Line build the lines in memory. Commit writes, syncs and closes the file, re-reads it through
 * CheckWritten and CheckLayoutText, and renames it. Discard, also run by the destructor, drops
 * everything not committed.
 */
#include "efiles/layout/layout_file.h"

#include <cstdio>
#include <utility>

#include "platform/ui/message_box.h"

namespace tv {

namespace {
std::string PartName(const std::string& path) { return path + ".part"; }
}  // namespace

const RecordLayout* LayoutOfLine(const std::vector<const RecordLayout*>& layouts,
                                 const std::string& line) {
  for (const RecordLayout* layout : layouts) {
    // The record type is the first constant: position 1 in most layouts,
    // after the sequence and inscription in RAIS.
    for (const LayoutField& type : layout->fields) {
      // Only the first kFixed field is compared; the break below stops at it whether it matched or
      // not.
      if (type.format != FieldFormat::kFixed) continue;
      size_t at = static_cast<size_t>(type.position - 1);
      if (line.size() >= at && line.compare(at, static_cast<size_t>(type.width), type.source) == 0)
        return layout;
      break;
    }
  }
  return nullptr;
}

std::string CheckLayoutText(const std::vector<const RecordLayout*>& layouts,
                            const std::string& text) {
  size_t start = 0;
  long number = 0;
  while (start < text.size()) {
    ++number;
    // Every line, the last included, must end with CR LF; an empty text passes.
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos)
      return "Linha " + std::to_string(number) + " sem o fim de linha CR LF.";
    std::string line = text.substr(start, end - start);
    start = end + 2;
    const RecordLayout* layout = LayoutOfLine(layouts, line);
    if (!layout)
      return "Linha " + std::to_string(number) + ": tipo de registro \"" + line.substr(0, 2) +
             "\" desconhecido.";
    std::string fault = CheckLine(*layout, line);
    if (!fault.empty()) return "Linha " + std::to_string(number) + ": " + fault;
  }
  return "";
}

std::string PathIn(const std::string& folder, const std::string& name) {
  return folder.empty() || folder == "." ? name : folder + "/" + name;
}

bool CommitOrRefuse(ui::Window* owner, LayoutFile& file, const std::string& caption) {
  std::string fault = file.Commit();
  if (fault.empty()) return true;
  ui::MessageBox(owner, fault + "\n\nO arquivo não foi gravado.", caption, ui::kIconError);
  return false;
}

LayoutFile::LayoutFile(std::string path, std::vector<const RecordLayout*> layouts)
    : path_(std::move(path)), layouts_(std::move(layouts)) {}

LayoutFile::~LayoutFile() { Discard(); }

bool LayoutFile::Open() {
  lines_.clear();
  part_ = sys::File::OpenTruncate(PartName(path_));
  return part_.IsOpen();
}

std::string LayoutFile::CheckWritten() const {
  sys::File in = sys::File::OpenForRead(PartName(path_));
  if (!in.IsOpen()) return "Não foi possível ler de volta o arquivo " + path_ + ".";
  std::string text;
  char block[65536];
  // Reads in 64 KiB blocks until Read returns 0, so the check sees the bytes on disk rather than
  // the lines in memory.
  for (size_t n; (n = in.Read(block, sizeof block)) > 0;) text.append(block, n);
  return CheckLayoutText(layouts_, text);
}

std::string LayoutFile::Commit() {
  if (!part_.IsOpen()) return "Não foi possível gravar o arquivo " + path_ + ".";
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  part_.Write(text);
  bool written = part_.Sync();
  // Close runs even after a failed Sync, and both must succeed before the read-back.
  written = part_.Close() && written;
  std::string fault = written ? CheckWritten() : "Não foi possível gravar o arquivo " + path_ + ".";
  // The rename happens only after the check passes, so the destination is never replaced by a file
  // that fails its layout.
  if (fault.empty() && std::rename(PartName(path_).c_str(), path_.c_str()) != 0)
    fault = "Não foi possível gravar o arquivo " + path_ + ".";
  // On any fault the temporary file is deleted; the lines are dropped either way.
  if (!fault.empty()) std::remove(PartName(path_).c_str());
  lines_.clear();
  return fault;
}

void LayoutFile::Discard() {
  lines_.clear();
  if (!part_.IsOpen()) return;
  part_.Close();
  std::remove(PartName(path_).c_str());
}

}  // namespace tv
