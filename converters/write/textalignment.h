// Putting a file's own bytes back under text that a library decoded through a code page.
#pragma once

#include "converters/common/documentevents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::conv {

// Walks the file's text bytes in step with the decoded text. A run of decoded characters is
// found at or after the current position, where each ASCII character matches its own byte,
// each other character any byte above 7F, and a tab a tab; control bytes between them (paragraph
// marks, page breaks, soft hyphens, field marks) are passed over. The run then takes the file's
// bytes and the position moves past them; a run found nowhere ahead keeps its decoded form.
class TextAlignment {
public:
    explicit TextAlignment(std::string bytes);

    std::optional<std::string> align(std::u32string_view run);

    // The events with every run of text (text events and tabs between paragraph and format
    // events) given the file's bytes where it can be found.
    std::vector<DocumentEvent> apply(const std::vector<DocumentEvent> &events);

private:
    // The end of `run` matched at `start`, or npos.
    std::size_t matchAt(std::u32string_view run, std::size_t start) const;

    std::string m_bytes;
    std::size_t m_position = 0;
};

} // namespace qel::conv
