/*
 * Derives the vectorisation window's frame: a 2D window 5000 twips high gives Top plus 1000,
 * height 3890, width 700 less.
 */
#include "core/rectangle_twips.h"

#include "core/arrondi.h"

namespace korvane {

RectangleTwips PlacementVectorisation(const RectangleTwips& f) {
    RectangleTwips v;
    v.Top = CLng(f.Top + 0.2 * f.Height);
    v.Left = f.Left + 600;
    v.Height = CLng(f.Height - 0.2 * f.Height - 110);
    v.Width = f.Width - 700;
    return v;
}

}  // namespace korvane
