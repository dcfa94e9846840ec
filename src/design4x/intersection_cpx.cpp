/*
 * Checks, for the root and then the tip, that exactly two adjacent pairs of points are selected,
 * then crosses the two segments they form through CalculerIntersection on single-precision
 * coordinates. Depending on the returned code, the crossing is inserted into that side's points.
 * IntersectionCPX drives these steps and hands each message number to its callback.
 */
#include "design4x/intersection_cpx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/depassement.h"
#include "core/intersection.h"
#include "design4x/transformations_cpx.h"

namespace korvane {

namespace {

// At least one of the segment's differences reaches 0.01 (rounded to single).
bool SegmentDefini(const TypePoint& a, const TypePoint& b) {
    constexpr float seuil = 0.01f;
    // Each difference is rounded to single before the test, so a segment from (0, 0) to (0.005,
    // 0.009) counts as undefined and is refused.
    return EnSimple(std::fabs(b.X - a.X)) >= seuil || EnSimple(std::fabs(b.Y - a.Y)) >= seuil;
}

}  // namespace

SelectionIntersection TesterSelectionIntersection(const TypeConception4X& c, int cote) {
    SelectionIntersection r;
    const auto& pts = PointsCote(c, cote);
    const int32_t n = std::min(NombreCote(c, cote), pts.UBound());
    std::vector<int32_t> choisis;
    for (int32_t i = 1; i <= n; ++i)
        if (EstSelectionne(pts[i])) choisis.push_back(i);
    if (choisis.empty()) return r;
    const int16_t selection = cote == 0 ? 15 : 16;
    // Selections 3, 4, 7, 8 give p = 3 and q = 7, and 3, 4, 5, 6 also pass with q = 5. Selections
    // such as 3, 5, 7, 8 or five points give the selection message instead.
    if (choisis.size() != 4 || choisis[1] != choisis[0] + 1 || choisis[3] != choisis[2] + 1) {
        r.message = selection;
        return r;
    }
    r.p = choisis[0];
    r.q = choisis[2];
    if (!SegmentDefini(pts[r.p], pts[r.p + 1]) || !SegmentDefini(pts[r.q], pts[r.q + 1])) {
        r.message = cote == 0 ? 17 : 18;
        return r;
    }
    r.prete = true;
    return r;
}

int32_t InsererIntersection(TypeConception4X& c, int cote, int32_t p, int32_t q) {
    auto& pts = PointsCote(c, cote);
    const auto s = [&](int32_t i, bool y) { return EnSimple(y ? pts[i].Y : pts[i].X); };
    float xi = 0, yi = 0;
    const int32_t code = CalculerIntersection(s(p, false), s(p, true), s(p + 1, false), s(p + 1, true), s(q, false),
                                              s(q, true), s(q + 1, false), s(q + 1, true), xi, yi);
    int32_t k = 0;
    // The backing vector is 0-based, so inserting at position k puts the point after point k.
    // Codes 1, 3 and 4 insert after q, codes 5 and 6 after p, and any other code leaves the side
    // unchanged.
    if (code == 1 || code == 3 || code == 4) k = q;
    else if (code == 5 || code == 6) k = p;
    else return code;
    int32_t& n = NombreCote(c, cote);
    auto& v = pts.donnees();
    v.resize(static_cast<std::size_t>(n));
    // The new point takes its other fields from the point it will precede, or a default record
    // when it goes at the end.
    TypePoint nouveau = k + 1 <= n ? v[static_cast<std::size_t>(k)] : TypePoint{};
    nouveau.X = xi;
    nouveau.Y = yi;
    nouveau.Drapeaux = 0;
    v.insert(v.begin() + k, nouveau);
    ++n;
    return code;
}

int16_t MessageIntersection(int32_t code, int cote) {
    switch (code) {
        // Code 1 inserts a point with no message, while codes 3 to 6 insert and still show one.
        case 0: return cote == 0 ? 19 : 22;
        case 2: return cote == 0 ? 20 : 23;
        case 3:
        case 4:
        case 5:
        case 6: return cote == 0 ? 21 : 24;
        default: return 0;
    }
}

void IntersectionCPX(TypeConception4X& c, const std::function<void(int16_t)>& afficher) {
    SelectionIntersection cotes[2];
    for (int cote = 0; cote < 2; ++cote) {
        cotes[cote] = TesterSelectionIntersection(c, cote);
        if (cotes[cote].message != 0) afficher(cotes[cote].message);
    }
    for (int cote = 0; cote < 2; ++cote) {
        if (!cotes[cote].prete) continue;
        const int16_t m = MessageIntersection(InsererIntersection(c, cote, cotes[cote].p, cotes[cote].q), cote);
        if (m != 0) afficher(m);
    }
}

}  // namespace korvane
