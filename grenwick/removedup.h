// Remove Repeats: finds each word that repeats the word before it and offers to delete it.
#pragma once

#include "grenwick/snapinobject.h"

namespace quorvane::grenwick {

// Enabled while the document is not empty; its command walks the whole document in one go
// (repeatscan.h), asking "Repeated Word" for each repetition, and says "No repeated words were
// found." when there was none. Keeps nothing between calls.
class CRemoveDup final : public CSnapInObject {
public:
    explicit CRemoveDup(com::IUnknown *outer);

    com::BOOL IsEnabled(com::IUnknown *context) noexcept override;
    void OnDocChange(com::IUnknown *context) noexcept override;
    void Invoke(com::IUnknown *context) noexcept override;
};

} // namespace quorvane::grenwick
