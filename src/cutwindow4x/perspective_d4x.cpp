/*
 * Projects the scenery and the cut onto the view plane, fits the view on chosen groups of points,
 * and maps the projected points to picture twips. ProjeterVueD4X builds a RepereD4X, and a
 * Projecteur fills each PerspectivesD4X array, appending a group's points to one fit list when
 * that group is fitted. CadrerVueD4X turns the list into a centre and zoom in EtatVueD4X, and
 * PreparerDessinD4X maps the perspective arrays into EcransD4X through that view state.
 * CalculerPerspectiveD4X runs the three in that order, and the last overloads bind them to the
 * shared records.
 */
#include "cutwindow4x/perspective_d4x.h"

#include <algorithm>

#include "core/etat_projet.h"
#include "core/tables_trigo.h"
#include "cut4x/etat.h"
#include "machine/etat.h"

namespace korvane {

namespace {

// The points of a record's array that exist: 1..count, within the array.
int32_t Nombre(int32_t n, int32_t ubound) { return std::clamp(n, 0, std::max(ubound, 0)); }

// A table index from a bar value, within 0..360.
int Indice(int v) { return std::clamp(v, 0, 360); }

// Shares one RepereD4X and one fit list across every array it projects. It holds references, so
// the repère and the list must outlive it, as the locals of ProjeterVueD4X do.
class Projecteur {
public:
    Projecteur(const RepereD4X& r, std::vector<PointPlanD4X>& liste) : r_(r), liste_(liste) {}

    // Source is any 1-based array of points with X, Y and Z. The callers pass a count clamped by
    // Nombre, an array's own UBound, or 5 for the block faces; each call resizes the output to
    // that count.
    template <class Source>
    void Projeter(const Source& points, int32_t n, TableauPlanD4X& sortie, bool cadrer) {
        sortie.ReDim(n);
        for (int32_t i = 1; i <= n; ++i) {
            const auto& p = points[i];
            sortie[i] = ProjeterPointD4X(p.X, p.Y, p.Z, r_);
            if (cadrer) liste_.push_back(sortie[i]);
        }
    }
    // The two-point clearance dimensions never enter the fit list, in line with DansCadrageD4X,
    // which returns false for the Cotes group.
    void Projeter(const TableauFixe<TypePoint3D, 2>& points, TableauFixe<PointPlanD4X, 2>& sortie) {
        for (int i = 1; i <= 2; ++i) sortie[i] = ProjeterPointD4X(points[i].X, points[i].Y, points[i].Z, r_);
    }

private:
    const RepereD4X& r_;
    std::vector<PointPlanD4X>& liste_;
};

// The view centre goes to the picture middle and distances scale by the zoom. Y is flipped against
// the height h because picture Y grows downward. Example: centre (0, 0), zoom 2, half sizes 3000
// and 2000, h 4000: point (100, 50) gives (3200, 4000 - 2100) = (3200, 1900).
PointPlanD4X VersEcran(const PointPlanD4X& p, const EtatVueD4X& v, double h) {
    return {(p.X - v.CentreVueX) * v.ZoomVue + v.DemiLargeurVue,
            h - ((p.Y - v.CentreVueY) * v.ZoomVue + v.DemiHauteurVue)};
}

void Preparer(const TableauPlanD4X& proj, TableauPlanD4X& ecran, const EtatVueD4X& v, double h) {
    // The screen array is sized to the projection's upper bound before points 1..UBound are
    // mapped.
    ecran.ReDim(proj.UBound());
    for (int i = 1; i <= proj.UBound(); ++i) ecran[i] = VersEcran(proj[i], v, h);
}

void Preparer(const TableauFixe<PointPlanD4X, 2>& proj, TableauFixe<PointPlanD4X, 2>& ecran, const EtatVueD4X& v,
              double h) {
    for (int i = 1; i <= 2; ++i) ecran[i] = VersEcran(proj[i], v, h);
}

}  // namespace

// The scene takes the addresses of the shared records, so it sees later changes to them. The two
// counts and the two flags are copied when it is built.
SceneD4X SceneD4XCourante() {
    SceneD4X s;
    s.Dessin = &DessinD4X;
    s.Conception = &ConceptionD4X;
    s.Trajet = &TrajetD4X;
    s.TrajetMachine = &TrajetMachineD4X;
    s.CoteE = &CoteDessousEmplantureD4X;
    s.CoteS = &CoteDessousSaumonD4X;
    s.Machine = &MachineCourante;
    s.NombrePointsApproche = TrajetApprocheD4X.NombrePoints;
    s.NombrePointsRetour = TrajetRetourD4X.NombrePoints;
    s.ProjetCharge = ProjetD4XCharge;
    s.OngletD4X = OngletActif == "D4X";
    return s;
}

bool DansCadrageD4X(GroupeVueD4X groupe, bool avecConception, bool f1, bool f2, bool f3) {
    // Without a flag there is no fit list. With a design and F1 alone, the block, profiles and
    // both paths enter while the carriages and scenery stay out. Without a design, F2 brings in
    // the carriages and both paths, and F3 the scenery and the face S path.
    if (!(f1 || f2 || f3)) return false;
    switch (groupe) {
        case GroupeVueD4X::Decor: return f3;
        case GroupeVueD4X::Chariots: return avecConception ? f2 || f3 : f2;
        case GroupeVueD4X::BlocProfils: return avecConception;
        case GroupeVueD4X::TrajetE: return avecConception || f2;
        case GroupeVueD4X::TrajetS: return avecConception || f2 || f3;
        case GroupeVueD4X::Cotes: return false;
    }
    return false;
}

RepereD4X RepereVueD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages) {
    RepereD4X r;
    const TypeMachine& m = *scene.Machine;
    if (scene.ProjetCharge) {
        const TypeConception4X& t = *scene.TrajetMachine;
        r.cx = (t.Xmin + t.Xmax) / 2;
        r.cy = (t.Ymin + t.Ymax) / 2;
    } else {
        r.cx = static_cast<float>(m.CourseX / 2.0);
        r.cy = static_cast<float>(m.CourseY / 2.0);
    }
    r.cz = m.EcartementY1Y2 / 2;
    const int omega = Indice(reglages.hscOmegaD4X);
    const int alpha = Indice(360 - reglages.vscAlphaD4X);
    r.sinOmega = TableSinOmega[static_cast<std::size_t>(omega)];
    r.cosOmega = TableCosOmega[static_cast<std::size_t>(omega)];
    r.sinAlpha = TableSinAlpha[static_cast<std::size_t>(alpha)];
    r.cosAlpha = TableCosAlpha[static_cast<std::size_t>(alpha)];
    return r;
}

