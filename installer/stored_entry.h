#pragma once
// The stored desktop entry, generated at build time from
// resources/desktop/Tirvano4.desktop: a count followed by one value per byte.
#include <cstddef>

namespace tv::installer {

extern const std::size_t kStoredEntryCount;
extern const unsigned char kStoredEntryBytes[];

}  // namespace tv::installer
