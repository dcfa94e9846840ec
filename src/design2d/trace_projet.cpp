/*
 * Works out what the project view's redraw needs before it draws: the colour and width of each
 * sequence, the box around the selected sequences, the selection's size label and the end point of
 * a direction mark. The box keeps both the exact union of the selected sequences' boxes and a
 * frame around it that is at least 10 mm each way.
 */
#include "design2d/trace_projet.h"

#include <algorithm>
#include <cmath>

#include "core/nombres.h"
#include "messages/messages.h"

namespace korvane {

StyleSequence2D StyleSequenceProjet(bool couleursAlternees, bool alterne, bool selectionnee) {
    // The alternating colours apply only when both flags are set. Otherwise the plain pair is
    // used, and in either case being selected raises the width from 1 to 2.
    if (couleursAlternees && alterne)
        return selectionnee ? StyleSequence2D{CouleurRGB(0x00, 0xA9, 0xCF), 2} : StyleSequence2D{CouleurRGB(0xFF, 0, 0), 1};
    return selectionnee ? StyleSequence2D{CouleurRGB(0, 0, 0xFF), 2} : StyleSequence2D{CouleurRGB(0, 0, 0), 1};
}

namespace {

// Widens [a, b] to 10 mm about its middle when it is narrower.
void Elargir(float a, float b, float& ea, float& eb) {
    ea = a;
    eb = b;
    // Example: a = 20, b = 24 is 4 mm wide, so it is centred on 22 and becomes 17 to 27. A span of
    // exactly 10 mm is kept as it is.
    if (std::fabs(b - a) < 10.0f) {
        const float milieu = (a + b) / 2.0f;
        ea = milieu - 5.0f;
        eb = milieu + 5.0f;
    }
}

}  // namespace

bool CalculerBoiteSelection(const Tableau<TypeSequence, 1>& sequences, int32_t n, BoiteSelection2D& b) {
    // The array is indexed from 1, and n is capped at its upper bound so that a count larger than
    // the array never reads past it.
    n = std::min(n, static_cast<int32_t>(sequences.UBound()));
    bool trouvee = false;
    for (int32_t i = 1; i <= n; ++i) {
        const TypeSequence& s = sequences[i];
        if (!EstSelectionnee(s)) continue;
        // The first selected sequence seeds the box, so the min and max need no sentinel values.
        if (!trouvee) {
            b.Xmin = s.Xmin, b.Xmax = s.Xmax, b.Ymin = s.Ymin, b.Ymax = s.Ymax;
            trouvee = true;
            continue;
        }
        b.Xmin = std::min(b.Xmin, s.Xmin);
        b.Xmax = std::max(b.Xmax, s.Xmax);
        b.Ymin = std::min(b.Ymin, s.Ymin);
        b.Ymax = std::max(b.Ymax, s.Ymax);
    }
    // With nothing selected, b is left untouched.
    if (!trouvee) return false;
    b.Largeur = std::fabs(b.Xmax - b.Xmin);
    b.Hauteur = std::fabs(b.Ymax - b.Ymin);
    Elargir(b.Xmin, b.Xmax, b.BXmin, b.BXmax);
    Elargir(b.Ymin, b.Ymax, b.BYmin, b.BYmax);
    return true;
}

std::string TexteDimensionSelection(float largeur, float hauteur) {
    return Textes2D[5] + Format(largeur, "##0.0") + " mm x " + Format(hauteur, "##0.0") + " mm";
}

void FinMarqueSens(double x1, double y1, double x2, double y2, double longueur, double& xf, double& yf) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double d = std::sqrt(dx * dx + dy * dy);
    // A zero-length segment gives no direction, so the mark ends where it starts instead of
    // dividing by zero.
    if (d == 0) {
        xf = x1, yf = y1;
        return;
    }
    // Example: from (0, 0) towards (3, 4) with longueur 10, d = 5 and the end is (6, 8), past p2.
    xf = x1 + dx * longueur / d;
    yf = y1 + dy * longueur / d;
}

}  // namespace korvane
