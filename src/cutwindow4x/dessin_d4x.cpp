/*
 * Turns the projected screen arrays of the 4-axis cut view into display lists of segments, circles
 * and discs; only the paint callback draws them. ListeDessinDecoupeD4X adds frames, plate, digits,
 * then either the design (block, profiles, face and carriage paths, clearance dimensions) or the
 * guillotine paths, and finally the wire at the scroll position. Every coordinate is then checked
 * against LimiteCoordonneeD4X. DessinerDecoupeD4X paints a list only when it all passes; otherwise
 * it paints a blank view, warns once and asks for a refit. The file-level recadrageEnCours flag
 * keeps the refit's own redraw from warning again.
 */
#include "cutwindow4x/dessin_d4x.h"

#include <algorithm>
#include <cmath>

#include "core/nombres.h"
#include "cut4x/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

using E = ElementDessinD4X;
using S = StyleTraitD4X;

// The strokes of a list, with the colour, style and width in force, as the
// picture box keeps them between two strokes.
class Traceur {
public:
    // Each added element copies the colour, style and width in force at that moment, so callers
    // set those members before the strokes they apply to.
    explicit Traceur(std::vector<E>& v) : v_(v) {}

    int32_t couleur = couleursD4X::Noir;
    S style = S::Plein;
    int16_t largeur = 1;

    void Segment(double x1, double y1, double x2, double y2) {
        v_.push_back({FormeD4X::Segment, x1, y1, x2, y2, 0, couleur, style, largeur});
    }
    void Segment(const PointPlanD4X& a, const PointPlanD4X& b) { Segment(a.X, a.Y, b.X, b.Y); }
    // Segment i-j of an array, when both points exist.
    void Segment(const TableauPlanD4X& t, int i, int j) {
        if (i >= 1 && j >= 1 && i <= t.UBound() && j <= t.UBound()) Segment(t[i], t[j]);
    }
    // Circles and discs take their colour as an argument but keep the current style and width.
    void Cercle(const PointPlanD4X& c, double r, int32_t coul) {
        v_.push_back({FormeD4X::Cercle, c.X, c.Y, c.X, c.Y, r, coul, style, largeur});
    }
    void Disque(const PointPlanD4X& c, double r, int32_t coul) {
        v_.push_back({FormeD4X::Disque, c.X, c.Y, c.X, c.Y, r, coul, style, largeur});
    }

private:
    std::vector<E>& v_;
};

// A coordinate is paintable when it is finite and no larger in magnitude than LimiteCoordonneeD4X.
bool PeutPeindre(double v) { return std::isfinite(v) && std::fabs(v) <= LimiteCoordonneeD4X; }

bool ElementPeignable(const E& e) {
    return PeutPeindre(e.X1) && PeutPeindre(e.Y1) && PeutPeindre(e.X2) && PeutPeindre(e.Y2) &&
           PeutPeindre(e.Rayon);
}

// Indices in use are 0 point marks, 1 carriages and frames, 2 plate, 3 face S, 4 face E, and 5
// clearance dimensions.
bool Voir(const ReglagesVueD4X& r, int i) { return r.chkVoir[static_cast<std::size_t>(i)] != 0; }

// Flags of point i of a record's array, 0 when it does not hold it.
int16_t Drapeaux(const Tableau<TypePoint, 1>& t, int32_t i) { return i >= 1 && i <= t.UBound() ? t[i].Drapeaux : 0; }

// Segments a..b of a path (within 1..N - 1) in one colour and style; the
// style goes back to solid after each dash-dot segment.
void Partie(Traceur& t, const TableauPlanD4X& pts, int32_t a, int32_t b, int32_t couleur, S style) {
    // Segment i joins points i and i+1, so b is capped at n - 1. An empty or reversed range after
    // clamping draws nothing but still sets the colour.
    const int32_t n = pts.UBound();
    a = std::max<int32_t>(a, 1);
    b = std::min<int32_t>(b, n - 1);
    t.couleur = couleur;
    for (int32_t i = a; i <= b; ++i) {
        t.style = style;
        t.Segment(pts[i], pts[i + 1]);
        t.style = S::Plein;
    }
}

// The mark of point i of a cut path: a black circle when marks are shown,
// a magenta one on a breakpoint whatever.
void MarquesPoint(Traceur& t, const TableauPlanD4X& pts, int32_t i, bool marques, int16_t drapeaux,
                  const TraitsD4X& p) {
    if (marques) t.Cercle(pts[i], p.p2, couleursD4X::Noir);
    if (drapeaux & PointArret) t.Cercle(pts[i], p.p4, couleursD4X::PointArret);
}

