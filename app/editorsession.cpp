// Builds the main frame with its view and document and connects them to the Vietnamese side.
#include "app/editorsession.h"

#include "app/document/doctypetable.h"
#include "app/document/folivandoc.h"
#include "app/frame/commandmap.h"
#include "app/frame/mainframe.h"
#include "app/view/folivanview.h"
#include "mail/mailreader.h"
#include "platform/dialogrunner.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "viet/encodingcommands.h"
#include "viet/generalsettingsdialog.h"
#include "viet/messageline.h"
#include "web/pagedocument.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace quorvane {

// Start-up gets a set of callbacks from the session, and the frame, view and document come into
// being only when the createFrame callback runs. The other callbacks, the message sink and the
// keyboard driver's face callback then reach them through guarded pointers, which read as null
// before creation and after destruction. The document calls back into changeKind when its type
// changes, and an event filter on the frame puts the document's say before each close. Session
// members are lent out by address, so the session has to outlive the frame and what hangs on it.
EditorSession::EditorSession()
    : m_keyboard(m_vietSettings, [this](const QByteArray &face) {
        if (m_view && m_view->encodingCommands())
            m_view->encodingCommands()->setSelectionFace(face);
    })
{
    m_previousSink = qel::setMessageSink([](const std::string &message) {
        showMessage(CMainFrame::instance(), QString::fromStdString(message));
    });
}

EditorSession::~EditorSession()
{
    // Puts back the sink that the constructor's call returned. Nested sessions would have to end
    // in reverse order for the right sink to remain.
    qel::setMessageSink(std::move(m_previousSink));
}

CMainFrame *EditorSession::frame() const
{
    return m_frame;
}

CFolivanView *EditorSession::view() const
{
    return m_view;
}

CFolivanDoc *EditorSession::document() const
{
    return m_doc;
}

StartupWindows EditorSession::windows()
{
    // Every callback captures this session, so the returned structure must not be called after the
    // session is gone.
    StartupWindows windows;
    windows.createFrame = [this](CEditorApp &app, int docType) { return createFrame(app, docType); };
    // The file named on the command line is read the way Open reads it, detection included.
    windows.openDocument = [this](CEditorApp &, const QString &path) {
        // Without a document, before createFrame has run or after the document is destroyed,
        // opening reports false.
        return m_doc && m_doc->OpenFileWithDetection(path, DT_DEFAULT);
    };
    windows.activeDocumentPath = [this](CEditorApp &) {
        return m_doc ? m_doc->pathName() : QString();
    };
    windows.printDocument = [this](CEditorApp &, const QString &) {
        // The path is not used: the view prints what it already shows, so the document has to be
        // opened before this runs.
        if (m_view)
            m_view->OnFilePrint(true);
        return true;
    };
    windows.closeKeyboardDriver = [this](CEditorApp &) { m_keyboard.closeAtExit(); };
    return windows;
}

QMainWindow *EditorSession::createFrame(CEditorApp &app, int docType)
{
    auto frame = std::make_unique<CMainFrame>(app);
    if (!frame->Create())
        return nullptr;
    m_frame = frame.get();

    auto *view = new CFolivanView;
    m_view = view;
    frame->setView(view);
    connect(frame.get(), &CMainFrame::autoWordSelectChanged, view, &CFolivanView::setAutoWordSelect);
    view->attachEncodingCommands(m_encodingState, m_vietSettings, *frame);

    DocumentLinks links = view->documentLinks();
    links.encodings = &m_encodings;
    links.encodingState = &m_encodingState;
    links.vietSettings = &m_vietSettings;
    links.messageLine = frame.get();
    links.changeKind = [this](int oldType, int newType) { changeKind(oldType, newType); };
    links.storeBarState = [frame = frame.get()](int kind) { frame->storeKindState(kind); };
    m_doc = new CFolivanDoc(std::move(links), DocTypeTable::instance(), frame.get());

    PageDocument page;
    page.saveModified = [doc = m_doc] { return doc->SaveModified(); };
    page.replaceWithText = [doc = m_doc](const QByteArray &bytes) { doc->ReplaceWithUntitledText(bytes, false); };
    page.setUnmodified = [doc = m_doc] { doc->setModified(false); };
    view->attachWebCommands(std::move(page), m_encodingState, m_vietSettings);

    CMainFrame *frameWindow = frame.get();
    connect(m_doc, &CFolivanDoc::titleChanged, frameWindow, [frameWindow](const QString &title) {
        frameWindow->setWindowTitle(title + QStringLiteral(" - ") + loadString(AFX_IDS_APP_TITLE));
    });
    // A dropped file opens as one chosen in Open does: with detection while it is switched on.
    connect(frameWindow, &CMainFrame::openDocumentRequested, m_doc,
            [doc = m_doc](const QString &path) { doc->OpenFileWithDetection(path, DT_DEFAULT); });
    view->attachMailReader(mailLinks(app, *frame));
    frame->setAboutSeconds([this] { return m_vietSettings.AboutSeconds; });
    frame->installEventFilter(this);

    CommandMap &commands = frame->commands();
    m_doc->registerCommands(commands);
    view->registerCommands(commands);
    registerSettingsCommands(commands);

    app.m_typeForNew = docType;
    m_doc->OnNewDocument();
    // The first document's kind shows its stored bars and wrap mode as every later one does,
    // so that the frame records them unchanged when it closes.
    changeKind(DT_NONE, m_doc->m_docType);
    return frame.release();
}

