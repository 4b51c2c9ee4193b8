#include "failure_notice.h"

void show_start_failure(const char*, const QString&) {}

void catch_qt_failure_box(void (*)()) {}

void stop_catching_qt_failure_box() {}
