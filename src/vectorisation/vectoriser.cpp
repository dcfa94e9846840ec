#include "vectorisation/vectoriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "core/etat.h"
#include "core/sequences.h"

namespace korvane {

int64_t DistancesVerifieesAjustement = 0;

namespace {

// A line fitted to a run: y = a x + b (y-form) or x = c y + d (x-form), and
// the last point of the run.
struct DroiteAjustee {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
    float X = 0;
    float Y = 0;
    int16_t forme = 0;  // 0: y-form, -1: x-form
};
constexpr int16_t FormeY = 0;
constexpr int16_t FormeX = -1;

// True when every point strictly between p[s] and p[s + k] lies within the
// tolerance of that chord and their squared distances add up to no more than
// the limit.
bool CordeValide(const std::vector<PointContour>& p, int32_t s, int32_t k, float t2, double limite) {
    DistancesVerifieesAjustement += k - 1;
    const PointContour& p0 = p[static_cast<std::size_t>(s)];
    const PointContour& pk = p[static_cast<std::size_t>(s + k)];
    const float dx = pk.X - p0.X;
    const float dy = pk.Y - p0.Y;
    const float corde2 = dx * dx + dy * dy;
    float somme = 0;
    for (int32_t j = 1; j < k; ++j) {
        const PointContour& pj = p[static_cast<std::size_t>(s + j)];
        const float ux = pj.X - p0.X;
        const float uy = pj.Y - p0.Y;
        float e;
        if (corde2 <= t2) {
            e = ux * ux + uy * uy;
        } else {
            float t = (ux * dx + uy * dy) / corde2;
            if (t < 0) t = 0;
            if (t > 1) t = 1;
            const float ex = pj.X - (p0.X + t * dx);
            const float ey = pj.Y - (p0.Y + t * dy);
            e = ex * ex + ey * ey;
        }
        if (e > t2) return false;
        somme += e;
        // The limit is compared in double, as (lissage / 10) x T2 is formed.
        if (limite < static_cast<double>(somme)) return false;
    }
    return true;
}

// On a straight edge every chord of a growing run holds, and checking each
// one point by point costs the square of the run's length. For a contour of
// whole pixels the run keeps a few sums of its inner points instead, from
// which a bound of what CordeValide adds up (its 32-bit rounding included)
// follows at once; only where that bound does not settle the answer are the
// points visited, and then only those past the first ones that the bound
// still settles (the rounding grows with the coordinates and the length of
// the chord, so that along a straight edge of some 50,000 pixels its bound
// alone no longer passes the limit).

constexpr double U = 0x1p-24;  // the unit roundoff of a 32-bit float

// Coordinates up to this size keep every sum below exact in 64-bit integers
// for runs of up to this many inner points.
constexpr int64_t CoordonneeMaxiBornee = int64_t{1} << 20;
constexpr int64_t PointsMaxiBornes = int64_t{1} << 20;
// Below this many points the visit costs less than the bound; from this many
// on, a chord the bound leaves open is first measured four points at a time.
constexpr int32_t CordeMiniBornee = 8;
constexpr int32_t CordeMiniParQuatre = 64;
// A run keeps the sums of its first inner points at every multiple of this.
constexpr int64_t PasEtapesRun = 256;
// The share of the room (the smaller of the limit and T2) that the bound of
// a run's start may take when the rest is measured, at first and at least.
constexpr double PartDepart = 0.9;
constexpr double PartMini = 1.0 / 64;

bool ContourEntierBorne(const std::vector<PointContour>& p) {
    const float maxi = static_cast<float>(CoordonneeMaxiBornee);
    for (const PointContour& q : p)
        if (!(std::fabs(q.X) <= maxi && std::fabs(q.Y) <= maxi) || q.X != std::trunc(q.X) ||
            q.Y != std::trunc(q.Y))
            return false;
    return true;
}

// The inner points of a run from p0: u = (ux, uy) = the point less p0, and
// (X, Y) the point itself, all whole numbers.
struct InterieurRun {
    int64_t n = 0;
    int64_t sxx = 0, syy = 0, sxy = 0, sxyAbs = 0;   // sums of ux², uy², ux uy, |ux uy|
    int64_t sXX = 0, sYY = 0, sXYAbs = 0;            // sums of X², Y², |X Y|
    int64_t minx = 0, maxx = 0, miny = 0, maxy = 0;  // the box of the u

