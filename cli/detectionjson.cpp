// The JSON line that "qelconv detect --json" prints for one file.
#include "detectionjson.h"

#include "encoding/utf8sequence.h"

#include "encoding/encodingmanager.h"

#include <charconv>
#include <cstdio>

namespace qelconv {
namespace {

// Writes the JSON by joining strings, with every name passed through jsonString() and every score
// through number(), so that neither can break the syntax. Detection results take their scores from
// the manager as it stands at the time of the call, while Unicode results use a fixed layout
// without scores.
void appendEscape(unsigned value, std::string &out)
{
    // Room for six characters and the closing null; the callers pass a single byte, so four hex
    // digits are enough.
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04x", value);
    out += text;
}

// Gives the shortest decimal form that reads back as the same double, 0.5 as "0.5", with a point
// whatever the locale.
std::string number(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

std::string jsonString(std::string_view bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char c = data[i];
        char32_t cp = 0;
        const int length = c < 0x80 ? 1 : qel::decodeUtf8Sequence(data + i, bytes.size() - i, cp);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7F || length <= 0) {
            appendEscape(c, out);
        } else {
            out.append(bytes.substr(i, std::size_t(length)));
            i += std::size_t(length);
            continue;
        }
        ++i;
    }
    return out + '"';
}

std::string detectionJson(std::string_view file, qel::VietEncoding result, bool moreGuesses,
                          const qel::CEncodingManager &manager,
                          const std::vector<qel::VietEncoding> &nextGuesses)
{
    std::string out = "{\"file\": " + jsonString(file);
    out += ", \"result\": " + std::to_string(result);
    out += ", \"name\": " + jsonString(qel::catalogueName(result));
    out += ", \"best_index\": " + std::to_string(manager.BestIndex());
    out += std::string(", \"more_guesses\": ") + (moreGuesses ? "true" : "false");
    out += ", \"records\": [";
    for (int position = 0; position < qel::kCandidateCount; ++position) {
        // The same position indexes the records and qel::kCatalogue, so each id matches its scores
        // only while both keep one order.
        const qel::DetectionRecord &record = manager.records()[std::size_t(position)];
        if (position > 0)
            out += ", ";
        out += "{\"encoding\": " + std::to_string(qel::kCatalogue[std::size_t(position)].id);
        out += ", \"case_mix\": " + number(record.CaseMix);
        out += ", \"multi_tone\": " + number(record.MultiTone);
        out += ", \"marked\": " + number(record.Marked);
        out += ", \"bad_rhyme\": " + number(record.BadRhyme);
        out += ", \"score\": " + number(record.Score) + "}";
    }
    out += "], \"next_guesses\": [";
    for (std::size_t i = 0; i < nextGuesses.size(); ++i)
        out += (i > 0 ? ", " : "") + std::to_string(nextGuesses[i]);
    return out + "]}";
}

std::string unicodeDetectionJson(std::string_view file, std::string_view form)
{
    // Here "result" is a string, where detectionJson() writes a number, and "best_index" is
    // absent; whoever reads these lines must accept both shapes.
    return "{\"file\": " + jsonString(file) + ", \"result\": " + jsonString(form) + ", \"name\": "
        + jsonString(form) + ", \"more_guesses\": false, \"records\": [], \"next_guesses\": []}";
}

} // namespace qelconv
