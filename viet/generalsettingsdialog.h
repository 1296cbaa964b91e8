// The General Settings dialog: keyboard folder and build, detection switches, About time, threshold.
#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace quorvane {

class VietSettings;

// Edits the VietSettings it is given. The two keyboard radio buttons take effect at once; the
// other values are taken over on OK once they are valid. The threshold edit stays disabled
// until a right double click on the dialog's surface reveals it. Modal, on the GUI thread.
class GeneralSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit GeneralSettingsDialog(VietSettings &settings, QWidget *parent = nullptr);

    bool thresholdRevealed() const { return m_thresholdRevealed; }

public slots:
    void accept() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The integer in `edit` when it lies in [minimum, maximum]; otherwise shows the standard
    // range message, gives `edit` the focus and returns nothing.
    std::optional<int> integerIn(QLineEdit *edit, int minimum, int maximum);

    VietSettings &m_settings;
    QLineEdit *m_folder;
    QRadioButton *m_win95;
    QRadioButton *m_winNt;
    QCheckBox *m_detectOnOpen;
    QCheckBox *m_detectOnPaste;
    QLineEdit *m_aboutSeconds;
    QLineEdit *m_threshold;
    bool m_thresholdRevealed = false;
};

} // namespace quorvane
