// The editing view: the one rich-edit window, its default formats and its own commands.
#pragma once

#include "app/document/folivandoc.h"
#include "platform/rectl.h"
#include "platform/richeditcontrol.h"

#include <QLineF>
#include <QList>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QPrinter;

namespace quorvane {

class CommandMap;
class FormatBarNotification;
class EncodingCommands;
class MailReader;
class MessageLine;
class WebCommands;
struct PageDocument;
class VietSettings;
struct EncodingState;
struct MailLinks;

// The editor's text window (GUI thread). It keeps the default character formats of text and
// of other documents and the default paragraph format, answers the document's questions about
// them, and handles the stock editing and formatting commands, the formatting dialogs, page
// setup, colours and the keystroke commands. It owns the printer it prints on, is one of the
// application's printer watchers while it exists, and delays the update of embedded items to a
// second after the last change of the text.
class CFolivanView : public RichEditControl {
    Q_OBJECT

public:
    explicit CFolivanView(QWidget *parent = nullptr);
    ~CFolivanView() override;

    // A default character format: size 10 points, automatic colour, the face of string
    // `stringId` (at most 31 characters).
    static void LoadDefaultFormat(qel::rt::CHARFORMAT &format, int stringId);

    // Whether the whole text carries only the default text and paragraph formats (alignment
    // and character set aside).
    bool IsPlainFormatted();
    // Gives the whole text the default formats of text documents (`text`) or of the others,
    // with the caret at the start, no undo and the modified flag cleared.
    void ApplyDefaultFormats(bool text);
    void setDefaultTextFace(const QByteArray &face);

    // The document's links to this view, for a CFolivanDoc over it.
    DocumentLinks documentLinks();
    // Gives the view its encoding commands over the program's encoding state and settings;
    // registerCommands then adds the Encoding menu and paste with detection.
    void attachEncodingCommands(EncodingState &state, VietSettings &settings, MessageLine &line);
    EncodingCommands *encodingCommands() const { return m_encodingCommands.get(); }
    // Gives the view its mail reader; registerCommands then adds the E-Mail menu. The reader
    // goes first when the view is destroyed, disconnecting an open connection.
    void attachMailReader(MailLinks links);
    MailReader *mailReader() const { return m_mailReader.get(); }
    // Gives the view its web reader over `document` (after the encoding commands); it loads the
    // favourites now and saves them when the view goes. registerCommands then adds the Web menu.
    void attachWebCommands(PageDocument document, EncodingState &state, VietSettings &settings);
    WebCommands *webCommands() const { return m_webCommands.get(); }
    // Registers the view's commands with the frame's command map.
    void registerCommands(CommandMap &commands);

    // Stock commands: Clear deletes the selection (undoable); Bold, Italic and Underline set
    // their effect on the selection unless all of it has it already, then they clear it.
    void OnEditClear();
    void OnFormatFont();
    void OnCharEffect(std::uint32_t effect);
    void OnParaAlign(std::uint16_t alignment);

    void OnInsertDateTime();
    void OnFormatParagraph();
    void OnFormatTabs();
    void OnPageSetup();
    // Colour commands 32782..32797, and 32798 for the automatic colour.
    void OnColor(int id);
    // "Period", "Space", "Tab", "New Line" and "Backspace".
    void OnKeystroke(int id);
    // Print (with the print dialog) and Print Direct (without), on the view's page margins.
    void OnFilePrint(bool direct);
    // The context menu at `globalPos`, its items routed through the command map.
    void showContextMenu(const QPoint &globalPos);
    QMenu *contextMenu() const { return m_contextMenu; }
    // Print Preview: the pages as printed, each with dotted guides at the page margins.
    void OnFilePrintPreview();
    // While the preview shows, it is the frame's active view instead of this one.
    bool inPrintPreview() const { return m_inPrintPreview; }
    // Lays the text out on `printer`'s pages inside `margins` (twips) and paints them; with
    // `guides`, each page also gets the margin guides.
    void printPages(QPrinter &printer, bool guides);
    // The preview's margin guides on a page of `paper` pixels at `dpi` pixels per inch: lines
    // at the top and bottom margins, then at the left and right ones, each across the page.
    static QList<QLineF> marginGuides(const RectL &margins, const QSizeF &paper, int dpi);
    // A change of wrap mode, announced on `line` while the text is laid out again.
    void ChangeWrap(WrapMode mode, int widthTwips, MessageLine &line);

