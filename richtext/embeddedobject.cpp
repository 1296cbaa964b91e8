// What an object character of a document shows: reading its group.
#include "embeddedobject.h"

#include "rtfscanner.h"

#include <algorithm>
#include <vector>

namespace qel::rt {

namespace {

// Walks the RTF tokens of one object group to collect the picture, class name and size that stand
// for it. read hands a \pict group whole to RtfPicture; in an \object group it follows the nesting
// with a stack, and groupOf classifies an inner group by its first word. Lengths and scales are
// gathered on the way and combined by scaledLength at the end. placeholderSize then works from the
// stored result.
constexpr std::size_t kMaxClassName = 255;

// The destination of an open group inside an object, known from its first word.
enum class Group { Unknown, Result, Picture, ClassName, Other };

Group groupOf(std::string_view word)
{
    if (word == "result")
        return Group::Result;
    if (word == "pict")
        return Group::Picture;
    if (word == "objclass")
        return Group::ClassName;
    return Group::Other;
}

// Scales by a percentage, in 64 bits so that the product cannot overflow. A length of zero or less
// stays 0, while a positive one never drops below 1: 10 at 5 percent is cut to 0 by the division
// and raised to 1.
std::int32_t scaledLength(std::int32_t length, std::int32_t scale)
{
    if (length <= 0)
        return 0;
    const std::int64_t scaled = std::int64_t(length) * std::clamp(scale, 1, kMaxShownScale) / 100;
    return std::int32_t(std::clamp<std::int64_t>(scaled, 1, kMaxShownTwips));
}

} // namespace

EmbeddedObject EmbeddedObject::read(std::string_view group)
{
    EmbeddedObject object;
    RtfScanner scanner(group);
    if (scanner.next().kind != RtfScanner::Kind::Open)
        return object;
    const RtfScanner::Token first = scanner.next();
    if (first.kind != RtfScanner::Kind::Word)
        return object;
    if (first.text == "pict") {
        object.picture = RtfPicture::read(group);
        return object;
    }
    if (first.text != "object")
        return object;

    struct Open {
        Group kind = Group::Unknown;
        std::size_t start = 0;
    };
    // The \object group itself is the bottom entry, as its brace and first word are already read.
    // A depth of 1 therefore means directly inside it, and popping that entry ends the loop.
    std::vector<Open> stack{{Group::Other, 0}};
    int results = 0; // \result groups open around the current token
    Extent size;
    std::int32_t scaleX = 100;
    std::int32_t scaleY = 100;
    std::optional<RtfPicture> firstPicture;
    for (RtfScanner::Token token = scanner.next(); token.kind != RtfScanner::Kind::End && !stack.empty();
         token = scanner.next()) {
        switch (token.kind) {
        case RtfScanner::Kind::Open:
            stack.push_back({Group::Unknown, token.offset});
            break;
        case RtfScanner::Kind::Close: {
            const Open closing = stack.back();
            stack.pop_back();
            if (closing.kind == Group::Result)
                --results;
            // A picture counts while a \result group is still open around it. The first one that
            // is not a metafile is final; until then the first readable metafile is held back as a
            // fallback.
            if (closing.kind == Group::Picture && results > 0 && !object.picture) {
                std::optional<RtfPicture> picture
                    = RtfPicture::read(group.substr(closing.start, scanner.position() - closing.start));
                if (picture && !picture->isMetafile())
                    object.picture = std::move(picture);
                else if (!firstPicture)
                    firstPicture = std::move(picture);
            }
            break;
        }
        case RtfScanner::Kind::Word: {
            Open &current = stack.back();
            if (current.kind == Group::Unknown) {
                current.kind = groupOf(token.text);
                if (current.kind == Group::Result)
                    ++results;
            } else if (stack.size() == 1 && token.hasParam) {
                if (token.text == "objw")
                    size.width = token.param;
                else if (token.text == "objh")
                    size.height = token.param;
                else if (token.text == "objscalex")
                    scaleX = token.param;
                else if (token.text == "objscaley")
                    scaleY = token.param;
            }
            break;
        }
        // The name may arrive in pieces. With 250 bytes held, a 10-byte piece adds 5; the min
        // keeps the unsigned subtraction from wrapping.
        case RtfScanner::Kind::Text:
            if (stack.back().kind == Group::ClassName)
                object.className.append(token.text.substr(0, kMaxClassName - std::min(kMaxClassName, object.className.size())));
            break;
        case RtfScanner::Kind::Symbol:
        case RtfScanner::Kind::Binary:
        case RtfScanner::Kind::End:
            break;
        }
    }
    if (!object.picture)
        object.picture = std::move(firstPicture);
    // Scaled after the loop because the scale words may come before or after the lengths.
    object.objectSize = {scaledLength(size.width, scaleX), scaledLength(size.height, scaleY)};
    return object;
}

Extent EmbeddedObject::placeholderSize() const
{
    if (picture)
        return picture->shownSize();
    // One dimension alone is not enough; the size of an empty RtfPicture is used then.
    if (objectSize.width > 0 && objectSize.height > 0)
        return objectSize;
    return RtfPicture().shownSize();
}

} // namespace qel::rt
