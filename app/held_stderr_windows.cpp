#include "held_stderr.h"

// A Windows program without a console has no stderr of its own, and the libraries below Qt
// report through return values, not by writing to it: there is nothing to hold back.

namespace held_stderr {

void hold() {}

QByteArray release() {
    return {};
}

} // namespace held_stderr
