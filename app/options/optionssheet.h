// The Options dialog: the unit page and one page per kind of document.
#pragma once

#include <QDialog>

#include <array>

class QTabWidget;

namespace quorvane {

class CEditorApp;
class COptionsKindPage;
class COptionsUnitPage;

// A property sheet over the application's options. It edits nothing until accepted; then
// applyToApp() writes every page back. GUI thread only.
class COptionsSheet : public QDialog {
    Q_OBJECT

public:
    // Pages 1 to 5 are the kinds Text, Rich Text, Word 6, Write and Embedded.
    static constexpr int kKindPages = 5;

    COptionsSheet(const CEditorApp &app, int firstPage, QWidget *parent = nullptr);

    // The page shown first for a document of `optionsType` (a type already mapped to its
    // kind): Text 1, RTF 2, Write 4, Embedded 5, any other 3.
    static int firstPageFor(int optionsType);

    // Runs the sheet modally for a document of `optionsType` and, when the user confirms,
    // writes the unit, word selection, wrap modes and bar visibility into `app`. Returns
    // whether it was confirmed. The caller records the frame's layout before and applies the
    // current kind's layout after (CMainFrame::OnViewOptions).
    static bool run(CEditorApp &app, int optionsType, QWidget *parent);

    void applyToApp(CEditorApp &app) const;

    QTabWidget *tabs() const { return m_tabs; }
    COptionsUnitPage *unitPage() const { return m_unitPage; }
    // Kind page 1..5.
    COptionsKindPage *kindPage(int page) const { return m_kindPages[std::size_t(page - 1)]; }

private:
    QTabWidget *m_tabs;
    COptionsUnitPage *m_unitPage;
    std::array<COptionsKindPage *, kKindPages> m_kindPages{};
};

} // namespace quorvane
