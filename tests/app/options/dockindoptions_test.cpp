// Per-kind options: bar layouts and wrap modes through the settings store.
#include "app/options/dockindoptions.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Round-trips one document kind's options through an INI file in a temporary folder, then feeds
// the loader missing and damaged values. Tests write through one QSettings object, let it go out
// of scope, and read through another. The sample layout serves the round trip and, once
// serialized, is the raw material for the damaged byte arrays, so a change to its entries or to
// the byte format also moves what those helpers damage.
BarLayout sampleLayout()
{
    BarLayout layout;
    layout.entries = {
        {59392, true, false, DockSide::Left, QPoint(0, 1)},
        {59396, false, false, DockSide::Bottom, QPoint(2, 0)},
        {59397, true, true, DockSide::Top, QPoint(-40, 300)},
        {59393, false, false, DockSide::Bottom, QPoint(0, 0)},
    };
    return layout;
}

// GoogleTest builds a new fixture for each test and each parameter row, so every one starts in its
// own empty folder.
class DocKindOptionsStore : public testing::Test {
protected:
    QString storePath() const { return m_dir.filePath(QStringLiteral("quorvane.ini")); }
    QTemporaryDir m_dir;
};

TEST_F(DocKindOptionsStore, LayoutsAndWrapSurviveSaveAndLoad)
{
    CDocKindOptions saved(WrapToWindow);
    saved.m_barLayout = sampleLayout();
    saved.m_barLayoutAux.entries = {{59396, true, true, DockSide::Right, QPoint(7, 9)}};
    saved.m_wordWrap = WrapToRuler;
    {
        // Leaving this block destroys the store, which writes pending changes to the file before
        // the next store opens it.
        QSettings store(storePath(), QSettings::IniFormat);
        saved.Save(store, QStringLiteral("IP"));
    }
    QSettings store(storePath(), QSettings::IniFormat);
    CDocKindOptions loaded(WrapToWindow);
    loaded.Load(store, QStringLiteral("IP"));
    EXPECT_EQ(loaded.m_barLayout, saved.m_barLayout);
    EXPECT_EQ(loaded.m_barLayoutAux, saved.m_barLayoutAux);
    EXPECT_EQ(loaded.m_wordWrap, WrapToRuler);
    EXPECT_TRUE(store.value(QStringLiteral("IP/Layout2")).typeId() == QMetaType::QByteArray);
}

TEST_F(DocKindOptionsStore, FreshStoreGivesDefaultsAndEmptyLayouts)
{
    QSettings store(storePath(), QSettings::IniFormat);
    CDocKindOptions options(WrapToRuler);
    options.Load(store, QStringLiteral("Word6"));
    EXPECT_TRUE(options.m_barLayout.isEmpty());
    EXPECT_TRUE(options.m_barLayoutAux.isEmpty());
    EXPECT_EQ(options.m_wordWrap, WrapToRuler);
}

struct BadValueRow {
    const char *name;
    QVariant layout;
    QVariant wrap;
};

class DocKindOptionsBadValues : public DocKindOptionsStore,
                                public testing::WithParamInterface<BadValueRow> {};

// Unreadable layouts are left empty; an unusable "Wrap" gives the kind's default.
TEST_P(DocKindOptionsBadValues, FallBackToEmptyLayoutAndDefaultWrap)
{
    {
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Text/Layout2"), GetParam().layout);
        store.setValue(QStringLiteral("Text/Wrap"), GetParam().wrap);
    }
    QSettings store(storePath(), QSettings::IniFormat);
    CDocKindOptions options(WrapNone);
    // Starts from a filled layout, so the empty result proves that Load clears it and does not
    // merely leave it alone.
    options.m_barLayout = sampleLayout();
    options.Load(store, QStringLiteral("Text"));
    EXPECT_TRUE(options.m_barLayout.isEmpty());
    EXPECT_EQ(options.m_wordWrap, WrapNone);
}

QByteArray truncated()
{
    const QByteArray bytes = sampleLayout().serialize();
    return bytes.left(bytes.size() - 3);
}

QByteArray withTrailingByte()
{
    // All four entries are still complete here; only the leftover byte makes the array invalid.
    return sampleLayout().serialize() + '\0';
}

QByteArray withBadSide()
{
    QByteArray bytes = sampleLayout().serialize();
    // Index 14: eight bytes before the first entry, then its four-byte number and two one-byte
    // flags.
    bytes[8 + 4 + 2] = char(9); // first entry's side
    return bytes;
}

QByteArray withHugeCount()
{
    QByteArray bytes = sampleLayout().serialize();
    bytes[4] = char(0x7f);
    return bytes;
}

// Every row spoils both keys at once, though its name tells only of the layout.
const BadValueRow kBadValueRows[] = {
    {"layout_text_not_bytes", QStringLiteral("toolbar=1"), 7},
    {"layout_foreign_bytes", QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8), -1},
    {"layout_truncated", truncated(), QStringLiteral("wide")},
    {"layout_trailing_byte", withTrailingByte(), 3},
    {"layout_bad_side", withBadSide(), QString()},
    {"layout_huge_count", withHugeCount(), 100},
};

INSTANTIATE_TEST_SUITE_P(Rows, DocKindOptionsBadValues, testing::ValuesIn(kBadValueRows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
