/*
 * Keeps the viewer's state as globals and fits a list of sequences into it. AjusterApercu takes
 * the extents over all points and picks the largest scale that keeps both sides inside the
 * margins. It then maps each point into a copy in viewer coordinates; of the input, only
 * NombrePoints changes.
 */
#include "core/apercu.h"

#include <cmath>

#include "core/sequences.h"

namespace korvane {

std::string CheminApercuCPX;
std::string ExtensionApercuCPX;
bool ApercuCPXValide = false;
std::string TypeProjetApercu;
int16_t MargeApercuCPX = 60;
float CentreXApercuCPX = 0;
float CentreYApercuCPX = 0;
float EchelleApercuCPX = 1;

void ReinitialiserApercuCPX() {
    CheminApercuCPX.clear();
    ExtensionApercuCPX.clear();
    ApercuCPXValide = false;
    TypeProjetApercu.clear();
    MargeApercuCPX = 60;
    CentreXApercuCPX = CentreYApercuCPX = 0;
    EchelleApercuCPX = 1;
}

bool AjusterApercu(Tableau<TypeSequence, 1>& sequences, int32_t largeur, int32_t hauteur, int16_t marge,
                   ApercuAjuste& r) {
    // There is nothing to fit with no sequence, or a first sequence without points; that first
    // point seeds the extents.
    if (sequences.UBound() < 1 || sequences[1].Points.UBound() < 1) return false;
    float xmin = static_cast<float>(sequences[1].Points[1].X), xmax = xmin;
    float ymin = static_cast<float>(sequences[1].Points[1].Y), ymax = ymin;
    for (auto& s : sequences) {
        s.NombrePoints = s.Points.UBound();
        for (int j = 1; j <= s.NombrePoints; ++j) {
            const float x = static_cast<float>(s.Points[j].X), y = static_cast<float>(s.Points[j].Y);
            if (x < xmin) xmin = x;
            if (x > xmax) xmax = x;
            if (y < ymin) ymin = y;
            if (y > ymax) ymax = y;
        }
    }
    r.centreX = (xmin + xmax) / 2;
    r.centreY = (ymin + ymax) / 2;
    const float dx = std::fabs(xmax - xmin), dy = std::fabs(ymax - ymin);
    const float utileX = static_cast<float>(largeur - 2 * marge), utileY = static_cast<float>(hauteur - 2 * marge);
    // For example, a 200 x 100 mm drawing in 5000 x 3000 twips with margin 60 gives 4880/200 =
    // 24.4 and 2880/100 = 28.8, so the scale is 24.4. A flat drawing uses its one nonzero side,
    // and a single point keeps 1.
    if (dx == 0 && dy == 0) r.echelle = 1;
    else if (dx == 0) r.echelle = utileY / dy;
    else if (dy == 0) r.echelle = utileX / dx;
    else r.echelle = std::min(utileX / dx, utileY / dy);

    // The list is copied whole so the other fields carry over; the points are rewritten below from
    // the originals.
    r.sequences = sequences;
    const double demiH = hauteur / 2.0;
    for (int i = 1; i <= sequences.UBound(); ++i) {
        TypeSequence& s = r.sequences[i];
        for (int j = 1; j <= s.NombrePoints; ++j) {
            const TypePoint& p = sequences[i].Points[j];
            // In this order, to the bit: the shift is taken off after the half width is added.
            s.Points[j].X = (p.X - r.centreX) * r.echelle + largeur / 2.0 - 0.3 * marge;
            // The viewer's y grows downwards: the drawing's up is drawn up.
            s.Points[j].Y = demiH - (p.Y - r.centreY) * r.echelle;
        }
        // The extents are recomputed in viewer coordinates.
        CalculerEncombrementSequence(s);
    }
    return true;
}

bool EstApercu4Axes(const std::string& extension, const std::string& typeProjet) {
    return extension == "kv" || (extension == "kvx" && typeProjet == "4X");
}

}  // namespace korvane
