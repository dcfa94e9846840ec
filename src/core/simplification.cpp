#include "core/simplification.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "core/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

struct Point32 {
    float x, y;
};

inline Point32 En32(const TypePointImport& p) { return {p.X, p.Y}; }
inline Point32 En32(const TypePoint& p) { return {static_cast<float>(p.X), static_cast<float>(p.Y)}; }

// True when p lies within tolerance of the chord a-b (32-bit arithmetic,
// squared distances). A chord no longer than the tolerance measures p to a.
inline bool DansTolerance(Point32 p, Point32 a, Point32 b, float tol2) {
    const float cx = b.x - a.x, cy = b.y - a.y;
    const float c2 = cx * cx + cy * cy;
    const float px = p.x - a.x, py = p.y - a.y;
    if (c2 <= tol2) return px * px + py * py <= tol2;
    float t = (px * cx + py * cy) / c2;
    t = std::clamp(t, 0.0f, 1.0f);
    const float fx = a.x + t * cx, fy = a.y + t * cy;
    const float dx = p.x - fx, dy = p.y - fy;
    return dx * dx + dy * dy <= tol2;
}

// Directions from the anchor along which a line passes close enough to every
// inner point met so far (angles in radians, unwrapped around a reference).
// It proves, without testing the points one by one, that a chord passes: when
// the chord's direction lies in the cone, its length exceeds every inner
// point's distance from the anchor, and the cone was built with a margin that
// covers the rounding of the 32-bit test, every inner point passes that test.
// When it proves nothing the points are tested as the rule says, so the
// result is the same; a smooth run of k points then costs k steps, not k².
class ConeDirections {
public:
    ConeDirections(Point32 ancre, float tol, double marge)
        : ax_(ancre.x), ay_(ancre.y), tol_(tol), tolSure_(static_cast<double>(tol) - marge),
          marge_(marge) {}

    // Adds the next inner point: the end of the previous chord.
    void Ajouter(Point32 p) {
        if (!(visee_ && p.x == vise_.x && p.y == vise_.y)) Viser(p);
        const double r = longueur_;
        rayonMax_ = std::max(rayonMax_, r);
        Intervalle it{r, -HUGE_VAL, HUGE_VAL};
        if (tolSure_ <= 0) {
            it.bas = HUGE_VAL;  // nothing can be proved
            vide_ = true;
        } else if (r > tolSure_) {  // nearer the anchor any chord passes it
            const double demiAngle = std::asin(tolSure_ / r);
            const double phi = theta_;
            it.bas = phi - demiAngle;
            it.haut = phi + demiAngle;
            bas_ = std::max(bas_, it.bas);
            haut_ = std::min(haut_, it.haut);
            if (bas_ > haut_) vide_ = true;
        }
        if (intervalles_.size() % TailleBloc == 0) blocs_.push_back({-HUGE_VAL, -HUGE_VAL, HUGE_VAL});
        Intervalle& bloc = blocs_.back();
        bloc.rayon = std::max(bloc.rayon, it.rayon);
        bloc.bas = std::max(bloc.bas, it.bas);
        bloc.haut = std::min(bloc.haut, it.haut);
        intervalles_.push_back(it);
    }

    // Sets the chord to b for the questions below.
    void Viser(Point32 b) {
        const double cx = static_cast<double>(b.x) - ax_, cy = static_cast<double>(b.y) - ay_;
        longueur_ = std::sqrt(cx * cx + cy * cy);
        corde_ = longueur_ > tol_ + marge_ && !(tolSure_ <= 0);
        theta_ = Deplier(std::atan2(cy, cx));
        vise_ = b;
        visee_ = true;
    }

    // True when every inner point added so far certainly passes the chord.
    bool ToutProuve() const {
        return corde_ && !vide_ && longueur_ >= rayonMax_ + marge_ && theta_ >= bas_ && theta_ <= haut_;
    }

    // True when inner point k (0 = the first added) certainly passes the chord.
    bool PointProuve(int k) const { return Passe(intervalles_[static_cast<std::size_t>(k)]); }

    // Inner points are also grouped by TailleBloc, so that a group that
    // certainly passes is skipped at once.
    static constexpr int TailleBloc = 32;
    bool BlocProuve(int k) const { return Passe(blocs_[static_cast<std::size_t>(k / TailleBloc)]); }

private:
    struct Intervalle {
        double rayon, bas, haut;
    };

    bool Passe(const Intervalle& it) const {
        return corde_ && longueur_ >= it.rayon + marge_ && theta_ >= it.bas && theta_ <= it.haut;
    }

    double Deplier(double angle) {
        if (!referenceFixee_) {
            reference_ = angle;
            referenceFixee_ = true;
            return angle;
        }
        double ecart = angle - reference_;
        if (ecart > 3.14159265358979) ecart -= 2 * 3.14159265358979;
        else if (ecart <= -3.14159265358979) ecart += 2 * 3.14159265358979;
        return reference_ + ecart;
    }

