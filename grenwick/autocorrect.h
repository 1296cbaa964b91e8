// AutoReplace: replaces a listed word as soon as it is ended while the user types, and edits the
// list in its settings dialog.
#pragma once

#include "grenwick/autoreplacedlg.h"
#include "grenwick/snapinobject.h"

namespace quorvane::grenwick {

// Owns the settings dialog object, and with it the list: read from the list file when the object
// is made (a damaged file makes the construction throw, so the host leaves the tool out and the
// file is not touched) and written when it is destroyed.
class CAutoCorrect final : public CSnapInObject {
public:
    explicit CAutoCorrect(com::IUnknown *outer);

    com::BOOL IsEnabled(com::IUnknown *context) noexcept override;
    void OnDocChange(com::IUnknown *context) noexcept override;
    void Invoke(com::IUnknown *context) noexcept override;

private:
    CAutoReplaceDlg m_dialog;
};

} // namespace quorvane::grenwick
