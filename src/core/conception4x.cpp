/*
 * Derives the dimensions of a design with a root side (E) and a tip side (S), each a list of
 * points starting at index 1. CalculerCote works out one side at a time and writes into that
 * side's fields through a ChampsCote bundle of references. The caller then combines the two sides
 * into extents, dihedral, sweep, block faces and marks. Two more routines compute boxes: one for
 * the projected view points, one for the points whose flags hold a mask. Their wrappers read the
 * globals ConceptionCourante, PerspectiveE/S and BlocPerspectiveE/S and write
 * NbPointsSelectionnesE/S.
 */
#include "core/conception4x.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/depassement.h"
#include "core/etat.h"

namespace korvane {

namespace {

// The derived fields of one side of the design.
struct ChampsCote {
    // Every member is a reference to one side's field of TypeConception4X, so CalculerCote, though
    // it takes the bundle by value, writes straight into the design; the brace lists in
    // CalculerDimensionsProfilsCPX must follow this member order exactly.
    float &Xmin, &Xmax, &Ymin, &Ymax;
    int32_t &IndexXmin, &IndexXmax, &IndexYmin, &IndexYmax;
    float &Corde, &EpaisseurProfil, &YAuXmax, &YAuXmin;
    float &XAlignement, &YAlignement;
    int32_t& NombreAlignement;
    float &CordeXmin, &CordeXmax, &CordeYmin, &CordeYmax;
    int32_t &IndexCordeXmin, &IndexCordeXmax, &IndexCordeYmin, &IndexCordeYmax;
};

// Only the upper bound is tested; the callers pass only positive counts, so points[nombre] is
// within the upper bound before CalculerCote reads it.
void VerifierNombre(int32_t nombre, const Tableau<TypePoint, 1>& points) {
    if (nombre > points.UBound()) throw std::out_of_range("Indice hors limites");
}

void CalculerCote(const Tableau<TypePoint, 1>& points, int32_t n, ChampsCote c) {
    // Point 1 seeds the extremes with index 1; the strict comparisons below then keep the first
    // index of any tie.
    c.Xmin = c.Xmax = EnSimple(points[1].X);
    c.Ymin = c.Ymax = EnSimple(points[1].Y);
    c.IndexXmin = c.IndexXmax = c.IndexYmin = c.IndexYmax = 1;
    c.NombreAlignement = 0;
    c.XAlignement = c.YAlignement = 0;

    // The first chord-flagged point is remembered so the second pass can seed its extremes from it
    // and start just after it.
    int premiereCorde = 0;
    int nombreCorde = 0;
    for (int i = 1; i <= n; ++i) {
        const TypePoint& p = points[i];
        // Alignment coordinates are summed here and averaged after the loop; with no flagged point
        // both stay 0.
        if (p.Drapeaux & PointAlignement) {
            ++c.NombreAlignement;
            c.XAlignement = EnSimple(static_cast<double>(c.XAlignement) + p.X);
            c.YAlignement = EnSimple(static_cast<double>(c.YAlignement) + p.Y);
        }
        if (p.Drapeaux & PointCorde) {
            if (nombreCorde == 0) premiereCorde = i;
            ++nombreCorde;
        }
        const float x = EnSimple(p.X);
        const float y = EnSimple(p.Y);
        // The comma operator updates a value and its index together, only when the test holds.
        if (x < c.Xmin) c.Xmin = x, c.IndexXmin = i;
        if (x > c.Xmax) c.Xmax = x, c.IndexXmax = i;
        if (y < c.Ymin) c.Ymin = y, c.IndexYmin = i;
        if (y > c.Ymax) c.Ymax = y, c.IndexYmax = i;
    }
    // Example: alignment points at X 10 and 20 sum to 30 and average to 15.
    if (c.NombreAlignement > 0) {
        c.XAlignement = c.XAlignement / static_cast<float>(c.NombreAlignement);
        c.YAlignement = c.YAlignement / static_cast<float>(c.NombreAlignement);
    }

    if (nombreCorde >= 1) {
        const TypePoint& p = points[premiereCorde];
        c.CordeXmin = c.CordeXmax = EnSimple(p.X);
        c.CordeYmin = c.CordeYmax = EnSimple(p.Y);
        c.IndexCordeXmin = c.IndexCordeXmax = c.IndexCordeYmin = c.IndexCordeYmax = premiereCorde;
        for (int i = premiereCorde + 1; i <= n; ++i) {
            if (!(points[i].Drapeaux & PointCorde)) continue;
            const float x = EnSimple(points[i].X);
            const float y = EnSimple(points[i].Y);
            if (x < c.CordeXmin) c.CordeXmin = x, c.IndexCordeXmin = i;
            if (x > c.CordeXmax) c.CordeXmax = x, c.IndexCordeXmax = i;
            if (y < c.CordeYmin) c.CordeYmin = y, c.IndexCordeYmin = i;
            if (y > c.CordeYmax) c.CordeYmax = y, c.IndexCordeYmax = i;
        }
    }

    // With fewer than two chord points, the chord is the side's full X extent, and the chord X
    // extremes are copied from the side's. Later code can therefore always index IndexCordeXmin
    // and IndexCordeXmax. Example: chord points at X 5 and 105 give Corde 100.
    if (nombreCorde >= 2) {
        c.Corde = EnSimple(static_cast<double>(c.CordeXmax) - c.CordeXmin);
    } else {
        c.Corde = EnSimple(static_cast<double>(c.Xmax) - c.Xmin);
        c.CordeXmin = c.Xmin;
        c.IndexCordeXmin = c.IndexXmin;
        c.CordeXmax = c.Xmax;
        c.IndexCordeXmax = c.IndexXmax;
    }
    // Thickness needs at least four chord points. With one to three, the chord Y extremes found
    // above are overwritten by the side's Y extent.
    if (nombreCorde >= 4) {
        c.EpaisseurProfil = EnSimple(static_cast<double>(c.CordeYmax) - c.CordeYmin);
    } else {
        c.EpaisseurProfil = EnSimple(static_cast<double>(c.Ymax) - c.Ymin);
        c.CordeYmin = c.Ymin;
        c.IndexCordeYmin = c.IndexYmin;
        c.CordeYmax = c.Ymax;
        c.IndexCordeYmax = c.IndexYmax;
    }
    c.YAuXmax = EnSimple(points[c.IndexCordeXmax].Y);
    c.YAuXmin = EnSimple(points[c.IndexCordeXmin].Y);
}

}  // namespace

void CalculerDimensionsProfilsCPX(TypeConception4X& k) {
    // A side with no points keeps its earlier derived fields; the combined values below are still
    // recomputed from them.
    if (k.NombrePointsE > 0) {
        VerifierNombre(k.NombrePointsE, k.PointsE);
        CalculerCote(k.PointsE, k.NombrePointsE,
                     {k.XminE, k.XmaxE, k.YminE, k.YmaxE, k.IndexXminE, k.IndexXmaxE,
                      k.IndexYminE, k.IndexYmaxE, k.CordeE, k.EpaisseurProfilE, k.YAuXmaxE,
                      k.YAuXminE, k.XAlignementE, k.YAlignementE, k.NombreAlignementE,
                      k.CordeXminE, k.CordeXmaxE, k.CordeYminE, k.CordeYmaxE, k.IndexCordeXminE,
                      k.IndexCordeXmaxE, k.IndexCordeYminE, k.IndexCordeYmaxE});
    }
    const bool avecSaumon = k.NombrePointsS > 0;
    if (avecSaumon) {
        VerifierNombre(k.NombrePointsS, k.PointsS);
        CalculerCote(k.PointsS, k.NombrePointsS,
                     {k.XminS, k.XmaxS, k.YminS, k.YmaxS, k.IndexXminS, k.IndexXmaxS,
                      k.IndexYminS, k.IndexYmaxS, k.CordeS, k.EpaisseurProfilS, k.YAuXmaxS,
                      k.YAuXminS, k.XAlignementS, k.YAlignementS, k.NombreAlignementS,
                      k.CordeXminS, k.CordeXmaxS, k.CordeYminS, k.CordeYmaxS, k.IndexCordeXminS,
                      k.IndexCordeXmaxS, k.IndexCordeYminS, k.IndexCordeYmaxS});
    }

    // Both profiles together, from the root's values.
    k.Xmin = k.XminE;
    k.Xmax = k.XmaxE;
    k.Ymin = k.YminE;
    k.Ymax = k.YmaxE;
    // The tip widens the combined box only when it has points; the root's fields seed the box
    // whatever they last held.
    if (k.NombrePointsS != 0) {
        if (k.XminS < k.Xmin) k.Xmin = k.XminS;
        if (k.XmaxS > k.Xmax) k.Xmax = k.XmaxS;
        if (k.YminS < k.Ymin) k.Ymin = k.YminS;
        if (k.YmaxS > k.Ymax) k.Ymax = k.YmaxS;
    }
    k.Largeur = EnSimple(static_cast<double>(k.Xmax) - k.Xmin);
    k.Hauteur = EnSimple(static_cast<double>(k.Ymax) - k.Ymin);

    // The height difference of the lowest chord points, tip minus root; 0 without tip points.
    k.DiedreMm = k.NombrePointsS != 0 ? EnSimple(static_cast<double>(k.CordeYminS) - k.CordeYminE) : 0;
    if (k.Ecartement == 0 || k.NombrePointsS == 0) {
        k.DiedreDeg = 0;
    } else {
        // The angle uses the middle heights of the two chords over Ecartement. Example: root
        // middle 0, tip middle 10 and Ecartement 100 give atan(0.1), about 5.71 degrees.
        const double mE = (static_cast<double>(k.CordeYmaxE) + k.CordeYminE) / 2;
        const double mS = (static_cast<double>(k.CordeYmaxS) + k.CordeYminS) / 2;
        k.DiedreDeg = EnSimple(std::atan((mS - mE) / k.Ecartement) * 180 / 3.14159265358979);
    }
    if (k.NombrePointsS != 0) {
        // FlecheBF takes the lowest-X chord ends as tip minus root; Fleche takes the highest-X
        // ends as root minus tip.
        k.FlecheBF = EnSimple(static_cast<double>(k.CordeXminS) - k.CordeXminE);
        k.Fleche = EnSimple(static_cast<double>(k.CordeXmaxE) - k.CordeXmaxS);
    } else {
        k.FlecheBF = 0;
        k.Fleche = 0;
    }

    if (k.NombrePointsE <= 0 || k.NombrePointsS <= 0) return;  // no block without both sides

    // Block faces: both take the root heights.
    TypeBloc4X& b = k.Bloc;
    // Each face takes the Z of its own side's first point, while both share the heights derived
    // from the root's lowest chord point.
    const double zE = k.PointsE[1].Z;
    const double zS = k.PointsS[1].Z;
    // Example: a lowest chord Y of 3 with DistProfilDessousE 5 and Epaisseur 40 gives yBas −2 and
    // yHaut 38.
    const double yBas = k.PointsE[k.IndexCordeYminE].Y - b.DistProfilDessousE;
    const double yHaut = b.Epaisseur + yBas;
    const double xFuiteE = k.PointsE[k.IndexCordeXminE].X - b.MargeBfE;
    // MargeBfE cancels out, so the face is MargeBfE + CordeE + MargeBaE wide. Example: chord min X
    // 0, margins 10 and 10, and chord 200 give xFuiteE −10 and xAttaqueE 10 − 10 + 200 + 10 = 210.
    const double xAttaqueE = b.MargeBfE + xFuiteE + k.CordeE + b.MargeBaE;
    const double xFuiteS = k.PointsS[k.IndexCordeXminS].X - b.MargeBfS;
    const double xAttaqueS = b.MargeBfS + xFuiteS + k.CordeS + b.MargeBaS;
    // Indices 1 to 5 trace the rectangle and return to (xFuite, yBas), so the outline is closed.
    const auto face = [&](TableauFixe<TypePoint3D, 5>& f, double xFuite, double xAttaque, double z) {
        f[1] = {xFuite, yBas, z};
        f[2] = {xFuite, yHaut, z};
        f[3] = {xAttaque, yHaut, z};
        f[4] = {xAttaque, yBas, z};
        f[5] = {xFuite, yBas, z};
    };
    face(b.FaceBlocE, xFuiteE, xAttaqueE, zE);
    face(b.FaceBlocS, xFuiteS, xAttaqueS, zS);

    // An L-shaped mark beyond the trailing end of the block; Z is left alone.
    const double x0 = xFuiteE <= xFuiteS ? xFuiteE : xFuiteS;
    const double y0 = yBas;
    // Example: a corner at (−10, −2) gives the L points (−20, 6), (−20, −2) and (−12, −2).
    const double xy[3][2] = {{x0 - 10, y0 + 8}, {x0 - 10, y0}, {x0 - 2, y0}};
    for (int i = 0; i < 3; ++i) {
        // Each point goes to entries i+1 and i+4, so Reperes 1–3 and 4–6 hold the same L.
        for (int r : {i + 1, i + 4}) {
            b.Reperes[r].X = xy[i][0];
            b.Reperes[r].Y = xy[i][1];
        }
    }
}

namespace {

void EtendreBoite(float x, float y, float& xmin, float& xmax, float& ymin, float& ymax) {
    if (x < xmin) xmin = x;
    if (x > xmax) xmax = x;
    if (y < ymin) ymin = y;
    if (y > ymax) ymax = y;
}

void BoiteVue(const Tableau<TypePoint3D, 1>& perspective, int32_t nombre,
              const TableauFixe<TypePoint3D, 5>& bloc, bool avecBloc, float& xmin, float& xmax,
              float& ymin, float& ymax) {
    // An empty array starts the box at the origin; otherwise element 1 seeds it, even when nombre
    // is 0.
    if (perspective.empty()) {
        xmin = xmax = ymin = ymax = 0;
    } else {
        xmin = xmax = EnSimple(perspective[1].X);
        ymin = ymax = EnSimple(perspective[1].Y);
    }
    // Capping at UBound keeps a count larger than the array from reading past it.
    const int n = std::min(nombre, perspective.UBound());
    for (int i = 1; i <= n; ++i)
        EtendreBoite(EnSimple(perspective[i].X), EnSimple(perspective[i].Y), xmin, xmax, ymin, ymax);
    if (avecBloc)
        for (const TypePoint3D& p : bloc)
            EtendreBoite(EnSimple(p.X), EnSimple(p.Y), xmin, xmax, ymin, ymax);
}

}  // namespace

EncombrementVueCPX EncombrementPerspective(const Tableau<TypePoint3D, 1>& perspectiveE,
                                           int32_t nombreE,
                                           const Tableau<TypePoint3D, 1>& perspectiveS,
                                           int32_t nombreS,
                                           const TableauFixe<TypePoint3D, 5>& blocE,
                                           const TableauFixe<TypePoint3D, 5>& blocS,
                                           bool avecBloc) {
    EncombrementVueCPX e;
    BoiteVue(perspectiveE, nombreE, blocE, avecBloc, e.XminE, e.XmaxE, e.YminE, e.YmaxE);
    BoiteVue(perspectiveS, nombreS, blocS, avecBloc, e.XminS, e.XmaxS, e.YminS, e.YmaxS);
    // The tip box always counts in the combined box, even with no tip points, in which case it was
    // seeded from element 1 or the origin.
    e.Xmin = e.XminE;
    e.Xmax = e.XmaxE;
    e.Ymin = e.YminE;
    e.Ymax = e.YmaxE;
    if (e.XminS < e.Xmin) e.Xmin = e.XminS;
    if (e.XmaxS > e.Xmax) e.Xmax = e.XmaxS;
    if (e.YminS < e.Ymin) e.Ymin = e.YminS;
    if (e.YmaxS > e.Ymax) e.Ymax = e.YmaxS;
    return e;
}

void CalculerEncombrementPerspectiveCPX(float& xminE, float& xmaxE, float& yminE, float& ymaxE,
                                        float& xminS, float& xmaxS, float& yminS, float& ymaxS,
                                        float& xmin, float& xmax, float& ymin, float& ymax,
                                        const int16_t& avecBloc) {
    const EncombrementVueCPX e = EncombrementPerspective(
        PerspectiveE, ConceptionCourante.NombrePointsE, PerspectiveS,
        ConceptionCourante.NombrePointsS, BlocPerspectiveE, BlocPerspectiveS, avecBloc == -1);
    xminE = e.XminE, xmaxE = e.XmaxE, yminE = e.YminE, ymaxE = e.YmaxE;
    xminS = e.XminS, xmaxS = e.XmaxS, yminS = e.YminS, ymaxS = e.YmaxS;
    xmin = e.Xmin, xmax = e.Xmax, ymin = e.Ymin, ymax = e.Ymax;
}

namespace {

// Box and count of the marked points of one side; false when none is marked.
bool BoitePointsMarques(const Tableau<TypePoint, 1>& points, int32_t nombre, int16_t masque,
                        float& xmin, float& xmax, float& ymin, float& ymax, int32_t& compte) {
    // A point is marked when its Drapeaux hold every bit of masque, so a masque of 0 marks every
    // point.
    const int n = std::min(nombre, points.UBound());
    int premier = 0;
    // This loop only finds the first marked point; premier staying 0 means none, since indices
    // start at 1.
    for (int i = 1; i <= n && premier == 0; ++i)
        if ((points[i].Drapeaux & masque) == masque) premier = i;
    if (premier == 0) return false;
    xmin = xmax = EnSimple(points[premier].X);
    ymin = ymax = EnSimple(points[premier].Y);
    // Starting at premier itself counts that point. compte is only added to, so the caller must
    // zero it first.
    for (int i = premier; i <= n; ++i) {
        if ((points[i].Drapeaux & masque) != masque) continue;
        EtendreBoite(EnSimple(points[i].X), EnSimple(points[i].Y), xmin, xmax, ymin, ymax);
        ++compte;
    }
    return true;
}

}  // namespace

void CalculerEncombrementPointsMarquesCPX(int16_t masque, float& xminE, float& xmaxE,
                                          float& yminE, float& ymaxE, float& xminS, float& xmaxS,
                                          float& yminS, float& ymaxS, bool& trouveE,
                                          bool& trouveS) {
    // Zeroed here because BoitePointsMarques only increments these counts.
    NbPointsSelectionnesE = NbPointsSelectionnesS = 0;
    const TypeConception4X& k = ConceptionCourante;
    trouveE = BoitePointsMarques(k.PointsE, k.NombrePointsE, masque, xminE, xmaxE, yminE, ymaxE,
                                 NbPointsSelectionnesE);
    trouveS = BoitePointsMarques(k.PointsS, k.NombrePointsS, masque, xminS, xmaxS, yminS, ymaxS,
                                 NbPointsSelectionnesS);
}

}  // namespace korvane
