#include "paint_check.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QWindow>

QString paint_problem() {
    // A window that is created but never shown, painted through the same kind of backing
    // store as the real window: if this one pixel cannot be painted, nothing can.
    QWindow probe;
    probe.setSurfaceType(QSurface::RasterSurface);
    probe.resize(1, 1);
    probe.create();
    QBackingStore store(&probe);
    store.resize(QSize(1, 1));
    store.beginPaint(QRegion(0, 0, 1, 1));
    const QPaintDevice* device = store.paintDevice();
    const bool paintable = device && device->paintEngine();
    store.endPaint();
    if (paintable) {
        return {};
    }
    const QScreen* screen = probe.screen();
    const int depth = screen ? screen->depth() : 0;
    return QStringLiteral("Qt cannot paint on this display's %1-bit screen (it needs a "
                          "true-colour screen of 15 bits or more)")
        .arg(depth);
}