MailLinks EditorSession::mailLinks(CEditorApp &app, CMainFrame &frame)
{
    MailLinks links;
    links.editor = m_view;
    links.encoding = m_view->encodingCommands();
    links.encodingState = &m_encodingState;
    links.messageLine = &frame;
    links.saveModified = [this] { return m_doc && m_doc->SaveModified(); };
    links.showText = [this](const QByteArray &bytes) { return m_doc && m_doc->ReplaceWithUntitledText(bytes, false); };
    links.compose = [](const QString &body) { return MailComposer::find().compose(body); };
    if (const SettingsStore *store = app.settingsStore())
        links.popOptions.caFile = store->readString(QStringLiteral("Mail"), QStringLiteral("CAFile")).value_or(QString());
    return links;
}

void EditorSession::registerSettingsCommands(CommandMap &commands)
{
    const auto route = CommandRoute::View;
    commands.setHandler(ID_GENERAL_SETTINGS, route, m_view, [this] {
        GeneralSettingsDialog dialog(m_vietSettings, m_frame);
        execDialog(dialog);
    });
    // The driver's window is looked for only when the Settings menu opens; the items show what
    // that look found.
    commands.setHandler(
        ID_KEYBOARD_ENABLE, route, m_view, [this] { m_keyboard.onEnableKeyboard(); },
        [this](CommandState &state) { state.setCheck(m_keyboard.KeyboardOn); });
    commands.setHandler(
        ID_KEYBOARD_SETTINGS, route, m_view, [this] { m_keyboard.onKeyboardSettings(); },
        [this](CommandState &state) { state.enable(m_keyboard.KeyboardOn); });
    QAction *enable = commands.action(ID_KEYBOARD_ENABLE);
    // The menu is found by the action it holds, not by title or position, so moving the keyboard
    // item to another top-level menu needs no change here. Only direct entries count, not those in
    // submenus.
    for (QAction *top : m_frame->menuBar()->actions()) {
        QMenu *menu = top->menu();
        if (!menu || !menu->actions().contains(enable))
            continue;
        connect(menu, &QMenu::aboutToShow, this, [this, menu, &commands] {
            // Must come before updateActions, because the two state handlers above read KeyboardOn
            // rather than looking for the driver themselves.
            m_keyboard.updateKeyboardOn();
            commands.updateActions(menu->actions());
        });
    }
}

void EditorSession::changeKind(int oldType, int newType)
{
    CEditorApp &app = *CEditorApp::instance();
    const int newKind = m_doc->OptionsTypeOf(newType);
    // Stored before the new state is applied, since the bars still show the old kind's layout.
    // Bars and wrap go by the options kind from OptionsTypeOf, while the icon goes by the document
    // type itself.
    m_frame->storeKindState(m_doc->OptionsTypeOf(oldType));
    m_frame->OnBarState(CMainFrame::ApplyBarState, newKind);
    m_frame->setWindowIcon(m_frame->GetIconForType(newType));
    m_view->ChangeWrap(RichEditControl::WrapMode(app.OptionsForType(newKind).m_wordWrap),
                       m_view->printerLineWidth(), *m_frame);
}

bool EditorSession::eventFilter(QObject *watched, QEvent *event)
{
    // A mail transfer under way is ended first; the frame is asked to close again once the
    // library's call has returned.
    MailReader *mail = m_view ? m_view->mailReader() : nullptr;
    if (watched == m_frame && event->type() == QEvent::Close && mail && mail->busy()) {
        mail->abortTransfer();
        QMetaObject::invokeMethod(m_frame, &QWidget::close, Qt::QueuedConnection);
        event->ignore();
        return true;
    }
    if (watched == m_frame && event->type() == QEvent::Close && m_doc) {
        if (!m_doc->SaveModified()) {
            event->ignore();
            return true;
        }
        m_doc->PreCloseFrame();
        m_doc->OnCloseDocument();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
