// The main menu bar as data: each popup's title and its items (command and text).
#pragma once

#include <span>

namespace quorvane {

// One menu item; command 0 is a separator.
struct MenuItemDef {
    int command;
    const char *text; // UTF-8, with & mnemonics and a tab before the shortcut's name
};

struct MenuPopupDef {
    const char *title;
    std::span<const MenuItemDef> items;
};

// The menu bar of the main frame (menu 128), popups in order.
std::span<const MenuPopupDef> mainMenuDefinition();

} // namespace quorvane
