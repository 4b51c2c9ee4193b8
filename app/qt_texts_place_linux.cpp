#include "qt_texts_place.h"

QString qt_texts_directory() {
    return {};
}
