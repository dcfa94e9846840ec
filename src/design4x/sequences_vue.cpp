/*
 * Fits the imported and final sequence lists into their panes and turns each pane into drawing
 * primitives. AjusterListe computes extents, centre and scale from the model list and writes the
 * pane copy, with Y flipped and boxes recomputed. The two CalculerVue functions store that result
 * in the state, and the pane copy is what the pointer code tests against. The Tracer functions
 * read geometry from the pane copy and selection from the model list, and emit polylines or
 * crosses, direction marks, links and finally the dotted current frame.
 */
#include "design4x/sequences_vue.h"

#include <algorithm>
#include <cmath>

#include "design4x/sequences_listes.h"

namespace korvane {

namespace {

// Direction mark: circle radius and stroke length, twips.
constexpr double RayonMarqueSens = 60;
constexpr double LongueurMarqueSens = 200;
// Half size of the cross of a one-point item, twips.
constexpr double DemiCroix = 60;
// Margins of the dotted frame around the current item, twips.
constexpr double MargeCadreCourant = 50;
constexpr double MargeCadrePoint = 100;

// Selection 1 is green whatever the side. Selection 0 takes the side colour, which is -1 for an
// unknown side. Any other value, or a -1 result, means nothing is drawn.
int32_t CouleurSelection(int16_t selection, int32_t couleurCote) {
    if (selection == 1) return CouleurSequenceSelectionnee;
    if (selection == 0) return couleurCote;
    return -1;
}

// Indices past the model's end read as unselected.
int16_t Selection(const Tableau<TypeSequence, 1>& modele, int32_t i) {
    return i <= modele.UBound() ? modele[i].Selection : 0;
}

void AjouterTrait(std::vector<PrimitiveSequences>& sortie, double x1, double y1, double x2, double y2,
                  int32_t couleur, int largeur) {
    PrimitiveSequences p;
    p.genre = PrimitiveSequences::Genre::Polyligne;
    p.points = {x1, y1, x2, y2};
    p.couleur = couleur;
    p.largeur = largeur;
    sortie.push_back(std::move(p));
}

// The segments of a pane sequence; its selection is that of the model list.
void AjouterSegments(std::vector<PrimitiveSequences>& sortie, const TypeSequence& s, int16_t selection,
                     int32_t couleurCote) {
    // Fewer than two points make no polyline; the final pane draws a cross for a one-point item
    // instead.
    if (s.NombrePoints < 2) return;
    const int32_t c = CouleurSelection(selection, couleurCote);
    if (c < 0) return;
    PrimitiveSequences p;
    p.genre = PrimitiveSequences::Genre::Polyligne;
    p.points.reserve(static_cast<std::size_t>(2 * s.NombrePoints));
    for (int j = 1; j <= s.NombrePoints; ++j) {
        p.points.push_back(s.Points[j].X);
        p.points.push_back(s.Points[j].Y);
    }
    p.couleur = c;
    // Selected items are drawn 2 pixels wide, others 1.
    p.largeur = selection == 1 ? 2 : 1;
    sortie.push_back(std::move(p));
}

void AjouterMarqueSens(std::vector<PrimitiveSequences>& sortie, const TypeSequence& s, int32_t couleurCote) {
    // No mark is drawn for an unknown side or when the first two points coincide; the second check
    // also keeps d nonzero below.
    if (couleurCote < 0 || s.NombrePoints < 2) return;
    const TypePoint& a = s.Points[1];
    const TypePoint& b = s.Points[2];
    if (a.X == b.X && a.Y == b.Y) return;
    PrimitiveSequences c;
    c.genre = PrimitiveSequences::Genre::Cercle;
    c.x1 = a.X;
    c.y1 = a.Y;
    c.rayon = RayonMarqueSens;
    c.couleur = couleurCote;
    c.largeur = 2;
    sortie.push_back(c);
    // The stroke points from point 1 toward point 2 with a fixed length of 200 twips, whatever the
    // segment's length. For example, a=(0,0) and b=(30,40) give d=50 and an end at (120,160).
    const double d = std::hypot(b.X - a.X, b.Y - a.Y);
    AjouterTrait(sortie, a.X, a.Y, a.X + (b.X - a.X) * LongueurMarqueSens / d,
                 a.Y + (b.Y - a.Y) * LongueurMarqueSens / d, couleurCote, 2);
}

void AjouterCadre(std::vector<PrimitiveSequences>& sortie, const TypeSequence& s, double marge) {
    PrimitiveSequences p;
    p.genre = PrimitiveSequences::Genre::CadrePointille;
    // The frame is the item's box widened by the margin on every side.
    p.x1 = s.Xmin - marge;
    p.y1 = s.Ymin - marge;
    p.x2 = s.Xmax + marge;
    p.y2 = s.Ymax + marge;
    p.couleur = CouleurCadreCourant;
    sortie.push_back(p);
}

}  // namespace

int32_t CouleurCote(const std::string& cote) {
    if (cote == "E") return CouleurCoteEmplanture;
    if (cote == "S") return CouleurCoteSaumon;
    return -1;
}

AjustementVue AjusterListe(const Tableau<TypeSequence, 1>& modele, int32_t nombre, float w, float h, int16_t m,
                           Tableau<TypeSequence, 1>& ecran) {
    AjustementVue v;
    // The pane copy starts as a full copy of the model, so selection flags carry over, and an
    // early return leaves the copy unscaled with default view values.
    ecran = modele;
    if (nombre < 1 || modele.UBound() < 1 || modele[1].NombrePoints < 1) return v;
    // Extents are seeded from point 1 of sequence 1, which the check above guarantees exists.
    v.XMin = v.XMax = static_cast<float>(modele[1].Points[1].X);
    v.YMin = v.YMax = static_cast<float>(modele[1].Points[1].Y);
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = modele[i];
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            const double x = s.Points[j].X, y = s.Points[j].Y;
            if (x < v.XMin) v.XMin = static_cast<float>(x);
            if (x > v.XMax) v.XMax = static_cast<float>(x);
            if (y < v.YMin) v.YMin = static_cast<float>(y);
            if (y > v.YMax) v.YMax = static_cast<float>(y);
        }
    }
    v.XCentre = (v.XMin + v.XMax) / 2;
    v.YCentre = (v.YMin + v.YMax) / 2;
    const float dx = v.XMax - v.XMin;
    const float dy = v.YMax - v.YMin;
    // The usable area is the pane less the margin on both sides.
    const float utileX = w - 2.0f * m;
    const float utileY = h - 2.0f * m;
    // The tighter axis sets the scale. Example: dx 100 and dy 50 in a 2000 x 1500 pane with margin
    // 100 give min(1800/100, 1300/50) = min(18, 26) = 18.
    if (dx == 0 && dy == 0)
        v.Echelle = 1;
    else if (dx == 0)
        v.Echelle = utileY / std::fabs(dy);
    else if (dy == 0)
        v.Echelle = utileX / std::fabs(dx);
    else
        v.Echelle = std::min(utileX / std::fabs(dx), utileY / std::fabs(dy));

    const double demiW = w / 2.0, demiH = h / 2.0;
    for (int32_t i = 1; i <= nombre; ++i) {
        TypeSequence& s = ecran[i];
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            TypePoint& p = s.Points[j];
            // The centre maps to the pane middle, and Y is flipped because pane Y grows downwards.
            // A point 10 above the centre at scale 18 in a 1500-high pane lands at Y 1500 - (180 +
            // 750) = 570.
            p.X = (p.X - v.XCentre) * v.Echelle + demiW;
            p.Y = h - ((p.Y - v.YCentre) * v.Echelle + demiH);
        }
        // Boxes are recomputed in pane units, where the frame and point searches use them.
        CalculerEncombrementSequenceCPX(s);
    }
    return v;
}

