/*
 * Answers false, so display_configured() goes on to check the environment variables.
 */
#include "desktop_presence.h"

bool desktop_always_present() {
    return false;
}
