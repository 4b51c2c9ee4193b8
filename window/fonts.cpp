// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

// Installed faces with Cyrillic glyphs, best first: Liberation Sans and Arimo are
// metric-compatible with the Arial the layout was drawn for.
const QStringList sans_faces{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                             QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSans")};

struct Font_Style {
    const char* layout_face; // the face the layout names
    int pixel_size;          // at 96 dpi: 8.25 pt is 11 px, 9 pt is 12 px
    bool bold;
};

constexpr Font_Style styles[] = {
    /* window  */ {"MS Sans Serif", 11, false},
    /* caption */ {"MS Sans Serif", 11, true},
    /* output  */ {"Arial", 12, true},
};

constexpr int narrowest_stretch = 75;

// The system's own face each layout face is drawn in, where install_fonts() was given one.
QMap<QString, QString>& system_face_of() {
    static QMap<QString, QString> faces;
    return faces;
}

// The installed face the roles ask for by name. Asking for a face that is not installed
// costs fontconfig a fallback search for the name and another for its substitute, for every
// script. Empty until install_fonts() finds one, and on a machine with none of them: then
// the layout's own names and the sans-serif hint let fontconfig choose.
QString& installed_face() {
    static QString face;
    return face;
}

} // namespace

void install_fonts(const Layout_Faces& system_faces) {
    const QStringList families = QFontDatabase::families();
    system_face_of().clear();
    for (auto layout_face = system_faces.begin(); layout_face != system_faces.end();
         ++layout_face) {
        for (const QString& face : layout_face.value()) {
            if (families.contains(face) && QFontDatabase::isSmoothlyScalable(face)) {
                system_face_of().insert(layout_face.key(), face);
                break;
            }
        }
    }
    for (const QString& face : sans_faces) {
        if (families.contains(face)) {
            installed_face() = face;
            break;
        }
    }
    QApplication::setFont(font_for(Font_Role::window));
}

QFont font_for(Font_Role role) {
    const Font_Style& style = styles[static_cast<int>(role)];
    const QString layout_face = QString::fromLatin1(style.layout_face);
    QFont font(system_face_of().value(layout_face,
                                      installed_face().isEmpty() ? layout_face : installed_face()));
    font.setPixelSize(style.pixel_size);
    font.setBold(style.bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont fitted_font(const QFont& font, const QString& text, int room) {
    const QFontMetrics metrics(font);
    if (fits_by_advances(text, room,
                         [&metrics](QChar ch) { return metrics.horizontalAdvance(ch); }) ||
        metrics.horizontalAdvance(text) <= room) {
        return font;
    }
    QFont candidate = font;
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