void CalculerVueSequencesInitiales(EtatSequencesCPX& e) {
    const AjustementVue v = AjusterListe(e.SequencesInitiales, e.NbSequencesInitiales, e.LargeurVueInitiale,
                                         e.HauteurVueInitiale, e.MargeVueInitiale, e.SequencesInitialesEcran);
    e.XMinInitial = v.XMin;
    e.XMaxInitial = v.XMax;
    e.YMinInitial = v.YMin;
    e.YMaxInitial = v.YMax;
    e.XCentreInitial = v.XCentre;
    e.YCentreInitial = v.YCentre;
    e.EchelleInitiale = v.Echelle;
}

void CalculerVueSequencesFinales(EtatSequencesCPX& e) {
    // An empty final list keeps the previous view values and pane copy.
    if (e.NbSequencesFinales == 0) return;
    const AjustementVue v = AjusterListe(e.SequencesFinales, e.NbSequencesFinales, e.LargeurVueFinale,
                                         e.HauteurVueFinale, e.MargeVueFinale, e.SequencesFinalesEcran);
    e.XMinFinal = v.XMin;
    e.XMaxFinal = v.XMax;
    e.YMinFinal = v.YMin;
    e.YMaxFinal = v.YMax;
    e.XCentreFinal = v.XCentre;
    e.YCentreFinal = v.YCentre;
    e.EchelleFinale = v.Echelle;
}