    // The format bar's notifications: the selection's format out and in, and where the
    // keyboard focus is.
    void OnFormatBarNotify(FormatBarNotification &notification);
    // The selection's formats for the update handlers, the format bar and the ruler, read once
    // per change of the text or the selection (a large selection is costly to read).
    const qel::rt::CHARFORMAT &selectionFormatForUpdate();
    const qel::rt::PARAFORMAT &paragraphFormatForUpdate();
    // Bullet Style: takes the bullet off when every paragraph of the selection has one, else
    // gives every one a bullet.
    void OnInsertBullet();

    // The printer the view prints on and lays its page out for: the command line's printer,
    // else the system's default; Print and Page Setup change it.
    QPrinter &printer() { return *m_printer; }
    // The printer changed ("FolivanPrinterChanged"): takes the paper of the current printer and,
    // when the text wraps to the page, lays it out for the new line width.
    void OnPrinterChanged();
    // A change of the system's settings in `section`: a change of "windows" (the default
    // printer) is broadcast to the printer watchers, except while printing.
    void OnSettingChange(const QString &section);
    // The paper of the current printer, twips.
    QSize paperSize() const { return m_paperSize; }
    // The width of a line on the page: paper width less the left and right margins, twips.
    int printerLineWidth() const;

    // The document's update of its embedded items, run by the delayed item update while
    // `owner` exists. There are no embedded items on this platform yet, so nothing sets it.
    void setItemUpdater(QObject *owner, std::function<void()> update);
    // The item timer fired: the owed update of the embedded items is carried out.
    void OnItemTimer();

    // The blank border left of and above the text, in pixels.
    static constexpr int kInsetLeft = 15;
    static constexpr int kInsetTop = 5;

    // Page setup's margin conversions between twips and the dialog's unit (`scale` units per
    // inch); the dialog's values are rounded to a multiple of 10, halves away from zero.
    static int roundToTen(qint64 value);
    static int toPageSetupUnits(int twips, int scale);
    static int fromPageSetupUnits(int value, int scale);

    qel::rt::CHARFORMAT m_defaultTextFormat;
    qel::rt::CHARFORMAT m_defaultRichFormat;
    qel::rt::PARAFORMAT m_defaultParaFormat;
    int m_itemTimer = 0; // the pending item timer's identifier
    bool m_itemUpdatePending = false;
    bool m_inPrint = false;
    bool m_inPrintPreview = false;
    bool m_formatBarFocus = false;
    RectL m_margins; // twips

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // While a box of the format bar has the focus, a click only brings the focus back.
    void mousePressEvent(QMouseEvent *event) override;
    // A middle click pastes the primary selection where it points, with detection as Paste.
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The primary selection's contents, or nullptr where the platform has no primary selection.
    virtual const QMimeData *primarySelection() const;
    // Files are not pasted or dropped into the text: a dropped file goes on to the frame,
    // which opens it.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Stores page margins in the view and the application and tells the printer watchers.
    void setPageMargins(const RectL &margins);

    // The control's change notification: the item timer starts again.
    void OnChange();
    void updateAllItems();
    // After a dialog set the printer: it stays the default only when it still is the default.
    void noteChosenPrinter();

    void registerEditCommands(CommandMap &commands);
    void registerEncodingCommands(CommandMap &commands);
    void registerWebCommands(CommandMap &commands);
    // Whether the clipboard holds something to paste (asked once per change of the clipboard).
    bool clipboardPastable();

    CommandMap *m_commands = nullptr;
    QMenu *m_contextMenu = nullptr;
    std::unique_ptr<EncodingCommands> m_encodingCommands;
    std::unique_ptr<MailReader> m_mailReader;
    std::unique_ptr<WebCommands> m_webCommands;
    std::optional<qel::rt::CHARFORMAT> m_updateFormat;
    std::optional<qel::rt::PARAFORMAT> m_updateParaFormat;
    // Whether the clipboard holds something to paste, asked once per change of the clipboard
    // (asking may mean a round trip to the program that owns it).
    std::optional<bool> m_clipboardPastable;
    std::unique_ptr<QPrinter> m_printer;
    // The printer is the system's default, not one named on the command line or chosen.
    bool m_printerIsDefault = true;
    QSize m_paperSize;
    QPointer<QObject> m_itemUpdaterOwner;
    std::function<void()> m_itemUpdater;
};

} // namespace quorvane
