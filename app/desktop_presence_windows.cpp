#include "desktop_presence.h"

// Every Windows session the program can start in has a desktop: Qt's windows plugin needs no
// display named in the environment.
bool desktop_always_present() {
    return true;
}
