#pragma once
// Building the material base of the current machine from the INI, and putting
// a material in use.

#include <cstdint>
#include <string>

#include "materials/type_matiere.h"

namespace korvane {

// Rebuilds MatieresMachine and MatieresAutresMachines from the main INI for
// MachineCourante (MatiereUtilisee and the values in use are left alone):
// materials without a machine are adopted by the current one, a zero cutting
// speed is replaced by 4 (message and INI write), and a stored "Par defaut"
// section is removed from the file.
// False when the INI has bare LF line ends: the message has been shown and
// the caller must end the program; nothing was loaded.
[[nodiscard]] bool ChargerMatieres();

// Element 0 of MatieresMachine, "Par defaut", from the current machine's
// defaults. A zero default speed becomes 4 in the table and its INI section,
// with a message: the loading's own French text, or entry 228 of the message
// tables when messageDesTables (the table window's saving).
void ConstruireMatiereParDefaut(bool messageDesTables = false);

// A new material name already used by a material of any machine (or the
// default material), or by any section of the INI, in any letter case: the two
// would share one INI section.
bool NomMatiereDejaPris(const std::string& nom);

// A slider of a material window: its range and its scale (positions per unit).
struct Curseur {
    int Min = 0;
    int Max = 0;
    float Echelle = 1;
};

// The position that shows valeur: valeur x scale rounded half to even, kept
// within the slider's range.
int PositionCurseur(float valeur, const Curseur& c);
// The value a position stands for: position / scale.
float ValeurCurseur(int position, const Curseur& c);
// The 2D speed slider's position for a speed: the speed's decimal text x 10,
// halves to even (4.35 mm/s gives 44, where the float 4.3499999 x 10 read in
// double would give 43); the maximum from speed x 10 equal to it or above.
int PositionVitesse2D(float vitesse, const Curseur& c);

struct CurseursMatiere {
    Curseur Chauffe, Vitesse, Saignee, SaigneeVsur2;
};
// The material sliders of the 4-axis windows for the current machine: heat in
// half percents, speed in 0.1 mm/s, kerfs in 0.01 mm up to saigneeMaxiSoft.
CurseursMatiere CurseursMatiere4Axes(int16_t saigneeMaxiSoft);
// The 2D window's: heat in half percents, speed in 0.1 mm/s, kerf in 0.1 mm.
CurseursMatiere CurseursMatiere2D(int16_t saigneeMaxiSoft);

// Index of the first MatieresMachine entry named nom (exact), 0 when none is:
// the list fillers keep the material in use this way after a reload.
int IndexMatiereMachine(const std::string& nom);

// Start-up choice: the first MatieresMachine entry named like the trimmed key
// MatiereUtilisee of section Parametres (entry 0 when none), copied into
// MatiereUtilisee with its values in use as they are.
void ChoisirMatiereDemarrage();

// A material list selects entry index of MatieresMachine: MatiereUtilisee
// becomes its copy and each value in use goes through its slider.
void SelectionnerMatiere4Axes(int index, const CurseursMatiere& c);
// The same in the 2D window: the heat always, the speed and kerf at V only in
// the expert layout; the kerf at V/2 is not the 2D window's.
void SelectionnerMatiere2D(int index, const CurseursMatiere& c, bool expert);

}  // namespace korvane
