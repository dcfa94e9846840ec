#pragma once
// The whole state of the sequence editor (frmCPX_Sequences): the imported
// list and the final list with their pane copies, counters, the fit of the
// two panes and the pointer state. One plain record, owned by the window and
// put back to its start values each time the window loads; the procedures of
// sequences_*.h read and write it.
//
// Lists are 1-based; an empty list holds one empty element. Model coordinates
// are millimetres, pane coordinates twips with Y downwards.

#include <cstdint>
#include <vector>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// One undo snapshot of the final list.
struct TypeUndoSequences {
    Tableau<TypeSequence, 1> Sequences;
    int32_t NbSequences = 0;
    int32_t SequenceInitiale = 0;
};

// Where a repeating button stands: idle, in the short wait after its press
// (the first step is done), or stepping at each tick of its timer.
enum class PhaseRepetition : uint8_t { Repos, Attente, Repetition };
struct RepetitionBouton {
    PhaseRepetition Phase = PhaseRepetition::Repos;
    int16_t IndexAppuye = 0;  // index of the button pressed last
};

// Modes of a left press in the lower pane.
enum : int16_t {
    ModeSourisAucun = 0,
    ModeSourisCadre = 1,
    ModeSourisDeplacerSequences = 3,
    ModeSourisDeplacerPoint = 5,
};

// Margins of the two panes in the fit, twips.
inline constexpr int16_t MargeVueInitialeDefaut = 250;
inline constexpr int16_t MargeVueFinaleDefaut = 400;

struct EtatSequencesCPX {
    // --- the imported list (upper pane) ------------------------------------
    Tableau<TypeSequence, 1> SequencesInitiales;
    Tableau<TypeSequence, 1> SequencesInitialesEcran;
    int32_t NbSequencesInitiales = 0;
    int32_t NbSequencesInitialesSelectionnees = 0;
    int32_t SequenceInitialeCourante = 1;

    // --- the final list (lower pane), in path order -------------------------
    Tableau<TypeSequence, 1> SequencesFinales;
    Tableau<TypeSequence, 1> SequencesFinalesEcran;
    int32_t NbSequencesFinales = 0;
    int32_t NbSequencesFinalesSelectionnees = 0;
    int32_t SequenceFinaleCourante = 0;
    int32_t SequenceFinaleCouranteAvantClic = 0;

    // --- undo of the final list ---------------------------------------------
    std::vector<TypeUndoSequences> PileUndoSequences;
    int32_t NbUndoSequences = 0;

    // --- scroll-bar handshake: set by the change handlers --------------------
    bool ChangementVscInitial = false;
    bool ChangementVscFinal = false;

    // --- the two panes and their fit ----------------------------------------
    int16_t MargeVueInitiale = MargeVueInitialeDefaut;
    int16_t MargeVueFinale = MargeVueFinaleDefaut;
    float LargeurVueInitiale = 0;
    float HauteurVueInitiale = 0;
    float LargeurVueFinale = 0;
    float HauteurVueFinale = 0;
    float XCentreVueInitiale = 0;
    float YCentreVueInitiale = 0;
    float XCentreVueFinale = 0;
    float YCentreVueFinale = 0;

    float XMinInitial = 0, XMaxInitial = 0, YMinInitial = 0, YMaxInitial = 0;
    float XCentreInitial = 0, YCentreInitial = 0;
    float EchelleInitiale = 1;
    float XMinFinal = 0, XMaxFinal = 0, YMinFinal = 0, YMaxFinal = 0;
    float XCentreFinal = 0, YCentreFinal = 0;
    float EchelleFinale = 1;

    // --- pointer -----------------------------------------------------------
    float XDebutCadreInitial = 0, YDebutCadreInitial = 0;
    float XDebutClicFinal = 0, YDebutClicFinal = 0;
    int16_t ModeSourisFinal = ModeSourisAucun;
    float XPrecedentTraitFinal = 0, YPrecedentTraitFinal = 0;
    float XDebutTraitFinal = 0, YDebutTraitFinal = 0;
    int32_t SequencePointSurvole = 0;
    int32_t PointSurvole = 0;

    // --- the buttons that repeat while held ----------------------------------
    int16_t IndexBoutonIntervalle = 0;    // direction of the spacing timer
    int16_t IndexBoutonPremierPoint = 0;  // direction of the start-point timer
    bool BoutonRepetitionRelache = true;  // false from a press until its release
    RepetitionBouton RepetitionIntervalle;
    RepetitionBouton RepetitionPremierPoint;
};

// The state as the window's load leaves it, with the outer sizes (twips) of
// the upper and the lower pane: empty lists, current imported sequence 1.
void ChargerEtatSequences(EtatSequencesCPX& e, float largeurInitiale, float hauteurInitiale,
                          float largeurFinale, float hauteurFinale);

// The four lists back to one empty element each.
void ViderListesSequences(EtatSequencesCPX& e);

}  // namespace korvane
