#include "paint_check.h"

// Every Windows desktop Qt 6 runs on is true-colour: the check for a screen Qt cannot paint
// on is for X.

QString paint_problem() {
    return {};
}
