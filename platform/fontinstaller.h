// Installing the Vietnamese screen fonts the program carries into the user's fonts folder.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// One carried font: its file in the program's fonts folder and its name once installed.
struct FontFile {
    const char *source;
    const char *target;
};

// The carried fonts in installation order: two bitmap fonts, six regular/"h" pairs of the
// program's own TrueType family, and three fonts of other encodings carried as ".dat".
extern const FontFile kFontFiles[17];

// For each font in order: copies it from `sourceDir` to `targetDir` when no file exists at the
// target (an existing target is never replaced; a failed copy is skipped), then registers
// every target that exists with the application's font database. Returns the targets that
// exist. Needs a QGuiApplication; GUI thread only.
QStringList installFonts(const QString &sourceDir, const QString &targetDir);

} // namespace quorvane
