// Approach and return paths of the 4-axis cut: from the wire's parking place
// (0, -d) into the block to the first cut point, and from the last cut point
// back to it.

#include <cmath>
#include <cstdlib>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/sequences.h"
#include "cut4x/decoupe_d4x.h"
#include "machine/etat.h"

namespace korvane {

namespace {

// A lead shaped on a segment's slope is accepted up to this angle (radians).
constexpr float kAngleMaxi = 1.222F;

// What one face of the block gives the tables.
struct Face {
    const Tableau<TypePoint, 1>* pts;
    int32_t n;
    double xBF;
    double xBA;
};

TypePoint Point(double x, double y, bool rapide) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Rapide = rapide;
    return p;
}

TypePoint AvecRapide(TypePoint p, bool rapide) {
    p.Rapide = rapide;
    return p;
}

// The first segment (premier) or the last one of a face runs the way the
// shaped lead needs: forwards and up, or backwards and up.
bool SensAccepte(const Face& f, bool premier) {
    const Tableau<TypePoint, 1>& p = *f.pts;
    return premier ? (p[2].X > p[1].X && p[2].Y >= p[1].Y)
                   : (p[f.n].X < p[f.n - 1].X && p[f.n].Y >= p[f.n - 1].Y);
}

// Slope of that segment; the last one is measured as if it ran towards +X.
float AngleSegment(const Face& f, bool premier) {
    const Tableau<TypePoint, 1>& p = *f.pts;
    if (premier)
        return AngleVecteur(static_cast<float>(p[1].X), static_cast<float>(p[1].Y),
                            static_cast<float>(p[2].X), static_cast<float>(p[2].Y));
    const TypePoint& pn1 = p[f.n - 1];
    const TypePoint& pn = p[f.n];
    return AngleVecteur(static_cast<float>(pn.X), static_cast<float>(pn1.Y),
                        static_cast<float>(pn1.X), static_cast<float>(pn.Y));
}

// Angles of both faces for a shaped lead, or false when the shape is refused.
bool AnglesForme(const Face& e, const Face& s, bool premier, float& aE, float& aS) {
    const TypeBloc4X& b = ConceptionCourante.Bloc;
    if (!(b.MargeBfE > 0.1F && b.MargeBfS > 0.1F)) return false;
    if (!SensAccepte(e, premier) || !SensAccepte(s, premier)) return false;
    aE = AngleSegment(e, premier);
    aS = AngleSegment(s, premier);
    return aE >= 0 && aE <= kAngleMaxi && aS >= 0 && aS <= kAngleMaxi;
}

}  // namespace

