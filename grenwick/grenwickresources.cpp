// The server's resources: its string table, its four button pictures and its version.
#include "grenwick/grenwickresources.h"

#include "grenwick/servermodule.h"
#include "snapin/moduleresources.h"

#include <iterator>

namespace quorvane::grenwick {
namespace {

#include "grenwick/pictures/autoreplace16.xpm"
#include "grenwick/pictures/autoreplace24.xpm"
#include "grenwick/pictures/removedup16.xpm"
#include "grenwick/pictures/removedup24.xpm"

using com::RT_BITMAP;
using com::RT_STRING;
using com::RT_VERSION;

// Describes the server's strings, pictures and version as constant data. The entries refer to the
// version block and the included pictures, and one object joins the entries with their count; its
// address serves as the module handle.
constexpr com::VersionInfo kVersion{
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    0x0409, // US English
    0x04B0, // Unicode
    "Tools Module",
    "Tools Module",
    "1, 0, 0, 1",
    "1, 0, 0, 1",
    "QEL",
    "GRENWICK",
    "libgrenwick.so",
};

// An entry is told apart by type and identifier together, as numbers recur across types: 1 is both
// the WordCount description and the version.
constexpr com::ResourceEntry kEntries[] = {
    {RT_STRING, IDS_WORDCOUNT_DESCRIPTION, "WordCount SnapIn Class"},
    {RT_STRING, IDS_REMOVEDUP_DESCRIPTION, "RemoveDup SnapIn Class"},
    {RT_STRING, IDS_AUTOCORRECT_DESCRIPTION, "AutoReplace SnapIn Class"},
    {RT_STRING, IDS_AUTOREPLACE_PROMPT, "Change the AutoReplace settings\nAutoReplace"},
    {RT_STRING, IDS_REMOVEDUP_PROMPT, "Remove repeated words\nRemove Repeats"},
    {RT_STRING, IDS_AUTOREPLACE_MENU, "AutoReplace..."},
    {RT_STRING, IDS_REMOVEDUP_MENU, "Remove Repeats"},
    {RT_BITMAP, IDB_REMOVEDUP_24, removedup24_xpm},
    {RT_BITMAP, IDB_REMOVEDUP_16, removedup16_xpm},
    {RT_BITMAP, IDB_AUTOREPLACE_24, autoreplace24_xpm},
    {RT_BITMAP, IDB_AUTOREPLACE_16, autoreplace16_xpm},
    {RT_VERSION, VS_VERSION_INFO, &kVersion},
};

// The count comes from the array itself, so an added entry is counted without another edit.
constexpr com::ModuleResources kResources{kEntries, std::size(kEntries)};

} // namespace

com::HINSTANCE serverInstance()
{
    // The object has static storage, so the handle stays valid while the module is loaded.
    return &kResources;
}

} // namespace quorvane::grenwick
