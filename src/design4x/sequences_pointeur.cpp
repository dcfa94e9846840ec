/*
 * Turns pointer presses, drags and releases in the two panes of the sequence editor into selection
 * toggles and moves of the final list. A press picks a mode from the held keys (AppuyerFinal).
 * Drags move only the pane copy (SequencesFinalesEcran) by the step since the previous event. The
 * release applies the step since the press, converted to millimetres, to SequencesFinales and then
 * refits the pane or recomputes the boxes. The Alt point search records SequencePointSurvole /
 * PointSurvole, which the point drag and release check with PointSurvoleValide before use, while
 * the button and counter helpers read the Selection flags the toggles write.
 */
#include "design4x/sequences_pointeur.h"

#include <algorithm>
#include <cmath>

#include "design4x/sequences_listes.h"
#include "design4x/sequences_vue.h"

namespace korvane {

namespace {

// Shift-state bits: 1 Shift, 2 Ctrl, 4 Alt.
constexpr int ToucheShift = 1;
constexpr int ToucheCtrl = 2;
constexpr int ToucheAlt = 4;

// Both tests are strict, so a box touching the frame edge is not picked. A zero-size frame at a
// click fails entoure and passes dedans only when the click is strictly inside the box: a box
// spanning 0..100 picks a click at 50 but not one at 0.
bool DansCadre(const TypeSequence& b, float x1, float y1, float x2, float y2) {
    const bool entoure = x1 < b.Xmin && b.Xmax < x2 && y1 < b.Ymin && b.Ymax < y2;
    const bool dedans = b.Xmin < x1 && x2 < b.Xmax && b.Ymin < y1 && y2 < b.Ymax;
    return entoure || dedans;
}

// Any Selection value other than 1, not only 0, becomes 1.
void Basculer(TypeSequence& s) { s.Selection = s.Selection == 1 ? 0 : 1; }

// The step since the press, in millimetres (screen Y grows downwards).
void PasMillimetres(const EtatSequencesCPX& e, float x, float y, float& dx, float& dy) {
    // Uses the press point that AppuyerFinal stored. Example: press at X 1000, pointer at X 1200
    // with EchelleFinale 4 gives dx = 50; a pointer 100 twips below the press gives dy = -25,
    // since moving down on screen lowers Y in millimetres.
    dx = (x - e.XDebutTraitFinal) / e.EchelleFinale;
    dy = -(y - e.YDebutTraitFinal) / e.EchelleFinale;
}

void RecalculerBoites(EtatSequencesCPX& e) {
    // Recomputes the boxes of the millimetre list only; the pane copy keeps its own boxes until
    // the next fit.
    for (int32_t k = 1; k <= e.NbSequencesFinales; ++k) CalculerEncombrementSequenceCPX(e.SequencesFinales[k]);
}

// Counts Selection == 1 over 1..nombre; callers clamp nombre to the array's UBound before passing
// it.
int32_t NombreSelectionnees(const Tableau<TypeSequence, 1>& s, int32_t nombre) {
    int32_t n = 0;
    for (int32_t i = 1; i <= nombre; ++i)
        if (s[i].Selection == 1) ++n;
    return n;
}

}  // namespace

std::vector<int32_t> SequencesDansCadre(const Tableau<TypeSequence, 1>& ecran, int32_t nombre, float xa, float ya,
                                        float xb, float yb, const Tableau<TypeSequence, 1>* modele) {
    // Normalising the corners lets the frame be dragged in any direction.
    const float x1 = std::min(xa, xb), x2 = std::max(xa, xb);
    const float y1 = std::min(ya, yb), y2 = std::max(ya, yb);
    std::vector<int32_t> pris;
    // Keeps the loop inside the pane array when the count exceeds its size.
    nombre = std::min(nombre, ecran.UBound());
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = ecran[i];
        // The one-point rule needs the model list; the point tested is the pane copy's, in the
        // same pane units as the frame. Without modele, as in the upper pane, every sequence goes
        // through the box test.
        const bool unPoint = modele && i <= modele->UBound() && (*modele)[i].NombrePoints == 1 && s.NombrePoints >= 1;
        if (unPoint) {
            const double x = s.Points[1].X, y = s.Points[1].Y;
            const float t = TolerancePointSequences;
            // A one-point box has zero size, so a click can never lie strictly inside it. Widening
            // the frame by the tolerance lets a click within 50 twips of the lone point pick it.
            if (x1 - t < x && x < x2 + t && y1 - t < y && y < y2 + t) pris.push_back(i);
        } else if (DansCadre(s, x1, y1, x2, y2)) {
            pris.push_back(i);
        }
    }
    return pris;
}

