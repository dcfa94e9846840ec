#pragma once
// Small operations on sequences shared by many windows: reversing, the box,
// reversing runs of selected sequences, picking a sequence under a point, and
// angles.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

inline constexpr double Pi = 3.14159265358979;
inline constexpr double DeuxPi = 6.28318530717958;

// Reverses the order of the points; every field travels with its point.
void InverserSequence(TypeSequence& seq);

// Sets Xmin, Xmax, Ymin, Ymax, Largeur and Hauteur from the points.
// An empty sequence gets an all-zero box.
void CalculerEncombrementSequence(TypeSequence& seq);

// A sequence of the first n raw points (X and Y only, from index 0), with its box.
TypeSequence SequenceDepuisPointsBruts(const Tableau<TypePointImport, 0>& bruts, int32_t n);

// Reverses, in place, every run of consecutive selected sequences among
// sequences 1..nombre; unselected sequences keep their places.
void InverserOrdreSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre);
// The same on the 2D project (SequencesTransf, NbSequencesTransf).
void InverserOrdreSequencesSelectionnees();

// Index of the first of sequences 1..nombre whose box holds (x, y), 0 when
// none. A box flat in X or in Y is widened by 4 on each side of that axis.
int32_t TrouverSequenceSousPoint(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                 float x, float y);
// The same on the 2D project.
int32_t TrouverSequenceSousPoint(float x, float y);

// Angle in radians of the vector (x1, y1) -> (x2, y2), in [0, 2π); the zero
// vector gives π/2.
float AngleVecteur(float x1, float y1, float x2, float y2);

double RadianEnDegre(double angle);

}  // namespace korvane
