#include "core/TextEncoding.h"

#include "core/untGenLib.h"

namespace zorvane {

std::string DecodeLine(std::string_view line) {
    if (IsValidUtf8(line)) {
        return std::string(line);
    }
    return Windows1252ToUtf8(line);
}

} // namespace zorvane
