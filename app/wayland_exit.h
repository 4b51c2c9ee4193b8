#pragma once
// How the program ends once its event loop has returned.
//
// On Wayland, taking Qt 6.4's platform down races with the two threads in which its
// Wayland plugin reads the compositor's messages: the first is told to stop and may leave
// while a read the main thread prepared for it is still counted by libwayland; the second,
// woken by a message, then waits in libwayland for that read for ever, and the main thread,
// in the display connection's destructor, for the second. Measured with the window closed
// right after its first frame: one start in a few hundred on a loaded machine hung so (and
// rarer still, libwayland aborted on a proxy released twice), one in five with those
// threads kept off the processor. The window is closed by then and the program has nothing
// to save (it writes no file), so on Wayland it ends at once, with the event loop's status,
// and leaves closing the connection to the kernel. Elsewhere Qt is taken down as usual.

// Call right after the event loop has returned `status`. Returns only where Qt is to be
// taken down as usual.
void end_at_once_on_wayland(int status);
