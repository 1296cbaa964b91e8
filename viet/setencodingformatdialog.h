// The Set Encoding Format dialog: tells the program the document's encoding without converting.
#pragma once

#include "encoding/vietencoding.h"

#include <QDialog>

class QAbstractButton;

namespace qel {
class CEncodingManager;
}

namespace quorvane {

struct EncodingState;

// Shows the current encoding and ten radio buttons; a click on one sets CurrentEncoding at
// once, Cancel (button, Escape, closing) restores the value the dialog opened with. A right
// double click on the dialog's surface shows the scores of the last detection. Modal, on the
// GUI thread.
class SetEncodingFormatDialog : public QDialog {
    Q_OBJECT

public:
    SetEncodingFormatDialog(EncodingState &state, const qel::CEncodingManager &manager,
                            QWidget *parent = nullptr);

    // The radio button of `encoding`, or nullptr when it has none.
    QAbstractButton *button(qel::VietEncoding encoding) const;

    // The score text: a pair of lines per detection candidate.
    static QString scoreText(const qel::CEncodingManager &manager);

public slots:
    void reject() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    EncodingState &m_state;
    const qel::CEncodingManager &m_manager;
    const qel::VietEncoding m_openingEncoding;
};

} // namespace quorvane
