// The one string table: user-visible texts, prompts and tooltips keyed by their identifiers.
#pragma once

#include <QString>

namespace quorvane {

// The string with identifier `id`, or an empty string when the table has none.
QString loadString(int id);

// A command's status-line prompt: its string up to the first newline.
QString commandPrompt(int id);

// A command's tooltip: its string after the first newline (empty when it has none).
QString commandTooltip(int id);

// The same two parts of any command string (a plug-in's, for one).
QString promptPart(const QString &text);
QString tooltipPart(const QString &text);

} // namespace quorvane
