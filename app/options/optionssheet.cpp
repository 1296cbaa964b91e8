// The Options dialog: its pages, the first page per kind and writing the choices back.
#include "app/options/optionssheet.h"

#include "app/document/doctype.h"
#include "app/editorapp.h"
#include "app/frame/contexthelp.h"
#include "app/options/optionskindpage.h"
#include "app/options/optionsunitpage.h"
#include "platform/dialogrunner.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorvane {
namespace {

// Pages 1..5: the kind's options record and its caption.
struct KindPage {
    // A pointer to member names a field without tying it to an object, so the same row serves the
    // constructor, which reads from a const application, and applyToApp(), which writes to another
    // reference.
    CDocKindOptions CEditorApp::*options;
    int caption;
};

// Row page - 1 describes page 1 to 5. The order has to agree with the page numbers in
// firstPageFor() and with kEmbeddedPage.
constexpr KindPage kKindPageRows[COptionsSheet::kKindPages] = {
    {&CEditorApp::m_textOptions, IDS_TEXT_OPTIONS},
    {&CEditorApp::m_rtfOptions, IDS_RTF_OPTIONS},
    {&CEditorApp::m_word6Options, IDS_WORD6_OPTIONS},
    {&CEditorApp::m_writeOptions, IDS_WRITE_OPTIONS},
    {&CEditorApp::m_embeddedOptions, IDS_EMBEDDED_OPTIONS},
};
constexpr int kEmbeddedPage = 5;

} // namespace

COptionsSheet::COptionsSheet(const CEditorApp &app, int firstPage, QWidget *parent)
    : QDialog(parent), m_tabs(new QTabWidget(this))
{
    setWindowTitle(loadString(IDS_OPTIONS));
    // Created without a parent because addTab() hands the page to the tab widget, which then owns
    // it; the kind pages below work the same way.
    m_unitPage = new COptionsUnitPage(app.m_unitIndex, app.m_autoWordSelect);
    m_tabs->addTab(m_unitPage, loadString(IDS_OPTIONS));
    for (int page = 1; page <= kKindPages; ++page) {
        const KindPage &row = kKindPageRows[page - 1];
        auto *kindPage = new COptionsKindPage(app.*row.options, page == kEmbeddedPage);
        m_kindPages[std::size_t(page - 1)] = kindPage;
        m_tabs->addTab(kindPage, loadString(row.caption));
    }
    // The unit page is tab 0, so kind page numbers equal tab indexes. This has to follow the loop,
    // since an index whose tab does not exist yet would be ignored.
    m_tabs->setCurrentIndex(firstPage);
    // Every tab shows whole: the sheet is as wide as its row of tabs.
    m_tabs->setUsesScrollButtons(false);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    // The pages bring their own tables; the sheet shows the caption's help button.
    new CContextHelp(this, {});
}

// Text and DOS text share one page. Word 6 has no case of its own: it reaches page 3 through the
// default, as does any type not listed.
int COptionsSheet::firstPageFor(int optionsType)
{
    switch (optionsType) {
    case DT_TEXT:
    case DT_DOSTEXT:
        return 1;
    case DT_RTF:
        return 2;
    case DT_WRITE:
        return 4;
    case DT_EMBEDDED:
        return 5;
    default:
        return 3;
    }
}

bool COptionsSheet::run(CEditorApp &app, int optionsType, QWidget *parent)
{
    // The sheet takes its starting values from the application and keeps the edits in its own
    // controls, so a cancelled run just drops them with this local object.
    COptionsSheet sheet(app, firstPageFor(optionsType), parent);
    if (execDialog(sheet) != QDialog::Accepted)
        return false;
    sheet.applyToApp(app);
    return true;
}

void COptionsSheet::applyToApp(CEditorApp &app) const
{
    // Each page writes into the record it was built from, because both places look it up through
    // the same table row.
    for (int page = 1; page <= kKindPages; ++page)
        kindPage(page)->store(app.*kKindPageRows[page - 1].options);
    // unitIndex() is -1 when no unit radio is checked; storing that would leave an index outside
    // the unit table, so the old unit stays.
    if (m_unitPage->unitIndex() >= 0)
        app.m_unitIndex = m_unitPage->unitIndex();
    app.m_autoWordSelect = m_unitPage->autoWordSelect();
}

} // namespace quorvane
