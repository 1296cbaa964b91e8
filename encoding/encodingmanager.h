// The engine's one entry point: names, detection with scores and guesses, conversions.
#pragma once

#include "detectionrecord.h"
#include "unicodeform.h"
#include "vietconverter.h"
#include "vietencoding.h"

#include <array>
#include <cstddef>
#include <string>

namespace qel {

// Holds the catalogue, the detection state and the converter. One instance for the life of
// the program, used from the user-interface thread only; it is not re-entrant.
class CEncodingManager {
public:
    CEncodingManager();

    bool GetName(VietEncoding id, char name[kNameBufferSize]) const;

    VietEncoding DetectFile(const char *path);
    VietEncoding DetectText(const char *text, std::size_t length);
    VietEncoding NextGuess();
    // Unicode is recognised before the legacy detection (detectUnicode); a text found to be
    // Unicode leaves no further guesses. The file form looks at the first block (8192 bytes); a
    // file that cannot be read is not Unicode here (DetectFile then reports it). `whole` says
    // that `text` is all of the text.
    UnicodeDetection DetectUnicodeFile(const char *path);
    UnicodeDetection DetectUnicodeText(const char *text, std::size_t length, bool whole);
    bool MoreGuesses() const { return m_moreGuesses; }

    int AutoDetectThreshold() const { return m_autoDetectThreshold; }
    void setAutoDetectThreshold(int threshold) { m_autoDetectThreshold = threshold; }

    const std::array<DetectionRecord, kCandidateCount> &records() const { return m_records; }
    int BestIndex() const { return m_bestIndex; }
    bool Tried(int position) const { return m_tried[position]; }

    // Whole file to file; the result code of the stream conversion.
    int ConvertFile(const std::string &inputPath, VietEncoding source,
                    const std::string &outputPath, VietEncoding target);

    // Zero-terminated text (at most 8191 bytes) into `output`; `output` is emptied first and
    // receives the whole converted text on success.
    int ConvertText(const char *text, VietEncoding source, std::string &output,
                    VietEncoding target);

private:
    VietEncoding detect(const char *source, std::size_t length);
    UnicodeDetection recognised(UnicodeDetection found);
    static bool worthOffering(const DetectionRecord &record);

    CVietConverter m_converter;
    std::array<DetectionRecord, kCandidateCount> m_records{};
    std::array<bool, kCandidateCount> m_tried{};
    int m_bestIndex = 0;
    bool m_moreGuesses = false;
    int m_autoDetectThreshold = 5;
};

} // namespace qel