void BasculerCadreInitial(EtatSequencesCPX& e, float x, float y) {
    // No model is passed, so only the box test applies; the frame runs from the stored press point
    // to the release point.
    for (int32_t i : SequencesDansCadre(e.SequencesInitialesEcran, e.NbSequencesInitiales, e.XDebutCadreInitial,
                                        e.YDebutCadreInitial, x, y)) {
        // Toggles the model list, then mirrors the flag into the pane copy so that drawing and hit
        // tests agree.
        Basculer(e.SequencesInitiales[i]);
        e.SequencesInitialesEcran[i].Selection = e.SequencesInitiales[i].Selection;
        // Each picked index overwrites the current one, so the highest picked index ends up
        // current.
        e.SequenceInitialeCourante = i;
    }
}

void BasculerCadreFinal(EtatSequencesCPX& e, float x, float y) {
    // The frame starts at the press point that AppuyerFinal stored in frame mode.
    for (int32_t k : SequencesDansCadre(e.SequencesFinalesEcran, e.NbSequencesFinales, e.XDebutClicFinal,
                                        e.YDebutClicFinal, x, y, &e.SequencesFinales)) {
        Basculer(e.SequencesFinales[k]);
        e.SequencesFinalesEcran[k].Selection = e.SequencesFinales[k].Selection;
        e.SequenceFinaleCourante = k;
    }
}

int16_t ModePressionFinale(int32_t nbSequencesFinales, int touches) {
    // Masking drops all other bits, so only these three keys count. For example, Ctrl+Shift (3)
    // matches no listed case and gives ModeSourisAucun.
    const int t = touches & (ToucheShift | ToucheCtrl | ToucheAlt);
    if (t == 0) return ModeSourisCadre;
    // Moving sequences requires at least two items in the final list.
    if (t == ToucheCtrl) return nbSequencesFinales >= 2 ? ModeSourisDeplacerSequences : ModeSourisAucun;
    if (t == ToucheAlt || t == (ToucheCtrl | ToucheAlt)) return ModeSourisDeplacerPoint;
    return ModeSourisAucun;
}

void AppuyerFinal(EtatSequencesCPX& e, int touches, float x, float y) {
    e.ModeSourisFinal = ModePressionFinale(e.NbSequencesFinales, touches);
    // Frame mode stores only the frame start. The move modes store the press point, used for the
    // release step, and the previous point, used for each drag step.
    if (e.ModeSourisFinal == ModeSourisCadre) {
        e.XDebutClicFinal = x;
        e.YDebutClicFinal = y;
    } else if (e.ModeSourisFinal != ModeSourisAucun) {
        e.XPrecedentTraitFinal = e.XDebutTraitFinal = x;
        e.YPrecedentTraitFinal = e.YDebutTraitFinal = y;
    }
}

bool ToucheRecherchePoint(int touches) {
    const int t = touches & (ToucheShift | ToucheCtrl | ToucheAlt);
    return t == ToucheAlt || t == (ToucheCtrl | ToucheAlt);
}

std::vector<PointTrouve> ChercherPointsSurvoles(EtatSequencesCPX& e, float x, float y) {
    std::vector<PointTrouve> trouves;
    // Resets first, so that a search with no hit leaves both at 0, which PointSurvoleValide
    // rejects.
    e.SequencePointSurvole = 0;
    e.PointSurvole = 0;
    const float t = TolerancePointSequences;
    const int32_t n = std::min(e.NbSequencesFinales, e.SequencesFinalesEcran.UBound());
    for (int32_t k = 1; k <= n; ++k) {
        const TypeSequence& s = e.SequencesFinalesEcran[k];
        // The box widened by the tolerance acts as a prefilter, skipping items far from the
        // pointer before their points are tested.
        if (!(s.Xmin - t < x && x < s.Xmax + t && s.Ymin - t < y && y < s.Ymax + t)) continue;
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            const TypePoint& p = s.Points[j];
            // Every match is returned, but each later match overwrites the recorded one, so the
            // highest sequence and point indices found are kept.
            if (std::fabs(p.X - x) < t && std::fabs(p.Y - y) < t) {
                trouves.push_back({k, j, p.X, p.Y});
                e.SequencePointSurvole = k;
                e.PointSurvole = j;
            }
        }
    }
    return trouves;
}

bool PointSurvoleValide(const EtatSequencesCPX& e) {
    const int32_t k = e.SequencePointSurvole, j = e.PointSurvole;
    // Checks the indices against the count and against both arrays, because the list may have
    // changed since the search.
    if (k < 1 || j < 1 || k > e.NbSequencesFinales) return false;
    if (k > e.SequencesFinales.UBound() || k > e.SequencesFinalesEcran.UBound()) return false;
    return j <= e.SequencesFinales[k].NombrePoints && j <= e.SequencesFinalesEcran[k].NombrePoints;
}

