/*
 * Fits the whole source drawing into the preview picture and edits the source list in place.
 * AjusterApercu2D first scans every point of sequences 1..nombre as 32-bit floats to get the
 * drawing's box. It then takes the box's centre and one scale for both axes. Finally it builds a
 * scaled copy of each sequence, centred on the picture's middle, and stores that copy in the
 * result. The mirror and reversal functions rewrite the given sequences and recompute each box
 * afterwards. BoutMarqueSens only reads a preview sequence that has already been scaled.
 */
#include "design2d/apercu.h"

#include <cmath>

#include "core/sequences.h"

namespace korvane {

bool AjusterApercu2D(const Tableau<TypeSequence, 1>& sequences, int32_t nombre, int32_t largeur,
                     int32_t hauteur, int16_t marge, AjustementApercu2D& resultat) {
    // Returning here keeps sequences[1] from being read when the list is empty; resultat is then
    // left exactly as it was.
    if (nombre < 1) return false;
    float xmin = static_cast<float>(sequences[1].Points[1].X), xmax = xmin;
    float ymin = static_cast<float>(sequences[1].Points[1].Y), ymax = ymin;
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = sequences[i];
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            const float x = static_cast<float>(s.Points[j].X);
            const float y = static_cast<float>(s.Points[j].Y);
            if (x < xmin) xmin = x;
            if (x > xmax) xmax = x;
            if (y < ymin) ymin = y;
            if (y > ymax) ymax = y;
        }
    }
    // The centre is summed in double from the float extremes, then stored back as a float; for
    // example, xmin 0 and xmax 100 give 50.
    const float cx = static_cast<float>((static_cast<double>(xmin) + xmax) / 2);
    const float cy = static_cast<float>((static_cast<double>(ymin) + ymax) / 2);
    const double m = 2.0 * marge;
    const double w = largeur, h = hauteur;
    float echelle;
    // A drawing that is a single point keeps scale 1. A vertical or horizontal line is fitted on
    // its only non-zero extent, which avoids a division by zero.
    if (xmax == xmin && ymax == ymin) {
        echelle = 1.0f;
    } else if (xmax == xmin) {
        echelle = static_cast<float>((h - m) / std::fabs(static_cast<double>(ymax) - ymin));
    } else if (ymax == ymin) {
        echelle = static_cast<float>((w - m) / std::fabs(static_cast<double>(xmax) - xmin));
    } else {
        const float sx = static_cast<float>((w - m) / std::fabs(static_cast<double>(xmax) - xmin));
        const float sy = static_cast<float>((h - m) / std::fabs(static_cast<double>(ymax) - ymin));
        // Worked example: a 400 x 300 picture with marge 10 and a 200 x 100 mm drawing give sx =
        // 380/200 = 1.9 and sy = 280/100 = 2.8. The smaller, 1.9, is kept so the whole drawing
        // fits.
        echelle = sy <= sx ? sy : sx;
    }

    // The copy is finished before any field of resultat is written, and is then moved in.
    Tableau<TypeSequence, 1> copie(nombre);
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& c = copie[i];
        c = sequences[i];
        for (TypePoint& p : c.Points) {
            // Only X and Y change, so y is not flipped: larger y stays higher in the picture's
            // frame.
            p.X = (p.X - cx) * echelle + w / 2;
            p.Y = (p.Y - cy) * echelle + h / 2;
        }
        // The copy's boxes are recomputed so that they are in pixels, not millimetres.
        CalculerEncombrementSequence(c);
    }
    resultat.CentreApercu2DX = cx;
    resultat.CentreApercu2DY = cy;
    resultat.EchelleApercu2D = echelle;
    resultat.SequencesApercu2D = std::move(copie);
    return true;
}

void MiroirSequencesSource(Tableau<TypeSequence, 1>& sequences, int32_t nombre) {
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = sequences[i];
        // Each sequence is reflected about the middle of its own stored box, so that box must be
        // current. For example, with a box of 10..30, x = 12 becomes 28.
        const double somme = static_cast<double>(s.Xmin) + s.Xmax;
        for (TypePoint& p : s.Points) p.X = somme - p.X;
        InverserSequence(s);
        CalculerEncombrementSequence(s);
    }
}

void InverserSequencesSource(Tableau<TypeSequence, 1>& sequences, int32_t nombre) {
    for (int32_t i = 1; i <= nombre; ++i) {
        InverserSequence(sequences[i]);
        CalculerEncombrementSequence(sequences[i]);
    }
}

bool BoutMarqueSens(const TypeSequence& apercu, double& x, double& y) {
    if (apercu.NombrePoints < 2) return false;
    const double x1 = static_cast<float>(apercu.Points[1].X), y1 = static_cast<float>(apercu.Points[1].Y);
    const double x2 = static_cast<float>(apercu.Points[2].X), y2 = static_cast<float>(apercu.Points[2].Y);
    // Two coinciding first points would make d zero below.
    if (x1 == x2 && y1 == y2) return false;
    const double d = std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
    // Example: first point (0,0) and second point (3,4) give d = 5, so the stub ends at (6,8).
    x = x1 + 10 * (x2 - x1) / d;
    y = y1 + 10 * (y2 - y1) / d;
    return true;
}

}  // namespace korvane
