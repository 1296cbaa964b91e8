// A page of the Options dialog for one kind of document: word wrap and which bars show.
#pragma once

#include "app/frame/barlayout.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;

namespace quorvane {

class CDocKindOptions;

// The four bars a page offers, in the order of its check boxes.
constexpr std::array<int, 4> kOptionBars = {59392, 59396, 59397, 59393};
using BarChecks = std::array<bool, kOptionBars.size()>;

// Check boxes from a layout: all checked when it has no entries; otherwise a box is checked
// when an entry for its bar is visible.
BarChecks checksFromLayout(const BarLayout &layout);
// The visibility of the layout's entries for the four bars from the boxes; other entries stay
// as they are and no entry is added.
void applyChecksToLayout(const BarChecks &checks, BarLayout &layout);

// Pages 1 to 5. The page starts from the kind's wrap mode and primary layout; the Embedded
// page also from its auxiliary layout (a box is checked when either layout shows the bar) and
// offers no status-bar box.
class COptionsKindPage : public QWidget {
    Q_OBJECT

public:
    COptionsKindPage(const CDocKindOptions &options, bool embedded, QWidget *parent = nullptr);

    int wordWrap() const;
    BarChecks checks() const;
    // Writes the page's wrap mode and bar visibility into `options`.
    void store(CDocKindOptions &options) const;

private:
    bool m_embedded;
    QButtonGroup *m_wrap;
    std::array<QCheckBox *, kOptionBars.size()> m_bars{};
};

} // namespace quorvane
