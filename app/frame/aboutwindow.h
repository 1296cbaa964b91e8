// The window that serves as the splash while the program starts and as the About box.
#pragma once

#include <QDialog>
#include <QFont>
#include <QList>
#include <QTimer>

class QLabel;

namespace quorvane {

class CPictureButton;

// A captionless window, centred on the screen unless told otherwise, with the framed picture and the program's
// description. As the About box it stays for a number of seconds, during which the program
// ignores clicks and keys, and then closes and deletes itself. GUI thread only.
class CAboutWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDefaultAboutSeconds = 15;

    // Creates the window, hidden. `displayFonts` are realised by the picture's first painting.
    explicit CAboutWindow(const QList<QFont> &displayFonts, QWidget *parent = nullptr);
    ~CAboutWindow() override;

    // The splash: shown at once in `font`; the caller destroys it when the first document
    // exists.
    static CAboutWindow *showSplash(const QFont &font, const QList<QFont> &displayFonts);
    // The About box for `seconds`, centred over `over` (the text it is asked from) as far as
    // the screen allows, else on the screen; returns the window, which deletes itself when it
    // closes.
    static CAboutWindow *showAboutBox(int seconds, const QList<QFont> &displayFonts,
                                      const QWidget *over = nullptr);

    // The timer that ends the About box (inactive for the splash).
    QTimer &closeTimer() { return m_closeTimer; }
    CPictureButton *pictureButton() const { return m_picture; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Sizes the window for its font and its texts, keeping its centre.
    void fitToFont();
    void finishAboutBox();

    CPictureButton *m_picture = nullptr;
    QTimer m_closeTimer;
    bool m_ignoringInput = false;
};

} // namespace quorvane
