// The options the editor keeps per kind of document: bar layouts and the word-wrap mode.
#pragma once

#include "app/frame/barlayout.h"

class QSettings;
class QString;

namespace quorvane {

// How the view wraps lines.
enum WordWrapMode : int { WrapNone = 0, WrapToWindow = 1, WrapToRuler = 2 };

// One kind's record (Text, RTF, Word 6, Write, Embedded, other); owned by the application,
// alive for the whole process, used on the GUI thread.
class CDocKindOptions {
public:
    explicit CDocKindOptions(int defaultWrap = WrapNone);

    // Writes "Layout2", "LayoutAux2" (binary) and "Wrap" under `section` of `store`.
    void Save(QSettings &store, const QString &section) const;
    // Reads the values Save writes; an absent or unreadable layout leaves that layout as it
    // is, an absent or invalid "Wrap" gives the default mode.
    void Load(QSettings &store, const QString &section);

    BarLayout m_barLayout;    // the frame's bars for this kind ("Layout2")
    BarLayout m_barLayoutAux; // bars in a container's frame while editing in place ("LayoutAux2")
    int m_wordWrap;
    int m_defaultWrap;
};

} // namespace quorvane
