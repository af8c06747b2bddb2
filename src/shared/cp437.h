#pragma once
// Code page 437, the PC character set of every string in the record and on the screen.

#include <string>
#include <string_view>

namespace yagi::cp437 {

// Box and block characters used by the screens.
inline constexpr unsigned char kHorizontal = 196;
inline constexpr unsigned char kVertical = 179;
inline constexpr unsigned char kTopLeft = 218;
inline constexpr unsigned char kTopRight = 191;
inline constexpr unsigned char kBottomLeft = 192;
inline constexpr unsigned char kBottomRight = 217;
inline constexpr unsigned char kFullBlock = 219;
inline constexpr unsigned char kUpperHalf = 223;
inline constexpr unsigned char kLowerHalf = 220;

char32_t toUnicode(unsigned char byte);
std::string toUtf8(std::string_view bytes);
// Unicode text to PC bytes; characters the PC set lacks become '?'.
std::string fromUtf8(std::string_view utf8);

}  // namespace yagi::cp437
