/*
 * Builds the spar and excursion shapes, inserts them or a temporary profile after one chosen point
 * of each side, and computes the ruled body's section at a distance and its replacement of a side.
 * Points are numbered from 1 in Tableau arrays, and each side's count is held apart from its
 * array. Insertion and merge both clear the side's selection, build a run of new points ending
 * with a copy of the insertion point, and hand it to InsererApres. The section path is
 * SectionIntermediaireCPX, then SectionTenue and EstSectionDe as checks, then
 * SectionVersEmplanture or SectionVersSaumon.
 */
#include "design4x/insertion_cpx.h"

#include <cmath>

#include "core/conception4x.h"
#include "core/fichier_outils.h"
#include "core/sequences.h"

namespace korvane {

namespace {

// k runs from 0 to 30 in steps of 2π/30, so the last point lies a full turn from the first and
// closes the circle.
constexpr int NombrePointsCercle = 31;

// Shape points carry SelectionOutils alone, so after insertion they are the selected ones; Z is
// left for InsererFormeCote to set.
TypePoint PointForme(double x, double y) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = SelectionOutils;
    return p;
}

// Inserts `inseres` after point `index` of one side, the rest moved up.
void InsererApres(Tableau<TypePoint, 1>& points, int32_t& nombre, int32_t index,
                  const std::vector<TypePoint>& inseres) {
    // Moves points index+1..nombre up by m, from the top down so none is overwritten before it
    // moves; e.g. nombre 5, index 2, m 3: points 3..5 go to 6..8 and the new ones fill 3..5.
    const int32_t m = static_cast<int32_t>(inseres.size());
    points.ReDimPreserve(nombre + m);
    for (int32_t i = nombre; i > index; --i) points[i + m] = points[i];
    for (int32_t j = 1; j <= m; ++j) points[index + j] = inseres[static_cast<std::size_t>(j - 1)];
    nombre += m;
}

void OterSelection(Tableau<TypePoint, 1>& points, int32_t nombre) {
    // Only the SelectionOutils bit is cleared; the other flags stay.
    for (int32_t i = 1; i <= nombre; ++i) points[i].Drapeaux &= static_cast<int16_t>(~SelectionOutils);
}

bool IndexValides(const TypeConception4X& c, int32_t indexE, int32_t indexS) {
    // Index 0 (no point chosen on that side) fails here, before anything is changed.
    return indexE >= 1 && indexE <= c.NombrePointsE && indexS >= 1 && indexS <= c.NombrePointsS;
}

void InsererFormeCote(Tableau<TypePoint, 1>& points, int32_t& nombre, int32_t index, bool jonction,
                      const std::vector<TypePoint>& forme, const DecalageInsertionCPX& decalage) {
    // The junction flag is set before origine is copied, so both the insertion point and its
    // trailing copy carry it; the selection is cleared first too, so neither is selected.
    if (jonction) points[index].Drapeaux |= JonctionSansDecalage;
    OterSelection(points, nombre);
    const TypePoint origine = points[index];
    std::vector<TypePoint> inseres;
    inseres.reserve(forme.size() + 1);
    for (const TypePoint& f : forme) {
        TypePoint p;
        // E.g. origin (10, 0), round spar from below, diameter 4, distance 1: the shift is DY 3,
        // so the circle is centred at (10, 3) and its lowest point is at (10, 1), one unit above
        // the origin.
        p.X = f.X + origine.X + decalage.DX;
        p.Y = f.Y + origine.Y + decalage.DY;
        p.Z = origine.Z;
        p.Drapeaux = f.Drapeaux;
        inseres.push_back(p);
    }
    // The copy brings the path back to the insertion point after the shape.
    inseres.push_back(origine);
    InsererApres(points, nombre, index, inseres);
}

void FusionnerCote(Tableau<TypePoint, 1>& points, int32_t& nombre, int32_t index,
                   const Tableau<TypePoint, 1>& temporaires, int32_t n) {
    // The insertion point is copied before the selection is cleared, but its flags are then zeroed
    // anyway. The temporary points keep their X and Y and take only SelectionOutils and the side's
    // Z. With n = 0, only the copy is added.
    TypePoint copie = points[index];
    std::vector<TypePoint> inseres;
    inseres.reserve(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        TypePoint p = temporaires[i];
        p.Drapeaux = SelectionOutils;
        p.Z = copie.Z;
        inseres.push_back(p);
    }
    copie.Drapeaux = 0;
    inseres.push_back(copie);
    OterSelection(points, nombre);
    InsererApres(points, nombre, index, inseres);
}

void PlacerZ(TypeConception4X& c) {
    // The root sits at +span/2 and the tip at -span/2.
    const double z = static_cast<double>(c.Ecartement) / 2;
    for (int32_t i = 1; i <= c.NombrePointsE; ++i) c.PointsE[i].Z = z;
    for (int32_t i = 1; i <= c.NombrePointsS; ++i) c.PointsS[i].Z = -z;
}

Tableau<TypePoint, 1> PointsSection(const TypeConception4X& section) {
    Tableau<TypePoint, 1> points;
    // Sized to the section's count, so points beyond it in the side it replaces are dropped.
    points.ReDim(section.NombrePointsE);
    for (int32_t i = 1; i <= section.NombrePointsE; ++i) points[i] = section.PointsE[i];
    return points;
}

}  // namespace

