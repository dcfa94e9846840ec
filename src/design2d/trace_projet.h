#pragma once
// What the redraw of the project view computes before it draws: the colours
// and widths of the sequences, the box of the selection with its frame and
// the text of the selection label.

#include <cstdint>
#include <string>

#include "core/fenetres_conception.h"
#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Colours of the project view (red + 256 green + 65536 blue).
inline constexpr int32_t kCouleurZoneTravail = CouleurRGB(0x00, 0x00, 0x00);
inline constexpr int32_t kCouleurBloc = CouleurRGB(0x6E, 0x6E, 0xDB);
inline constexpr int32_t kCouleurSens = CouleurRGB(0xE6, 0x3D, 0x3D);
inline constexpr int32_t kCouleurPoints = CouleurRGB(0x90, 0x00, 0x52);
inline constexpr int32_t kCouleurJonction = CouleurRGB(0x00, 0x7A, 0x0B);
inline constexpr int32_t kCouleurDebut = CouleurRGB(0xFF, 0x00, 0x00);
inline constexpr int32_t kCouleurFin = CouleurRGB(0x00, 0x90, 0x3D);
inline constexpr int32_t kCouleurCadreSelection = CouleurRGB(0x70, 0x00, 0x69);
inline constexpr int32_t kCouleurPoigneeBord = CouleurRGB(0x9C, 0x56, 0xE4);
inline constexpr int32_t kCouleurPoigneeFond = CouleurRGB(0xDC, 0x72, 0xE4);

struct StyleSequence2D {
    int32_t Couleur = 0;
    int Largeur = 1;  // pixels
};

// Black and width 1, blue and width 2 when selected; with alternating colours
// every other sequence (alterne set) red, turquoise when selected.
StyleSequence2D StyleSequenceProjet(bool couleursAlternees, bool alterne, bool selectionnee);

inline bool EstSelectionnee(const TypeSequence& s) { return (s.Selection & 1) != 0; }

struct BoiteSelection2D {
    // The union of the boxes of the selected sequences.
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    // Its size, before widening.
    float Largeur = 0, Hauteur = 0;
    // The box widened to at least 10 mm each way about its middle.
    float BXmin = 0, BXmax = 0, BYmin = 0, BYmax = 0;
};

// The box of the selected sequences among 1..n (their box fields); false when
// none is selected.
bool CalculerBoiteSelection(const Tableau<TypeSequence, 1>& sequences, int32_t n, BoiteSelection2D& boite);

// "Sélection : 125,0 mm x 40,5 mm": Textes2D entry 5, then the sizes with one
// decimal and the user's separator.
std::string TexteDimensionSelection(float largeur, float hauteur);

// The end of the direction mark: from p1 towards p2, longueur long.
void FinMarqueSens(double x1, double y1, double x2, double y2, double longueur, double& xf, double& yf);

}  // namespace korvane
