// Encoding identifiers, the catalogue of encodings and their names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qel {

using VietEncoding = std::int32_t;

inline constexpr VietEncoding ENC_QELWIN = 0;
inline constexpr VietEncoding ENC_QELDOS = 1;
inline constexpr VietEncoding ENC_VNIDOS = 2;
inline constexpr VietEncoding ENC_VNUDOS = 3;
inline constexpr VietEncoding ENC_VNUWIN = 5;
inline constexpr VietEncoding ENC_VISCII = 6;
inline constexpr VietEncoding ENC_TCVN = 9;
inline constexpr VietEncoding ENC_VNIWIN = 11;
inline constexpr VietEncoding ENC_VIQR = 15;
inline constexpr VietEncoding ENC_NONVIET = -1;

struct CatalogueEntry {
    VietEncoding id;
    std::string_view name;
};

// The catalogue in its fixed order; positions 0 to 8 are the detection candidates
// and every loop over it stops at the ENC_NONVIET entry.
inline constexpr std::array<CatalogueEntry, 10> kCatalogue{{
    {ENC_QELWIN, "QEL-WINDOWS"},
    {ENC_QELDOS, "QEL-DOS"},
    {ENC_VNIDOS, "VNI-DOS"},
    {ENC_VNUDOS, "VNU-DOS (VNLAB)"},
    {ENC_VNUWIN, "VNU-WINDOWS (VNLAB)"},
    {ENC_VISCII, "VISCII (VietStd)"},
    {ENC_TCVN, "TCVN-1 (Vietnam)"},
    {ENC_VNIWIN, "VNI-WINDOWS"},
    {ENC_VIQR, "VietNet (VIQR)"},
    {ENC_NONVIET, "Non-Viet Text"},
}};

inline constexpr int kCandidateCount = 9;
inline constexpr std::size_t kNameBufferSize = 20;

// How the converter reads and writes an encoding.
enum class EncodingKind { OneByte, VniWindows, Viqr };

// Copies the catalogue name of `id` into `name` (20 bytes) and returns true for the nine
// Vietnamese encodings; copies "Non-Viet Text" and returns false for anything else.
bool GetName(VietEncoding id, char name[kNameBufferSize]);

// The catalogue name, or "Non-Viet Text" for an identifier outside the catalogue.
std::string_view catalogueName(VietEncoding id);

// Catalogue position 0..8 of a Vietnamese encoding; nothing for any other value.
std::optional<int> cataloguePosition(VietEncoding id);

bool isVietEncoding(VietEncoding id);

// Kind of one of the nine Vietnamese encodings (precondition: isVietEncoding(id)).
EncodingKind kindOf(VietEncoding id);

} // namespace qel