    void Ajouter(const PointContour& p0, const PointContour& q) {
        const auto X = static_cast<int64_t>(q.X);
        const auto Y = static_cast<int64_t>(q.Y);
        const int64_t ux = X - static_cast<int64_t>(p0.X);
        const int64_t uy = Y - static_cast<int64_t>(p0.Y);
        if (n == 0) {
            minx = maxx = ux;
            miny = maxy = uy;
        } else {
            minx = std::min(minx, ux);
            maxx = std::max(maxx, ux);
            miny = std::min(miny, uy);
            maxy = std::max(maxy, uy);
        }
        ++n;
        sxx += ux * ux;
        syy += uy * uy;
        sxy += ux * uy;
        sxyAbs += std::abs(ux * uy);
        sXX += X * X;
        sYY += Y * Y;
        sXYAbs += std::abs(X * Y);
    }
};

// A bound of the sum of the squared distances that CordeValide computes for
// the points of r against the chord (dx, dy), before their float sum;
// infinity when the chord may be within the tolerance (CordeValide then
// measures from the chord's first point) or the sums may overflow.
//
// For each point of true distance r to the chord (to its nearer end beyond
// either end), the error of its computed components is at most
// E = c1 kappa a (|dx| + |dy|) / L² + (1 + u) u (|X| + |Y|) in all, where
// u = 2^-24, a = |ux dx| + |uy dy|, L² = dx² + dy², c1 = (1 + u)² and kappa
// gathers the rounding of the projection (about 6u, 4u along an axis; a
// coordinate does not count when the chord does not move along it: that
// difference is then exact). Its computed squared distance is at most
// c1 (c1 r + E)², and so by Minkowski's inequality their sum at most
// c1 (c1 sqrt(sum r²) + sqrt(sum E²))². The sum of r² is the sum of the
// squared distances to the chord's line, exact from the sums of the run, plus
// what the box of the points allows beyond the ends.
double BorneDistances(const InterieurRun& r, int64_t dx, int64_t dy, float t2) {
    constexpr double infini = std::numeric_limits<double>::infinity();
    if (r.n >= PointsMaxiBornes) return infini;
    constexpr double c1 = (1 + U) * (1 + U);
    constexpr double g2 = 2 * U + U * U;
    constexpr double q = 1 / ((1 - U) * (1 - U));
    constexpr double kappaT = (U * (1 + g2) + g2) * q + (q - 1);
    // Along an axis, with every point on it, the projection adds an exact
    // zero to each of its two sums: one rounding fewer in each.
    constexpr double q1 = 1 / (1 - U);
    constexpr double kappaTAxe = (U * (1 + U) + U) * q1 + (q1 - 1);
    const bool axe = (dy == 0 && r.syy == 0) || (dx == 0 && r.sxx == 0);
    const double kappa = axe ? kappaTAxe + U * (1 + kappaTAxe) : kappaT + U * (1 + kappaT);
    const int64_t l2Entier = dx * dx + dy * dy;
    const auto l2 = static_cast<double>(l2Entier);
    if (!(l2 * (1 - 0x1p-22) > static_cast<double>(t2))) return infini;
    if (r.n == 0) return 0;
    const __int128 cross = static_cast<__int128>(dy * dy) * r.sxx - static_cast<__int128>(2 * dx * dy) * r.sxy +
                           static_cast<__int128>(dx * dx) * r.syy;
    double somme2 = static_cast<double>(cross) / l2;
    const int64_t bas = (dx >= 0 ? r.minx * dx : r.maxx * dx) + (dy >= 0 ? r.miny * dy : r.maxy * dy);
    const int64_t haut = (dx >= 0 ? r.maxx * dx : r.minx * dx) + (dy >= 0 ? r.maxy * dy : r.miny * dy);
    const auto depasse = static_cast<double>(std::max({int64_t{0}, -bas, haut - l2Entier}));
    somme2 += static_cast<double>(r.n) * depasse * depasse / l2;
    const auto adx = static_cast<double>(std::abs(dx));
    const auto ady = static_cast<double>(std::abs(dy));
    const double sa2 = adx * adx * static_cast<double>(r.sxx) + 2 * adx * ady * static_cast<double>(r.sxyAbs) +
                       ady * ady * static_cast<double>(r.syy);
    const double wx = dx != 0 ? 1 : 0;
    const double wy = dy != 0 ? 1 : 0;
    const double sP2 = wx * static_cast<double>(r.sXX) + 2 * wx * wy * static_cast<double>(r.sXYAbs) +
                       wy * static_cast<double>(r.sYY);
    const double erreur = c1 * kappa * (adx + ady) / l2 * std::sqrt(sa2) + (1 + U) * U * std::sqrt(sP2);
    const double racine = c1 * std::sqrt(somme2) + erreur;
    // The last terms cover underflow and the rounding of this bound itself.
    return (c1 * racine * racine + static_cast<double>(r.n) * 1e-38) * (1 + 1e-6);
}

// A float sum of n terms, none negative, is at most (1 + u)^n times their
// sum, and (1 + u)^n <= 1 + nu + (nu)² while nu <= 1.
double FacteurSommeFlottante(int64_t n) {
    const double nu = static_cast<double>(n) * U;
    return 1 + nu + nu * nu;
}

// The chord holds surely when the float sum of the distances is at most
// borne: each distance is at most that sum, so within T2 it passes the
// tolerance too.
bool BorneSuffit(double borne, float t2, double limite) {
    return borne <= limite && borne <= static_cast<double>(t2);
}

// True when CordeValide is sure to be true for a run whose inner points are
// r and the chord (dx, dy); false when it may not be.
bool CordeCertifiee(const InterieurRun& r, int64_t dx, int64_t dy, float t2, double limite) {
    return BorneSuffit(FacteurSommeFlottante(r.n) * BorneDistances(r, dx, dy, t2), t2, limite);
}

// Four floats handled at once, each as alone (IEEE operations lane by lane;
// the build contracts no multiply-add).
typedef float Flottants4 __attribute__((vector_size(16)));
typedef int32_t Entiers4 __attribute__((vector_size(16)));

Flottants4 Quatre(float a) { return Flottants4{a, a, a, a}; }

static_assert(sizeof(PointContour) == 2 * sizeof(float), "two points are read as four floats");

enum class Verdict { Tenue, Rompue, Incertaine };

// What CordeValide(p, s, k, t2, limite) gives, when this settles it. The
// points before p[s + premier] are known only by bornePrefixe, a bound of
// their squared distances as BorneDistances gives it; the others are measured
// as CordeValide measures them, four points at a time (one of them beyond the
// tolerance breaks the chord), but added in four partial sums: a float sum of
// m terms, none negative, is at least (1 - u)^m times their sum and at most
// (1 + u)^m times it.
Verdict CordeMesuree(const std::vector<PointContour>& p, int32_t s, int32_t k, float t2, double limite,
                     int32_t premier, double bornePrefixe) {
    DistancesVerifieesAjustement += k - premier;
    const PointContour& p0 = p[static_cast<std::size_t>(s)];
    const PointContour& pk = p[static_cast<std::size_t>(s + k)];
    const float dx = pk.X - p0.X;
    const float dy = pk.Y - p0.Y;
    const float corde2 = dx * dx + dy * dy;
    if (corde2 <= t2) return Verdict::Incertaine;
    const Flottants4 x0 = Quatre(p0.X), y0 = Quatre(p0.Y), vdx = Quatre(dx), vdy = Quatre(dy);
    const Flottants4 vc = Quatre(corde2), zero = Quatre(0), un = Quatre(1), vt2 = Quatre(t2);
    Flottants4 sommes = zero;
    Entiers4 hors = {0, 0, 0, 0};
    const PointContour* q = p.data() + s;
    int32_t j = premier;
    for (; j + 3 < k; j += 4) {
        Flottants4 a, b;
        std::memcpy(&a, q + j, sizeof a);
        std::memcpy(&b, q + j + 2, sizeof b);
#if defined(__clang__)
        const Flottants4 X = __builtin_shufflevector(a, b, 0, 2, 4, 6);
        const Flottants4 Y = __builtin_shufflevector(a, b, 1, 3, 5, 7);
#else
        const Flottants4 X = __builtin_shuffle(a, b, Entiers4{0, 2, 4, 6});
        const Flottants4 Y = __builtin_shuffle(a, b, Entiers4{1, 3, 5, 7});
#endif
        const Flottants4 ux = X - x0;
        const Flottants4 uy = Y - y0;
        Flottants4 t = (ux * vdx + uy * vdy) / vc;
        const Entiers4 negatif = t < zero;
        t = reinterpret_cast<Flottants4>(reinterpret_cast<Entiers4>(t) & ~negatif);
        const Entiers4 depasse = t > un;
        t = reinterpret_cast<Flottants4>((reinterpret_cast<Entiers4>(t) & ~depasse) |
                                         (reinterpret_cast<Entiers4>(un) & depasse));
        const Flottants4 ex = X - (x0 + t * vdx);
        const Flottants4 ey = Y - (y0 + t * vdy);
        const Flottants4 e = ex * ex + ey * ey;
        hors |= e > vt2;
        sommes += e;
    }
    float reste = 0;
    for (; j < k; ++j) {
        const PointContour& pj = q[j];
        const float ux = pj.X - p0.X;
        const float uy = pj.Y - p0.Y;
        float t = (ux * dx + uy * dy) / corde2;
        if (t < 0) t = 0;
        if (t > 1) t = 1;
        const float ex = pj.X - (p0.X + t * dx);
        const float ey = pj.Y - (p0.Y + t * dy);
        const float e = ex * ex + ey * ey;
        if (e > t2) return Verdict::Rompue;
        reste += e;
    }
    if (hors[0] | hors[1] | hors[2] | hors[3]) return Verdict::Rompue;
    // 1 / (1 - u)^m <= 1 + 2 mu while mu <= 1/4; the last term covers
    // underflow, the last factor the double sums.
    const double mu = static_cast<double>(k) * U;
    if (mu > 0.25) return Verdict::Incertaine;
    const double somme = (static_cast<double>(sommes[0]) + sommes[1]) + (static_cast<double>(sommes[2]) + sommes[3]) +
                         static_cast<double>(reste);
    const double mesure = somme * (1 + 2 * mu) + static_cast<double>(k) * 1e-38;
    if (BorneSuffit(FacteurSommeFlottante(k) * (bornePrefixe + mesure) * (1 + 1e-9), t2, limite))
        return Verdict::Tenue;
    // The other way, CordeValide's sum is at least (1 - u)^k times the sum of
    // the distances, and a partial sum at least (1 - u)^m times its terms':
    // beyond the limit, the chord breaks.
    return somme * (1 - 2 * mu) * (1 - 1e-9) > limite ? Verdict::Rompue : Verdict::Incertaine;
}

// Least-squares line of the k points from p[s]; false when they have no
// spread at all (the line is then y = 0).
bool AjusterDroite(const std::vector<PointContour>& p, int32_t s, int32_t k, DroiteAjustee& droite) {
    const float nombre = static_cast<float>(k);
    float sx = 0;
    float sy = 0;
    for (int32_t i = s; i < s + k; ++i) {
        sx += p[static_cast<std::size_t>(i)].X;
        sy += p[static_cast<std::size_t>(i)].Y;
    }
    const float mx = sx / nombre;
    const float my = sy / nombre;
    float sxx = 0;
    float syy = 0;
    float sxy = 0;
    for (int32_t i = s; i < s + k; ++i) {
        const float ex = p[static_cast<std::size_t>(i)].X - mx;
        const float ey = p[static_cast<std::size_t>(i)].Y - my;
        sxx += ex * ex;
        syy += ey * ey;
        sxy += ex * ey;
    }
    sxx /= nombre;
    syy /= nombre;
    sxy /= nombre;
    droite = DroiteAjustee{};
    droite.X = p[static_cast<std::size_t>(s + k - 1)].X;
    droite.Y = p[static_cast<std::size_t>(s + k - 1)].Y;
    auto formeY = [&] {
        droite.a = sxy / sxx;
        droite.b = my - mx * droite.a;
        droite.forme = FormeY;
    };
    auto formeX = [&] {
        droite.c = sxy / syy;
        droite.d = mx - my * droite.c;
        droite.forme = FormeX;
    };
    if (sxx != 0 && syy != 0) {
        if (std::fabs(sxy / sxx) <= 1)
            formeY();
        else
            formeX();
    } else if (syy != 0) {
        formeX();
    } else if (sxx != 0) {
        formeY();
    } else {
        return false;
    }
    return true;
}

// Where the previous line lp meets the current line lc; lc's end point when
// they do not meet.
PointContour Intersection(const DroiteAjustee& lp, const DroiteAjustee& lc) {
    const PointContour finLc{lc.X, lc.Y};
    float x = 0;
    float y = 0;
    if (lp.forme == FormeY && lc.forme == FormeY) {
        if (lp.a == lc.a) return finLc;
        x = (lc.b - lp.b) / (lp.a - lc.a);
        y = x * lc.a + lc.b;
    } else if (lp.forme == FormeX && lc.forme == FormeX) {
        if (lp.c == lc.c) return finLc;
        y = (lc.d - lp.d) / (lp.c - lc.c);
        x = y * lc.c + lc.d;
    } else if (lc.forme == FormeY) {  // lp in x-form
        if (lc.a == 0) {
            y = lc.b;
            x = y * lp.c + lp.d;
        } else if (lp.c != 0) {
            const float q = 1 - lp.c * lc.a;
            if (q == 0) return finLc;
            y = (lc.a * lp.d + lc.b) / q;
            x = y * lp.c + lp.d;
        } else {
            x = lp.d;
            y = x * lc.a + lc.b;
        }
    } else {  // lc in x-form, lp in y-form
        if (lp.a == 0) {
            y = lp.b;
            x = y * lc.c + lc.d;
        } else if (lc.c != 0) {
            const float q = 1 - lc.c * lp.a;
            if (q == 0) return finLc;
            y = (lp.a * lc.d + lp.b) / q;
            x = y * lc.c + lc.d;
        } else {
            x = lc.d;
            y = x * lp.a + lp.b;
        }
    }
    return {x, y};
}

}  // namespace

bool SimplifierEtLisserContour(std::vector<PointContour>& contour, float tolerance, int32_t& nombre,
                               int32_t lissage) {
    const int32_t dernier = static_cast<int32_t>(contour.size()) - 1;
    if (dernier < 3) {
        nombre = dernier + 1;
        return true;
    }
    const float t2 = tolerance * tolerance;
    // The slider cannot move during the command: its limit is read once.
    const double limite = static_cast<double>(lissage) / 10.0 * static_cast<double>(t2);
    bool etalees = true;
    std::vector<DroiteAjustee> droites;
    const bool bornable = ContourEntierBorne(contour);
    std::vector<InterieurRun> etapes;
    int32_t s = 0;
    for (;;) {
        // The run from p[s] grows while its last chord holds and a point is
        // left after the next one; it ends one point before the chord that
        // stopped it, whether that chord failed or the contour ran out.
        const PointContour& p0 = contour[static_cast<std::size_t>(s)];
        InterieurRun interieur;
        etapes.clear();
        double part = PartDepart;
        auto ajouter = [&](const PointContour& q) {
            interieur.Ajouter(p0, q);
            if (interieur.n % PasEtapesRun == 0) etapes.push_back(interieur);
        };
        if (bornable) ajouter(contour[static_cast<std::size_t>(s + 1)]);
        int32_t k = 2;
        for (;;) {
            const PointContour& pk = contour[static_cast<std::size_t>(s + k)];
            const int64_t dx = bornable ? static_cast<int64_t>(pk.X) - static_cast<int64_t>(p0.X) : 0;
            const int64_t dy = bornable ? static_cast<int64_t>(pk.Y) - static_cast<int64_t>(p0.Y) : 0;
            Verdict verdict = bornable && k >= CordeMiniBornee && CordeCertifiee(interieur, dx, dy, t2, limite)
                                  ? Verdict::Tenue
                                  : Verdict::Incertaine;
            // The longest start of the run whose bound leaves the share
            // part of the room to the rest, which is measured; when the
            // measure does not settle the chord, a shorter start (the share
            // kept for the next chords of the run), at last none.
            while (verdict == Verdict::Incertaine && k >= CordeMiniParQuatre) {
                int32_t premier = 1;
                double bornePrefixe = 0;
                if (bornable && part > 0) {
                    const double marge = part * std::min(limite, static_cast<double>(t2));
                    auto it = std::partition_point(etapes.begin(), etapes.end(), [&](const InterieurRun& e) {
                        return BorneDistances(e, dx, dy, t2) <= marge;
                    });
                    if (it != etapes.begin()) {
                        --it;
                        premier = static_cast<int32_t>(it->n) + 1;
                        bornePrefixe = BorneDistances(*it, dx, dy, t2);
                    }
                }
                verdict = CordeMesuree(contour, s, k, t2, limite, premier, bornePrefixe);
                if (premier == 1) break;
                if (verdict == Verdict::Incertaine) part = part > PartMini ? part / 2 : 0;
            }
            const bool valide = verdict == Verdict::Incertaine ? CordeValide(contour, s, k, t2, limite)
                                                                : verdict == Verdict::Tenue;
            if (!valide || s + k + 1 > dernier) break;
            if (bornable) ajouter(pk);
            ++k;
        }
        DroiteAjustee droite;
        if (!AjusterDroite(contour, s, k, droite)) etalees = false;
        droites.push_back(droite);
        s = s + k - 1;
        if (s > dernier - 2) break;
    }
    const int32_t n = static_cast<int32_t>(droites.size());
    droites.push_back(droites.front());
    const float limiteEcart = 2 * t2;
    std::vector<PointContour> polygone(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const DroiteAjustee& lp = droites[static_cast<std::size_t>(i - 1)];
        const DroiteAjustee& lc = droites[static_cast<std::size_t>(i)];
        PointContour sommet = Intersection(lp, lc);
        const float ex = sommet.X - lp.X;
        const float ey = sommet.Y - lp.Y;
        // Nearly parallel lines meet far away: the run's end point stands in.
        if (ex * ex + ey * ey > limiteEcart) sommet = {lp.X, lp.Y};
        polygone[static_cast<std::size_t>(i)] = sommet;
    }
    polygone[0] = polygone[static_cast<std::size_t>(n)];
    contour = std::move(polygone);
    nombre = n + 1;
    return etalees;
}

namespace {

// Rotates the closed sequence so that it starts at its first point of
// smallest X, then reverses it.
void CommencerAGauche(TypeSequence& seq) {
    const int32_t n = seq.NombrePoints;
    int32_t m = 1;
    float xmin = static_cast<float>(seq.Points[1].X);
    for (int32_t i = 2; i <= n; ++i) {
        const float x = static_cast<float>(seq.Points[i].X);
        if (x < xmin) {
            xmin = x;
            m = i;
        }
    }
    if (m == n) m = 1;
    if (m != 1) {
        auto& points = seq.Points.donnees();
        std::rotate(points.begin(), points.begin() + (m - 1), points.begin() + (n - 1));
        points[static_cast<std::size_t>(n - 1)] = points[0];
    }
    InverserSequence(seq);
    CalculerEncombrementSequence(seq);
}

}  // namespace

ResultatVectorisation VectoriserImage(const ImageBitmap& image, uint8_t seuil, int16_t optionInterieur,
                                      int32_t lissage, const ProgressionConversion& progression) {
    ResultatVectorisation resultat;
    auto interrompre = [&](ErreurVectorisation e) {
        resultat.Statut = StatutVectorisation::Interrompue;
        resultat.Erreur = e;
        return resultat;
    };
    try {
        const LectureNoirBlanc lecture = LireEtConvertirNoirEtBlanc(image, seuil, progression);
        if (lecture == LectureNoirBlanc::Illisible) return interrompre(ErreurVectorisation::ImageIllisible);
        if (lecture == LectureNoirBlanc::Interrompue) resultat.ConversionEchouee = true;
        ErreurVectorisation erreur = ErreurVectorisation::Aucune;
        const int32_t n = TrouverContours(optionInterieur, &erreur);
        if (n < 0) return interrompre(erreur);
        if (n == 0) {
            resultat.Statut = StatutVectorisation::AucunContour;
            return resultat;
        }
        Tableau<TypeSequence, 1> sequences(n);
        Tableau<TypeSequence, 1> affichage(n);
        std::vector<PointContour> points;
        for (int32_t s = 1; s <= n; ++s) {
            const TypeContour& contour = Contours[s];
            points.resize(static_cast<std::size_t>(contour.NombreSommets));
            for (int32_t k = 1; k <= contour.NombreSommets; ++k)
                points[static_cast<std::size_t>(k - 1)] = {contour.Sommets[k].X, contour.Sommets[k].Y};
            int32_t nombre = 0;
            if (!SimplifierEtLisserContour(points, ToleranceVectorisation, nombre, lissage))
                resultat.VariancesNulles = true;
            TypeSequence& seq = sequences[s];
            seq.NombrePoints = nombre;
            seq.Points.ReDim(nombre);
            for (int32_t k = 1; k <= nombre; ++k) {
                seq.Points[k].X = points[static_cast<std::size_t>(k - 1)].X;
                seq.Points[k].Y = points[static_cast<std::size_t>(k - 1)].Y;
            }
            affichage[s].Points.ReDim(nombre);
            CalculerEncombrementSequence(seq);
        }
        for (int32_t s = 1; s <= n; ++s) {
            TypeSequence& seq = sequences[s];
            if (seq.NombrePoints == 2 && seq.Points[1].X == seq.Points[2].X &&
                seq.Points[1].Y == seq.Points[2].Y) {
                seq.NombrePoints = 1;
                seq.Points.ReDimPreserve(1);
                affichage[s].Points.ReDim(1);
            }
        }
        PointsBruts.Erase();
        for (int32_t s = 1; s <= n; ++s)
            if (sequences[s].NombrePoints > 1) CommencerAGauche(sequences[s]);
        SequencesVecto = std::move(sequences);
        SequencesVectoAffichage = std::move(affichage);
        NbSequencesVecto = n;
    } catch (const std::bad_alloc&) {
        return interrompre(ErreurVectorisation::MemoireInsuffisante);
    }
    return resultat;
}

}  // namespace korvane
