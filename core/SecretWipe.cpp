#include "core/SecretWipe.h"

#include <cstring>

namespace zorvane {

void WipeString(std::string& text) {
    // The buffer holds capacity() characters and the terminator; a short
    // string's bytes live inside the object itself and are wiped the same way.
    explicit_bzero(text.data(), text.capacity() + 1);
    text.clear();
}

} // namespace zorvane
