// Fuzzes the four markup passes of a received page, the normalisation of its links and the
// reading of UTF-8 pages with arbitrary bytes.
#include "fuzz/fuzzcheck.h"
#include "web/core/links.h"
#include "web/core/markuppasses.h"
#include "web/core/utf8page.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using quorvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As the reader holds a page: the bytes up to the first NUL, in a buffer one byte longer.
    std::vector<char> buffer(size + 1, '\0');
    std::memcpy(buffer.data(), data, size);
    const int length = int(std::strlen(buffer.data()));

    qel::web::WebPageState state;
    state.ServerScheme = "http";
    state.ServerName = "fuzz.example";
    state.ServerPort = 8080;
    qel::web::BlankScriptBlocks(buffer.data(), length);
    check(int(std::strlen(buffer.data())) == length);
    qel::web::CaptureTitle(buffer.data(), length, state);
    check(state.PageTitle.size() <= std::size_t(qel::web::kTitleLimit));
    qel::web::StripTags(buffer.data(), state);
    check(int(std::strlen(buffer.data())) <= length);
    std::string text;
    check(qel::web::CheckAllSpaces(buffer.data(), length, text));
    check(text.size() <= std::size_t(length) * 2);

    qel::web::NormalizeLinks(state, "http://fuzz.example:8080/dir/page.htm", 0);
    check(state.LinkUrls.size() >= state.LinkTexts.size());
    for (std::size_t i = 0; i < state.LinkTexts.size(); ++i)
        check((state.LinkTexts[i] == qel::web::kLinkPlaceholder) == (state.LinkUrls[i] == qel::web::kLinkPlaceholder));

    if (qel::web::IsUtf8Page({}, std::string_view(reinterpret_cast<const char *>(data), size)))
        qel::web::Utf8PageText(text);
    return 0;
}
