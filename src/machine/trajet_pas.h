#pragma once
// A 2D cut as the board takes it: the cut path in motor steps of the two
// carriages, the list of move records (a pause-and-heat record first, one
// record per segment, a closing record), the preheating time, and the wire
// position reconstructed from the board's status after a stop.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"
#include "machine/type_mouvement.h"

namespace korvane {

// One point in motor steps of one carriage.
struct TypePointPas {
    int32_t X = 0;        // steps of the carriage's X axis
    int32_t Y = 0;        // steps of its Y axis
    float Vitesse = 0;    // mm/s, speed of the segment that starts here
    bool Rapide = false;  // the segment that starts here is a rapid move
    bool operator==(const TypePointPas&) const = default;
};

// A path of both carriages: element 0 is the starting point, 1..NombrePoints
// the points of the path. Side 1 = axes X1 and Y1, side 2 = axes X2 and Y2.
struct TypeTrajetPas {
    int32_t NombrePoints = 0;
    Tableau<TypePointPas, 0> PointsCote1;
    Tableau<TypePointPas, 0> PointsCote2;
    bool operator==(const TypeTrajetPas&) const = default;
};

// The 2D cut path in steps and its move records (0 = pause and heat,
// i = the move from point i to point i + 1, NombrePoints = the closing record).
extern TypeTrajetPas TrajetEnPas2D;
extern Tableau<TypeMouvement, 0> MouvementsDecoupe2D;

// Set by the 2D cut: the record number (status bytes 4 to 6) of the last status
// reply of the stream.
extern int32_t IndexMouvementAtteint;
// Wire position in steps after a stop, as CalculerAvancementDecoupe found it.
extern int32_t PositionPasX1, PositionPasY1, PositionPasX2, PositionPasY2;

// One record per segment of trajet (indices 1..n - 1), element 0 left zero for
// the pause, and the closing record (flags 0x80) at index n.
void ConstruireListeMouvements(const TypeTrajetPas& trajet, Tableau<TypeMouvement, 0>& mouvements);

// A pause of secondes with the heat switched to chauffe percent. A negative
// length, or a heat above 100 %, fails with ErreurMouvementCalcul.
void ConstruireMouvementPause(TypeMouvement& mouvement, int16_t secondes, uint8_t chauffe);

// Turns the final 2D cut path (mm, points 1..UBound, with Vitesse and Rapide)
// into TrajetEnPas2D and MouvementsDecoupe2D. Returns the cutting time in seconds
// (the pause and the closing record not counted), or -1 when the preparation
// failed: a record that could not be computed refuses the whole list, which is
// then left empty so that nothing of it can be sent.
float PreparerDecoupe2D(const Tableau<TypePoint, 1>& chemin, int16_t secondes, int16_t chauffe);
// The same for a sequence (its points 1..NombrePoints).
float PreparerDecoupe2D(const TypeSequence& chemin, int16_t secondes, int16_t chauffe);

// Preheating time in seconds for a heat in percent.
int16_t DureePrechauffe(float chauffe);

// After a stopped stream, with its last status reply in BufferQTR5X: the wire
// position in PositionPasX1..PositionPasY2. 1 when computed; 0 when no progress
// is known (record number outside the list) or the record has no duration
// (message 173); the positions are then left as they were.
int16_t CalculerAvancementDecoupe();

}  // namespace korvane
