#include "platform/qt/key_codes.h"

namespace tv::qt {
namespace {

struct KeyPair {
  int vk;
  Qt::Key key;
};

const KeyPair kSpecialKeys[] = {
    {0x08, Qt::Key_Backspace},
    {ui::kVkTab, Qt::Key_Tab},
    {ui::kVkReturn, Qt::Key_Return},
    {ui::kVkEscape, Qt::Key_Escape},
    {0x20, Qt::Key_Space},
    {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},
    {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},
    {0x26, Qt::Key_Up},
    {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},
    {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},
};

int QtKeyOfVirtualKey(int vk) {
  if (vk >= ui::kVkF1 && vk < ui::kVkF1 + 24) return Qt::Key_F1 + (vk - ui::kVkF1);
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;  // same codes
  for (const KeyPair& p : kSpecialKeys)
    if (p.vk == vk) return p.key;
  return 0;
}

}  // namespace

QKeySequence AcceleratorSequence(const ui::Accelerator& a) {
  if (a.character) {
    // Ctrl+letter given as its control character: Ctrl+G is 7.
    if (a.key < 1 || a.key > 26) return {};
    return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_A + a.key - 1)));
  }
  int key = QtKeyOfVirtualKey(a.key);
  if (key == 0) return {};
  Qt::KeyboardModifiers mods;
  if (a.modifiers & ui::kModCtrl) mods |= Qt::ControlModifier;
  if (a.modifiers & ui::kModShift) mods |= Qt::ShiftModifier;
  if (a.modifiers & ui::kModAlt) mods |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

int VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + 24) return ui::kVkF1 + (qtKey - Qt::Key_F1);
  if ((qtKey >= 'A' && qtKey <= 'Z') || (qtKey >= '0' && qtKey <= '9')) return qtKey;
  if (qtKey == Qt::Key_Enter) return ui::kVkReturn;
  for (const KeyPair& p : kSpecialKeys)
    if (p.key == qtKey) return p.vk;
  return 0;
}

}  // namespace tv::qt
