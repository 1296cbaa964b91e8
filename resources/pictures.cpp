// The table of the program's pictures by identifier.
#include "resources/pictures.h"

#include "resources/resourceids.h"

// Registers the compiled-in pictures; called here because a static library's resource
// initialiser is otherwise dropped by the linker. Q_INIT_RESOURCE must be outside a namespace.
static void registerPictures()
{
    Q_INIT_RESOURCE(resources);
}

namespace quorvane {

QString picturePath(int id)
{
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered);
    struct Row {
        int id;
        const char *path;
    };
    static constexpr Row kPictures[] = {
        {IDR_MAINFRAME, ":/quorvane/mainframe.png"},
        {IDB_RULER_BLOCK, ":/quorvane/rulerblock.png"},
        {IDB_RULER_FIRSTLINE, ":/quorvane/rulerfirstline.png"},
        {IDB_RULER_TAB, ":/quorvane/rulertab.png"},
        {IDB_RULER_UP, ":/quorvane/rulerup.png"},
        {IDB_FORMATBAR_SMALL, ":/quorvane/formatbar16.png"},
        {IDB_TOOLBAR_SMALL, ":/quorvane/toolbar16.png"},
        {IDB_FORMATBAR_LARGE, ":/quorvane/formatbar24.png"},
        {IDB_TOOLBAR_LARGE, ":/quorvane/toolbar24.png"},
        {IDI_ICON_DOC, ":/quorvane/doc.png"},
        {IDI_ICON_WRITE, ":/quorvane/write.png"},
        {IDI_ICON_TEXT, ":/quorvane/text.png"},
        {IDB_FONTTYPE, ":/quorvane/fonttruetype.png"},
        {IDB_BITMAP48, ":/quorvane/about.png"},
    };
    for (const Row &row : kPictures) {
        if (row.id == id)
            return QString::fromLatin1(row.path);
    }
    return {};
}

} // namespace quorvane
