// The bytes of the web reader's texts as a dialog shows them, and back.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quorvane {

// `bytes` read through the face `face` (Windows-1252 for any face that is not a Vietnamese one).
QString dialogText(std::string_view bytes, const QString &face = {});
// `text` as the bytes of `face`; characters the face cannot hold become "?".
std::string dialogBytes(const QString &text, const QString &face = {});

} // namespace quorvane