std::vector<PrimitiveSequences> TracerSequencesInitiales(const EtatSequencesCPX& e, const std::string& cote,
                                                         bool visuSens) {
    std::vector<PrimitiveSequences> sortie;
    const int32_t couleurCote = CouleurCote(cote);
    const int32_t n = std::min(e.NbSequencesInitiales, e.SequencesInitialesEcran.UBound());
    for (int32_t i = 1; i <= n; ++i) {
        const TypeSequence& s = e.SequencesInitialesEcran[i];
        AjouterSegments(sortie, s, Selection(e.SequencesInitiales, i), couleurCote);
        if (visuSens) AjouterMarqueSens(sortie, s, couleurCote);
    }
    // The current frame is added last, so it is drawn over the items.
    if (e.SequenceInitialeCourante >= 1 && e.SequenceInitialeCourante <= n)
        AjouterCadre(sortie, e.SequencesInitialesEcran[e.SequenceInitialeCourante], MargeCadreCourant);
    return sortie;
}

std::vector<PrimitiveSequences> TracerSequencesFinales(const EtatSequencesCPX& e, const std::string& cote,
                                                       bool visuSens) {
    std::vector<PrimitiveSequences> sortie;
    const int32_t couleurCote = CouleurCote(cote);
    const int32_t n = std::min(e.NbSequencesFinales, e.SequencesFinalesEcran.UBound());
    for (int32_t k = 1; k <= n; ++k) {
        const TypeSequence& s = e.SequencesFinalesEcran[k];
        const int16_t selection = Selection(e.SequencesFinales, k);
        // Items with no points draw nothing but still take part in the link test below.
        if (s.NombrePoints >= 2) {
            AjouterSegments(sortie, s, selection, couleurCote);
            if (visuSens) AjouterMarqueSens(sortie, s, couleurCote);
        } else if (s.NombrePoints == 1) {
            const int32_t c = CouleurSelection(selection, couleurCote);
            if (c >= 0) {
                const int l = selection == 1 ? 2 : 1;
                const double x = s.Points[1].X, y = s.Points[1].Y;
                AjouterTrait(sortie, x - DemiCroix, y - DemiCroix, x + DemiCroix, y + DemiCroix, c, l);
                AjouterTrait(sortie, x - DemiCroix, y + DemiCroix, x + DemiCroix, y - DemiCroix, c, l);
            }
        }
        // A link joins an item's last point to the next item's first point only when the two
        // differ, showing the jump between items.
        if (k < n && s.NombrePoints >= 1 && e.SequencesFinalesEcran[k + 1].NombrePoints >= 1) {
            const TypePoint& fin = s.Points[s.NombrePoints];
            const TypePoint& debut = e.SequencesFinalesEcran[k + 1].Points[1];
            if (fin.X != debut.X || fin.Y != debut.Y)
                AjouterTrait(sortie, fin.X, fin.Y, debut.X, debut.Y, CouleurLiaison, 1);
        }
    }
    if (e.SequenceFinaleCourante >= 1 && e.SequenceFinaleCourante <= n) {
        const TypeSequence& s = e.SequencesFinalesEcran[e.SequenceFinaleCourante];
        // One-point items get the wider margin, because their box has zero size.
        AjouterCadre(sortie, s, s.NombrePoints == 1 ? MargeCadrePoint : MargeCadreCourant);
    }
    return sortie;
}

}  // namespace korvane
