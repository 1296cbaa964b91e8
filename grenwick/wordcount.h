// WordCount: a snap-in that accepts the host and offers nothing.
#pragma once

#include "grenwick/snapinobject.h"

namespace quorvane::grenwick {

// Takes a place among the host's snap-ins (and a command id) without a menu item, a prompt, a
// picture or any action.
class CWordCount final : public CSnapInObject {
public:
    explicit CWordCount(com::IUnknown *outer);

    com::BOOL IsEnabled(com::IUnknown *context) noexcept override;
    void OnDocChange(com::IUnknown *context) noexcept override;
    void Invoke(com::IUnknown *context) noexcept override;
};

} // namespace quorvane::grenwick
