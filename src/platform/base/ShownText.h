#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zen {

// Text from outside the program (an argument, a line of a file, a path) as an error line may
// show it: well-formed printable UTF-8 as it is; control and direction-changing characters,
// ill-formed bytes and backslashes escaped (\n, \t, \x1b, \u{202e}, \\), so that nothing read
// can move the terminal's cursor, colour its text or spoof the line; cut after maxChars
// characters with how long it was in all.
std::string shownText(std::string_view text, std::size_t maxChars = 80);

}  // namespace zen
