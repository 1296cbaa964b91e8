// The Paragraph dialog: indents and alignment of the selected paragraphs.
#pragma once

#include "app/dialogs/lengthfield.h"
#include "richtext/paraformat.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;

namespace quorvane {

// Edits a copy of the selection's paragraph format. After OK, paraFormat() holds the values
// the user set, with a mask naming exactly the members to apply. Lives on the GUI thread.
class ParagraphDialog : public QDialog {
    Q_OBJECT

public:
    ParagraphDialog(const qel::rt::PARAFORMAT &format, int wrapMode, const UnitTable &units,
                    int unitIndex, QWidget *parent = nullptr);
    ~ParagraphDialog() override;

    const qel::rt::PARAFORMAT &paraFormat() const { return m_pf; }

    // The alignment index of a format: 0 left, 1 right, 2 centred, -1 when not uniform.
    static int alignmentIndex(const qel::rt::PARAFORMAT &format);

    void accept() override;

private:
    qel::rt::PARAFORMAT m_pf;
    UnitTable m_units;
    QComboBox *m_alignment;
    QLabel *m_alignmentLabel;
    std::unique_ptr<LengthField> m_firstIndent;
    std::unique_ptr<LengthField> m_leftIndent;
    std::unique_ptr<LengthField> m_rightIndent;
};

} // namespace quorvane
