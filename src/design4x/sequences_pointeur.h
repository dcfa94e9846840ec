#pragma once
// Pointer work and browsing in the sequence editor: selection frames and
// clicks in both panes, the point search under the pointer with Alt, the
// press modes of the lower pane and its drags, the enabled buttons that
// follow the selection, and the five-number counters.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "design4x/sequences_etat.h"

namespace korvane {

// Tolerance of the point search and of one-point sequences in a frame, twips.
inline constexpr float TolerancePointSequences = 50;

// Indices 1..nombre of the pane sequences that the frame spanned by (xa, ya)
// and (xb, yb) picks: the frame encloses the box strictly, or lies strictly
// inside it. A click (frame of zero size) picks every box strictly holding it.
// With unPoint, a sequence whose model copy (modele) has exactly one point is
// picked by that point of the pane copy lying within the frame widened by 50.
std::vector<int32_t> SequencesDansCadre(const Tableau<TypeSequence, 1>& ecran, int32_t nombre, float xa, float ya,
                                        float xb, float yb, const Tableau<TypeSequence, 1>* modele = nullptr);

// Upper pane release: toggles the picked imported sequences; the last one
// toggled becomes SequenceInitialeCourante.
void BasculerCadreInitial(EtatSequencesCPX& e, float x, float y);
// Lower pane release in frame mode: the same on the final list, with the
// one-point rule.
void BasculerCadreFinal(EtatSequencesCPX& e, float x, float y);

// The press mode from the keys held (1 Shift + 2 Ctrl + 4 Alt; Alt stands for
// Alt or AltGr): none -> frame, Ctrl alone -> move the selected sequences (two
// items at least), Alt or Ctrl+Alt -> move one point, Shift held -> none.
int16_t ModePressionFinale(int32_t nbSequencesFinales, int touches);
// A left press in the lower pane (only with a non-empty final list): mode and
// start points.
void AppuyerFinal(EtatSequencesCPX& e, int touches, float x, float y);

// True when the keys are exactly Alt or Ctrl+Alt (the point search).
bool ToucheRecherchePoint(int touches);

// The point search: every point of the pane copy within 50 twips (in X and in
// Y) of (x, y) in a final item whose box widened by 50 holds the pointer
// strictly. SequencePointSurvole / PointSurvole name the last one (0 = none).
struct PointTrouve {
    int32_t sequence = 0;
    int32_t point = 0;
    double x = 0, y = 0;
};
std::vector<PointTrouve> ChercherPointsSurvoles(EtatSequencesCPX& e, float x, float y);

// The point named by SequencePointSurvole / PointSurvole exists in both copies
// of the final list. Indices left over from a list that changed since the
// search (deletion, undo, reordering) name no point.
bool PointSurvoleValide(const EtatSequencesCPX& e);

// Drags in the lower pane (pane copy only, until the release): mode 3 moves
// every selected item by the pointer's step, mode 5 the point found by the
// search (false, nothing moved, when there is none).
void DeplacerSelectionEcran(EtatSequencesCPX& e, float x, float y);
bool DeplacerPointEcran(EtatSequencesCPX& e, float x, float y);

// Releases of the drags, on the millimetre list: the step since the press
// divided by EchelleFinale, Y reversed; every box recomputed. Mode 3 also
// makes the first selected item current (the last item when none).
void RelacherDeplacementSequences(EtatSequencesCPX& e, float x, float y);
void RelacherDeplacementPoint(EtatSequencesCPX& e, float x, float y);

// The buttons whose enabled state the refresh routines set.
enum class BoutonSequences {
    cmdSensSequence,
    cmdRotation90,
    cmdSymetrieSequence,
    cmdInsererSequence0,
    cmdInsererSequence1,
    cmdQuelquesSequences,
    cmdInsererPointSequence,
    cmdInverserFinal,
    cmdEffacer,
    cmdOrdreSequence0,
    cmdOrdreSequence1,
    cmdRotationSequence0,
    cmdRotationSequence1,
    cmdTaille0,
    cmdTaille1,
    cmdIntervale0,
    cmdIntervale1,
    cmdPremierPointSequence0,
    cmdPremierPointSequence1,
    cmdUndoSequencesCPX,
};
// The buttons one refresh sets, each with its enabled state.
using EtatBoutonsSequences = std::map<BoutonSequences, bool>;

// The refresh of the imported list: recounts NbSequencesInitialesSelectionnees
// and gives the state of the imported-list buttons and of the insert buttons.
EtatBoutonsSequences ActiverBoutonsInitiales(EtatSequencesCPX& e);
// The refresh of the final list: recounts NbSequencesFinalesSelectionnees
// (when the list is not empty) and gives the state of the final-list buttons
// and of the insert buttons. Whichever refresh runs last decides those.
EtatBoutonsSequences ActiverBoutonsFinales(EtatSequencesCPX& e);

// One label of a five-number counter.
inline constexpr int32_t CouleurFaceBouton = -1;  // the system's button face
struct LegendeCompteur {
    std::string texte;  // empty outside the list
    int32_t fond = CouleurFaceBouton;
    int32_t couleurTexte = 0;
};
// The five labels around valeur (numbers valeur - 2 .. valeur + 2): selected
// sequences green on white text, others on the button face.
std::array<LegendeCompteur, 5> LegendesCompteur(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                                int32_t valeur);

// A click on counter label k (0..4) around `courante`: toggles that sequence
// when it exists. True when something was toggled.
bool BasculerNumero(Tableau<TypeSequence, 1>& sequences, int32_t nombre, int32_t courante, int k);

// Selects (true) or deselects every sequence 1..nombre.
void SelectionnerTout(Tableau<TypeSequence, 1>& sequences, int32_t nombre, bool selectionner);

}  // namespace korvane