void DeplacerSelectionEcran(EtatSequencesCPX& e, float x, float y) {
    // The step runs from the previous event, not from the press, so each drag event adds only the
    // new movement; the previous point is then advanced.
    const double dx = x - e.XPrecedentTraitFinal, dy = y - e.YPrecedentTraitFinal;
    const int32_t n = std::min(e.NbSequencesFinales, e.SequencesFinalesEcran.UBound());
    for (int32_t k = 1; k <= n; ++k) {
        // Selection is read from the millimetre list, guarded by its bound; only the pane copy's
        // points move.
        if (k > e.SequencesFinales.UBound() || e.SequencesFinales[k].Selection != 1) continue;
        TypeSequence& s = e.SequencesFinalesEcran[k];
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            s.Points[j].X += dx;
            s.Points[j].Y += dy;
        }
    }
    e.XPrecedentTraitFinal = x;
    e.YPrecedentTraitFinal = y;
}

bool DeplacerPointEcran(EtatSequencesCPX& e, float x, float y) {
    // Returns before advancing the previous point, so a drag with no found point changes nothing.
    if (!PointSurvoleValide(e)) return false;
    TypePoint& p = e.SequencesFinalesEcran[e.SequencePointSurvole].Points[e.PointSurvole];
    p.X += x - e.XPrecedentTraitFinal;
    p.Y += y - e.YPrecedentTraitFinal;
    e.XPrecedentTraitFinal = x;
    e.YPrecedentTraitFinal = y;
    return true;
}

void RelacherDeplacementSequences(EtatSequencesCPX& e, float x, float y) {
    float dx = 0, dy = 0;
    // The step since the press equals the sum of the drag steps in pane units, so the millimetre
    // list moves by the same total, scaled.
    PasMillimetres(e, x, y, dx, dy);
    for (int32_t k = 1; k <= e.NbSequencesFinales; ++k) {
        TypeSequence& s = e.SequencesFinales[k];
        if (s.Selection != 1) continue;
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            s.Points[j].X += dx;
            s.Points[j].Y += dy;
        }
    }
    // After the move, the first selected item becomes current; with none selected the last item
    // stays current.
    RecalculerBoites(e);
    e.SequenceFinaleCourante = e.NbSequencesFinales;
    for (int32_t k = 1; k <= e.NbSequencesFinales; ++k) {
        if (e.SequencesFinales[k].Selection == 1) {
            e.SequenceFinaleCourante = k;
            break;
        }
    }
    // Refitting rebuilds the pane copy from the moved millimetre list, replacing the positions the
    // drag gave it.
    CalculerVueSequencesFinales(e);
}

void RelacherDeplacementPoint(EtatSequencesCPX& e, float x, float y) {
    if (!PointSurvoleValide(e)) return;
    float dx = 0, dy = 0;
    PasMillimetres(e, x, y, dx, dy);
    TypePoint& p = e.SequencesFinales[e.SequencePointSurvole].Points[e.PointSurvole];
    p.X += dx;
    p.Y += dy;
    // Only the millimetre list's boxes are recomputed here; no refit is done, so the pane copy
    // keeps the position the drag gave the point.
    RecalculerBoites(e);
}

EtatBoutonsSequences ActiverBoutonsInitiales(EtatSequencesCPX& e) {
    using B = BoutonSequences;
    EtatBoutonsSequences b;
    // Every button this refresh can set is first entered as disabled, so the returned map always
    // holds the same keys.
    for (B x : {B::cmdSensSequence, B::cmdRotation90, B::cmdSymetrieSequence, B::cmdInsererSequence0,
                B::cmdInsererSequence1, B::cmdQuelquesSequences})
        b[x] = false;
    // Clamping the count to UBound keeps the loop inside the imported array.
    e.NbSequencesInitialesSelectionnees =
        NombreSelectionnees(e.SequencesInitiales, std::min(e.NbSequencesInitiales, e.SequencesInitiales.UBound()));
    if (e.NbSequencesInitialesSelectionnees >= 1) {
        b[B::cmdSensSequence] = b[B::cmdRotation90] = b[B::cmdSymetrieSequence] = true;
        // With an empty final list, all three insert commands apply. Otherwise the two insert
        // buttons need exactly one selected final item, and that count is the one last computed by
        // ActiverBoutonsFinales.
        if (e.NbSequencesFinales == 0) {
            b[B::cmdInsererSequence0] = b[B::cmdInsererSequence1] = b[B::cmdQuelquesSequences] = true;
        } else if (e.NbSequencesFinalesSelectionnees == 1) {
            b[B::cmdInsererSequence0] = b[B::cmdInsererSequence1] = true;
        }
    }
    return b;
}

