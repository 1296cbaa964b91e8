// The identifiers of the server's resources: its string table, its pictures and its dialog.
#pragma once

#include "snapin/comtypes.h"

namespace quorvane::grenwick {

enum ResourceId : com::UINT {
    IDS_WORDCOUNT_DESCRIPTION = 1,
    IDS_REMOVEDUP_DESCRIPTION = 2,
    IDS_AUTOCORRECT_DESCRIPTION = 3,
    IDS_AUTOREPLACE_PROMPT = 32778,
    IDS_REMOVEDUP_PROMPT = 32779,
    IDS_AUTOREPLACE_MENU = 32780,
    IDS_REMOVEDUP_MENU = 32781,
    IDB_REMOVEDUP_24 = 212,
    IDB_REMOVEDUP_16 = 213,
    IDB_AUTOREPLACE_24 = 215,
    IDB_AUTOREPLACE_16 = 216,
    IDD_AUTOREPLACE = 212,
    VS_VERSION_INFO = 1,
};

} // namespace quorvane::grenwick
