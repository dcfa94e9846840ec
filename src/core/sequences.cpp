/*
 * Reverses points, computes bounding boxes, builds sequences from raw import points, reverses runs
 * of selected sequences, picks a sequence under a point and measures vector angles. The box set by
 * CalculerEncombrementSequence is what TrouverSequenceSousPoint tests, so a sequence's box must be
 * recomputed after its points change before picking can see it. The parameterless overloads act on
 * the shared 2D project, SequencesTransf and NbSequencesTransf.
 */
#include "core/sequences.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"

namespace korvane {

void InverserSequence(TypeSequence& seq) {
    // Bounded by both the stated count and the array, so a count larger than the array never reads
    // past its end.
    const int n = std::min(seq.NombrePoints, seq.Points.UBound());
    for (int i = 1, j = n; i < j; ++i, --j) std::swap(seq.Points[i], seq.Points[j]);
}

void CalculerEncombrementSequence(TypeSequence& seq) {
    const int n = std::min(seq.NombrePoints, seq.Points.UBound());
    if (n < 1) {
        seq.Xmin = seq.Xmax = seq.Ymin = seq.Ymax = seq.Largeur = seq.Hauteur = 0;
        return;
    }
    float xmin = static_cast<float>(seq.Points[1].X), xmax = xmin;
    float ymin = static_cast<float>(seq.Points[1].Y), ymax = ymin;
    for (int i = 1; i <= n; ++i) {
        const float x = static_cast<float>(seq.Points[i].X);
        const float y = static_cast<float>(seq.Points[i].Y);
        // Starting from point 1, ties keep the same value, so <= and >= give the same box as
        // strict tests.
        if (x <= xmin) xmin = x;
        if (x >= xmax) xmax = x;
        if (y <= ymin) ymin = y;
        if (y >= ymax) ymax = y;
    }
    seq.Xmin = xmin;
    seq.Xmax = xmax;
    seq.Ymin = ymin;
    seq.Ymax = ymax;
    seq.Largeur = std::fabs(xmax - xmin);
    seq.Hauteur = std::fabs(ymax - ymin);
}

TypeSequence SequenceDepuisPointsBruts(const Tableau<TypePointImport, 0>& bruts, int32_t n) {
    TypeSequence s;
    s.NombrePoints = n;
    // Points run 1..n here while the raw points run 0..n-1, hence the k - 1 shift.
    s.Points.ReDim(n);
    for (int32_t k = 1; k <= n; ++k) {
        s.Points[k].X = bruts[k - 1].X;
        s.Points[k].Y = bruts[k - 1].Y;
    }
    CalculerEncombrementSequence(s);
    return s;
}

void InverserOrdreSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre) {
    const int n = std::min(nombre, sequences.UBound());
    auto selectionnee = [&](int i) { return (sequences[i].Selection & 1) != 0; };
    int i = 1;
    // Example: sequences 2, 3, 4 and 6 selected gives the order 1, 4, 3, 2, 5, 6; the lone 6 is a
    // run of one.
    while (i <= n) {
        if (!selectionnee(i)) {
            ++i;
            continue;
        }
        int fin = i;
        while (fin + 1 <= n && selectionnee(fin + 1)) ++fin;
        std::reverse(sequences.begin() + (i - 1), sequences.begin() + fin);
        i = fin + 1;
    }
}

void InverserOrdreSequencesSelectionnees() {
    InverserOrdreSequencesSelectionnees(SequencesTransf, NbSequencesTransf);
}

int32_t TrouverSequenceSousPoint(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                 float x, float y) {
    const int n = std::min(nombre, sequences.UBound());
    for (int i = 1; i <= n; ++i) {
        const TypeSequence& s = sequences[i];
        // A horizontal or vertical line has a zero-width box and could never be hit without this
        // margin.
        const float margeX = s.Xmin == s.Xmax ? 4.0f : 0.0f;
        const float margeY = s.Ymin == s.Ymax ? 4.0f : 0.0f;
        if (s.Xmin - margeX <= x && x <= s.Xmax + margeX && s.Ymin - margeY <= y &&
            y <= s.Ymax + margeY)
            return i;
    }
    return 0;
}

int32_t TrouverSequenceSousPoint(float x, float y) {
    return TrouverSequenceSousPoint(SequencesTransf, NbSequencesTransf, x, y);
}

float AngleVecteur(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    double a;
    // Also reached by the zero vector, where dy is 0 and gives π/2.
    if (dx == 0) {
        a = dy < 0 ? -Pi / 2 : Pi / 2;
    } else {
        a = std::atan(dy / dx);
        // atan only covers (-π/2, π/2); for example (0,0)->(-1,-1) gives π/4 - π = -3π/4, then
        // 5π/4 below.
        if (dx < 0) a = dy < 0 ? a - Pi : a + Pi;
    }
    float angle = static_cast<float>(a);
    if (angle < 0) {
        angle = static_cast<float>(angle + DeuxPi);
        // A tiny negative angle plus 2π rounds up to 2π itself, outside [0, 2π).
        if (angle >= static_cast<float>(DeuxPi)) angle = 0;
    }
    return angle;
}

double RadianEnDegre(double angle) { return (angle * 180) / Pi; }

}  // namespace korvane
