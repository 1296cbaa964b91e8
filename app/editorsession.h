// The editor's objects for one run and the start-up hooks that connect frame, view and document.
#pragma once

#include "app/editorapp.h"
#include "encoding/encodingmanager.h"
#include "encoding/messagesink.h"
#include "viet/encodingstate.h"
#include "viet/keyboarddriver.h"
#include "viet/vietsettings.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace quorvane {

class CFolivanDoc;
class CFolivanView;
class CMainFrame;
class CommandMap;
class MessageLine;
struct MailLinks;

// Owns what lives for the whole run besides the application object: the encoding engine, the
// encoding state, the Vietnamese settings and the keyboard driver. Its start-up hooks build the
// main frame with one view and one document over them, register every command on the frame's
// command map, and route opening, the shown path, closing and the driver's exit through the
// document and the driver. While it exists, the engine's messages go to message boxes. Made
// before the application object and destroyed after it; GUI thread only.
class EditorSession : public QObject {
    Q_OBJECT

public:
    EditorSession();
    ~EditorSession() override;

    // The hooks for CEditorApp's start-up.
    StartupWindows windows();

    CMainFrame *frame() const;
    CFolivanView *view() const;
    CFolivanDoc *document() const;
    const EncodingState &encodingState() const { return m_encodingState; }

protected:
    // Asks the document's "save changes?" question before the frame closes; when the frame
    // may close, the document keeps its kind's bars first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *createFrame(CEditorApp &app, int docType);
    // The old kind's bars and wrap mode are stored (none for DT_NONE), the new kind's bars, icon
    // and wrap applied.
    void changeKind(int oldType, int newType);
    void registerSettingsCommands(CommandMap &commands);
    // The mail reader's links to the document, the frame and the encoding side.
    MailLinks mailLinks(CEditorApp &app, CMainFrame &frame);

    qel::CEncodingManager m_encodings;
    EncodingState m_encodingState;
    VietSettings m_vietSettings{m_encodings};
    KeyboardDriver m_keyboard;
    QPointer<CMainFrame> m_frame;
    QPointer<CFolivanView> m_view;
    QPointer<CFolivanDoc> m_doc;
    qel::MessageSink m_previousSink;
};

} // namespace quorvane
