#pragma once
// The project file (.kvx): a 2D project or a 4-axis project in one INI-like
// format, Windows-1252 with CR LF. This is its only writer.
//
// EnregistrerProjet takes a snapshot of what the program holds (the globals
// and the windows' controls) and writes it; TexteProjet turns a snapshot into
// the file's text, so the exact output can be checked without windows.

#include <cstdint>
#include <string>

#include "core/etat_projet.h"
#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Everything a project file holds. An option index of -1 means that no button
// of the group is set: its key line is not written.
struct InstantaneProjet {
    std::string Onglet;  // "KV2D", "C4X", "D4X"; anything else writes no content

    // 2D project.
    const Tableau<TypeSequence, 1>* Sequences = nullptr;  // 1..NbSequences
    int32_t NbSequences = 0;
    float BlocX = 0;
    float BlocY = 0;
    int16_t TypeEntree2D = -1;
    int16_t TypeSortie2D = -1;
    int16_t VitesseApproche = -1;
    int16_t VitesseRetour = -1;

    // 4-axis project.
    const TypeConception4X* Conception = nullptr;
    int32_t Omega = 0;  // hscOmega
    int32_t Alpha = 0;  // vscAlpha
    std::string Commentaire;  // txtCommentaire, any line breaks
    int16_t TypeEntree = -1;
    int16_t TypeApprocheBF = -1;
    int16_t TypeSortie = -1;
    int16_t TypeRetourBF = -1;
    int16_t SortieIntermediaire = -1;
    int32_t CurseurSortieIntermediaire = 0;
    int32_t CurseurSortieIntermediaire2 = 0;
    int16_t TypePositionZ = -1;
    int16_t CoteDecalage = -1;
    int16_t TypeAlgorithmeDecalage = -1;
    TypePlacementBlocD4X Placement;
};

// The snapshot of the current work: OngletActif, the 2D project, ConceptionCourante,
// ParametresDecoupe4X and the controls of the windows that the file records.
// Pointers refer to the globals: use it before anything changes them.
InstantaneProjet PrendreInstantaneProjet();

// The file's text (UTF-8, CR LF line ends).
std::string TexteProjet(const InstantaneProjet& p);

// The comment box's text as one value: every line break (CR LF, CR or LF)
// becomes ";"; an empty text gives "0".
std::string EncoderCommentaire(const std::string& texte);

// The longest comment the project reader takes back whole, in characters.
inline constexpr int32_t LongueurMaxiCommentaire = 256;
// A comment (its line breaks CR LF, CR or LF) as long as the project file
// gives it back, which is what its 256 characters count: a line break is
// written as ";" and read back as CR LF, two characters, and so is a ";".
int32_t LongueurCommentaireRelue(const std::string& texte);
// The beginning of a comment that is at most 256 characters long as read
// back, never half a character nor half a CR LF; coupe tells whether
// anything was cut.
std::string CouperCommentaire(const std::string& texte, bool& coupe);
// The same within `place` characters as read back (nothing for 0 or less).
std::string CouperCommentaire(const std::string& texte, int32_t place, bool& coupe);

// Writes the project of the current work to fichier (full path; the extension is
// the caller's choice). For a 4-axis project the dimensions of ConceptionCourante
// are recomputed first. The file is written whole to a temporary file and then
// renamed over the old one, so a failed save leaves the previous file intact.
// Returns 1 when written, -101 when the writing failed (no message: the caller reports).
int16_t EnregistrerProjet(const std::string& fichier);
// The same from a given snapshot.
int16_t EcrireProjet(const std::string& fichier, const InstantaneProjet& p);

}  // namespace korvane
