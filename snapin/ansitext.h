// Text a snap-in hands the host (its resource strings, status text): 8-bit, ANSI code page.
#pragma once

#include "richtext/faceencoding.h"
#include "snapin/moduleresources.h"

#include <QString>

#include <string_view>

namespace quorvane {

inline QString fromAnsi(std::string_view text)
{
    return QString::fromStdU32String(qel::rt::FaceEncoding::windows1252().decode(text));
}

// String resource `id` of `module`; empty when the module has none.
inline QString resourceString(com::HINSTANCE module, std::uint32_t id)
{
    const char *text = com::loadString(module, id);
    return text ? fromAnsi(text) : QString();
}

} // namespace quorvane
