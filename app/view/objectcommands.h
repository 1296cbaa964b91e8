// Insert Object and Paste Special on the editing view's rich-edit control.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace quorvane {

class CommandMap;
class RichEditControl;

// The object commands that exist on this system. Insert Object (57856) inserts a picture file
// (PNG, JPEG, GIF or BMP) as a picture of the text; Paste Special (57639) lists the formats the
// clipboard offers and pastes the one chosen. No program here serves objects to others, so no
// object is created, linked or activated: Links, Object Properties and the object verbs have no
// handler and stay disabled. A child of the control; GUI thread only.
class ObjectCommands : public QObject {
    Q_OBJECT

public:
    // Handles both commands for `control`, enabled while it is editable (Paste Special also only
    // while `clipboardPastable` says so); dialogs open over `dialogParent`.
    static ObjectCommands &registerCommands(CommandMap &commands, RichEditControl &control,
                                            QWidget *dialogParent,
                                            std::function<bool()> clipboardPastable);

    ObjectCommands(RichEditControl &control, QWidget *dialogParent);

    void onInsertObject();
    void onPasteSpecial();

    // Inserts the picture in the file at `path` in place of the selection; tells the user and
    // returns false when it cannot be read or is no picture that can be inserted.
    bool insertPictureFile(const QString &path);

private:
    RichEditControl &m_control;
    QPointer<QWidget> m_dialogParent;
};

} // namespace quorvane