// A cut path on a face: approach, cut and return, then the marks of its
// points but the last.
void TrajetFace(Traceur& t, const TableauPlanD4X& pts, const Tableau<TypePoint, 1>& arrets, int32_t A, int32_t R,
                bool marques, const TraitsD4X& p) {
    // For example, n = 10, A = 3 and R = 2 give approach segments 1-2, cut segments 3-8 and return
    // segment 9.
    const int32_t n = pts.UBound();
    Partie(t, pts, 1, A - 1, couleursD4X::Approche, S::TiretPoint);
    Partie(t, pts, A, n - R, couleursD4X::Noir, S::Plein);
    Partie(t, pts, n - R + 1, n - 1, couleursD4X::Retour, S::TiretPoint);
    for (int32_t i = 1; i <= n - 1; ++i) MarquesPoint(t, pts, i, marques, Drapeaux(arrets, i), p);
}

// A clearance dimension: the line, an arrowhead at each end, and its label.
void Cote(Traceur& t, const TableauFixe<PointPlanD4X, 2>& e, const TableauFixe<TypePoint3D, 2>& mm, int32_t couleur,
          EtiquetteD4X& etiquette) {
    t.couleur = couleur;
    const PointPlanD4X& a = e[1];
    const PointPlanD4X& b = e[2];
    t.Segment(a, b);
    // Each arrowhead is a triangle with its apex on the end point and a 100-unit base, above a and
    // below b.
    t.Segment(a.X, a.Y, a.X - 50, a.Y + 100);
    t.Segment(a.X - 50, a.Y + 100, a.X + 50, a.Y + 100);
    t.Segment(a.X + 50, a.Y + 100, a.X, a.Y);
    t.Segment(b.X, b.Y, b.X - 50, b.Y - 100);
    t.Segment(b.X - 50, b.Y - 100, b.X + 50, b.Y - 100);
    t.Segment(b.X + 50, b.Y - 100, b.X, b.Y);
    etiquette.Action = ActionEtiquetteD4X::Afficher;
    // The label shows the Y difference of the two millimetre points. It sits 100 units right of a
    // and 100 above the screen midpoint of the line.
    etiquette.Texte = Format(std::fabs(mm[1].Y - mm[2].Y), "#####0.0##") + " mm";
    etiquette.Gauche = a.X + 100;
    etiquette.Haut = (a.Y + b.Y) / 2 - 100;
}

// A carriage path: segments shifted by p1 left and up, dash-dot-dot when
// rapid (the flag of the side-2 path serves both), 3 pixels where an axis of
// this carriage goes faster than the limit; then the marks, not shifted.
void TrajetChariot(Traceur& t, const TableauPlanD4X& pts, const Tableau<TypePoint, 1>& cote,
                   const Tableau<TypePoint, 1>& cote2, int32_t couleur, const TypeMachine& m, bool marques,
                   const TraitsD4X& p) {
    const int32_t n = pts.UBound();
    t.couleur = couleur;
    for (int32_t i = 1; i <= n - 1; ++i) {
        // A carriage with no side-2 flag for segment i is drawn as a cutting move against the
        // slower limit VmaxSansAccXY.
        const bool rapide = i <= cote2.UBound() && cote2[i].Rapide;
        const float limite = rapide ? m.VmaxAvecAccXY : m.VmaxSansAccXY;
        const bool tropVite = i <= cote.UBound() && (cote[i].VitesseAxeX > limite || cote[i].VitesseAxeY > limite);
        t.style = rapide ? S::TiretPointPoint : S::Pointille;
        t.largeur = tropVite ? 3 : 1;
        t.Segment(pts[i].X - p.p1, pts[i].Y - p.p1, pts[i + 1].X - p.p1, pts[i + 1].Y - p.p1);
    }
    t.style = S::Plein;
    t.largeur = 1;
    for (int32_t i = 1; i <= n - 1; ++i) {
        if (marques) t.Cercle(pts[i], p.p2, couleursD4X::PointChariot);
        if (Drapeaux(cote2, i) & PointArret) t.Cercle(pts[i], p.p4, couleursD4X::PointArret);
    }
}