EtatBoutonsSequences ActiverBoutonsFinales(EtatSequencesCPX& e) {
    using B = BoutonSequences;
    EtatBoutonsSequences b;
    for (B x : {B::cmdInsererPointSequence, B::cmdInverserFinal, B::cmdEffacer, B::cmdOrdreSequence0,
                B::cmdOrdreSequence1, B::cmdRotationSequence0, B::cmdRotationSequence1, B::cmdTaille0, B::cmdTaille1,
                B::cmdIntervale0, B::cmdIntervale1, B::cmdPremierPointSequence0, B::cmdPremierPointSequence1,
                B::cmdInsererSequence0, B::cmdInsererSequence1, B::cmdQuelquesSequences, B::cmdUndoSequencesCPX})
        b[x] = false;
    // Undo needs two snapshots: the current state and one before it.
    if (e.NbUndoSequences >= 2) b[B::cmdUndoSequencesCPX] = true;
    // With an empty final list the final selection count is not recomputed, and the insert buttons
    // depend only on the imported selection.
    if (e.NbSequencesFinales == 0 && e.NbSequencesInitialesSelectionnees >= 1) {
        b[B::cmdInsererSequence0] = b[B::cmdInsererSequence1] = b[B::cmdQuelquesSequences] = true;
        return b;
    }
    if (e.NbSequencesFinales == 0) return b;
    const int32_t n = std::min(e.NbSequencesFinales, e.SequencesFinales.UBound());
    e.NbSequencesFinalesSelectionnees = NombreSelectionnees(e.SequencesFinales, n);
    // Inserting a point is enabled when any two neighbouring items are both selected; for example,
    // selections 1,0,1,1 enable it through items 3 and 4.
    for (int32_t i = 1; i < n; ++i)
        if (e.SequencesFinales[i].Selection == 1 && e.SequencesFinales[i + 1].Selection == 1)
            b[B::cmdInsererPointSequence] = true;
    if (e.NbSequencesFinalesSelectionnees >= 1) {
        for (B x : {B::cmdInverserFinal, B::cmdEffacer, B::cmdRotationSequence0, B::cmdRotationSequence1,
                    B::cmdOrdreSequence0, B::cmdOrdreSequence1, B::cmdTaille0, B::cmdTaille1,
                    B::cmdPremierPointSequence0, B::cmdPremierPointSequence1})
            b[x] = true;
        b[B::cmdQuelquesSequences] = false;
        // Insert needs exactly one selected final item together with some imported selection; the
        // spacing buttons need two or more selected items.
        if (e.NbSequencesFinalesSelectionnees == 1 && e.NbSequencesInitialesSelectionnees != 0) {
            b[B::cmdInsererSequence0] = b[B::cmdInsererSequence1] = true;
        } else if (e.NbSequencesFinalesSelectionnees >= 2) {
            b[B::cmdIntervale0] = b[B::cmdIntervale1] = true;
        }
    }
    return b;
}

std::array<LegendeCompteur, 5> LegendesCompteur(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                                int32_t valeur) {
    std::array<LegendeCompteur, 5> l;
    for (int k = 0; k < 5; ++k) {
        // Label k shows number valeur + k - 2, so label 2 is valeur itself. With valeur 1, labels
        // 0 and 1 (numbers -1 and 0) stay empty and the others show 1, 2 and 3.
        const int32_t n = valeur + k - 2;
        if (n < 1 || n > nombre || n > sequences.UBound()) continue;
        l[static_cast<std::size_t>(k)].texte = std::to_string(n);
        // Selected numbers get the green background with white text; others keep the button face
        // and text colour 0.
        if (sequences[n].Selection == 1) {
            l[static_cast<std::size_t>(k)].fond = CouleurSequenceSelectionnee;
            l[static_cast<std::size_t>(k)].couleurTexte = CouleurSequences(255, 255, 255);
        }
    }
    return l;
}

bool BasculerNumero(Tableau<TypeSequence, 1>& sequences, int32_t nombre, int32_t courante, int k) {
    // Uses the same numbering as LegendesCompteur, so label k toggles the very sequence that label
    // shows.
    const int32_t n = courante + k - 2;
    if (n < 1 || n > nombre || n > sequences.UBound()) return false;
    Basculer(sequences[n]);
    return true;
}

void SelectionnerTout(Tableau<TypeSequence, 1>& sequences, int32_t nombre, bool selectionner) {
    // The upper bound is clamped to the array size on each pass.
    for (int32_t i = 1; i <= std::min(nombre, sequences.UBound()); ++i) sequences[i].Selection = selectionner ? 1 : 0;
}

}  // namespace korvane