std::vector<TypePoint> FormeInsertionCPX(int16_t typeTrajet, float dimension1, float dimension2) {
    std::vector<TypePoint> forme;
    const float r = dimension1 / 2;
    const double w = dimension1 / 2.0f;
    const double h = dimension2 / 2.0f;
    switch (typeTrajet) {
    case TrajetLongeronRondParLeBas:
    case TrajetLongeronRondParLeHaut: {
        // The start angle puts the first point at the bottom (0, -r) from below, or at the top (0,
        // r) from above, and theta grows counter-clockwise.
        const double depart = typeTrajet == TrajetLongeronRondParLeBas ? 3 * Pi / 2 : Pi / 2;
        for (int k = 0; k < NombrePointsCercle; ++k) {
            const double theta = depart + 2 * k * Pi / 30;
            forme.push_back(PointForme(r * std::cos(theta), r * std::sin(theta)));
        }
        break;
    }
    case TrajetLongeronCarreParLeBas:
        // Both squares start and end at the middle of the edge facing the insertion point and go
        // round counter-clockwise.
        forme = {PointForme(0, -h), PointForme(w, -h), PointForme(w, h),
                 PointForme(-w, h), PointForme(-w, -h), PointForme(0, -h)};
        break;
    case TrajetLongeronCarreParLeHaut:
        forme = {PointForme(0, h), PointForme(-w, h), PointForme(-w, -h),
                 PointForme(w, -h), PointForme(w, h), PointForme(0, h)};
        break;
    case TrajetSortieEnX:
        // An open loop of length dimension1 (2w) and height dimension2 that leaves at (0, -h) and
        // comes back at (0, h), without junction flags.
        forme = {PointForme(0, -h), PointForme(2 * w, -h), PointForme(2 * w, h), PointForme(0, h)};
        break;
    default:
        // Any other path, such as TrajetProfilQuelconque, has no shape; InsererFormeCPX then
        // refuses.
        return {};
    }
    if (typeTrajet != TrajetSortieEnX) {
        forme.front().Drapeaux |= JonctionSansDecalage;
        forme.back().Drapeaux |= JonctionSansDecalage;
    }
    return forme;
}

DecalageInsertionCPX DecalageInsertion(int16_t typeTrajet, float dimension1, float dimension2,
                                       float dimension3) {
    switch (typeTrajet) {
    // The shift is half the shape's size along Y plus dimension3, so the shape's near edge sits
    // dimension3 from the insertion point.
    case TrajetLongeronRondParLeBas: return {0, dimension1 / 2 + dimension3};
    case TrajetLongeronRondParLeHaut: return {0, -dimension1 / 2 - dimension3};
    case TrajetLongeronCarreParLeBas: return {0, dimension2 / 2 + dimension3};
    case TrajetLongeronCarreParLeHaut: return {0, -dimension2 / 2 - dimension3};
    case TrajetSortieEnX: return {dimension3, 0};
    default: return {};
    }
}

int32_t PremierPointSelectionneCPX(const Tableau<TypePoint, 1>& points, int32_t n) {
    for (int32_t i = 1; i <= n; ++i)
        if (points[i].Drapeaux & SelectionOutils) return i;
    return 0;
}

bool InsererFormeCPX(TypeConception4X& conception, int32_t indexE, int32_t indexS, int16_t typeTrajet,
                     float dimension1, float dimension2, float dimension3) {
    const std::vector<TypePoint> forme = FormeInsertionCPX(typeTrajet, dimension1, dimension2);
    // Every check comes before any change, so a refusal leaves the design as it was.
    if (forme.empty() || !IndexValides(conception, indexE, indexS)) return false;
    const DecalageInsertionCPX decalage = DecalageInsertion(typeTrajet, dimension1, dimension2, dimension3);
    const bool jonction = typeTrajet != TrajetSortieEnX;
    // The same shape goes on both sides, so each side gains forme.size() + 1 points and equal
    // counts stay equal.
    InsererFormeCote(conception.PointsE, conception.NombrePointsE, indexE, jonction, forme, decalage);
    InsererFormeCote(conception.PointsS, conception.NombrePointsS, indexS, jonction, forme, decalage);
    // Appended on each insertion, so a second one gives "-mod-mod".
    conception.NomFichierE += "-mod";
    conception.NomFichierS += "-mod";
    return true;
}

