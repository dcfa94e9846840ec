#pragma once
// The 2D cut written as a G-code file: both carriages get the same
// coordinates, in inverse-time mode (G93), with the heat on from the start.

#include <string>
#include <vector>

#include "core/types.h"
#include "machine/type_machine.h"

namespace korvane {

struct DonneesGcode2D {
    std::string Mode;             // "Expert" cuts at the speed in use
    float ChauffeUtilisee = 0;    // percent
    float VitesseUtilisee = 0;    // mm/s
    std::string FichierProjet2D;  // "" when the project was never saved
    float LargeurTrajet = 0;      // width of the assembled path, mm
};

// The 22 header lines; line index 7 (the summary) is left empty. Text placed
// in a comment has its parentheses and line breaks replaced. Line 22 gives the
// start, point 1 of the path with the Y offset of the wire's storage.
std::vector<std::string> EcrireEnteteGcode2D(const TypeSequence& trajet, const TypeMachine& machine,
                                             const DonneesGcode2D& d);

// The duration for the summaries: the seconds rounded half to even, each
// number with a leading blank and its unit, " 1h 5min 30s".
std::string TexteDureeGcode2D(double secondes);

struct ResultatGcode2D {
    bool Refuse = false;              // a segment speed under 0.05 mm/s: no file
    std::vector<std::string> Lignes;  // the whole file, line by line
    double Secondes = 0;              // preheat plus the time of every segment
    std::string Resume;               // the multi-line summary of the message box
};
// The file's lines from the final path: one G01 line per run of segments that
// takes more than 0.01 s (shorter ones merge into the next), and one for what
// remains at the end. Numbers of command lines always use ".".
ResultatGcode2D LignesGcode2D(const TypeSequence& trajet, const TypeMachine& machine, const DonneesGcode2D& d);

// The save dialog: the chosen path; "-100" when cancelled; "" when the
// extension is not .gcode (after message 175). DernierRepertoire is written
// only for an accepted name.
std::string ChoisirFichierGcode2D(const std::string& dossierBibliotheque);

// The export: file choice, lines, atomic save (Windows-1252, CR LF) and
// message 168. False when nothing was written: cancelled, refused name, speed
// too low, or a failed save (reported; an older file stays as it was).
bool ExporterGcode2D(const TypeSequence& trajet, const TypeMachine& machine, const DonneesGcode2D& d,
                     const std::string& dossierBibliotheque);

}  // namespace korvane
