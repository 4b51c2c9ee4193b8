#pragma once
// The system's own faces for the faces the window's layout names.

#include "fonts.h"

// On Windows, the TrueType faces of Windows itself (see the Windows file); elsewhere none:
// the window's stand-ins, metric-compatible faces found by name, are used.
Layout_Faces system_layout_faces();
