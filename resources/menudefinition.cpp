// The main menu bar (menu 128).
#include "resources/menudefinition.h"

#include "resources/resourceids.h"

namespace quorvane {
namespace {

// Describes the main menu bar as constant tables: one array of items for each popup, gathered in
// order by a last array that is handed out as a span. Items carry command identifiers, and many of
// these also appear in the accelerator table and the bars, so one command can be reached in
// several ways. The separator entry has a null text, so code walking the items must test for
// command 0 before it reads the text.
constexpr MenuItemDef kSeparator = {0, nullptr};

// The letters after & are distinct within this popup; a new item needs one not yet taken, which is
// why Save As uses A and Exit uses x.
constexpr MenuItemDef kFile[] = {
    {ID_FILE_NEW, "&New...\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    kSeparator,
    {ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    {ID_FILE_PAGE_SETUP, "Page Set&up..."},
    kSeparator,
    {ID_FILE_MRU_FILE1, "Recent File"},
    kSeparator,
    {ID_FILE_SEND_MAIL, "Sen&d..."},
    kSeparator,
    {ID_APP_EXIT, "E&xit"},
};

// The text after the tab is only a label, and the keys themselves come from the accelerator table.
// It names one key even where that table has two: Copy shows Ctrl+C, while Ctrl+Insert works as
// well.
constexpr MenuItemDef kEdit[] = {
    {ID_EDIT_UNDO, "&Undo\tCtrl+Z"},
    kSeparator,
    {ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    {ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    {ID_EDIT_PASTE_SPECIAL, "Paste &Special..."},
    {ID_EDIT_CLEAR, "Cle&ar\tDel"},
    {ID_EDIT_SELECT_ALL, "Select A&ll\tCtrl+A"},
    kSeparator,
    {ID_EDIT_FIND, "&Find...\tCtrl+F"},
    {ID_EDIT_REPEAT, "Find &Next\tF3"},
    {ID_EDIT_REPLACE, "R&eplace...\tCtrl+H"},
    kSeparator,
    {ID_OLE_EDIT_LINKS, "Lin&ks..."},
    {ID_OLE_EDIT_PROPERTIES, "Object P&roperties\tAlt+Enter"},
    {ID_OLE_VERB_FIRST, "&Object"},
};

constexpr MenuItemDef kView[] = {
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_FORMATBAR, "&Format Bar"},
    {ID_VIEW_RULER, "&Ruler"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
    kSeparator,
    {ID_VIEW_OPTIONS, "&Options..."},
};

constexpr MenuItemDef kInsert[] = {
    {ID_INSERT_DATE_TIME, "&Date and Time..."},
    {ID_OLE_INSERT_NEW, "&Object..."},
};

// The bullet command has the same identifier as the format bar's last button.
constexpr MenuItemDef kFormat[] = {
    {ID_FORMAT_FONT, "&Font..."},
    {ID_INSERT_BULLET, "&Bullet Style"},
    {ID_FORMAT_PARAGRAPH, "&Paragraph..."},
    {ID_FORMAT_TABS, "&Tabs..."},
};

constexpr MenuItemDef kEncoding[] = {
    {ID_ENC_AUTODETECT, "&AutoDetect Format"},
    {ID_ENC_NEXT_GUESS, "Try Next &Guess"},
    {ID_ENC_SET_CURRENT, "Set &current format..."},
    kSeparator,
    {ID_ENC_TO_QELWIN, "To QELWIN Format"},
    {ID_ENC_TO_VISCII, "To VISCII (VietStd) Format"},
    {ID_ENC_TO_VNIWIN, "To VNI Windows Format"},
    {ID_ENC_TO_VNUWIN, "To VNLab (VNU) Windows"},
    {ID_ENC_TO_VIQR, "To VietNet (VIQR) Format"},
    {ID_ENC_TO_TCVN, "To TCVN-1 Format"},
    kSeparator,
    {ID_ENC_TO_QELDOS, "To QEL DOS Format"},
    {ID_ENC_TO_VNIDOS, "To VNI DOS Format"},
    {ID_ENC_TO_VNUDOS, "To VNU DOS Format"},
};

constexpr MenuItemDef kSettings[] = {
    {ID_GENERAL_SETTINGS, "&General Settings"},
    {ID_KEYBOARD_ENABLE, "Enable &Vietnamese Keyboard"},
    {ID_KEYBOARD_SETTINGS, "&Keyboard Settings"},
};

constexpr MenuItemDef kWeb[] = {
    {ID_WEB_READ, "Read &Web Page..."},
    {ID_WEB_LINKS, "Links from current Web page"},
    {ID_WEB_BROWSE, "Browse Web"},
    {ID_WEB_ADD_FAVORITE, "Add Web address to &Favorites"},
};

constexpr MenuItemDef kMail[] = {
    {ID_MAIL_CONNECT_SYSTEM, "Connect to &Window Mail..."},
    {ID_MAIL_CONNECT_POP, "&Connect to TCP/IP Mail..."},
    {ID_MAIL_VIEW_MAILBOX, "View &Mailbox "},
    {ID_MAIL_NEXT, "&Next Message"},
    {ID_MAIL_PREVIOUS, "&Previous Message"},
    {ID_MAIL_SEND, "&Send Message"},
    {ID_MAIL_DELETE, "&Delete this E-mail"},
    {ID_MAIL_DISCONNECT, "D&isconnect"},
};

constexpr MenuItemDef kHelp[] = {
    {ID_HELP_FINDER, "&Help Topics"},
    kSeparator,
    {ID_APP_ABOUT, "&About Quorvane"},
};

// Each span takes its length from its array, so adding an item above needs no change here. The
// title letters are distinct too: File has F, so Format uses o, and Edit has E, so Encoding uses c
// and E-Mail uses M.
constexpr MenuPopupDef kMainMenu[] = {
    {"&File", kFile},
    {"&Edit", kEdit},
    {"&View", kView},
    {"&Insert", kInsert},
    {"F&ormat", kFormat},
    {"En&coding", kEncoding},
    {"&Settings", kSettings},
    {"&Web", kWeb},
    {"E-&Mail", kMail},
    {"&Help", kHelp},
};

} // namespace

std::span<const MenuPopupDef> mainMenuDefinition()
{
    return kMainMenu;
}

} // namespace quorvane
