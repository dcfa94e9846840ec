#pragma once
// A window's frame in screen twips, as the windows place one another, and
// where the vectorisation window sits over the 2D window.

#include <cstdint>

namespace korvane {

struct RectangleTwips {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// The vectorisation window over the 2D window: 600 twips from its left, a
// fifth of its height from its top.
RectangleTwips PlacementVectorisation(const RectangleTwips& fenetre2D);

}  // namespace korvane