bool FusionnerInsertionCPX(TypeConception4X& base, const TypeConception4X& temporaire, int32_t indexE,
                           int32_t indexS) {
    if (!IndexValides(base, indexE, indexS)) return false;
    FusionnerCote(base.PointsE, base.NombrePointsE, indexE, temporaire.PointsE, temporaire.NombrePointsE);
    FusionnerCote(base.PointsS, base.NombrePointsS, indexS, temporaire.PointsS, temporaire.NombrePointsS);
    base.NomFichierE += "-mod";
    base.NomFichierS += "-mod";
    return true;
}

TypeConception4X SectionIntermediaireCPX(const TypeConception4X& conception, float d) {
    TypeConception4X section;
    const int32_t n = conception.NombrePointsE;
    section.PointsE.ReDim(n);
    section.NombrePointsE = n;
    section.Ecartement = d;
    const double s = conception.Ecartement;
    for (int32_t i = 1; i <= n; ++i) {
        const TypePoint& r = conception.PointsE[i];
        const TypePoint& t = conception.PointsS[i];
        TypePoint& p = section.PointsE[i];
        // Linear interpolation by d/s: e.g. root X 0, tip X 100, span 400, d 100 gives X 25. A
        // span of 0 divides by zero, which SectionTenue then rejects. Tip points are read up to
        // the root's count.
        p.X = r.X + (t.X - r.X) * d / s;
        p.Y = r.Y + (t.Y - r.Y) * d / s;
        p.Drapeaux = r.Drapeaux;
    }
    return section;
}

bool SectionTenue(const TypeConception4X& section) {
    for (int32_t i = 1; i <= section.NombrePointsE; ++i)
        if (!TientEnSimple(section.PointsE[i].X) || !TientEnSimple(section.PointsE[i].Y)) return false;
    return true;
}

bool EstSectionDe(const TypeConception4X& section, const TypeConception4X& conception) {
    const int32_t n = section.NombrePointsE;
    // The guards keep the recomputation below inside both arrays and off a zero span.
    if (n < 1 || conception.NombrePointsE != n || conception.NombrePointsS != n || section.PointsE.UBound() < n ||
        conception.PointsE.UBound() < n || conception.PointsS.UBound() < n || conception.Ecartement == 0)
        return false;
    const TypeConception4X attendue = SectionIntermediaireCPX(conception, section.Ecartement);
    // Exact comparison: recomputing from the same design and distance gives the same values, while
    // any moved root or tip point changes the result.
    for (int32_t i = 1; i <= n; ++i)
        if (attendue.PointsE[i].X != section.PointsE[i].X || attendue.PointsE[i].Y != section.PointsE[i].Y)
            return false;
    return true;
}

bool SectionVersEmplanture(TypeConception4X& conception, const TypeConception4X& section) {
    const float d = section.Ecartement;
    // Written as a negation so a NaN distance is also refused.
    if (!(d < conception.Ecartement)) return false;
    const float dessous = conception.Bloc.DistProfilDessousE;
    const float y0 = conception.YminE;
    conception.PointsE = PointsSection(section);
    conception.NombrePointsE = section.NombrePointsE;
    conception.Ecartement = conception.Ecartement - d;
    PlacerZ(conception);
    CalculerDimensionsProfilsCPX(conception);
    // CalculerDimensionsProfilsCPX recomputes YminE, so the old values are saved first: e.g.
    // dessous 5, YminE going from -10 to -8 gives 7, keeping the block's lower face at its height.
    conception.Bloc.DistProfilDessousE = dessous + (conception.YminE - y0);
    return true;
}

bool SectionVersSaumon(TypeConception4X& conception, const TypeConception4X& section) {
    const float d = section.Ecartement;
    if (!(d > 0)) return false;
    conception.PointsS = PointsSection(section);
    conception.NombrePointsS = section.NombrePointsE;
    // The root is kept, so the block's lower distance needs no change here.
    conception.Ecartement = d;
    PlacerZ(conception);
    CalculerDimensionsProfilsCPX(conception);
    return true;
}

}  // namespace korvane
