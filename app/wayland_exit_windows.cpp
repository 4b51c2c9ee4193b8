#include "wayland_exit.h"

// Windows has no Wayland: Qt is taken down as usual.
void end_at_once_on_wayland(int) {}
