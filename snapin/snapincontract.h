// The contract between the editor and its plug-in tools (snap-ins): the two interfaces and the
// identifiers that serve as both interface ids and component categories.
//
// Plain C++ without Qt, shared by the host and every plug-in server. All calls are
// made on the host's user-interface thread, one at a time. The context passed to Initialize,
// IsEnabled, OnDocChange and Invoke is lent for the call: the host adds no reference for it, and a
// snap-in that wants IRichDocContext asks it with QueryInterface and releases what it got before
// returning; no snap-in keeps the context between calls.
#pragma once

#include "snapin/comtypes.h"
#include "snapin/richeditmessages.h"

namespace quorvane::snapin {

// Implemented by every snap-in class as a category ("Snap-Ins"); the interface a snap-in is
// created for.
inline constexpr com::CATID CATID_SnapIn{0x6AE74760, 0x83C6, 0x11D0, {0xA2, 0xA7, 0, 0, 0, 0, 0, 0}};
inline constexpr com::IID IID_ISnapIn = CATID_SnapIn;
// The interface of the host's document context; required by every snap-in class as a category
// ("Snap-Ins that support the IRichDocContext interface").
inline constexpr com::IID IID_IRichDocContext{0x305BB760, 0x8993, 0x11D0, {0xA2, 0xC4, 0, 0, 0, 0, 0, 0}};

// The descriptions of the two categories, registered under locale 0x0409.
inline constexpr const char *kSnapInCategoryDescription = "Snap-Ins";
inline constexpr const char *kRichDocContextCategoryDescription =
    "Snap-Ins that support the IRichDocContext interface";
inline constexpr com::LCID kCategoryLocale = 0x0409;

// GetMenuTextId, GetPromptId and GetBitmapId answer this for "none".
inline constexpr com::UINT kNoResource = 0xFFFFFFFF;

class ISnapIn : public com::IUnknown {
public:
    // Nonzero accepts the host; a snap-in that answers zero is released at once.
    virtual com::BOOL Initialize(com::IUnknown *context) noexcept = 0;
    // The module whose resources hold the ids below; kept loaded while the object lives.
    virtual com::HINSTANCE GetResourceInstance() noexcept = 0;
    // The string of the Tools menu item.
    virtual com::UINT GetMenuTextId() noexcept = 0;
    // The string whose part before the first newline is the status-line prompt and whose part
    // after it is the tooltip.
    virtual com::UINT GetPromptId() noexcept = 0;
    // The button picture for images of `size` pixels (16 or 24).
    virtual com::UINT GetBitmapId(com::UINT size) noexcept = 0;
    // Nonzero enables the snap-in's command.
    virtual com::BOOL IsEnabled(com::IUnknown *context) noexcept = 0;
    // Called after every change of the document's text.
    virtual void OnDocChange(com::IUnknown *context) noexcept = 0;
    // The user chose the snap-in's command.
    virtual void Invoke(com::IUnknown *context) noexcept = 0;

protected:
    ~ISnapIn() = default;
};

class IRichDocContext : public com::IUnknown {
public:
    // The editing window when the frame's active view is the editing view; null otherwise
    // (during print preview, for example). Messages sent to a null window answer 0.
    virtual RichEditWindow *GetRichEditWindow() noexcept = 0;
    // Shows `text` (NUL-terminated, ANSI code page) on the frame's status line.
    virtual void SetStatusText(const char *text) noexcept = 0;

protected:
    ~IRichDocContext() = default;
};

} // namespace quorvane::snapin
