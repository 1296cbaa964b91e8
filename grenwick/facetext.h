// The server's 8-bit text as Unicode for its dialogs and questions, through a face's encoding.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quorvane::grenwick {

// The characters `bytes` stand for in `face` (the ANSI code page for a face without a
// Vietnamese encoding).
QString faceText(std::string_view face, std::string_view bytes);
// The bytes of `text` (NFC-normalised) in `face`; "?" for a character it cannot hold.
std::string faceBytes(std::string_view face, const QString &text);

} // namespace quorvane::grenwick
