// Scores of one detection candidate.
#pragma once

namespace qel {

// Percentages of one candidate reading of a text, stored as doubles; Score combines them.
struct DetectionRecord {
    double CaseMix = 0;
    double MultiTone = 0;
    double Marked = 0;
    double BadRhyme = 0;
    double Score = 0;
};

} // namespace qel
