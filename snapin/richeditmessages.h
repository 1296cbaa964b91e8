// The rich-edit messages a plug-in sends to the editor's text window, and that window's interface.
//
// Plain C++: a plug-in built on its own sees the editor's text through this header and the
// character format record it includes. Character positions are zero-based offsets into the
// document's 8-bit text.
#pragma once

#include "richtext/charformat.h"

#include <cstdint>

namespace quorvane::snapin {

inline constexpr std::uint32_t WM_GETTEXTLENGTH = 0x000E;
inline constexpr std::uint32_t EM_GETSEL = 0x00B0;
inline constexpr std::uint32_t EM_SETSEL = 0x00B1;
inline constexpr std::uint32_t EM_REPLACESEL = 0x00C2;
inline constexpr std::uint32_t EM_GETCHARFORMAT = 0x043A;
inline constexpr std::uint32_t EM_GETTEXTRANGE = 0x044B;
inline constexpr std::uint32_t EM_FINDWORDBREAK = 0x044C;

// Codes of EM_FINDWORDBREAK, passed as wParam.
inline constexpr std::uintptr_t WB_LEFT = 0;
inline constexpr std::uintptr_t WB_RIGHT = 1;
inline constexpr std::uintptr_t WB_MOVEWORDRIGHT = 5;
inline constexpr std::uintptr_t WB_RIGHTBREAK = 7;

// EM_GETCHARFORMAT's wParam for the format of the selection.
inline constexpr std::uintptr_t SCF_SELECTION = 1;

using qel::rt::CHARFORMAT;

// A character range [cpMin, cpMax); cpMax -1 means the end of the text.
struct CHARRANGE {
    std::int32_t cpMin;
    std::int32_t cpMax;
};

// EM_GETTEXTRANGE's argument: the range and a buffer that must hold its characters and a NUL.
struct TEXTRANGE {
    CHARRANGE chrg;
    char *lpstrText;
};

// The editor's text window as a plug-in receives it. What each message takes and answers:
//   WM_GETTEXTLENGTH  -                                    number of characters
//   EM_GETSEL         wParam std::int32_t* start or 0,      end of the selection (also stored
//                     lParam std::int32_t* end or 0         through the pointers given)
//   EM_SETSEL         wParam start, lParam end              selects [start, end); start -1 removes
//                                                           the selection; end -1 means the end
//   EM_REPLACESEL     wParam nonzero: undoable,             replaces the selection with the
//                     lParam const char* NUL-terminated     text; answers 0
//   EM_GETTEXTRANGE   lParam TEXTRANGE*                     copies the range and a NUL into the
//                                                           buffer; answers the characters copied
//   EM_FINDWORDBREAK  wParam WB_ code, lParam position      the position found
//   EM_GETCHARFORMAT  wParam SCF_SELECTION,                 fills the record with the format
//                     lParam CHARFORMAT* (cbSize set)       the whole selection shares (with
//                                                           nothing selected, the insertion
//                                                           point's); answers its mask
class RichEditWindow {
public:
    virtual std::intptr_t sendMessage(std::uint32_t msg, std::uintptr_t wParam,
                                      std::intptr_t lParam) noexcept = 0;

protected:
    ~RichEditWindow() = default;
};

// Sends a message to `window`; a null window answers 0.
inline std::intptr_t sendMessage(RichEditWindow *window, std::uint32_t msg,
                                 std::uintptr_t wParam, std::intptr_t lParam) noexcept
{
    return window ? window->sendMessage(msg, wParam, lParam) : 0;
}

} // namespace quorvane::snapin
