#pragma once
// Design files .cpx: two profiles, the span, the view angles and a comment, as
// an INI-style text. Read only; designs are saved as project files.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// What a .cpx file holds, read and checked, before anything is applied.
struct DonneesCPX {
    std::string NomFichierE;
    std::string NomFichierS;
    Tableau<TypePoint, 1> PointsE;  // X, Y, Drapeaux and Z = ±Ecartement / 2
    Tableau<TypePoint, 1> PointsS;
    float Ecartement = 0;
    int16_t Omega = 0;
    int16_t Alpha = 0;
    std::string Commentaire;  // ";" already turned into line breaks; "" when the file has none
};

// Reads the file into donnees. With complet false only the geometry is read
// (counts, points, span), as the library viewer needs it. False on any fault:
// missing file or section, a count of 0 or beyond NombreMaxiPointsFichier, a
// point value with fewer than three fields, a number too large for its field,
// and (complet) a view angle outside 0..360.
bool LireDonneesCPX(const std::string& chemin, DonneesCPX& donnees, bool complet);

// Opens the file as the current design of the 4-axis design window. The
// design has no project file (no path, ConceptionAvecFichier false): its
// save asks for a name. 1 when read, -101 on any fault (the current design is
// then left as it was).
int16_t LireFichierCPX(const std::string& fichier);

// Reads the geometry of the file into conception (counts, points, span) and
// computes its dimensions; nothing else changes. 1, or -101 with conception
// left as it was.
int16_t LireApercuFichierCPX(const std::string& fichier, TypeConception4X& conception);

}  // namespace korvane
