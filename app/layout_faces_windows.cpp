#include "layout_faces.h"

// Windows' "MS Sans Serif" is a bitmap face (sserife.fon) at 8, 10, 12, 14, 18 and 24 pt:
// Qt's windows font database asks GDI for it by height, GDI picks the strike by its cell
// height, and the window's 8.25 pt (11 px) captions come out in the 10 pt strike (13 px),
// too wide for their boxes. "Microsoft Sans Serif", which every Windows since 2000 has, is
// its TrueType twin with the same widths; Arial, as on Linux through Liberation Sans, where
// it is missing. "Arial" is Windows' own.
Layout_Faces system_layout_faces() {
    return {{QStringLiteral("MS Sans Serif"),
             {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")}},
            {QStringLiteral("Arial"), {QStringLiteral("Arial")}}};
}
