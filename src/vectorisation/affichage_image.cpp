/*
 * Layout arithmetic for the vectorisation window. Each function reads only its arguments and the
 * header's two limits, and keeps no state between calls, so the window can call them in any order.
 */
#include "vectorisation/affichage_image.h"

#include "core/arrondi.h"

namespace korvane {

RectangleTwips PlacementFenetreVectorisation(const RectangleTwips& c, AppelantVectorisation appelant) {
    // Any caller other than Fenetre2D gets a fixed inset in twips. For example, a container at (0,
    // 0) of 10000 x 8000 gives a frame at (150, 1120) of 9710 x 6760.
    if (appelant == AppelantVectorisation::Fenetre2D) return PlacementVectorisation(c);
    RectangleTwips v;
    v.Height = c.Height - 1240;
    v.Width = c.Width - 290;
    v.Left = c.Left + 150;
    v.Top = c.Top + 1120;
    return v;
}

int32_t CoteZoneVisible(double coteInterieurConteneur) { return CLng(coteInterieurConteneur - 15); }

TailleAffichage TailleImageAffichee(int32_t W, int32_t H, int32_t Zw, int32_t Zh, float f) {
    TailleAffichage t;
    if (W < 1 || H < 1) return t;
    const double facteur = f;
    if (H > Zh || W > Zw) {
        const float ri = static_cast<float>(W) / static_cast<float>(H);
        // A zero zone height makes rz equal to ri, which picks the width branch. Example: 800 x
        // 600 in a 400 x 400 zone at f = 1 gives rz 1 <= ri 1.33, so the picture is 400 wide and
        // 600 * 400 / 800 = 300 high.
        const float rz = Zh > 0 ? static_cast<float>(Zw) / static_cast<float>(Zh) : ri;
        if (rz <= ri) {
            t.Largeur = CLng(facteur * Zw);
            t.Hauteur = CLng(static_cast<double>(H) * t.Largeur / W);
        } else {
            t.Hauteur = CLng(facteur * Zh);
            t.Largeur = CLng(static_cast<double>(W) * t.Hauteur / H);
        }
    } else {
        t.Largeur = CLng(W * facteur);
        t.Hauteur = CLng(H * facteur);
    }
    return t;
}

float ZoomSuivant(float zoom, int16_t index) {
    switch (index) {
        case ZoomPlus: return static_cast<float>(static_cast<double>(zoom) + 0.1);
        case ZoomUn: return 1.0f;
        case ZoomMoins:
            // The test reads the current factor, so the last step can land under 0.4; for example,
            // 0.45 becomes about 0.35.
            if (0.4f < zoom) return static_cast<float>(static_cast<double>(zoom) - 0.1);
            return zoom;
        default: return zoom;
    }
}

bool TailleAffichageAdmise(const TailleAffichage& t, int32_t Zw, int32_t Zh) {
    if (t.Largeur < 1 || t.Hauteur < 1) return false;
    // Widened to 64 bits so that neither the overhang nor the area can overflow int32.
    if (static_cast<int64_t>(t.Largeur) - Zw > DebordementMaxiAffichage) return false;
    if (static_cast<int64_t>(t.Hauteur) - Zh > DebordementMaxiAffichage) return false;
    return static_cast<int64_t>(t.Largeur) * t.Hauteur <= PixelsMaxiAffichage;
}

std::optional<int32_t> MaximumDefilement(double coteAffiche, int32_t coteZone) {
    // Example: a displayed side of 500.4 in a zone of 400 gives a maximum of CLng(100.4).
    if (coteAffiche > coteZone) return CLng(coteAffiche - coteZone);
    return std::nullopt;
}

bool ImageColleeAdmise(int64_t largeur, int64_t hauteur, int32_t limiteMegaOctets) {
    if (largeur < 1 || hauteur < 1) return false;
    if (limiteMegaOctets <= 0) return true;
    // Four bytes per pixel against the limit in bytes. For example, 4000 x 3000 needs 48,000,000
    // bytes, under 64 MB (67,108,864 bytes), so it is admitted.
    return largeur * hauteur * 4 <= static_cast<int64_t>(limiteMegaOctets) * 1024 * 1024;
}

}  // namespace korvane
