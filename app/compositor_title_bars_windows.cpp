#include "compositor_title_bars.h"

// Windows always draws the frame and title bar of a top-level window itself.

bool compositor_draws_title_bars() {
    return true;
}

bool title_bar_is_ours() {
    return false;
}
