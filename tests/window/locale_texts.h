// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Expected texts in the locale the test runs in: written with a decimal comma, they take
// the separator the locale in LC_ALL uses, known here without asking Qt.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

namespace locale_texts {

inline QString separator() {
    // A decimal symbol set by hand in the Windows regional settings (the wine runner sets it).
    if (const QString hand_set = qEnvironmentVariable("COLOUR_BANDS_DECIMAL_SYMBOL");
        !hand_set.isEmpty()) {
        return hand_set;
    }
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("ar")) {
        return QStringLiteral("\u066B"); // the Arabic decimal separator, grouping with U+066C
    }
    return locale.startsWith("ru") || locale.startsWith("de") ? QStringLiteral(",")
                                                              : QStringLiteral(".");
}

// Only a comma between two digits is a decimal separator.
inline QString in_locale(const QString& with_comma) {
    static const QRegularExpression decimal_comma(QStringLiteral("(\\d),(\\d)"));
    QString out = with_comma;
    return out.replace(decimal_comma, QStringLiteral("\\1") + separator() + QStringLiteral("\\2"));
}

} // namespace locale_texts
