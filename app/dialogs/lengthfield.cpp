// Length fields of dialogs: parsing, normalising, range checks and their messages.
#include "app/dialogs/lengthfield.h"

#include "platform/messagebox.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QLineEdit>

namespace quorvane {

namespace {
constexpr int kDecimals = 2;
constexpr int kMaxFieldText = 63;
} // namespace

LengthField::LengthField(QLineEdit *edit, const UnitTable &units, int unitIndex, int minTwips,
                         int maxTwips, bool allowEmpty)
    : m_edit(edit)
    , m_units(units)
    , m_unitIndex(unitIndex)
    , m_min(minTwips)
    , m_max(maxTwips)
    , m_allowEmpty(allowEmpty)
{
    m_edit->setMaxLength(kMaxFieldText);
}

void LengthField::fill(int twips)
{
    if (twips != kEmptyLength)
        m_edit->setText(FormatMeasurement(twips, kDecimals, m_units, m_unitIndex));
}

std::optional<int> LengthField::read()
{
    // Only a field of blanks counts as empty; anything else is parsed as it stands, so that a
    // blank after the unit is refused as the parser refuses it.
    const QString text = m_edit->text();
    int value = kEmptyLength;
    if (!text.trimmed().isEmpty()) {
        const std::optional<int> typed = ParseMeasurement(text, m_units, m_unitIndex);
        // Parsing the printed value again keeps exactly what the field shows.
        const std::optional<int> shown = typed
            ? ParseMeasurement(FormatMeasurement(*typed, kDecimals, m_units, m_unitIndex), m_units,
                               m_unitIndex)
            : std::nullopt;
        if (!shown) {
            refuse(loadString(IDS_INVALID_MEASUREMENT), MessageIcon::Information);
            return std::nullopt;
        }
        value = *shown;
    }
    const bool inRange = value == kEmptyLength ? m_allowEmpty : value >= m_min && value <= m_max;
    if (!inRange) {
        refuse(loadString(IDS_MEASUREMENT_RANGE)
                   .arg(FormatMeasurement(m_min, kDecimals, m_units, m_unitIndex),
                        FormatMeasurement(m_max, kDecimals, m_units, m_unitIndex)),
               MessageIcon::Warning);
        return std::nullopt;
    }
    if (value != kEmptyLength)
        fill(value);
    return value;
}

void LengthField::refuse(const QString &text, MessageIcon icon)
{
    showMessage(m_edit->window(), text, MessageButtons::Ok, icon);
    m_edit->setFocus();
    m_edit->selectAll();
}

} // namespace quorvane
