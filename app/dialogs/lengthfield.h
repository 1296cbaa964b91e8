// Length fields of dialogs: a line edit that shows and takes a length in the user's unit.
#pragma once

#include "app/options/measureunit.h"
#include "platform/messagebox.h"

#include <optional>

class QLineEdit;
class QWidget;

namespace quorvane {

// Binds a dialog's line edit to a length in twips. Blank text is the empty value
// (kEmptyLength). Reading refuses malformed or out-of-range text with the measurement
// messages and leaves the focus in the field; the dialog then stays open.
class LengthField {
public:
    // `allowEmpty` says whether a blank field is an acceptable answer (a value left unset);
    // when it is not, a blank field fails the range check.
    LengthField(QLineEdit *edit, const UnitTable &units, int unitIndex, int minTwips,
                int maxTwips, bool allowEmpty);

    // Shows `twips` with two decimals; the empty value leaves the field as it is.
    void fill(int twips);
    // The field's length, normalised to exactly what it displays, or nothing after a message.
    std::optional<int> read();

    QLineEdit *edit() const { return m_edit; }

private:
    void refuse(const QString &text, MessageIcon icon);

    QLineEdit *m_edit;
    const UnitTable &m_units;
    int m_unitIndex;
    int m_min;
    int m_max;
    bool m_allowEmpty;
};

} // namespace quorvane
