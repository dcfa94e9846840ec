/*
 * Pairs root and tip points section by section. Both sides are first given synchronisation marks
 * on their end points. If both have the same number of marked points, each stretch between two
 * consecutive marks is walked on both sides at once, comparing the distances left to each side's
 * next input point. Points are appended to the two result arrays together, so they always have the
 * same length.
 */
#include "design4x/synchro_cpx.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane {

namespace {

double Longueur(const TypePoint& a, const TypePoint& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// A point of the result: X, Y and the flags, nothing else.
TypePoint PointSynchronise(double x, double y, int16_t drapeaux) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = drapeaux;
    return p;
}
TypePoint PointEntree(const TypePoint& p) { return PointSynchronise(p.X, p.Y, p.Drapeaux); }

int32_t CompterSynchro(const Tableau<TypePoint, 1>& pts, int32_t n) {
    int32_t k = 0;
    for (int i = 1; i <= n; ++i)
        if (pts[i].Drapeaux & PointSynchro) ++k;
    return k;
}

}  // namespace

void MarquerExtremitesSynchro(Tableau<TypePoint, 1>& pts, int32_t n) {
    // A negative count becomes 0 and returns at once; a count past the array is cut to its upper
    // bound.
    n = std::clamp(n, 0, pts.UBound());
    if (n < 1) return;
    // With n = 1 both lines mark the same point.
    pts[1].Drapeaux = static_cast<int16_t>(pts[1].Drapeaux | PointSynchro);
    pts[n].Drapeaux = static_cast<int16_t>(pts[n].Drapeaux | PointSynchro);
}

ResultatSynchroCPX SynchroniserProfils(Tableau<TypePoint, 1>& e, int32_t nE, Tableau<TypePoint, 1>& s, int32_t nS) {
    nE = std::clamp(nE, 0, e.UBound());
    nS = std::clamp(nS, 0, s.UBound());
    MarquerExtremitesSynchro(e, nE);
    MarquerExtremitesSynchro(s, nS);

    ResultatSynchroCPX r;
    const int32_t sections = CompterSynchro(e, nE);
    // The error returns an empty result, but the marks added just above stay on the inputs.
    if (sections != CompterSynchro(s, nS)) {
        r.erreur = SynchroNombresDifferents;
        return r;
    }
    // Every side with at least one point got a mark above, so zero sections means both counts are
    // 0.
    if (sections == 0) return r;  // two empty sides

    std::vector<TypePoint>& re = r.PointsE.donnees();
    std::vector<TypePoint>& rs = r.PointsS.donnees();
    re.reserve(static_cast<std::size_t>(nE + nS));
    rs.reserve(static_cast<std::size_t>(nE + nS));
    auto ajouter = [&](const TypePoint& a, const TypePoint& b) {
        re.push_back(a);
        rs.push_back(b);
    };
    // The first points always form a pair. The loop then runs once for each gap between
    // consecutive marks, which is sections - 1 times.
    ajouter(PointEntree(e[1]), PointEntree(s[1]));

    int a = 1, c = 1;  // ends of the previous section
    for (int32_t k = 1; k < sections; ++k) {
        // The section's ends and lengths, accumulated in single precision.
        float le = 0, ls = 0;
        int b = a, f = c;
        // The search starts past the previous end and stops at the next mark. It cannot run off
        // the end, because point n was marked above.
        do {
            ++b;
            le = static_cast<float>(static_cast<double>(le) + Longueur(e[b - 1], e[b]));
        } while (!(e[b].Drapeaux & PointSynchro));
        do {
            ++f;
            ls = static_cast<float>(static_cast<double>(ls) + Longueur(s[f - 1], s[f]));
        } while (!(s[f].Drapeaux & PointSynchro));
        // Only the tip length is tested. A root section of length 0 is handled by the waiting
        // branches below.
        if (ls == 0) {
            r = ResultatSynchroCPX{};
            r.erreur = SynchroSectionNulle;
            return r;
        }
        // Tip lengths in root units.
        const double echelle = static_cast<double>(le);
        auto longueurE = [&](int i) { return static_cast<float>(Longueur(e[i - 1], e[i])); };
        auto longueurS = [&](int j) {
            // Tip lengths are scaled to root units. For example, with le = 10 and ls = 20, a tip
            // segment of 4 counts as 2.
            return static_cast<float>(Longueur(s[j - 1], s[j]) * echelle / static_cast<double>(ls));
        };

        int i = a + 1, j = c + 1;
        float rE = longueurE(i), rS = longueurS(j);
        // rE and rS are the distances still to run to the next root and tip input points.
        while (!(i == b && j == f)) {
            const float ecart = rE - rS;
            const bool paire = std::fabs(ecart) < ToleranceSynchro;
            const bool racineDabord = !paire && rE < rS;
            const bool saumonDabord = !paire && !racineDabord;
            if (i == b && (paire || racineDabord)) {
                // The root would pass its section end: it waits there.
                for (; j < f; ++j) ajouter(PointSynchronise(e[b].X, e[b].Y, 0), PointEntree(s[j]));
                break;
            }
            if (j == f && (paire || saumonDabord)) {
                for (; i < b; ++i) ajouter(PointEntree(e[i]), PointSynchronise(s[f].X, s[f].Y, 0));
                break;
            }
            if (paire) {
                ajouter(PointEntree(e[i]), PointEntree(s[j]));
                ++i;
                ++j;
                rE = longueurE(i);
                rS = longueurS(j);
            } else if (racineDabord) {
                const TypePoint p = rs.back();
                const double x = p.X + (s[j].X - p.X) * rE / rS, y = p.Y + (s[j].Y - p.Y) * rE / rS;
                ajouter(PointEntree(e[i]), PointSynchronise(x, y, 0));
                ++i;
                rS = rS - rE;
                rE = longueurE(i);
            } else {
                const TypePoint q = re.back();
                const double x = q.X + (e[i].X - q.X) * rS / rE, y = q.Y + (e[i].Y - q.Y) * rS / rE;
                ajouter(PointSynchronise(x, y, 0), PointEntree(s[j]));
                ++j;
                rE = rE - rS;
                rS = longueurS(j);
            }
        }
        // The loop stops without adding the section's end points, so they are paired here.
        ajouter(PointEntree(e[b]), PointEntree(s[f]));
        a = b;
        c = f;
    }
    return r;
}

}  // namespace korvane
