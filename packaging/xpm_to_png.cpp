// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Writes one of the program's XPM icons as a PNG for the desktop's icon theme, so the
// menu shows the same pictures as the window. The theme's larger sizes are the same
// picture with each pixel made a SCALE x SCALE block: no smoothing, no new colours.

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Every output pixel is the source pixel it lies in; done by hand, so it is exact for any
// factor, whatever filter QImage::scaled would choose.
QImage blown_up(const QImage& source, int scale) {
    QImage out(source.width() * scale, source.height() * scale, source.format());
    for (int y = 0; y < out.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / scale));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            to[x] = from[x / scale];
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: xpm_to_png ICON.xpm OUT.png SIZE [SCALE]\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    const int scale = argc == 5 ? std::atoi(argv[4]) : 1;
    if (scale < 1 || scale > 16) {
        std::fprintf(stderr, "xpm_to_png: the scale %s is not a whole number from 1 to 16\n",
                     argv[4]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull() || image.width() != size || image.height() != size) {
        std::fprintf(stderr, "xpm_to_png: %s is not a %d x %d XPM image\n", argv[1], size, size);
        return 1;
    }
    // ARGB keeps the transparent corners of the mask transparent in the PNG.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (!blown_up(argb, scale).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "xpm_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