// Relative to the centre, u runs opposite to X, v along Y and w along Z. With sinOmega 1, cosOmega
// 0, sinAlpha 0 and cosAlpha 1 the point maps to (u, v), so Z drops out and X is mirrored.
PointPlanD4X ProjeterPointD4X(double x, double y, double z, const RepereD4X& r) {
    const double u = r.cx - x;
    const double v = y - r.cy;
    const double w = z - r.cz;
    return {u * r.sinOmega + w * r.cosOmega,
            u * r.cosOmega * r.sinAlpha + v * r.cosAlpha - w * r.sinOmega * r.sinAlpha};
}

std::vector<PointPlanD4X> ProjeterVueD4X(const SceneD4X& s, const ReglagesVueD4X& reglages, bool f1, bool f2,
                                         bool f3, PerspectivesD4X& proj) {
    std::vector<PointPlanD4X> liste;
    if (f1 || f2 || f3) {
        // One allocation for the longest list: long paths are fitted often.
        const TypeConception4X& tm = *s.TrajetMachine;
        const TypeConception4X& t = *s.Trajet;
        const TypeConception4X& k = *s.Conception;
        // Negative upper bounds count as 0. The reserve only spares reallocations: push_back still
        // grows the list if the reserve is exceeded.
        liste.reserve(static_cast<std::size_t>(
            64 + std::max(0, tm.PointsE.UBound()) + std::max(0, tm.PointsS.UBound()) + std::max(0, t.PointsE.UBound()) +
            std::max(0, t.PointsS.UBound()) + std::max(0, k.PointsE.UBound()) + std::max(0, k.PointsS.UBound()) +
            std::max(0, s.Dessin->ChiffresBords.UBound())));
    }
    const RepereD4X r = RepereVueD4X(s, reglages);
    Projecteur p(r, liste);
    const bool design = s.ProjetCharge;
    // A group's fit decision depends only on the three flags and on whether a design is loaded,
    // not on the visibility checkboxes.
    const auto cadrer = [&](GroupeVueD4X g) { return DansCadrageD4X(g, design, f1, f2, f3); };

    const TypeDessinD4X& d = *s.Dessin;
    const bool decor = cadrer(GroupeVueD4X::Decor);
    // The scenery is projected in every case, with or without a design.
    p.Projeter(d.CadreChariot1.Points, Nombre(d.CadreChariot1.NombrePoints, d.CadreChariot1.Points.UBound()),
               proj.PerspectiveCadre1, decor);
    p.Projeter(d.CadreChariot2.Points, Nombre(d.CadreChariot2.NombrePoints, d.CadreChariot2.Points.UBound()),
               proj.PerspectiveCadre2, decor);
    // The plate and the edge figures have no count field, so their whole arrays up to UBound are
    // projected.
    p.Projeter(d.Plateau, d.Plateau.UBound(), proj.PerspectivePlateau, decor);
    p.Projeter(d.ChiffresBords, d.ChiffresBords.UBound(), proj.PerspectiveChiffres, decor);

    // Without a design and without the guillotine, the paths, carriages and block arrays of proj
    // keep their last projection, and the fit list holds only the scenery.
    if (!design && reglages.chkGuillotine != 1) return liste;

    const TypeConception4X& tm = *s.TrajetMachine;
    const TypeConception4X& t = *s.Trajet;
    const bool chariots = cadrer(GroupeVueD4X::Chariots);
    // The slots cross here: PointsE fills PerspectiveChariot2 and PointsS fills
    // PerspectiveChariot1.
    p.Projeter(tm.PointsE, Nombre(tm.NombrePointsE, tm.PointsE.UBound()), proj.PerspectiveChariot2, chariots);
    p.Projeter(tm.PointsS, Nombre(tm.NombrePointsS, tm.PointsS.UBound()), proj.PerspectiveChariot1, chariots);
    if (design) {
        const TypeConception4X& k = *s.Conception;
        const bool bloc = cadrer(GroupeVueD4X::BlocProfils);
        // The block faces are projected as five points each, whatever their arrays hold.
        p.Projeter(k.Bloc.FaceBlocE, 5, proj.PerspectiveBlocE, bloc);
        p.Projeter(k.Bloc.FaceBlocS, 5, proj.PerspectiveBlocS, bloc);
        p.Projeter(k.PointsE, Nombre(k.NombrePointsE, k.PointsE.UBound()), proj.PerspectiveProfilE, bloc);
        p.Projeter(k.PointsS, Nombre(k.NombrePointsS, k.PointsS.UBound()), proj.PerspectiveProfilS, bloc);
    }
    p.Projeter(t.PointsE, Nombre(t.NombrePointsE, t.PointsE.UBound()), proj.PerspectiveTrajetE,
               cadrer(GroupeVueD4X::TrajetE));
    p.Projeter(t.PointsS, Nombre(t.NombrePointsS, t.PointsS.UBound()), proj.PerspectiveTrajetS,
               cadrer(GroupeVueD4X::TrajetS));
    if (design) {
        p.Projeter(*s.CoteE, proj.PerspectiveCoteDepouilleE);
        p.Projeter(*s.CoteS, proj.PerspectiveCoteDepouilleS);
    }
    return liste;
}

