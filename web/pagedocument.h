// What the web reader needs of the document whose text a page replaces.
#pragma once

#include <QByteArray>

#include <functional>

namespace quorvane {

// The document's side of reading a page, filled in by whoever owns the document.
struct PageDocument {
    // The document's own "save changes?" question; false when the document must stay.
    std::function<bool()> saveModified;
    // The document becomes an untitled, unmodified text document holding `bytes`.
    std::function<void(const QByteArray &bytes)> replaceWithText;
    // Clears the modified flag once the page's text has been converted in place.
    std::function<void()> setUnmodified;
};

} // namespace quorvane
