// The bytes of the web reader's texts as a dialog shows them, and back.
#include "web/webdialogtext.h"

#include "platform/facecodec.h"

namespace quorvane {

QString dialogText(std::string_view bytes, const QString &face)
{
    return FaceCodec::forFace(face).decode(bytes);
}

std::string dialogBytes(const QString &text, const QString &face)
{
    std::string bytes;
    FaceCodec::forFace(face).encode(text, bytes);
    return bytes;
}

} // namespace quorvane
