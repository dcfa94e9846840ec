#pragma once
// The pointer's marks on the 2D window's surfaces (hover highlights, drag
// outlines, junction lines) go onto each surface's temporary layer: they lie
// over the persistent drawing without touching it, and clearing the layer
// uncovers that drawing as it was. A full drawing clears both.

#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

// For its lifetime, what is drawn on the surface goes onto its temporary
// layer, cleared first; the surface's drawing mode is given back afterwards.
class Calque2D {
public:
    explicit Calque2D(ZoneDessin& z) : z_(z), avant_(z.AutoRedraw()) {
        z_.setAutoRedraw(false);
        z_.Cls();
        z_.DrawMode = vbCopyPen;
    }
    ~Calque2D() { z_.setAutoRedraw(avant_); }
    Calque2D(const Calque2D&) = delete;
    Calque2D& operator=(const Calque2D&) = delete;

private:
    ZoneDessin& z_;
    bool avant_;
};

// Removes the pointer's marks from the surface.
inline void EffacerCalque(ZoneDessin& z) { Calque2D calque(z); }

}  // namespace korvane
