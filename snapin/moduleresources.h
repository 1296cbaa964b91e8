// A module's resources as the system's resource loader finds them through the module handle:
// the stand-in for the resource section of a library.
//
// Plain C++ with no other dependency. A module handle (HINSTANCE) points at the module's
// ModuleResources, which live in the module's own data; they stay valid while it is loaded.
#pragma once

#include "snapin/comtypes.h"

#include <cstddef>
#include <cstdint>

namespace quorvane::com {

inline constexpr std::uint16_t RT_BITMAP = 2;
inline constexpr std::uint16_t RT_STRING = 6;
inline constexpr std::uint16_t RT_VERSION = 16;

// One resource; what `data` points at depends on the type:
//   RT_STRING   const char: a NUL-terminated 8-bit string in the ANSI code page
//   RT_BITMAP   const char *const: the lines of an XPM picture
//   RT_VERSION  const VersionInfo
struct ResourceEntry {
    std::uint16_t type;
    std::uint32_t id;
    const void *data;
};

struct ModuleResources {
    const ResourceEntry *entries;
    std::size_t count;
};

// The version resource: numeric versions (major, minor, build, revision), the language and
// code page of the texts, and the texts.
struct VersionInfo {
    std::uint16_t fileVersion[4];
    std::uint16_t productVersion[4];
    std::uint16_t language;
    std::uint16_t codePage;
    const char *fileDescription;
    const char *productName;
    const char *fileVersionText;
    const char *productVersionText;
    const char *companyName;
    const char *internalName;
    const char *originalFilename;
};

// The data of resource `id` of `type` in `module`, or null (also for a null module).
inline const void *findResource(HINSTANCE module, std::uint16_t type, std::uint32_t id) noexcept
{
    if (!module)
        return nullptr;
    for (std::size_t i = 0; i < module->count; ++i) {
        const ResourceEntry &entry = module->entries[i];
        if (entry.type == type && entry.id == id)
            return entry.data;
    }
    return nullptr;
}

inline const char *loadString(HINSTANCE module, std::uint32_t id) noexcept
{
    return static_cast<const char *>(findResource(module, RT_STRING, id));
}

inline const char *const *loadBitmap(HINSTANCE module, std::uint32_t id) noexcept
{
    return static_cast<const char *const *>(findResource(module, RT_BITMAP, id));
}

} // namespace quorvane::com
