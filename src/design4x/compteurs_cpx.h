#pragma once
// The point counters of the design window and its general refresh, without
// the window: the two bars of a counter (a point bar within a block of 1000
// points, a block bar past 1000 points), the rows and their colours, the
// switching of the selection kind on a point, the tools that the selection
// enables, the pairs of synchronisation points and the status bar's texts.
//
// Counters use 32-bit arithmetic: every point of a side stays reachable.

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace korvane {

inline constexpr int32_t PointsParBloc = 1000;

// The bars of one counter for a side of n points.
struct BarresCompteur {
    int32_t max0 = 1;          // bar 0 ranges 1..max0
    int32_t max1 = 0;          // bar 1 ranges 0..max1
    bool blocVisible = false;  // bar 1 shown (more than 1000 points)
    int32_t gauche0 = 2640;    // Left of bar 0 in its frame, twips
    int32_t gauche1 = 2490;    // Left of bar 1
};
BarresCompteur BarresPourNombrePoints(int32_t n);

// Bar 0's upper bound after a change of the bars: the last block's size
// while bar 1 stands at its upper bound, else 1000.
int32_t MaxBarrePoint(int32_t n, int32_t valeur1, int32_t max1);
// The point the bars address.
inline int32_t PointDesBarres(int32_t valeur1, int32_t valeur0) { return PointsParBloc * valeur1 + valeur0; }

// Where the bars stand for point i of a side of n points, and bar 0's upper
// bound in that block.
struct PositionBarres {
    int32_t bloc = 0;
    int32_t point = 1;
    int32_t max0 = 1;
};
PositionBarres BarresPourPoint(int32_t i, int32_t n);

// A counter row: row r (0..4) of label index 0..9 (5..9 are the Y labels),
// its point current + r - 2, and whether a click on it switches that point.
inline int32_t LigneDuLabel(int32_t index) { return index < 5 ? index : index - 5; }
inline int32_t PointDeLigne(int32_t ligne, int32_t courant) { return courant + ligne - 2; }
bool LigneAgit(int32_t ligne, int32_t point, int32_t n);

// Switches bit masque on point i of the side (0 root, 1 tip) of conception;
// a stop point (8) switches with its partner of the same number on the other
// side. Points that do not exist are left alone: a partner the other side
// lacks is skipped.
void BasculerSelectionPoint(TypeConception4X& conception, int cote, int32_t i, int16_t masque);
// The same on ConceptionCourante with MasqueSelection.
void BasculerSelectionPointE(int32_t i);
void BasculerSelectionPointS(int32_t i);

// Number of points 1..n carrying every bit of masque.
int32_t CompterPointsMarques(const Tableau<TypePoint, 1>& points, int32_t n, int16_t masque);

// A control switched on or off by name (its objectName, "name_N" for element N).
struct EtatControle {
    std::string nom;
    bool actif = false;
    bool operator==(const EtatControle&) const = default;
};

// The enabling of the general refresh: the five controls that need equal
// counts, then the editing tools by the selection when the tools kind
// (optSelection(0)) is chosen, with nE and nS the selected root and tip points.
// chkInsertionProfils (on for one point selected on each side in the tools
// kind) is left out while ticked.
std::vector<EtatControle> ActivationParSelection(bool nombresEgaux, bool outilsChoisi, int32_t nE, int32_t nS,
                                                 bool insertionCochee);

// Colours of the rows, 0x00BBGGRR; the default background is the system's
// button face.
inline constexpr int32_t FondBoutonSysteme = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t TexteBlanc = 0xFFFFFF;
inline constexpr int32_t TexteNoir = 0x000000;
struct CouleursLigne {
    int32_t fond = FondBoutonSysteme;
    int32_t texte = TexteNoir;
    bool operator==(const CouleursLigne&) const = default;
};
// The colours of one selection bit (1, 2, 4, 8, 16, 32).
CouleursLigne CouleursSelection(int16_t bit);
// A row showing a point with flags drapeaux: the chosen option's kind
// (typeSelection 0..4, -1 none), overridden by the chord points' when
// chkSelectionPointsCordes is ticked.
CouleursLigne CouleursLignePoint(int16_t drapeaux, int16_t typeSelection, bool cordesCochee);

// The texts of a counter row: the number "#####", X and Y "#####0.00", with a
// "." as decimal separator.
struct TextesLigne {
    std::string numero, x, y;
};
TextesLigne TextesLigneCompteur(const TypePoint& p, int32_t numero);

// Pairs of synchronisation points: each root point carrying bit 4 with the
// next tip point carrying it after the previous pair's tip point, while there
// is one. (root number, tip number).
std::vector<std::pair<int32_t, int32_t>> PairesSynchro(const TypeConception4X& conception);

// ActualiserMesure's texts.
struct TextesMesure {
    std::string cadreE, cadreS, barreEtat;
};
// From the boxes of the marked points (trouve false: the side's lengths are 0).
TextesMesure TextesActualiserMesure(int32_t nombreE, int32_t nombreS, int32_t selectionnesE, int32_t selectionnesS,
                                    bool trouveE, float xminE, float xmaxE, float yminE, float ymaxE, bool trouveS,
                                    float xminS, float xmaxS, float yminS, float ymaxS);
// The same from ConceptionCourante and MasqueSelection (sets
// NbPointsSelectionnesE and NbPointsSelectionnesS).
TextesMesure CalculerActualiserMesure();

}  // namespace korvane
