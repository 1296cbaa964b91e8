// Dialogs laid out by the dialog units of their templates, widened where their texts need it.
#pragma once

#include "platform/dialogunits.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QDialog;
class QWidget;

namespace quorvane {

// The layout of a dialog whose controls have places in dialog units of the dialog's font. Those
// places are the least a control gets: whenever the dialog is shown, each control whose text
// needs more room in the font actually used is widened to it, the controls to its right on the
// rows it spans move over by as much, a group box widens to keep holding what it held, and the
// dialog widens to hold everything with the margins of its template. Heights and vertical
// places stay as the template gives them. Owned by its dialog; GUI thread only.
class DialogTemplate : public QObject {
    Q_OBJECT

public:
    // Gives `dialog` the size `units` (dialog units of its font).
    DialogTemplate(QDialog &dialog, QSize units);

    // Puts `widget` at `units` (x, y, width, height in dialog units) and returns it.
    template <typename Widget>
    Widget *place(Widget *widget, QRect units)
    {
        m_controls.push_back({widget, units});
        m_units.place(widget, units);
        return widget;
    }

    // Lays the controls out from their places and their texts; showing the dialog runs it.
    void fit();

    // The width `widget` needs to show its text whole, at least `width`: a label's, a button's
    // or a group box's text; any other control keeps `width`.
    static int neededWidth(const QWidget &widget, int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect units;
    };

    QDialog &m_dialog;
    DialogUnits m_units;
    QSize m_size;
    std::vector<Control> m_controls;
};

} // namespace quorvane
