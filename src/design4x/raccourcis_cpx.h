#pragma once
// The keyboard shortcuts of the design window, acted on at the release of a
// key: the key code and the modifier state (1 Shift, 2 Ctrl, 4 Alt, added)
// with what the window shows decide the command. The key codes are the
// virtual ones: letters by their capital's code, 27 Escape, 46 Delete.

#include <cstdint>

namespace korvane {

inline constexpr int16_t ToucheEchap = 27;
inline constexpr int16_t ToucheSuppr = 46;

enum class RaccourciCPX : int8_t {
    Aucun,
    Couper,              // cmdCouper_Click
    Coller,              // cmdColler_Click
    Copier,              // cmdCopier_Click
    ToutSelectionner,    // cmdSelectAll_Click for the sides whose points are shown
    Annuler,             // cmdUndoCPX_Click(0)
    Sauver,              // cmdSauverCPX_Click
    EffacerSelection,    // cmdRAZSelection_Click(0) then (1)
    Supprimer,           // cmdSupprimer_Click
};

// What the shortcuts look at.
struct EtatRaccourcisCPX {
    bool couper = false, coller = false, copier = false;  // the buttons enabled
    bool annuler = false;                                  // cmdUndoCPX(0) enabled
    bool sauver = false;                                   // cmdSauverCPX enabled
    bool conceptionPresente = false;
    int32_t selectionnesE = 0, selectionnesS = 0;          // NbPointsSelectionnesE / S
    // A text box of the window has the focus: the keys that edit text stay
    // with it (Delete, Escape, Ctrl+X/V/C/A/Z); Ctrl+S still saves.
    bool saisieTexte = false;
};

// The command of a key release; the first key of the table that matches
// decides, and another modifier state than its own does nothing.
RaccourciCPX RaccourciClavierCPX(int16_t touche, int16_t shift, const EtatRaccourcisCPX& etat);

}  // namespace korvane