// The comparison is strict: a side of exactly 360 twips counts as too small, and so does a NaN
// size.
bool ImageTropPetiteD4X(float w, float h) { return !(w > MargeCadrageD4X && h > MargeCadrageD4X); }

// Scans the list for its bounding box, centres the view on the middle of the box, and takes the
// zoom that fits the box into the picture less the margin. Example: box 1000 x 500 in a picture of
// 8360 x 3360: min(8000/1000, 3000/500) = 6, so the height limits the zoom. All points at one spot
// give zoom 1, and a flat box uses its non-zero side.
bool CadrerVueD4X(const std::vector<PointPlanD4X>& liste, float W, float H, EtatVueD4X& vue) {
    if (liste.empty() || ImageTropPetiteD4X(W, H)) return false;
    float xmin = static_cast<float>(liste.front().X), xmax = xmin;
    float ymin = static_cast<float>(liste.front().Y), ymax = ymin;
    for (std::size_t i = 1; i < liste.size(); ++i) {
        const float x = static_cast<float>(liste[i].X);
        const float y = static_cast<float>(liste[i].Y);
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
    const float w = xmax - xmin;
    const float h = ymax - ymin;
    vue.CentreVueX = (xmax + xmin) / 2;
    vue.CentreVueY = (ymax + ymin) / 2;
    if (w == 0 && h == 0) {
        vue.ZoomVue = 1.0F;
    } else if (w == 0) {
        vue.ZoomVue = (H - MargeCadrageD4X) / h;
    } else if (h == 0) {
        vue.ZoomVue = (W - MargeCadrageD4X) / w;
    } else {
        vue.ZoomVue = std::min((W - MargeCadrageD4X) / w, (H - MargeCadrageD4X) / h);
    }
    // The half sizes that VersEcran uses are set here from this picture size.
    vue.DemiLargeurVue = W / 2;
    vue.DemiHauteurVue = H / 2;
    return true;
}

// Maps each perspective array through the current view state, with the same existence rules as the
// projection: scenery always, block, profiles and dimensions only with a design, paths and
// carriages also with the guillotine. Screen arrays it skips keep their old points.
void PreparerDessinD4X(const SceneD4X& s, const ReglagesVueD4X& reglages, const PerspectivesD4X& p,
                       EtatVueD4X& v, EcransD4X& e) {
    const double h = reglages.HauteurVue;
    Preparer(p.PerspectiveCadre1, e.EcranCadre1, v, h);
    Preparer(p.PerspectiveCadre2, e.EcranCadre2, v, h);
    Preparer(p.PerspectivePlateau, e.EcranPlateau, v, h);
    Preparer(p.PerspectiveChiffres, e.EcranChiffres, v, h);
    if (s.ProjetCharge) {
        Preparer(p.PerspectiveBlocE, e.EcranBlocE, v, h);
        Preparer(p.PerspectiveBlocS, e.EcranBlocS, v, h);
        Preparer(p.PerspectiveProfilE, e.EcranProfilE, v, h);
        Preparer(p.PerspectiveProfilS, e.EcranProfilS, v, h);
    }
    if (s.ProjetCharge || reglages.chkGuillotine == 1) {
        Preparer(p.PerspectiveTrajetE, e.EcranTrajetE, v, h);
        Preparer(p.PerspectiveTrajetS, e.EcranTrajetS, v, h);
        Preparer(p.PerspectiveChariot2, e.EcranChariot2, v, h);
        Preparer(p.PerspectiveChariot1, e.EcranChariot1, v, h);
    }
    if (s.ProjetCharge) {
        Preparer(p.PerspectiveCoteDepouilleE, e.EcranCoteDepouilleE, v, h);
        Preparer(p.PerspectiveCoteDepouilleS, e.EcranCoteDepouilleS, v, h);
    }
    // The ready flag is set even when only the scenery was prepared.
    v.DessinD4XPret = true;
}

bool CalculerPerspectiveD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages, bool CadrerVue,
                            bool CadrerAvecChariots, bool CadrerAvecTable, PerspectivesD4X& proj, EtatVueD4X& vue,
                            EcransD4X& ecran) {
    if (!scene.OngletD4X) return false;
    const std::vector<PointPlanD4X> liste =
        ProjeterVueD4X(scene, reglages, CadrerVue, CadrerAvecChariots, CadrerAvecTable, proj);
    // The result of CadrerVueD4X is ignored. A fit refused for an empty list or a picture that is
    // too small keeps the old centre and zoom, and the drawing is still prepared.
    if (CadrerVue || CadrerAvecChariots || CadrerAvecTable)
        CadrerVueD4X(liste, reglages.LargeurVue, reglages.HauteurVue, vue);
    PreparerDessinD4X(scene, reglages, proj, vue, ecran);
    return true;
}

bool CalculerPerspectiveD4X(const ReglagesVueD4X& reglages, bool CadrerVue, bool CadrerAvecChariots,
                            bool CadrerAvecTable) {
    // A fresh scene is built at each call, so the active tab, the design flag and the approach and
    // return counts are read at the moment of the call.
    return CalculerPerspectiveD4X(SceneD4XCourante(), reglages, CadrerVue, CadrerAvecChariots, CadrerAvecTable,
                                  ProjectionD4X, VueD4X, ImageD4X);
}

void PreparerDessinD4X(const ReglagesVueD4X& reglages) {
    // Maps the stored perspectives without projecting again. It follows changes to the view state
    // but not scene or angle changes made since the last CalculerPerspectiveD4X, and it does not
    // check the active tab.
    PreparerDessinD4X(SceneD4XCourante(), reglages, ProjectionD4X, VueD4X, ImageD4X);
}

}  // namespace korvane
