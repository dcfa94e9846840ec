#pragma once
// The settings of section Parametres as the settings window shows and saves
// them: what its controls are filled with, and the validation of "Valider".

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

// The cleaning slider, in thousandths of a millimetre.
inline constexpr int32_t NettoyageMini = 5;
inline constexpr int32_t NettoyageMaxi = 150;
inline constexpr int32_t NettoyageParDefaut = 20;

// The language options in order: optLangue(0..3).
inline constexpr std::array<const char*, 4> LanguesReglages{"Francais", "English", "Deutsch", "Espanol"};

// The controls of the settings window that hold a setting.
struct SaisieReglages {
    std::string saigneeMaxi;                 // txtMaxiScrollBarsSaignee
    std::string epaisseurLests;              // txtEpaisseurLestsParDefaut
    std::array<std::string, 2> marges;       // txtMargesInterieures(0..1)
    int16_t langue = -1;                     // optLangue selected, -1 none
    int32_t nettoyage = NettoyageParDefaut;  // hscNettoyageDXF
    bool expert = false;                     // optNormalExpert(1) selected
    bool operator==(const SaisieReglages&) const = default;
};

// What the window shows when it becomes active: the settings in use and those
// of the INI (EpaisseurLests, the margins), the slider kept in its range.
SaisieReglages LireReglages();

// lblForceDuNettoyage for a slider value: value / 1000 as "0.000".
std::string TexteForceNettoyage(int32_t valeur);

// "Valider": each setting is checked and written in order (kerf maximum,
// ballast, margins, language, cleaning, mode), the globals follow, and the
// windows that show a setting are refreshed (for the 2D window when the
// settings were opened from it, OngletActif "KV2D", else for the 4-axis
// windows). A refused number puts its default in the box and the file. Returns
// the controls as they read afterwards.
SaisieReglages ValiderReglages(SaisieReglages saisie);

}  // namespace korvane
