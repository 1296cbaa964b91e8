// The splash and About window: its contents, placement and timing.
#include "app/frame/aboutwindow.h"

#include "app/frame/picturebutton.h"
#include "platform/dialogunits.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {
namespace {

// The window's size and the picture's place in dialog units of its font.
constexpr QSize kDialogUnits(296, 201);
constexpr QPoint kPictureUnits(10, 11);

const char *const kDescription[] = {
    "This software is used to view and type (*) Vietnamese text on Windows ",
    "PC with AUTOMATIC detection of various Vietnamese encoded formats:",
    "QELWIN, VNI, VISCII (VietStd), VNLab, Vietnet, TCVN-1....This can also read",
    "Vietnamese text from many Web pages and display in true Vietnamese.",
};

const char *const kKeyboardNote =
    "(*) Typing Vietnamese also needs the Vietnamese keyboard driver (qelkeys), which is "
    "installed beside this program; see the README that comes with it for how to obtain "
    "and report problems with Quorvane.";

const char *const kLegalNotice =
    "This program is provided as is, without warranty of any kind. Copying and distributing "
    "it are allowed under the terms of the licence that comes with it.";

const char *const kTrademarkHolders =
    "Other product and font names are trademarks of their respective holders.";

QLabel *lineLabel(const QString &text, QWidget *parent, Qt::Alignment align = Qt::AlignLeft)
{
    // The parent widget owns the label, so callers never delete it.
    auto *label = new QLabel(text, parent);
    label->setAlignment(align);
    return label;
}

// Input that has an effect; the About box swallows it while it is up.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Shortcuts are listed beside plain keys, because otherwise a menu accelerator would still act
    // while the box is up.
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    // Not input as such, but included so that the filter can refuse to close a window.
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

CAboutWindow::CAboutWindow(const QList<QFont> &displayFonts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The font is set before anything is measured, since the margins and the window's least size
    // are both computed from it.
    QFont dialogFont(QStringLiteral("Sans Serif KESTRA"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    const QSize margin = DialogUnits(dialogFont).size(kPictureUnits.x(), kPictureUnits.y());
    m_picture = new CPictureButton(QPixmap(picturePath(IDB_BITMAP48)), displayFonts, frame);
    m_picture->setObjectName(QStringLiteral("1023"));

    auto *text = new QVBoxLayout;
    text->addWidget(lineLabel(QStringLiteral(" Quorvane Version 1.1 "), frame, Qt::AlignCenter));
    auto *rule = new QFrame(frame);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    text->addWidget(rule);
    // The lines are separate labels without word wrap, so the longest one sets the least width of
    // the text column.
    for (const char *line : kDescription)
        text->addWidget(lineLabel(QString::fromUtf8(line), frame));
    text->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(m_picture, 0, Qt::AlignTop);
    // The stretch of 1 gives the text all the spare width, while the picture keeps its own.
    top->addLayout(text, 1);

    auto *keyboard = new QGroupBox(frame);
    auto *keyboardLayout = new QVBoxLayout(keyboard);
    auto *note = lineLabel(QString::fromUtf8(kKeyboardNote), keyboard);
    note->setWordWrap(true);
    keyboardLayout->addWidget(note);

    auto *legal = new QGroupBox(frame);
    auto *legalLayout = new QVBoxLayout(legal);
    auto *notice = lineLabel(QString::fromUtf8(kLegalNotice), legal);
    notice->setWordWrap(true);
    legalLayout->addWidget(notice);

    auto *content = new QVBoxLayout(frame);
    // The picture's offset in the frame serves as margin on all sides, halved at the bottom.
    content->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height() / 2);
    content->addLayout(top);
    content->addWidget(keyboard);
    content->addWidget(legal);
    // An empty label leaves a blank line above the trademark text.
    content->addWidget(lineLabel(QString(), frame));
    content->addWidget(lineLabel(QString::fromUtf8(kTrademarkHolders), frame));

    // Must follow the building of the layouts, because the size hint depends on their contents.
    // The window is centred on the screen only once its size is known.
    fitToFont();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    // The timer is only prepared here. showAboutBox starts it, so a splash has no time limit of
    // its own.
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &CAboutWindow::finishAboutBox);
}

// Runs at the end of construction and again at each show, and keeps the window's centre in place
// while its size changes.
void CAboutWindow::fitToFont()
{
    // The template's size in the window's font is the least it gets; the texts may need more.
    const QPoint centre = geometry().center();
    const QSize size = DialogUnits(font()).size(kDialogUnits.width(), kDialogUnits.height());
    // The larger value is taken for width and height separately: a template of 444 x 327 and a
    // hint of 460 x 300 give 460 x 327.
    setFixedSize(size.expandedTo(sizeHint()));
    // rect() starts at the origin, so its centre is the offset from the top-left corner to the
    // middle of the window.
    move(centre - rect().center());
}

void CAboutWindow::showEvent(QShowEvent *event)
{
    // The splash is given its own font once made, which its texts then need room for.
    fitToFont();
    QDialog::showEvent(event);
}

CAboutWindow::~CAboutWindow()
{
    // Covers a box destroyed before its timer ran out. The flag makes sure that the filter and the
    // wait cursor are undone once only, here or in finishAboutBox.
    if (m_ignoringInput) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
}

CAboutWindow *CAboutWindow::showSplash(const QFont &font, const QList<QFont> &displayFonts)
{
    // Made without a parent or delete-on-close, so the caller has to delete the splash.
    auto *splash = new CAboutWindow(displayFonts);
    // Set after construction, which has already sized the window for the dialog font; the show
    // event fits it again.
    splash->setFont(font);
    splash->show();
    // Paints at once, without waiting for the event loop, which may not be running yet while the
    // program starts.
    splash->repaint();
    return splash;
}

// Shows the box and returns at once; the timer closes it later, so the event loop has to run. The
// box deletes itself on closing, and the returned pointer must not be used after that.
CAboutWindow *CAboutWindow::showAboutBox(int seconds, const QList<QFont> &displayFonts,
                                         const QWidget *over)
{
    // Override cursors are stacked, so this call needs exactly one matching restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *about = new CAboutWindow(displayFonts);
    if (over && over->isVisible()) {
        // The widget's rectangle in screen coordinates, since the box is a top-level window. If
        // the widget is missing or hidden, the box keeps the centre of the primary screen.
        const QRect target(over->mapToGlobal(QPoint(0, 0)), over->size());
        QRect placed(QPoint(0, 0), about->size());
        placed.moveCenter(target.center());
        if (const QScreen *screen = over->screen()) {
            const QRect available = screen->availableGeometry();
            // Keeps the box inside the screen's available area: with 0 to 1919 available and a box
            // 500 wide, left may run from 0 to 1420. The 1 is added because QRect::right() is the
            // last pixel inside. The max keeps the upper bound from falling below the lower one,
            // which std::clamp requires; a box too wide is set against the left edge.
            placed.moveLeft(std::clamp(placed.left(), available.left(),
                                       std::max(available.left(), available.right() + 1 - placed.width())));
            placed.moveTop(std::clamp(placed.top(), available.top(),
                                      std::max(available.top(), available.bottom() + 1 - placed.height())));
        }
        about->move(placed.topLeft());
    }
    about->setAttribute(Qt::WA_DeleteOnClose);
    // Set along with the filter, because both the filter and the clean-up depend on it.
    about->m_ignoringInput = true;
    // Installed on the application, the filter sees the events of all its widgets, not just those
    // of the box.
    qApp->installEventFilter(about);
    about->show();
    about->repaint();
    // The time counts from after the first painting, in milliseconds: 3 seconds become 3000.
    about->m_closeTimer.start(seconds * 1000);
    return about;
}

void CAboutWindow::finishAboutBox()
{
    if (m_ignoringInput) {
        // Cleared before close(), because the filter would otherwise refuse the box's own close
        // event. The destructor, which runs as a result of the close, then finds nothing left to
        // undo.
        m_ignoringInput = false;
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
    close();
}

bool CAboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Until the box is gone the program answers no clicks or keys, and nothing closes it.
    if (m_ignoringInput && watched->isWidgetType() && isUserInput(event->type())) {
        // An ignored close event refuses the close; other input is simply consumed.
        event->setAccepted(event->type() != QEvent::Close);
        // Returning true keeps the event from its receiver.
        return true;
    }
    // Painting and timer events pass, so the box can still be drawn and its timer can end it.
    return QDialog::eventFilter(watched, event);
}

} // namespace quorvane
