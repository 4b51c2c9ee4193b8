// Prints where a control of the main window lies, "x y" of its middle in window pixels,
// from the window's own table of controls: the tests that drive the program from outside
// click there.

#include "form_layout.h"

#include <cstdio>
#include <string>

namespace {

const Control_Row* find_row(const std::string& name) {
    for (const Control_Row& row : window_controls()) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTROL\n", argv[0]);
        return 2;
    }
    const Control_Row* row = find_row(argv[1]);
    if (!row) {
        std::fprintf(stderr, "%s: no control %s\n", argv[0], argv[1]);
        return 1;
    }
    QRect place = twips_to_pixels(row->left, row->top, row->width, row->height);
    for (const Control_Row* outer = find_row(row->container); outer;
         outer = find_row(outer->container)) {
        place.translate(twips_to_pixels(outer->left, outer->top, 0, 0).topLeft());
    }
    std::printf("%d %d\n", place.center().x(), place.center().y());
    return 0;
}
