/*
 * Snaps a cursor position to a point of the 2D project, or to a corner of the block or the table,
 * and measures between two points. It also edits one sequence, either by cutting it in two at a
 * point or by making a point its entry. Sequences and points are indexed from 1 up to their
 * counts. Both edits trim the storage to those counts before changing it, then recompute the
 * extents.
 */
#include "design2d/accroche.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/nombres.h"
#include "core/sequences.h"
#include "messages/messages.h"

namespace korvane {

namespace {

bool accroche(float x, float y, float px, float py, float r) {
    // A square test, strict on both axes: a point exactly r away on either axis is not caught.
    return std::fabs(x - px) < r && std::fabs(y - py) < r;
}

}  // namespace

Accroche2D AccrocherPointProjet(const Tableau<TypeSequence, 1>& projet, int32_t nombre, float x, float y, float r) {
    Accroche2D a;
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = projet[i];
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            const float px = static_cast<float>(s.Points[j].X), py = static_cast<float>(s.Points[j].Y);
            // There is no early exit, so among several points within r the last one in project
            // order wins.
            if (accroche(x, y, px, py, r)) a = {true, px, py, i, j};
        }
    }
    return a;
}

Accroche2D AccrocherMesure(const Tableau<TypeSequence, 1>& projet, int32_t nombre, float x, float y, float r,
                           const CoinsAccroche& c) {
    Accroche2D a = AccrocherPointProjet(projet, nombre, x, y, r);
    if (a.Trouve) return a;
    const float m = c.MargeOrigineBloc;
    const float cx = static_cast<float>(c.CourseX), cy = static_cast<float>(c.CourseY);
    // Four block corners, shifted by the margin along X, then four table corners; the first caught
    // wins, with sequence and point 0.
    const float coins[8][2] = {
        {m, 0}, {m, c.BlocY}, {m + c.BlocX, 0}, {m + c.BlocX, c.BlocY},
        {0, c.MargeFilPlateau}, {0, cy}, {cx, c.MargeFilPlateau}, {cx, cy},
    };
    for (const auto& coin : coins)
        if (accroche(x, y, coin[0], coin[1], r)) return {true, coin[0], coin[1], 0, 0};
    return a;
}

Mesure2D Mesurer(float x1, float y1, float x2, float y2) {
    Mesure2D m;
    m.EcartX = std::fabs(x2 - x1);
    m.EcartY = std::fabs(y2 - y1);
    m.Distance = static_cast<float>(std::sqrt(static_cast<double>(m.EcartX) * m.EcartX +
                                              static_cast<double>(m.EcartY) * m.EcartY));
    return m;
}

std::string TexteMesure(const Mesure2D& m) {
    return Textes2D[9] + Format(m.EcartX, "##0.00") + Textes2D[10] + Format(m.EcartY, "##0.00") + " mm";
}

Coupure CouperSequence(Tableau<TypeSequence, 1>& projet, int32_t& nombre, int32_t s, int32_t p) {
    TypeSequence& seq = projet[s];
    const int32_t n = seq.NombrePoints;
    if (p <= 1) return Coupure::PremierPoint;
    if (p >= n) return Coupure::DernierPoint;
    TypeSequence suite;
    // The cut point ends both pieces: a sequence of 5 points cut at 3 keeps points 1 to 3 and
    // gives the new piece points 3 to 5.
    suite.NombrePoints = n - p + 1;
    suite.Points.donnees().assign(seq.Points.begin() + (p - 1), seq.Points.begin() + n);
    suite.Selection = seq.Selection;
    CalculerEncombrementSequence(suite);
    seq.NombrePoints = p;
    seq.Points.ReDimPreserve(p);
    CalculerEncombrementSequence(seq);
    std::vector<TypeSequence>& v = projet.donnees();
    v.resize(static_cast<std::size_t>(nombre));
    // Storage is trimmed to the count first, so the new piece lands right after the sequence that
    // was cut.
    v.insert(v.begin() + s, std::move(suite));
    ++nombre;
    return Coupure::Faite;
}

bool ChoisirPointEntree(TypeSequence& s, int32_t p) {
    int32_t n = s.NombrePoints;
    // Point 1 is already the entry, so it returns false, like an out-of-range point.
    if (p <= 1 || p > n) return false;
    std::vector<TypePoint>& v = s.Points.donnees();
    v.resize(static_cast<std::size_t>(n));
    const auto ecart = [](double a, double b) { return std::fabs(static_cast<float>(a) - static_cast<float>(b)); };
    // A closing copy within 0.001 is dropped before the rotation, and the result is always closed
    // again: A B C D A with p 3 becomes C D A B C.
    const bool ferme = ecart(v[n - 1].X, v[0].X) < 0.001 && ecart(v[n - 1].Y, v[0].Y) < 0.001;
    if (ferme) {
        v.pop_back();
        --n;
    }
    std::rotate(v.begin(), v.begin() + (p - 1) % n, v.end());
    v.push_back(v.front());
    s.NombrePoints = n + 1;
    CalculerEncombrementSequence(s);
    return true;
}

}  // namespace korvane