void DessinConception(Traceur& t, const SceneD4X& s, const ReglagesVueD4X& r, const EcransD4X& e,
                      const TraitsD4X& p, ListeDessinD4X& l) {
    t.couleur = couleursD4X::Bloc;
    // The block is two closed five-point outlines. Edges i to i+1 of each are drawn, plus the four
    // edges joining corner i of E to corner i of S.
    for (int i = 1; i <= 4; ++i) {
        t.Segment(e.EcranBlocE, i, i + 1);
        t.Segment(e.EcranBlocS, i, i + 1);
        if (i <= e.EcranBlocE.UBound() && i <= e.EcranBlocS.UBound()) t.Segment(e.EcranBlocE[i], e.EcranBlocS[i]);
    }
    if (Voir(r, 4)) Partie(t, e.EcranProfilE, 1, e.EcranProfilE.UBound() - 1, couleursD4X::Rouge, S::Plein);
    if (Voir(r, 3)) Partie(t, e.EcranProfilS, 1, e.EcranProfilS.UBound() - 1, couleursD4X::Bleu, S::Plein);

    const int32_t A = s.NombrePointsApproche;
    const int32_t R = s.NombrePointsRetour;
    const bool marques = Voir(r, 0);
    // Dimensions are hidden while trimming or guillotine is checked, even when box 5 is ticked.
    const bool cotes = Voir(r, 5) && r.chkGuillotine == 0 && r.chkDresser == 0;
    const Tableau<TypePoint, 1>& arretsE = s.Trajet->PointsE;
    for (int cote = 0; cote < 2; ++cote) {
        const bool faceE = cote == 0;
        EtiquetteD4X& etiquette = l.Etiquettes[static_cast<std::size_t>(cote)];
        // The label starts hidden, so a hidden face or disabled dimensions also hide its label.
        etiquette.Action = ActionEtiquetteD4X::Masquer;
        if (!Voir(r, faceE ? 4 : 3)) continue;
        // Both faces take their breakpoints from side E.
        TrajetFace(t, faceE ? e.EcranTrajetE : e.EcranTrajetS, arretsE, A, R, marques, p);
        if (cotes)
            Cote(t, faceE ? e.EcranCoteDepouilleE : e.EcranCoteDepouilleS, faceE ? *s.CoteE : *s.CoteS,
                 faceE ? couleursD4X::Rouge : couleursD4X::Bleu, etiquette);
    }

    const TypeConception4X& tm = *s.TrajetMachine;
    if (Voir(r, 4) && Voir(r, 1))
        TrajetChariot(t, e.EcranChariot2, tm.PointsE, tm.PointsE, couleursD4X::Chariot2, *s.Machine, marques, p);
    if (Voir(r, 3) && Voir(r, 1))
        TrajetChariot(t, e.EcranChariot1, tm.PointsS, tm.PointsE, couleursD4X::Chariot1, *s.Machine, marques, p);
}

void DessinGuillotine(Traceur& t, const SceneD4X& s, const ReglagesVueD4X& r, const EcransD4X& e,
                      const TraitsD4X& p) {
    const bool marques = Voir(r, 0);
    // Unlike the design view, each face here is drawn solid black and marked with its own side's
    // breakpoints.
    const auto face = [&](const TableauPlanD4X& pts, const Tableau<TypePoint, 1>& arrets) {
        t.couleur = couleursD4X::Noir;
        t.style = S::Plein;
        for (int32_t i = 1; i <= pts.UBound() - 1; ++i) {
            t.Segment(pts[i], pts[i + 1]);
            MarquesPoint(t, pts, i, marques, Drapeaux(arrets, i), p);
        }
    };
    if (Voir(r, 4)) face(e.EcranTrajetE, s.Trajet->PointsE);
    if (Voir(r, 3)) face(e.EcranTrajetS, s.Trajet->PointsS);
    const auto chariot = [&](const TableauPlanD4X& pts, int32_t couleur) {
        t.couleur = couleur;
        for (int32_t i = 1; i <= pts.UBound() - 1; ++i) t.Segment(pts[i], pts[i + 1]);
    };
    // Carriage paths in guillotine are dotted, with no speed check and no marks.
    t.style = S::Pointille;
    if (Voir(r, 4) && Voir(r, 1)) chariot(e.EcranChariot2, couleursD4X::Chariot2);
    if (Voir(r, 3) && Voir(r, 1)) chariot(e.EcranChariot1, couleursD4X::Chariot1);
    t.style = S::Plein;
}

// This is true only while a refit launched by DessinerDecoupeD4X runs.
bool recadrageEnCours = false;

}  // namespace

