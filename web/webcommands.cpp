// The Web menu's commands and the reading of a page into the document.
#include "web/webcommands.h"

#include "platform/busycursor.h"
#include "platform/dialogrunner.h"
#include "platform/messagebox.h"
#include "platform/processlauncher.h"
#include "platform/richeditcontrol.h"
#include "viet/encodingcommands.h"
#include "viet/encodingstate.h"
#include "web/core/links.h"
#include "web/core/urlparts.h"
#include "web/core/webreader.h"
#include "web/credentialsdialog.h"
#include "web/readwebpagedialog.h"
#include "web/transferguard.h"
#include "web/webdialogtext.h"
#include "web/weblinksdialog.h"

#include <QStandardPaths>

namespace quorvane {

namespace {

using namespace qel;

// The reader's host in the program: message boxes over the editor's window, the credentials
// dialog, and windows that keep painting while a transfer waits.
class DialogWebHost final : public web::WebHost {
public:
    explicit DialogWebHost(QWidget *window) : m_window(window) {}

    void showMessage(const std::string &text) override { quorvane::showMessage(m_window, dialogText(text)); }

    std::optional<web::Credentials> askCredentials(const std::string &url) override
    {
        // The prompt names only the host; an address that cannot be parsed is shown whole.
        const auto parts = web::ParseUrl(url);
        CredentialsDialog dialog(dialogText(parts ? parts->host : url), m_window);
        if (execDialog(dialog) != QDialog::Accepted)
            return std::nullopt;
        web::Credentials credentials;
        // toStdString() gives UTF-8, unlike the dialog texts elsewhere here, which go through a
        // face.
        credentials.user = dialog.user().toStdString();
        credentials.password = dialog.password().toStdString();
        return credentials;
    }

    bool keepWaiting() override { return m_guard.keepWaiting(); }

private:
    QWidget *m_window;
    TransferGuard m_guard;
};

} // namespace

WebCommands::WebCommands(RichEditControl &editor, EncodingCommands &encoding, EncodingState &encodingState,
                         CEncodingManager &manager, PageDocument document, std::string favoritesFolder)
    : m_editor(editor)
    , m_encoding(encoding)
    , m_encodingState(encodingState)
    , m_manager(manager)
    , m_document(std::move(document))
    , m_favorites(std::move(favoritesFolder))
{
    // The history is filled here, before any command can run, and the destructor writes the same
    // map back.
    m_favorites.Load(m_state.SiteHistory);
}

WebCommands::~WebCommands()
{
    // Failures are gathered into one message box, a line for each. It has no parent window, so the
    // destructor does not touch the editor.
    const std::vector<std::string> failures = m_favorites.Save(m_state.SiteHistory);
    QStringList lines;
    for (const std::string &failure : failures)
        lines << dialogText(failure);
    if (!lines.isEmpty())
        showMessage(nullptr, lines.join(QLatin1Char('\n')));
}

bool WebCommands::OpenWebPage(const std::string &url)
{
    // The question comes before the read, so refusing it costs no transfer and leaves the page
    // state alone.
    if (!m_document.saveModified())
        return false;
    std::optional<web::WebPage> page;
    {
        // The inner scope ends the wait before the document changes: the reader goes first, then
        // the host it refers to, whose guard posts any held-back close, and last the busy cursor.
        const BusyCursor busy;
        DialogWebHost host(m_editor.window());
        web::WebReader reader(m_state, host);
        page = reader.ReadPage(url);
    }
    // Nothing is reported here, since the host has already shown any failure and an abandoned read
    // is meant to end silently.
    if (!page)
        return false;

    m_document.replaceWithText(QByteArray(page->text.data(), qsizetype(page->text.size())));
    // A UTF-8 page arrives converted, so detection is skipped and only the state and the font are
    // set. SavedText is emptied so that no earlier document's bytes stay behind.
    if (page->utf8) {
        m_encodingState.CurrentEncoding = ENC_QELWIN;
        m_encodingState.SavedText.clear();
        m_encoding.ApplyEncodingFont(ENC_QELWIN);
    } else {
        // Detection works on the document, so the page's text must already be in it.
        const VietEncoding detected = m_encoding.DetectDocument(kDetectLength);
        m_encodingState.CurrentEncoding = detected;
        // Try Next Guess starts again from this page, not from an earlier document.
        m_encodingState.SavedText = detected == ENC_NONVIET ? QByteArray() : m_editor.text();
        // Text already in QEL-WINDOWS needs no conversion, and text detected as not Vietnamese is
        // left as it is. For any other encoding both the links and the document are converted,
        // after SavedText has taken the unconverted text.
        if (detected != ENC_QELWIN && detected != ENC_NONVIET) {
            // The link texts live in m_state, outside the document, so ConvertDocument does not
            // reach them; without this step the Links dialog would show them in the wrong
            // encoding.
            web::ConvertLinkTexts(m_state, m_manager, detected);
            m_encoding.ConvertDocument(ENC_QELWIN);
        }
    }
    m_document.setUnmodified();
    return true;
}

void WebCommands::OnReadWebPage()
{
    // An empty history gets one entry leading to the current address, so the list is never blank.
    // The entry stays in the map and is saved with the rest.
    if (m_state.SiteHistory.empty())
        m_state.SiteHistory[kWelcomeTitle] = m_state.CurrentUrl;
    ReadWebPageDialog dialog(m_state, m_editor.window());
    // chosen() is a reference into the dialog, which therefore has to live until OpenWebPage
    // returns.
    if (execDialog(dialog) == QDialog::Accepted)
        OpenWebPage(dialog.chosen());
}

void WebCommands::OnWebLinks()
{
    WebLinksDialog dialog(m_state, m_editor.window());
    if (execDialog(dialog) != QDialog::Accepted || dialog.chosen().empty())
        return;
    // A link's address may be relative, so it is joined to the current page's address before the
    // read.
    OpenWebPage(web::JoinToCurrent(m_state.CurrentUrl, dialog.chosen()));
}

void WebCommands::OnBrowseWeb()
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // A missing xdg-open and a failed start give the same message.
    if (browser.isEmpty() || !startHidden(browser, {dialogText(m_state.CurrentUrl)}))
        showMessage(m_editor.window(), QStringLiteral("The desktop's web browser could not be started."));
}

void WebCommands::OnAddFavorite()
{
    // The title is the key, so a second page with the same title replaces the first one's address.
    // Nothing reaches the favourites folder until the destructor saves.
    m_state.SiteHistory[m_state.PageTitle] = m_state.CurrentUrl;
}

} // namespace quorvane
