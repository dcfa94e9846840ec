#pragma once
// The two panes of the sequence editor: each list fitted into its pane
// (extents, centre, scale and the pane copy in twips, Y downwards), and the
// drawing of each pane as a list of primitives that the window replays on its
// drawing surface.

#include <cstdint>
#include <string>
#include <vector>

#include "design4x/sequences_etat.h"

namespace korvane {

// Colours as 0x00BBGGRR.
constexpr int32_t CouleurSequences(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
inline constexpr int32_t CouleurSequenceSelectionnee = CouleurSequences(0, 176, 10);
inline constexpr int32_t CouleurCoteEmplanture = CouleurSequences(255, 0, 0);
inline constexpr int32_t CouleurCoteSaumon = CouleurSequences(0, 0, 255);
inline constexpr int32_t CouleurLiaison = CouleurSequences(255, 0, 255);
inline constexpr int32_t CouleurCadreCourant = CouleurSequences(0, 0, 0);

// The colour of a side: "E" red, "S" blue; -1 (nothing drawn) for any other.
int32_t CouleurCote(const std::string& cote);

// Fits one list into a pane of w x h twips with margin m: extents from point 1
// of sequence 1, centre, scale (1 when all points coincide; by the height or
// the width alone for a flat list), and the pane copy with its boxes.
struct AjustementVue {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    float XCentre = 0, YCentre = 0;
    float Echelle = 1;
};
AjustementVue AjusterListe(const Tableau<TypeSequence, 1>& modele, int32_t nombre, float w, float h, int16_t m,
                           Tableau<TypeSequence, 1>& ecran);

// The imported list into the upper pane.
void CalculerVueSequencesInitiales(EtatSequencesCPX& e);
// The final list into the lower pane; nothing while it is empty.
void CalculerVueSequencesFinales(EtatSequencesCPX& e);

// One thing to draw, in pane units.
struct PrimitiveSequences {
    enum class Genre {
        Polyligne,      // lines joining points in order
        Cercle,         // centre (x1, y1), radius rayon
        CadrePointille  // dotted rectangle (x1, y1) - (x2, y2)
    };
    Genre genre = Genre::Polyligne;
    std::vector<double> points;  // x, y pairs of a polyline
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, rayon = 0;
    int32_t couleur = 0;
    int largeur = 1;  // pixels
};

// The upper pane: each imported sequence (green and 2 pixels wide when
// selected, side colour otherwise), its direction mark when visuSens, the
// dotted frame around the current sequence.
std::vector<PrimitiveSequences> TracerSequencesInitiales(const EtatSequencesCPX& e, const std::string& cote,
                                                         bool visuSens);
// The lower pane: the final items (a cross for an item of one point), the
// magenta links between items whose junction points differ, the dotted frame
// around the current item. Nothing for an empty list.
std::vector<PrimitiveSequences> TracerSequencesFinales(const EtatSequencesCPX& e, const std::string& cote,
                                                       bool visuSens);

}  // namespace korvane