    double ax_, ay_;
    double tol_, tolSure_, marge_;
    Point32 vise_{};
    bool visee_ = false;
    std::vector<Intervalle> intervalles_;
    std::vector<Intervalle> blocs_;  // the same, gathered over each group
    double longueur_ = 0, theta_ = 0;
    bool corde_ = false;
    double rayonMax_ = 0;
    double bas_ = -HUGE_VAL, haut_ = HUGE_VAL;
    double reference_ = 0;
    bool referenceFixee_ = false;
    bool vide_ = false;
};

// Runs the rule on points premier..dernier of pts and calls garder(i) for
// each point kept, in order: the first, every new anchor, the last.
template <typename Tab, typename Garder>
void AppliquerRegle(const Tab& pts, int premier, int dernier, float tol, Garder garder) {
    if (dernier < premier) return;
    const float tol2 = tol * tol;
    // The rounding of the 32-bit test stays below a few dozen units in the
    // last place of the largest coordinate.
    double grandeur = std::fabs(static_cast<double>(tol));
    for (int i = premier; i <= dernier; ++i) {
        const Point32 p = En32(pts[i]);
        grandeur = std::max({grandeur, static_cast<double>(std::fabs(p.x)), static_cast<double>(std::fabs(p.y))});
    }
    const double marge = 32.0 * FLT_EPSILON * grandeur;

    int a = premier;
    garder(a);
    while (a <= dernier - 2) {
        const Point32 pa = En32(pts[a]);
        ConeDirections cone(pa, tol, marge);
        for (int j = 2;; ++j) {
            const int b = a + j;
            const Point32 pb = En32(pts[b]);
            cone.Ajouter(En32(pts[b - 1]));
            bool tousPassent = true;
            cone.Viser(pb);
            if (!cone.ToutProuve()) {
                for (int i = a + 1; i < b; ++i) {
                    const int k = i - a - 1;
                    if (k % ConeDirections::TailleBloc == 0 && cone.BlocProuve(k)) {
                        i += ConeDirections::TailleBloc - 1;
                        continue;
                    }
                    if (cone.PointProuve(k)) continue;
                    if (!DansTolerance(En32(pts[i]), pa, pb, tol2)) {
                        tousPassent = false;
                        break;
                    }
                }
            }
            if (!tousPassent) {
                a = b - 1;
                garder(a);
                break;
            }
            if (b + 1 > dernier) {
                a = dernier - 1;  // the run reaches the end; this point is not kept
                break;
            }
        }
    }
    if (dernier > premier) garder(dernier);
}

}  // namespace

int32_t SimplifierPoints(Tableau<TypePointImport, 0>& pts, float tol) {
    const int haut = pts.UBound();
    if (haut < 3) return haut + 1;
    int libre = 0;  // the first point stays at 0
    AppliquerRegle(pts, 0, haut, tol, [&](int i) {
        if (i == 0) return;
        ++libre;
        pts[libre] = pts[i];
    });
    pts.ReDimPreserve(libre);
    return libre + 1;
}

int32_t SimplifierPoints(Tableau<TypePointImport, 0>& pts) {
    return SimplifierPoints(pts, DistNettoyage);
}

void MarquerPointsAGarder(Tableau<TypePoint, 1>& pts, float tol) {
    AppliquerRegle(pts, 1, pts.UBound(), tol,
                   [&](int i) { pts[i].Drapeaux = static_cast<int16_t>(pts[i].Drapeaux | MarqueNettoyage); });
}

void SimplifierProfilsCPX(TypeConception4X& k) {
    if (k.NombrePointsE != k.NombrePointsS) {
        MsgBox(Messages[27], vbCritical, Titres[27]);
        return;
    }
    MarquerPointsAGarder(k.PointsE, ToleranceNettoyageSynchrone);
    MarquerPointsAGarder(k.PointsS, ToleranceNettoyageSynchrone);

    const int n = std::min({k.NombrePointsE, k.PointsE.UBound(), k.PointsS.UBound()});
    int garde = 0;
    for (int i = 1; i <= n; ++i) {
        if (!((k.PointsE[i].Drapeaux | k.PointsS[i].Drapeaux) & MarqueNettoyage)) continue;
        ++garde;
        k.PointsE[garde] = k.PointsE[i];
        k.PointsS[garde] = k.PointsS[i];
        k.PointsE[garde].Drapeaux = static_cast<int16_t>(k.PointsE[garde].Drapeaux & ~MarqueNettoyage);
        k.PointsS[garde].Drapeaux = static_cast<int16_t>(k.PointsS[garde].Drapeaux & ~MarqueNettoyage);
    }
    k.PointsE.ReDimPreserve(garde);
    k.PointsS.ReDimPreserve(garde);
    k.NombrePointsE = k.NombrePointsS = garde;
}

}  // namespace korvane
