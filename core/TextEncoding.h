#pragma once
// Decoding of text files whose lines may come in different encodings.

#include <string>
#include <string_view>

namespace zorvane {

// One line of a text file as UTF-8. A line that is valid UTF-8 is taken as it
// is; any other line is read as Windows-1252. Deciding per line keeps the
// UTF-8 lines of a file that was partly written in Windows-1252 intact.
std::string DecodeLine(std::string_view line);

} // namespace zorvane
