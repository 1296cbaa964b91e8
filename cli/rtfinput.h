// "qelconv convert" on RTF input: the text of its runs converted, its formatting kept.
#pragma once

#include "commandline.h"

#include <string>
#include <string_view>

namespace qelconv {

class CInputFile;
class CSafeOutput;

// True when `head`, the start of an input, is RTF ("{\rtf" after blanks).
bool isRtfInput(std::string_view head);

// Reads `input` whole as RTF and writes it to `output`: as RTF with the bytes of every run
// converted from FROM to TO and TO's display face, or with TO utf-8 as the document's text in
// UTF-8, one line per paragraph. FROM auto detects on the document's text. Text not
// recognised as Vietnamese, or already in TO, is copied unchanged (to UTF-8: read as
// Windows-1252). Malformed RTF is converted as far as it could be read, with a notice.
// Failures throw CCliError.
void convertRtf(const CommandLine &line, CInputFile &input, CSafeOutput &output);

// The same for the RTF `rtf` of the input named `name`; with `asText` the document's text is
// written in TO, one line per paragraph, whatever TO is.
void convertRtfDocument(const CommandLine &line, const std::string &name, const std::string &rtf,
                        bool asText, CSafeOutput &output);

} // namespace qelconv
