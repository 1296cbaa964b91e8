// The buttons of the standard toolbar and the format bar, as data.
#pragma once

#include <span>

namespace quorvane {

// Commands of a bar's buttons in order; 0 is a separator. The n-th non-separator button
// shows the n-th image of the bar's picture strip.
std::span<const int> standardToolBarButtons();
std::span<const int> formatBarButtons();

// How many leading entries of the standard toolbar show without pen services, with them,
// and with the pen keys (Period to Edit Text) shown.
constexpr int kToolBarButtonsNoPen = 15;
constexpr int kToolBarButtonsPen = 17;
constexpr int kToolBarButtonsAll = 22;

} // namespace quorvane
