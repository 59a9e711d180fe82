#pragma once
// The program keeps text in UTF-8 std::string; Qt keeps QString.
#include <QString>
#include <string>

namespace tv::qt {

inline QString ToQ(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}
inline std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace tv::qt
