// The format bar: its buttons, the font name and size boxes, and their exchange with the view.
#pragma once

#include "app/view/formatbarnotification.h"

#include <QPointer>
#include <QSize>
#include <QToolBar>

#include <optional>

namespace quorvane {

class CBarCombo;
class CFaceNameCombo;
class CPointSizeCombo;

// The docking toolbar of character formats (control 59396). The frame gives it its buttons and
// then calls PlaceCombos, which puts the font name box and the size box in place of the first and
// third separators. The bar shows the selection's face and size while neither box has the focus,
// and hands every change the user makes to its owner (the frame, which passes it to the view)
// as a FormatBarNotification; it never calls the view. It refills its face list when the printer
// or the font list changes. GUI thread; owned by the frame.
class CCharFormatBar : public QToolBar {
    Q_OBJECT

public:
    explicit CCharFormatBar(const QString &title, QWidget *parent = nullptr);
    ~CCharFormatBar() override;

    // Turns the first separator into the font name box's place and the third into the size box's.
    void PlaceCombos();
    // Shows the selection's face and size; `evenWithFocus` also while a box has the focus.
    void SyncFromView(bool evenWithFocus = false);

    // Where the notifications go; the bar's parent unless set.
    void setOwner(QObject *owner) { m_owner = owner; }

    CFaceNameCombo *faceBox() const { return m_faceBox; }
    CPointSizeCombo *sizeBox() const { return m_sizeBox; }
    // Average character width and height of the control font, measured on the screen.
    QSize baseUnits() const { return m_baseUnits; }

protected:
    bool event(QEvent *event) override;

private:
    void notify(FormatBarNotification &notification);
    void notify(FormatBarNotification::Code code);
    void connectBox(CBarCombo *box);
    void onFocusGained(CBarCombo *box);
    void onFaceLeft();
    void onSizeLeft();
    void onSizeListOpening();
    // The size in the size box when it is one the view takes; otherwise tells the user why not
    // and answers nothing.
    std::optional<int> validSize(int twips);

    QPointer<QObject> m_owner;
    QSize m_baseUnits;
    CFaceNameCombo *m_faceBox = nullptr;
    CPointSizeCombo *m_sizeBox = nullptr;
    // What the box that has the focus showed when it got it: leaving it unchanged changes nothing.
    QString m_textAtFocus;
};

} // namespace quorvane
