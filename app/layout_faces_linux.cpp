#include "layout_faces.h"

Layout_Faces system_layout_faces() {
    return {};
}
