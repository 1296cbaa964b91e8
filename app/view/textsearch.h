// Finding a text typed as Unicode among the characters of the rich-edit control.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

class FaceCodec;
class RichEditControl;

// What the user asked to find, as the Find and Replace dialogs give it.
struct SearchRequest {
    QString what;
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;

    bool operator==(const SearchRequest &) const = default;
};

// A found occurrence: characters [start, end) of the control's text.
struct TextMatch {
    int start = 0;
    int end = 0;

    bool operator==(const TextMatch &) const = default;
};

// A search over a snapshot of the control's text. The Qt document holds each byte as the
// character its face gives it, so the wanted text is compared through every face: it is taken
// as that face would hold it if typed there (NFC, the face's own form of each letter), and a
// face that cannot hold all of it has no match. Without match case, letters compare by Unicode
// case folding, Vietnamese letters included. A whole word starts and ends at word breaks of the
// control (blanks, tabs, breaks and objects delimit words). Valid until the text changes.
// GUI thread only.
class TextSearch {
public:
    TextSearch(const RichEditControl &control, const SearchRequest &request);

    // Going down, the first match that starts at or after `from` and before `to`; going up, its
    // mirror: the last match that ends after `from` and at or before `to`.
    std::optional<TextMatch> find(int from, int to) const;
    // True when [start, end) is a match.
    bool matchesAt(int start, int end) const;
    // Every match from the start of the text, left to right, none overlapping another.
    std::vector<TextMatch> findAll() const;

private:
    // The wanted text as some faces hold it, and which faces those are.
    struct Form {
        QString text;
        std::vector<const FaceCodec *> faces;
    };

    std::optional<TextMatch> find(int from, int to, bool down) const;
    const FaceCodec *faceAt(int pos) const;
    bool isWordBreak(int pos) const;
    bool accepts(int pos, const Form &form) const;
    // The first or the last acceptable start of `form` in [from, to).
    std::optional<int> firstIn(const Form &form, int from, int to) const;
    std::optional<int> lastIn(const Form &form, int from, int to) const;

    SearchRequest m_request;
    QString m_text;
    // Start of each run of one face, in order.
    std::vector<std::pair<int, const FaceCodec *>> m_runs;
    std::vector<Form> m_forms;
};

} // namespace quorvane
