// Small helpers shared by the rich-edit control tests.
#pragma once

#include "platform/richeditcontrol.h"
#include "richtext/charformat.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorvane::testing {

// The contents of a file in the fixtures folder beside these tests.
inline QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QUORVANE_TEST_DATA "/fixtures/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

inline QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A record that changes only the face.
inline qel::rt::CHARFORMAT faceOnly(std::string_view face)
{
    qel::rt::CHARFORMAT format;
    format.dwMask = qel::rt::CFM_FACE;
    format.setFaceName(face);
    return format;
}

// A control whose insertion point has `face` (spelt in Windows-1252, as records hold it), holding `text` without undo steps.
inline void fill(RichEditControl &control, std::string_view face, std::string_view text)
{
    control.setDefaultCharFormat(faceOnly(face));
    control.selectAll();
    control.replaceSelection(text, false);
    control.setModified(false);
}

} // namespace quorvane::testing
