// The standard toolbar (bar 59392) and format bar (bar 59396) buttons.
#include "resources/bardefinition.h"

#include "resources/resourceids.h"

namespace quorvane {
namespace {

constexpr int kToolBar[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0,
    ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, 0,
    ID_EDIT_FIND, 0,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO, 0,
    ID_INSERT_DATE_TIME, 0,
    ID_PEN_TOGGLE, ID_PEN_PERIOD, ID_PEN_SPACE, ID_PEN_BACKSPACE, ID_PEN_NEWLINE, ID_PEN_LENS,
};
static_assert(std::size(kToolBar) == kToolBarButtonsAll);

// The four leading separators hold the places of the font-name and font-size boxes.
constexpr int kFormatBar[] = {
    0, 0, 0, 0,
    ID_CHAR_BOLD, ID_CHAR_ITALIC, ID_CHAR_UNDERLINE, ID_CHAR_COLOR, 0,
    ID_PARA_LEFT, ID_PARA_CENTER, ID_PARA_RIGHT, 0,
    ID_INSERT_BULLET,
};

} // namespace

std::span<const int> standardToolBarButtons()
{
    return kToolBar;
}

std::span<const int> formatBarButtons()
{
    return kFormatBar;
}

} // namespace quorvane
