#pragma once
// The cut view's drawing surface on a picture box of the windows: persistent
// drawing is its AutoRedraw, the temporary layer the one above its image.

#include "cut2d/dessin_table.h"

namespace korvane {

class ZoneDessin;

class SurfaceZoneDessin : public SurfaceDecoupe2D {
public:
    explicit SurfaceZoneDessin(ZoneDessin& zone) : zone_(zone) {}

    void DessinPersistant(bool actif) override;
    void Effacer() override;
    void Trait(int largeur, StyleTrait2D style) override;
    void Ligne(double x1, double y1, double x2, double y2, int32_t couleur) override;
    void Polyligne(const std::vector<Point>& points, int32_t couleur) override;
    void Boite(double x1, double y1, double x2, double y2, int32_t couleur, bool rempli,
               int32_t remplissage) override;
    void Cercle(double x, double y, double rayon, int32_t couleur, bool rempli, int32_t remplissage) override;

private:
    ZoneDessin& zone_;
};

}  // namespace korvane
