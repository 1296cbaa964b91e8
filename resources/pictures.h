// Where the program's pictures (icons, bar images, the About picture) are found by identifier.
#pragma once

#include <QString>

namespace quorvane {

// The resource path of picture `id` (a PictureId), or an empty string for an unknown one.
QString picturePath(int id);

} // namespace quorvane
