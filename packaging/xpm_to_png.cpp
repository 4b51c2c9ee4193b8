// Writes one of the program's XPM icons as a PNG for the desktop's icon theme, so the
// menu shows the same pictures as the window.

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: xpm_to_png ICON.xpm OUT.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    const QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull() || image.width() != size || image.height() != size) {
        std::fprintf(stderr, "xpm_to_png: %s is not a %d x %d XPM image\n", argv[1], size, size);
        return 1;
    }
    // ARGB keeps the transparent corners of the mask transparent in the PNG.
    if (!image.convertToFormat(QImage::Format_ARGB32)
             .save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "xpm_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
