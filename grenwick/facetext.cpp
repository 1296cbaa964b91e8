// Face-encoded text to and from Unicode.
#include "grenwick/facetext.h"

#include "richtext/faceencoding.h"

namespace quorvane::grenwick {

// Converts between a face's 8-bit text and QString, with UTF-32 as the step between.
QString faceText(std::string_view face, std::string_view bytes)
{
    return QString::fromStdU32String(qel::rt::FaceEncoding::forFace(face).decode(bytes));
}

std::string faceBytes(std::string_view face, const QString &text)
{
    // Composed first: e followed by U+0301 reaches the encoder as the single character U+00E9.
    return qel::rt::FaceEncoding::forFace(face).encode(
        text.normalized(QString::NormalizationForm_C).toStdU32String());
}

} // namespace quorvane::grenwick
