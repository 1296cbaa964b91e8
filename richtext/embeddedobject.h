// What an object character of a document shows: its picture, or an OLE object's class and size.
#pragma once

#include "rtfpicture.h"

#include <optional>
#include <string>
#include <string_view>

namespace qel::rt {

// The view of an object run's group (a \pict or an \object group). A picture shows itself; an
// OLE object shows the picture of its \result, preferring one that is not a metafile, and a
// placeholder of its \objw and \objh otherwise. Of an object only these are read: its data is
// never looked into, let alone run.
struct EmbeddedObject {
    std::optional<RtfPicture> picture;
    Extent objectSize;     // \objw × \objh scaled by \objscalex and \objscaley, twips; 0 when not given
    std::string className; // \objclass, as the file spells it

    static EmbeddedObject read(std::string_view group);

    // The size of the frame shown in place of the object when its picture cannot be drawn.
    Extent placeholderSize() const;
};

} // namespace qel::rt