void CalculerApprocheSortieD4X(const OptionsDecoupeD4X& o) {
    const TypeConception4X& t = TrajetD4X;
    if (t.NombrePointsE < 2 || t.NombrePointsS != t.NombrePointsE ||
        t.PointsE.UBound() < t.NombrePointsE || t.PointsS.UBound() < t.NombrePointsS)
        throw ErreurCalculD4X("CalculerDecoupeD4X", "Indice hors limites");

    const TypeBloc4X& bloc = ConceptionD4X.Bloc;
    const Face fe{&t.PointsE, t.NombrePointsE, bloc.FaceBlocE[1].X, bloc.FaceBlocE[3].X};
    const Face fs{&t.PointsS, t.NombrePointsS, bloc.FaceBlocS[1].X, bloc.FaceBlocS[3].X};

    const TypeMachine& m = MachineCourante;
    const TypePlacementBlocD4X& pl = ParametresDecoupe4X;
    const double d = std::fabs(static_cast<double>(m.DistanceRangementFilSousOrigine));
    const bool departRapide = pl.OffsetBlocX >= 1.0;
    const bool dresse = o.chkBlocDresse == 1;
    const bool loin = dresse && (fe.xBF >= 6 || fs.xBF >= 6);
    const double hauteur = static_cast<double>(ConceptionCourante.Bloc.Epaisseur) + pl.OffsetBlocY +
                           pl.EpaisseurLests + m.MargeFilBloc;
    const bool hautRapide = hauteur <= m.CourseY;
    const double yH = hautRapide ? hauteur : m.CourseY;
    const auto xL = [](const Face& f) { return f.xBF >= 6 ? f.xBF - 5 : 0.0; };
    const auto xLDresse = [&](const Face& f) { return dresse && f.xBF >= 6 ? f.xBF - 5 : 0.0; };
    const auto xR = [&](const Face& f) {
        const double x = f.xBA + m.MargeFilBloc;
        return x <= m.CourseX ? x : static_cast<double>(m.CourseX);
    };

    // Both leads are built anew at every computation, from the options given:
    // an entry or a return outside its options (none chosen) is the trailing
    // edge, as a new window's, never the lead of an earlier placement.
    const auto option = [](int16_t i) { return i >= 0 && i <= 2 ? i : int16_t{0}; };
    const int16_t entree = option(o.optEntrerBloc);
    const int16_t sortie = option(o.optSortirBloc);

    // Approach. A refused shaped lead falls back to the horizontal one, so the
    // wire never runs from the cut straight to the origin through the block.
    {
        int forme = entree == 0 ? o.optBFapproche : -1;
        float aE = 0, aS = 0;
        if ((forme == 1 || forme == 2) && !AnglesForme(fe, fs, forme == 1, aE, aS)) forme = 0;
        const auto approche = [&](const Face& f, float a, Tableau<TypePoint, 1>& r, double z) {
            const TypePoint& p1 = (*f.pts)[1];
            r.ReDim(5);
            r[1] = Point(0, -d, departRapide);
            if (entree == 0 && (forme == 1 || forme == 2)) {
                const double pente = (p1.X - f.xBF) * std::tan(static_cast<double>(a));
                const double yF = forme == 1 ? p1.Y - pente : p1.Y + pente;
                r[2] = Point(0, yF, loin);
                r[3] = Point(xL(f), yF, false);
                r[4] = Point(f.xBF, yF, false);
                r[5] = p1;
            } else if (entree == 0) {
                r[2] = Point(0, p1.Y, loin);
                r[3] = Point(xL(f), p1.Y, false);
                r[4] = p1;
                r[5] = p1;
            } else if (entree == 1) {
                r[2] = Point(0, yH, hautRapide);
                r[3] = r[2];
                r[4] = Point(p1.X, yH, false);
                r[5] = Point(p1.X, p1.Y, false);
            } else {
                r[2] = Point(0, yH, hautRapide);
                r[3] = Point(xR(f), yH, dresse);
                r[4] = Point(xR(f), p1.Y, false);
                r[5] = Point(p1.X, p1.Y, false);
            }
            for (TypePoint& p : r) p.Z = z;
        };
        approche(fe, aE, TrajetApprocheD4X.PointsE, ZFaceEmplantureD4X);
        approche(fs, aS, TrajetApprocheD4X.PointsS, ZFaceSaumonD4X);
        TrajetApprocheD4X.NombrePoints = 5;
    }

    // Return.
    {
        int forme = sortie == 0 ? o.optBFretour : -1;
        float aE = 0, aS = 0;
        // "Parallel to the first segment" rests on the first segment, "aligned
        // with the last segment" on the last.
        if ((forme == 1 || forme == 2) && !AnglesForme(fe, fs, forme == 1, aE, aS)) forme = 0;
        const auto retour = [&](const Face& f, float a, Tableau<TypePoint, 1>& r, double z) {
            const TypePoint& pn = (*f.pts)[f.n];
            r.ReDim(5);
            if (sortie == 0 && (forme == 1 || forme == 2)) {
                const double pente = (pn.X - f.xBF) * std::tan(static_cast<double>(a));
                const double yR = forme == 1 ? pn.Y - pente : pn.Y + pente;
                r[1] = pn;
                r[2] = Point(f.xBF, yR, false);
                r[3] = Point(xLDresse(f), yR, loin);
                r[4] = Point(0, yR, departRapide);
                r[5] = Point(0, -d, departRapide);
            } else if (sortie == 0) {
                r[1] = pn;
                r[2] = AvecRapide(pn, false);
                r[3] = Point(xL(f), pn.Y, dresse && f.xBF >= 6);
                r[4] = Point(0, pn.Y, departRapide);
                r[5] = Point(0, -d, departRapide);
            } else if (sortie == 1) {
                r[1] = Point(pn.X, pn.Y, false);
                r[2] = Point(pn.X, yH, hautRapide);
                r[3] = r[2];
                r[4] = Point(0, yH, departRapide);
                r[5] = Point(0, -d, false);
            } else {
                r[1] = Point(pn.X, pn.Y, false);
                r[2] = Point(xR(f), pn.Y, dresse);
                r[3] = Point(xR(f), yH, hautRapide);
                r[4] = Point(0, yH, departRapide);
                r[5] = Point(0, -d, false);
            }
            for (TypePoint& p : r) p.Z = z;
        };
        retour(fe, aE, TrajetRetourD4X.PointsE, ZFaceEmplantureD4X);
        retour(fs, aS, TrajetRetourD4X.PointsS, ZFaceSaumonD4X);
        TrajetRetourD4X.NombrePoints = 5;
    }
}

}  // namespace korvane
