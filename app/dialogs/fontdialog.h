// The Font dialog: face, style, size, effects and colour of the selected text.
#pragma once

#include "richtext/charformat.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPalette;

namespace quorvane {

// Edits a character format taken from the selection. The face list is the program's one list
// of faces (FaceFonts::faceList: the installed families once each and the Vietnamese display
// faces, which Qt only knows as substitutions, so its own font dialog cannot offer them). A
// member the selection does not share (not in the format's mask) starts blank and stays out of
// charFormat()'s mask unless the user sets it. GUI thread.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    FontDialog(const qel::rt::CHARFORMAT &format, const QPalette &palette,
               QWidget *parent = nullptr);
    ~FontDialog() override;

    // The format chosen; its mask names the members that hold a value.
    qel::rt::CHARFORMAT charFormat() const;

private:
    void updateSample();

    QComboBox *m_face;
    QComboBox *m_style;
    QComboBox *m_size;
    QCheckBox *m_strikeOut;
    QCheckBox *m_underline;
    QComboBox *m_color;
    QLabel *m_sample;
};

} // namespace quorvane
