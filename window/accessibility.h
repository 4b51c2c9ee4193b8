#pragma once
// What screen readers see of the window. The window is a frame named by its caption; the
// option groups are groupings of option buttons; each colour column is a grouping named by
// its band, holding its swatches as choosable items, the band's colour checked; the output
// boxes are read-only text. No action of a hidden control does anything.

class Click_Label;

// Call once before the window is built.
void install_window_accessibility();

// The selection of a band moved from one swatch to another: tells assistive technology
// that the one is no longer checked and the other is. Either may be nullptr.
void announce_swatch_choice(Click_Label* before, Click_Label* now);