ListeDessinD4X ListeDessinDecoupeD4X(const SceneD4X& s, const ReglagesVueD4X& r, const EcransD4X& e,
                                     const TraitsD4X& p) {
    ListeDessinD4X l;
    // A hidden tab or a picture too small returns a list with Dessiner false, which callers treat
    // as nothing to paint.
    if (!s.OngletD4X || ImageTropPetiteD4X(r.LargeurVue, r.HauteurVue)) return l;
    l.Dessiner = true;
    // One allocation: a segment and up to two marks per point of a path.
    const auto n = [](const TableauPlanD4X& a) { return static_cast<std::size_t>(std::max(0, a.UBound())); };
    // The reservation is only a capacity hint. Pushing beyond it still works.
    l.Vue.reserve(64 + 3 * (n(e.EcranTrajetE) + n(e.EcranTrajetS) + n(e.EcranChariot2) + n(e.EcranChariot1)) +
                  n(e.EcranProfilE) + n(e.EcranProfilS) + n(e.EcranChiffres));
    Traceur t(l.Vue);

    if (Voir(r, 1)) {
        t.couleur = couleursD4X::Cadres;
        t.style = S::Pointille;
        // Segments 1-2 and 2-3 of each frame, then 3-4 and 4-5.
        for (const int i : {1, 3}) {
            t.Segment(e.EcranCadre1, i, i + 1);
            t.Segment(e.EcranCadre1, i + 1, i + 2);
            t.Segment(e.EcranCadre2, i, i + 1);
            t.Segment(e.EcranCadre2, i + 1, i + 2);
        }
        t.style = S::Plein;
    }
    if (Voir(r, 2)) {
        t.couleur = couleursD4X::Plateau;
        t.style = S::Plein;
        // i % 4 + 1 closes the top face with segment 4-1. Points 5-8 of the plate are not drawn.
        for (int i = 1; i <= 4; ++i) t.Segment(e.EcranPlateau, i, i % 4 + 1);
    }
    // The figures keep the colour set last.
    for (int j = 1; j <= e.EcranChiffres.UBound() - 1; j += 2) t.Segment(e.EcranChiffres, j, j + 1);

    // With guillotine unchecked and no project loaded, the list keeps frames, plate and digits but
    // gets no wire and no paint check.
    if (r.chkGuillotine == 0 && s.ProjetCharge) {
        DessinConception(t, s, r, e, p, l);
    } else if (r.chkGuillotine != 0) {
        DessinGuillotine(t, s, r, e, p);
    } else {
        return l;
    }

    l.AvecFil = true;
    // The wire position comes from the scroll bar value.
    l.Fil = ListePositionFilD4X(r.hscParcourir, s, r, e, p);
    // The wire elements were already filtered, so a failure here comes from the view strokes or a
    // shown label.
    l.Echec = !DessinPeignableD4X(l);
    return l;
}

FilD4X ListePositionFilD4X(int32_t i, const SceneD4X& s, const ReglagesVueD4X& r, const EcransD4X& e,
                           const TraitsD4X& p) {
    FilD4X f;
    // Nothing is drawn unless the tab is shown and either a project is loaded or guillotine is
    // checked.
    if (!s.OngletD4X || !(s.ProjetCharge || r.chkGuillotine != 0)) return f;
    f.Dessiner = true;
    f.Remplissage = couleursD4X::BoutFil;
    const TypeConception4X& tm = *s.TrajetMachine;
    // The index must exist in all six arrays; a shorter one limits the range.
    const int32_t n = std::min({e.EcranTrajetE.UBound(), e.EcranTrajetS.UBound(), e.EcranChariot2.UBound(),
                                e.EcranChariot1.UBound(), tm.PointsE.UBound(), tm.PointsS.UBound()});
    if (i < 1 || i > n) return f;

    const TypePoint& c1 = tm.PointsS[i];
    const TypePoint& c2 = tm.PointsE[i];
    const double dx = c1.X - c2.X, dy = c1.Y - c2.Y, dz = c1.Z - c2.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    Traceur t(f.Elements);
    // The wire turns red when its 3D length between the two carriage points exceeds
    // LongueurMaxiFil by more than 0.00001.
    t.couleur = L - s.Machine->LongueurMaxiFil <= 0.00001 ? couleursD4X::Noir : couleursD4X::Rouge;
    const bool voir1 = Voir(r, 1), voirS = Voir(r, 3), voirE = Voir(r, 4);
    if (voirS && voirE) t.Segment(e.EcranTrajetE[i], e.EcranTrajetS[i]);
    if (voir1 && voirS && voirE) {
        t.Segment(e.EcranTrajetE[i], e.EcranChariot2[i]);
        t.Segment(e.EcranTrajetS[i], e.EcranChariot1[i]);
    }
    if (voirE) t.Disque(e.EcranTrajetE[i], p.p2, couleursD4X::BoutFil);
    if (voirS) t.Disque(e.EcranTrajetS[i], p.p2, couleursD4X::BoutFil);
    // Unpaintable elements are removed rather than failing the whole view, so the wire may lose
    // parts silently.
    std::erase_if(f.Elements, [](const E& x) { return !ElementPeignable(x); });
    return f;
}

