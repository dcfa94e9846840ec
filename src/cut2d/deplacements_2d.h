#pragma once
// From the final 2D cut path to the move records the board runs, the cut
// panel's information text, and the commands that open and close the panel.

#include <cstdint>
#include <optional>
#include <string>

#include "cut2d/options.h"

namespace korvane {

// The mode cuts with the values in use only when it is exactly "Expert".
inline bool ModeExpert(const std::string& mode) { return mode == "Expert"; }

// The panel's duration of t seconds: each number with one leading blank,
// " 2 min.  5 s.", " 1 h.  0 min.  0s." (no blank before "s." in the hour
// form), " 1 j.  0 h.  0 min.  0 s.". Days, hours and minutes are floored.
std::string TexteDureePanneau2D(float secondes);

struct DonneesInformation2D {
    std::string Mode;                   // "Expert" or another mode
    float VitesseDecoupeParDefaut = 0;  // of the machine
    float VitesseUtilisee = 0;
    int16_t TempsPrechauffe = 0;        // s
    float TempsDecoupe = 0;             // s, of the move records
    float ChauffeUtilisee = 0;          // percent
    float DemiSaignee = 0;              // mm, signed
    std::string NomMatiere;
    float SaigneeMatiere = 0;           // the kerf stored in the material
    float SaigneeVDParDefaut = 0;       // of the machine
};
// "Vitesse : 5.0mm/s - Durée : ..." CR LF "Chauffe : ...% - Décalage : ...mm"
// CR LF "Matière : ... - Saignée : ...mm". Only the speed is written with ".";
// the other numbers take the user's separator. Normal mode shows the
// machine's default speed and kerf, Expert the speed in use and the
// material's stored kerf.
std::string TexteInformationDecoupe2D(const DonneesInformation2D& d);

// TempsPrechauffe2D, the move records of TrajetFinal2D (the preheat record at
// the heat in use rounded to a whole percent) and the information text, shown
// in the panel. False, after message 36, when the records could not be built:
// none is left then. The launch button is enabled only on success.
bool PreparerDeplacements2D(const std::string& mode);

// The question to ask before cutting when the values in use differ from the
// material stored in the INI: none for "Par defaut"; in Normal mode the heat
// alone is compared, in Expert mode heat, speed and kerf (as 32-bit floats).
struct QuestionMatiere2D {
    std::string Texte;
    std::string Titre;
};
std::optional<QuestionMatiere2D> QuestionMatiere(const std::string& mode, const std::string& nomMatiere,
                                                 float chauffe, float vitesse, float saignee);

// A change of kerf side, approach or return (and the cut command): the final
// path, its records and the information text rebuilt, the paths redrawn.
// False when the path or its records could not be built: then nothing is
// left to launch.
bool ChangerCoteDecalage2D();

// "Découper le projet": message 37 for an empty project; the material
// question (Cancel stops, Yes stores the values in use); the path and its
// records; then the panel opens, idle, with its text. The panel opens only
// when the records are ready. True when it opened.
bool OuvrirPanneauDecoupe2D();

// The panel's cancel command (and its close cross): the panel closes, the
// final and offset paths and the records are erased, the view redrawn.
void AnnulerDecoupe2D();

}  // namespace korvane
