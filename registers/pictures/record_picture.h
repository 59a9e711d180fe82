#pragma once
// The picture of a record shown in a picture control of its dialog (the
// worker's photo), and the path its pictures are kept under.
#include <string>

#include "platform/ui/dialog.h"

namespace tv {

// "X01/<register, two digits>/<key>": the base path of a record's pictures
// in the data folder.
std::string RecordPictureBase(int registerNumber, const std::string& key);

// Control `id` shows the first picture of `base`, fitted, centred and
// framed, or the "Foto" frame when there is none. Call it again after the
// pictures changed (after ShowPictureDialog).
void ShowRecordPicture(ui::Dialog& d, int id, const std::string& base);

}  // namespace tv
