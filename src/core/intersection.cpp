#include "core/intersection.h"

#include <cfloat>
#include <cmath>
#include <exception>
#include <string>

#include "messages/adresses.h"
#include "platform/ui/dialogues.h"

namespace korvane {

int32_t IntersectionSegments(float x1, float y1, float x2, float y2, float x3, float y3,
                             float x4, float y4, float& xi, float& yi) {
    // Differences and products in 64 bits; det, t and u rounded to 32 bits.
    const double ax = static_cast<double>(x2) - x1;
    const double ay = static_cast<double>(y2) - y1;
    const double bx = static_cast<double>(x3) - x4;
    const double by = static_cast<double>(y3) - y4;
    const double cx = static_cast<double>(x3) - x1;
    const double cy = static_cast<double>(y3) - y1;

    const double det64 = ax * by - ay * bx;
    if (!(std::fabs(det64) <= FLT_MAX)) throw DepassementCapacite();
    const float det = static_cast<float>(det64);
    if (det == 0) return 0;
    const double tt = (cx * by - cy * bx) / det;
    const double uu = (ax * cy - cx * ay) / det;
    if (!(std::fabs(tt) <= FLT_MAX) || !(std::fabs(uu) <= FLT_MAX)) throw DepassementCapacite();
    const float t = static_cast<float>(tt);
    const float u = static_cast<float>(uu);

    // The crossing is formed in 32-bit steps, as the coordinates are: this
    // reproduces the mitred square of the kerf offset exactly, where 64-bit
    // products would put its first corner at -1.0000002384. A step that
    // leaves the 32-bit range (a coordinate of 2e38 less one of -2e38) is the
    // overflow fault, not an infinite crossing.
    auto ecrireCroisement = [&] {
        const float dx = x2 - x1;
        const float dy = y2 - y1;
        const float px = dx * t;
        const float py = dy * t;
        const float x = x1 + px;
        const float y = y1 + py;
        if (!std::isfinite(x) || !std::isfinite(y)) throw DepassementCapacite();
        xi = x;
        yi = y;
    };

    if (!(t >= 0 && t <= 1 && u >= 0 && u <= 1)) {
        ecrireCroisement();
        return 2;
    }
    if (t == 0) {
        xi = x1;
        yi = y1;
        return 3;
    }
    if (t == 1) {
        xi = x2;
        yi = y2;
        return 4;
    }
    if (u == 0) {
        xi = x3;
        yi = y3;
        return 5;
    }
    if (u == 1) {
        xi = x4;
        yi = y4;
        return 6;
    }
    ecrireCroisement();
    return 1;
}

int32_t CalculerIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                             float x4, float y4, float& xi, float& yi) {
    try {
        return IntersectionSegments(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi);
    } catch (const std::exception&) {
        MsgBox(std::string("Plantage de la fonction de calcul de l'Intersection. Si vous arrivez à "
                           "reproduire l'erreur à partir d'un fichier .kvx, merci de remonter le "
                           "bug à ") +
                   std::string(AdresseCourrielSupport),
               vbCritical, "Opération annulée");
        return 0;
    }
}

}  // namespace korvane
