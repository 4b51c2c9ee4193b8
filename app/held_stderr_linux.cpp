/*
 * Points descriptor 2 at an in-memory file, then restores it and hands back the bytes; held and
 * saved are both open or both -1 between calls.
 */
#include "held_stderr.h"

#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

namespace held_stderr {

namespace {
// A memory file stands in for stderr while it is held.
int held = -1;
int saved = -1;
} // namespace

void hold() {
    // Text buffered earlier must reach the real stderr, not the memory file.
    std::fflush(stderr);
    held = memfd_create("colour-bands-stderr", MFD_CLOEXEC);
    saved = held >= 0 ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (held >= 0) {
            close(held);
        }
        if (saved >= 0) {
            close(saved);
        }
        held = saved = -1;
    }
}

QByteArray release() {
    QByteArray written;
    if (held < 0) {
        return written;
    }
    std::fflush(stderr);
    // Writes through descriptor 2 share this offset, so the end gives the size and reading needs a
    // rewind first.
    const off_t size = lseek(held, 0, SEEK_END);
    if (size > 0 && lseek(held, 0, SEEK_SET) == 0) {
        written.resize(static_cast<qsizetype>(size));
        const ssize_t got = read(held, written.data(), static_cast<std::size_t>(size));
        written.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    }
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(held);
    held = saved = -1;
    return written;
}

} // namespace held_stderr
