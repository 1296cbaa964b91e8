// The four passes that turn a page's markup into the text shown: scripts, title, tags, spaces.
#pragma once

#include "web/core/webpagestate.h"

#include <string>

namespace qel::web {

// Limits of what the passes take from the markup.
inline constexpr int kNameLimit = 100;
inline constexpr int kHrefLimit = 300;
inline constexpr int kAnchorTextLimit = 300;
inline constexpr int kFrameSourceLimit = 100;
inline constexpr int kTitleLimit = 99;

// The passes are plain byte scanners over a page in whatever encoding it has: they know no
// document structure and no character entities, compare tag names after upper-casing ASCII
// letters, and never read past `length` bytes or the first NUL, whichever comes first. They
// run in the order declared here.

// Overwrites everything from "<SCRIPT" to the end of "</SCRIPT>" with blanks, keeping the
// length; a tag that starts within the last 8 bytes is not recognised.
void BlankScriptBlocks(char *text, int length);

// Sets `state.PageTitle` to the text after the first "<TITLE>" (exactly, apart from case) up to
// "</TITLE", without line breaks and cut to 99 bytes; empty when there is no such tag.
void CaptureTitle(const char *text, int length, WebPageState &state);

// Removes every tag in place (the text is NUL-terminated and no longer than before), appending
// HREF values of anchors to `state.LinkUrls`, their texts to `state.LinkTexts` and SRC values
// of frame markup to `state.FrameSources`.
void StripTags(char *text, WebPageState &state);

// Writes `text` into `result` with every run of blanks and line breaks reduced to its first
// character (a CR becomes CR LF). `length` is the text's length before StripTags and only sizes
// the result. False, with `result` empty, when the result cannot be allocated.
bool CheckAllSpaces(const char *text, int length, std::string &result);

} // namespace qel::web
