#pragma once
// Fixed columns of UTF-8 text counted in characters: the list lines and the
// stored entry blocks of pay items are laid out this way.
#include <string>

namespace tv {

// `count` characters from character `from`; fewer (or none) past the end.
std::string CharSlice(const std::string& text, size_t from, size_t count);
// The first `width` characters, left-justified with spaces to exactly `width`.
std::string LeftIn(const std::string& text, size_t width);
// The first `width` characters, right-justified with spaces to exactly `width`.
std::string RightIn(const std::string& text, size_t width);

}  // namespace tv
