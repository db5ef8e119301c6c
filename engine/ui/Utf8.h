#pragma once
// UTF-8 <-> code points. Text fields hold UTF-8 from scene data and translations; layout and
// shaping work on code points.
#include <string>
#include <string_view>

namespace engine {

// Malformed or truncated sequences become U+FFFD, one per bad byte, so a broken string still
// shows where it broke instead of vanishing.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace engine
