#pragma once

#include <string>
#include <string_view>

namespace tolvex {

// Whether every byte of `text` belongs to a valid UTF-8 sequence (no
// overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` with every byte that is no part of a valid UTF-8 sequence replaced
// by U+FFFD, as a window shows such a text.
std::string ValidUtf8(std::string_view text);

}  // namespace tolvex
