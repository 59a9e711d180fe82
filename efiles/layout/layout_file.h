#pragma once
// A file of fixed-width lines (see fixed_layout.h) on its way to the disk.
// The lines stay in memory, so a total can still be written back into an
// earlier line, and go to "<path>.part" beside the destination. Commit reads
// the temporary file back from the disk, checks every line against the
// layout its record type names, and only then renames it: a file under its
// final name is always whole and always follows its layout.
#include <string>
#include <vector>

#include "efiles/layout/fixed_layout.h"
#include "platform/sys/file.h"
#include "platform/ui/window.h"

namespace tv {

class LayoutFile {
 public:
  // `layouts` are the file's records; a line belongs to the first one whose
  // first kFixed field (the record type) it holds at that field's position.
  LayoutFile(std::string path, std::vector<const RecordLayout*> layouts);
  ~LayoutFile();
  LayoutFile(const LayoutFile&) = delete;
  LayoutFile& operator=(const LayoutFile&) = delete;

  // Creates the temporary file, so that a folder that cannot be written is
  // found before any line is built. False when it cannot be created.
  bool Open();
  const std::string& Path() const { return path_; }

  void Append(const FixedLine& line) { lines_.push_back(line.Text()); }
  size_t LineCount() const { return lines_.size(); }
  std::string& Line(size_t i) { return lines_[i]; }

  // Writes the lines with CR LF, syncs, reads the file back and checks it;
  // renames it to the destination when it holds. Returns "" then, else what
  // went wrong (the message of CheckLine for a line out of its layout), and
  // the temporary file is removed.
  std::string Commit();
  // Drops the lines and removes the temporary file.
  void Discard();

 private:
  std::string CheckWritten() const;

  std::string path_;
  std::vector<const RecordLayout*> layouts_;
  std::vector<std::string> lines_;
  sys::File part_;
};

// Commits the file; when it does not hold, shows the reason and "O arquivo
// não foi gravado." (the caption names the file) and returns false.
bool CommitOrRefuse(ui::Window* owner, LayoutFile& file, const std::string& caption);

// The file `name` in `folder`: the name alone for the data folder ".".
std::string PathIn(const std::string& folder, const std::string& name);

// The layout of the line among `layouts` by its record type; null when none.
const RecordLayout* LayoutOfLine(const std::vector<const RecordLayout*>& layouts,
                                 const std::string& line);

// Checks every CR LF line of `text` against its layout; "" when all hold.
std::string CheckLayoutText(const std::vector<const RecordLayout*>& layouts,
                            const std::string& text);

}  // namespace tv
