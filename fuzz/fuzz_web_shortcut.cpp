// Fuzzes the reading of shortcut files and the favourites' file names with arbitrary bytes.
#include "fuzz/fuzzcheck.h"
#include "web/core/favorites.h"

#include <cstdint>
#include <string>
#include <string_view>

using quorvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (const auto address = qel::web::ShortcutAddress(bytes))
        check(address->size() < qel::web::kShortcutReadLimit);

    // Any title names a file inside the folder, and a title it can hold comes back from it.
    const std::string name = qel::web::FavoriteFileName(bytes);
    check(name.find('/') == std::string::npos && name.ends_with(".url") && name != ".url");
    const std::string title = qel::web::TitleOfFileName(name);
    if (!bytes.empty() && bytes.size() <= qel::web::kTitleFileNameLimit
        && bytes.find_first_of(std::string_view("/\\:*?\"<>|\x7F", 10)) == std::string_view::npos) {
        bool control = false;
        for (const char c : bytes)
            control = control || static_cast<unsigned char>(c) < 0x20;
        check(control || title == bytes);
    }
    qel::web::TitleOfFileName(bytes);
    return 0;
}
