#include "fonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace {

const QStringList sans_faces{"Liberation Sans", "Arimo", "DejaVu Sans", "FreeSans"};

struct Font_Style {
    const char* face;
    int pixel_size; // at 96 dpi: 8.25 pt is 11 px, 9 pt is 12 px
    bool bold;
};

constexpr Font_Style styles[] = {
    /* window  */ {"MS Sans Serif", 11, false},
    /* caption */ {"MS Sans Serif", 11, true},
    /* output  */ {"Arial", 12, true},
};

constexpr int narrowest_stretch = 75;

} // namespace

void install_font_substitutions() {
    QFont::insertSubstitutions("MS Sans Serif", sans_faces);
    QFont::insertSubstitutions("Arial", sans_faces);
}

QFont font_for(Font_Role role) {
    const Font_Style& style = styles[static_cast<int>(role)];
    QFont font(style.face);
    font.setPixelSize(style.pixel_size);
    font.setBold(style.bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont fitted_font(const QFont& font, const QString& text, int room) {
    QFont candidate = font;
    if (QFontMetrics(candidate).horizontalAdvance(text) <= room) {
        return candidate;
    }
    for (int stretch = 95; stretch >= narrowest_stretch; stretch -= 5) {
        candidate.setStretch(stretch);
        if (QFontMetrics(candidate).horizontalAdvance(text) <= room) {
            return candidate;
        }
    }
    for (int px = candidate.pixelSize() - 1; px > 6; --px) {
        candidate.setPixelSize(px);
        if (QFontMetrics(candidate).horizontalAdvance(text) <= room) {
            break;
        }
    }
    return candidate;
}
