// The main accelerator table (table 128).
#include "resources/acceleratortable.h"

#include "resources/resourceids.h"

namespace quorvane {
namespace {

// Pairs key combinations with command identifiers as constant data and hands them out as a
// read-only span; matching key presses is left to the caller. The modifiers are part of the
// combination, so Ctrl+B and Ctrl+Shift+B are different keys and each needs its own row. Several
// keys may send one command, as Ctrl+C and Ctrl+Insert do for copying, but no combination appears
// twice, and a new row should keep it so.
constexpr AcceleratorDef kAccelerators[] = {
    {Qt::CTRL | Qt::Key_A, ID_EDIT_SELECT_ALL},
    {Qt::CTRL | Qt::Key_B, ID_CHAR_BOLD},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_B, ID_CHAR_BOLD},
    {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_E, ID_PARA_CENTER},
    {Qt::CTRL | Qt::Key_F, ID_EDIT_FIND},
    {Qt::CTRL | Qt::Key_H, ID_EDIT_REPLACE},
    {Qt::CTRL | Qt::Key_I, ID_CHAR_ITALIC},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_I, ID_CHAR_ITALIC},
    {Qt::CTRL | Qt::Key_L, ID_PARA_LEFT},
    {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
    {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
    {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
    {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
    {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
    {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
    {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
    {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
    {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    {QKeyCombination(Qt::Key_Escape), ID_CANCEL_EDIT_CNTR},
    {QKeyCombination(Qt::Key_F1), ID_HELP},
    {Qt::SHIFT | Qt::Key_F1, ID_CONTEXT_HELP},
    {QKeyCombination(Qt::Key_F3), ID_EDIT_REPEAT},
    {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE},
    {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
    {Qt::ALT | Qt::Key_Return, ID_OLE_EDIT_PROPERTIES},
    {Qt::CTRL | Qt::Key_R, ID_PARA_RIGHT},
    {Qt::CTRL | Qt::Key_U, ID_CHAR_UNDERLINE},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_U, ID_CHAR_UNDERLINE},
};

} // namespace

std::span<const AcceleratorDef> acceleratorTable()
{
    // The array has static storage, so the span stays valid for the whole run and carries the row
    // count with it.
    return kAccelerators;
}

} // namespace quorvane
