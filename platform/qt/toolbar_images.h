#pragma once
// The pictures of the toolbar (19 images of 16x16 pixels, by the index the
// toolbar table gives) and the program's icon, drawn at run time.
#include <QIcon>
#include <QImage>

namespace tv::qt {

constexpr int kToolbarImageCount = 19;

// Index 0..18; any other index gives the blank page of index 0.
QImage ToolbarImage(int index);
QIcon ToolbarIcon(int index);
// The program's icon (ICON001), large and small.
QIcon ProgramIcon();

}  // namespace tv::qt
