// GMime, started once for the process, and ownership of its objects.
#pragma once

#include <glib-object.h>

#include <memory>

namespace qel::mail {

// Initialises GMime the first time it is called; later calls do nothing. Thread-safe.
void ensureGMime();

// Releases a GObject reference when it goes out of scope.
struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

} // namespace qel::mail