FilD4X ListeFilEnCoursD4X(int32_t k, float f, const EcransD4X& e, const TraitsD4X& p) {
    FilD4X fil;
    const TableauPlanD4X& a = e.EcranChariot2;
    const TableauPlanD4X& b = e.EcranChariot1;
    // k is a segment index, so point k+1 must exist in both carriage arrays.
    if (k < 1 || k + 1 > std::min(a.UBound(), b.UBound())) return fil;
    fil.Dessiner = true;
    fil.Remplissage = couleursD4X::BoutFil;
    // f is the fraction along segment k. For example, k = 2 and f = 0.25 give the point a quarter
    // of the way from point 2 to point 3.
    const auto position = [&](const TableauPlanD4X& t) {
        return PointPlanD4X{t[k].X + (t[k + 1].X - t[k].X) * f, t[k].Y + (t[k + 1].Y - t[k].Y) * f};
    };
    const PointPlanD4X p2 = position(a), p1 = position(b);
    Traceur t(fil.Elements);
    t.couleur = couleursD4X::BoutFil;
    t.Segment(p2, p1);
    t.Disque(p2, p.p2, couleursD4X::BoutFil);
    t.Disque(p1, p.p2, couleursD4X::BoutFil);
    std::erase_if(fil.Elements, [](const E& x) { return !ElementPeignable(x); });
    return fil;
}

bool DessinPeignableD4X(const ListeDessinD4X& l) {
    const auto tous = [](const std::vector<E>& v) { return std::all_of(v.begin(), v.end(), ElementPeignable); };
    // A hidden label's position is not checked.
    if (!tous(l.Vue) || !tous(l.Fil.Elements)) return false;
    for (const EtiquetteD4X& e : l.Etiquettes)
        if (e.Action == ActionEtiquetteD4X::Afficher && !(PeutPeindre(e.Gauche) && PeutPeindre(e.Haut))) return false;
    return true;
}

// The blank list has Dessiner true and no strokes, and it hides every label so none stays over an
// empty view.
ListeDessinD4X ListeVueVideD4X() {
    ListeDessinD4X l;
    l.Dessiner = true;
    for (EtiquetteD4X& e : l.Etiquettes) e.Action = ActionEtiquetteD4X::Masquer;
    return l;
}

bool DessinerDecoupeD4X(const SceneD4X& s, const ReglagesVueD4X& r, const EcransD4X& e, const TraitsD4X& p,
                        const PeintreD4X& peindre, const std::function<void()>& recadrer) {
    const ListeDessinD4X l = ListeDessinDecoupeD4X(s, r, e, p);
    // A list with nothing to draw counts as success.
    if (!l.Dessiner) return true;
    if (!l.Echec) {
        peindre(l);
        return true;
    }
    // Nothing of a view that cannot be painted is shown.
    peindre(ListeVueVideD4X());
    if (recadrageEnCours) return false;  // the refit's own drawing: blank, said once already
    MsgBox(Messages[54], vbOKOnly + vbCritical, Titres[54]);
    // The guard sets the flag for the refit's duration and clears it on exit, also when recadrer
    // throws. A failing redraw inside the refit then only paints blank.
    if (recadrer) {
        struct Garde {
            Garde() { recadrageEnCours = true; }
            ~Garde() { recadrageEnCours = false; }
        } garde;
        recadrer();
    }
    return false;
}

bool DessinerDecoupeD4X(const ReglagesVueD4X& r, const TraitsD4X& p, const PeintreD4X& peindre,
                        const std::function<void()>& recadrer) {
    // This overload uses the current scene and the shared screen arrays ImageD4X.
    return DessinerDecoupeD4X(SceneD4XCourante(), r, ImageD4X, p, peindre, recadrer);
}

// Clearing the flag lets the next failing view show the message again.
void ReinitialiserEchecDessinD4X() { recadrageEnCours = false; }

}  // namespace korvane
