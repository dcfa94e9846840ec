#pragma once
// Importing one side of the 4-axis design (root "E" or tip "S") from a file:
// drawings and profiles through the tools library, text contour files, files
// of the older 2D program, the 2D part of a project, or the root and tip of
// the design shown in the library viewer. Several polylines are ordered into
// one profile in the sequence window first.

#include <cstdint>
#include <string>

#include "core/types.h"

namespace korvane {

// Hand-over to the sequence window, written before it is shown.
extern std::string CoteImport;               // "E" root, any other value tip
extern std::string ExtensionFichierImporte;  // lower-case extension
extern bool SequencesCPXValidees;            // set by the window when it hands a path back

// The design as it was when profile-insertion mode began.
extern TypeConception4X ConceptionAvantInsertion;

// The sequence window (frmCPX_Sequences), shown modally. Every way it closes
// (its OK buttons, its close box, Escape) hands its final list back: a
// non-empty list replaces PointsBruts and its box with the one ordered
// profile (box from 0) and sets SequencesCPXValidees; an empty one leaves
// SequencesCPXValidees false, PointsBruts one element and its box untouched.
class InterfaceFenetreSequencesCPX {
public:
    virtual ~InterfaceFenetreSequencesCPX() = default;
    virtual void MontrerModal() = 0;
};

// The installed window (the program installs frmCPX_Sequences at start-up);
// until one is installed, a stand-in that closes with an empty final list. Installing (not owned) returns the previous window;
// nullptr restores the stand-in.
InterfaceFenetreSequencesCPX& FenetreSequencesCPX();
InterfaceFenetreSequencesCPX* InstallerFenetreSequencesCPX(InterfaceFenetreSequencesCPX* f);

// Result codes of ImporterProfilCPX besides the tools library's (-100 or below).
inline constexpr int16_t ImportProfilReussi = 1;
inline constexpr int16_t ImportProfilEchec = -101;
inline constexpr int16_t ImportProfilNonValide = -201;

// Imports fichier into the root (cote "E") or the tip (any other cote) of
// ConceptionCourante. 1 when imported; -101 for no file name, an unknown
// extension, a reader that failed, a file without any point or a DAT profile
// of zero chord or too small to scale; -201 when the sequence window closed
// with an empty final list, so handed nothing back (a non-empty list closed
// by the close box or Escape is handed back as by OK); the tools library's
// code (-100 or below) when it could not read the file. Every negative result leaves ConceptionCourante, CommentaireProjet
// and the comment box unchanged, and is a failure: the caller marks a design
// as present only after 1.
int16_t ImporterProfilCPX(const std::string& cote, const std::string& fichier);

// Puts the globals above back to their start values and drops the installed
// sequence window (tests).
void ReinitialiserImportProfil();

}  // namespace korvane
