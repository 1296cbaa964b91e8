// Loading and saving a document kind's options in the settings store.
#include "app/options/dockindoptions.h"

#include <QSettings>
#include <QString>

namespace quorvane {
namespace {

// Keeps one document kind's bar layouts and wrap mode as three values in a settings group of their
// own. Saving and loading share these names, so renaming one makes values stored earlier look
// absent. Both layouts go through one helper that tells a missing value from a damaged one, while
// the wrap mode is checked against its range.
const QString kLayoutValue = QStringLiteral("Layout2");
const QString kLayoutAuxValue = QStringLiteral("LayoutAux2");
const QString kWrapValue = QStringLiteral("Wrap");

void loadLayout(const QSettings &store, const QString &name, BarLayout &layout)
{
    const QVariant value = store.value(name);
    // Returning here keeps the layout the caller already has; only a value that is present
    // replaces it.
    if (!value.isValid())
        return;
    // A value of another type, or bytes we cannot read, leave the layout empty.
    std::optional<BarLayout> read;
    if (value.typeId() == QMetaType::QByteArray)
        read = BarLayout::deserialize(value.toByteArray());
    layout = read.value_or(BarLayout{});
}

} // namespace

CDocKindOptions::CDocKindOptions(int defaultWrap)
    : m_wordWrap(defaultWrap), m_defaultWrap(defaultWrap)
{
}

void CDocKindOptions::Save(QSettings &store, const QString &section) const
{
    store.beginGroup(section);
    store.setValue(kLayoutValue, m_barLayout.serialize());
    store.setValue(kLayoutAuxValue, m_barLayoutAux.serialize());
    store.setValue(kWrapValue, m_wordWrap);
    store.endGroup();
}

void CDocKindOptions::Load(QSettings &store, const QString &section)
{
    store.beginGroup(section);
    loadLayout(store, kLayoutValue, m_barLayout);
    loadLayout(store, kLayoutAuxValue, m_barLayoutAux);
    bool ok = false;
    const int wrap = store.value(kWrapValue).toInt(&ok);
    // toInt() clears ok for an absent or non-numeric value, and the range test rejects other
    // numbers: a stored 2 is kept, a stored 7 gives m_defaultWrap.
    m_wordWrap = ok && wrap >= WrapNone && wrap <= WrapToRuler ? wrap : m_defaultWrap;
    store.endGroup();
}

} // namespace quorvane
