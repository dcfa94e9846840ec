/*
 * Implements the spline tool's geometry: the default airfoil polygon and its placement on the
 * picture, nearest-marker and nearest-segment hit tests, and midpoint insertion and deletion of
 * control points. It also parses the curve point-count box. Insertion and deletion edit the same
 * index in the chord-unit array and the image array. The two arrays are therefore meant to stay
 * the same length and order.
 */
#include "vectorisation/outil_spline.h"

#include <optional>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"

namespace korvane {

Tableau<TypePointSpline, 0> PtsControleDefaut() {
    static constexpr double xy[NbrePtsControleDefaut][2] = {
        {1.0, 0.00235},      {0.93049, 0.00962},  {0.7884, 0.02426},   {0.64415, 0.03886},
        {0.50079, 0.05161},  {0.35921, 0.05973},  {0.22049, 0.05906},  {0.09369, 0.04549},
        {0.02677, 0.02536},  {0.00405, 0.00904},  {0.00275, -0.00646}, {0.02469, -0.01887},
        {0.08716, -0.03107}, {0.21541, -0.0382},  {0.35644, -0.03667}, {0.4996, -0.02929},
        {0.64416, -0.01974}, {0.78849, -0.01116}, {0.93041, -0.00487}, {1.0, -0.00235}};
    // The constructor's argument is the upper bound, so 19 gives the 20 elements 0..19.
    Tableau<TypePointSpline, 0> t(NbrePtsControleDefaut - 1);
    for (int32_t i = 0; i < NbrePtsControleDefaut; ++i) t[i] = {xy[i][0], xy[i][1]};
    return t;
}

Tableau<TypePointSpline, 0> PoserPolygone(const Tableau<TypePointSpline, 0>& u, double sw, double sh) {
    Tableau<TypePointSpline, 0> p(u.UBound());
    for (int32_t i = 0; i <= u.UBound(); ++i) {
        // For example, with sw = 400, X 0 maps to 20 and X 1 maps to 380, i.e. 5 % and 95 % of the
        // width.
        p[i].X = sw * 0.9 * u[i].X + sw * 0.05;
        // Y is scaled by the width, not the height, and measured up from the mid-line. For
        // example, with sw = 400 and sh = 300, Y 0.05 gives 150 - 20 = 130.
        p[i].Y = sh - sw * u[i].Y - sh / 2;
    }
    return p;
}

namespace {
double DistanceRepere(const TypePointSpline& c, float x, float y) {
    const double dx = x - c.X;
    const double dy = y - c.Y;
    const double d = DemiTailleRepere;
    // The squared distance is divided by the squared half-size, so a point 3 pixels away along one
    // axis gives 1. No square root is taken because callers only compare the values.
    return dx * dx / (d * d) + dy * dy / (d * d);
}
}  // namespace

int32_t TrouverPointControleProche(const Tableau<TypePointSpline, 0>& centres, float x, float y) {
    // The strict < keeps the lowest index on a tie. An empty list never enters the loop and
    // returns 0.
    double meilleur = 1e38;
    int32_t index = 0;
    for (int32_t i = 0; i <= centres.UBound(); ++i) {
        const double d = DistanceRepere(centres[i], x, y);
        if (d < meilleur) {
            meilleur = d;
            index = i;
        }
    }
    return index;
}

void TrouverSegmentProche(const Tableau<TypePointSpline, 0>& centres, float x, float y, int32_t& i1,
                          int32_t& i2) {
    i1 = TrouverPointControleProche(centres, x, y);
    const int32_t dernier = centres.UBound();
    // The first point pairs with the next one and the last with the previous one. Between two
    // neighbours, i1 + 1 is chosen only when strictly nearer.
    if (i1 == 0) {
        i2 = 1;
    } else if (i1 < dernier) {
        const double precedent = DistanceRepere(centres[i1 - 1], x, y);
        const double suivant = DistanceRepere(centres[i1 + 1], x, y);
        i2 = suivant < precedent ? i1 + 1 : i1 - 1;
    } else {
        i2 = i1 - 1;
    }
}

namespace {
void Inserer(Tableau<TypePointSpline, 0>& t, int32_t s) {
    auto& v = t.donnees();
    const TypePointSpline a = v[static_cast<std::size_t>(s)];
    const TypePointSpline b = v[static_cast<std::size_t>(s + 1)];
    // The midpoint is inserted at s + 1, so every later point moves up one index.
    v.insert(v.begin() + s + 1, TypePointSpline{(a.X + b.X) / 2, (a.Y + b.Y) / 2});
}
}  // namespace

void InsererPointControle(Tableau<TypePointSpline, 0>& pts, Tableau<TypePointSpline, 0>& ptsImage, int32_t s) {
    // Both arrays need points s and s + 1. Out of range, neither array changes.
    if (s < 0 || s + 1 > pts.UBound() || s + 1 > ptsImage.UBound()) return;
    Inserer(pts, s);
    Inserer(ptsImage, s);
}

void SupprimerPointControle(Tableau<TypePointSpline, 0>& pts, Tableau<TypePointSpline, 0>& ptsImage, int32_t s) {
    // Nothing here stops the count from dropping below three. SuppressionPointPermise is the check
    // for that.
    if (s < 0 || s > pts.UBound() || s > ptsImage.UBound()) return;
    pts.donnees().erase(pts.donnees().begin() + s);
    ptsImage.donnees().erase(ptsImage.donnees().begin() + s);
}

// For example, n = 7 gives Int(3.5) + 1 = 4, and n = 8 gives 5.
int32_t OrdreBSplineInitial(int32_t n) { return static_cast<int32_t>(Int(n / 2.0)) + 1; }

int32_t NbrePtsCourbeActivation(const std::string& texte) {
    const std::optional<double> lu = LireNombreTolerant(texte);
    const std::optional<int32_t> n = lu ? CLngOpt(Round(*lu)) : std::nullopt;
    // An unreadable text and a rounded value outside 5..1000 both give the default 200. For
    // example, "12.5" rounds to 12 and is kept.
    if (!n || *n < NbrePtsCourbeMini || *n > NbrePtsCourbeMaxi) return NbrePtsCourbeDefaut;
    return *n;
}

ResultatNbrePts VerifierNbrePtsCourbe(const std::string& texte) {
    ResultatNbrePts r;
    std::string t = texte;
    // A number beyond a double is refused as text, never shown as 0.
    const std::optional<double> lu = EstNombreValide(t) ? LireNombreTolerant(t) : std::nullopt;
    if (!lu) {
        r.Texte = texte;
        return r;
    }
    // The value is rounded through its displayed text and read back, so the bound check and Valeur
    // use exactly what the box shows. For example, 4.6 shows "5" and is Valide.
    r.Texte = Format(*lu, "#####0");
    const double v = ValeurNombre(r.Texte);
    if (v < NbrePtsCourbeMini || v > NbrePtsCourbeMaxi) {
        r.Verdict = VerificationNbrePts::HorsBornes;
        return r;
    }
    r.Verdict = VerificationNbrePts::Valide;
    r.Valeur = static_cast<int32_t>(v);
    return r;
}

}  // namespace korvane
