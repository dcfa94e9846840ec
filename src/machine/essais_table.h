#pragma once
// The test area of the parameter tables window: once a table has been saved
// into the board, the user heats the wire and moves each side by a fixed
// increment or by typed values, to check the table on the machine. A test move
// is a hand move (manuel.h); here are the step counts of both kinds of move and
// the stops a test move obeys.

#include <array>
#include <cstdint>
#include <optional>

#include "machine/manuel.h"

namespace korvane {

// Stop of the increment move (cmdStopIncrements).
extern bool StopIncrementsTest;
// Stop of the value move (cmdStopValeurs); the heat test of the materials window sets it too.
extern bool StopMouvementTest;
// The motors were switched off during a test move (cmdMoteursOff).
extern bool MoteursArretes;

// End codes of a test move beyond those of a hand move: stopped by its STOP
// button, stopped by the motors switched off.
inline constexpr int16_t FinTestArrete = 16;
inline constexpr int16_t FinTestMoteursArretes = 32;

// The direction options of one side (optMvtParam1, optMvtParam2): 0 Y+, 1 Y-,
// 2 X-, 3 X+, 4 the side does not move.
inline constexpr int16_t SensCentre = 4;

// The steps of an increment move as whole numbers in 32-bit floats (X1, Y1,
// X2, Y2): increment 0, 1 or 2 (optIncrementParam) is 1, 10 or 100 steps
// (enPas) or millimetres, the nearest whole number of mm x MicroPasParTour /
// MmParTour of the axis, halves to even. Each side moves its one axis along its
// direction option. Nothing, after a message, when a moving axis has no
// millimetres per turn or its count leaves the 32-bit range.
std::optional<std::array<float, 4>> ConvertirIncrementsMmPas(int16_t increment, bool enPas, int16_t sens1,
                                                              int16_t sens2);

// Those counts as the move record takes them.
std::optional<PasManu> PasIncrementsTest(int16_t increment, bool enPas, int16_t sens1, int16_t sens2);

// The steps of a value move from the signed values of X1, Y1, X2, Y2: in
// millimetres as above, or in steps (enPas) the nearest whole number. Nothing,
// after a message, when a count cannot be made.
std::optional<PasManu> PasValeursTest(const std::array<double, 4>& valeurs, bool enPas);

// Makes one test move and waits for its end. stop is the move's own stop
// flag, read with MoteursArretes at every turn of the wait: either sends 'S'
// and ends with FinTestArrete; for the motors 'M' 0 0 follows, MoteursArretes
// is cleared and the end is FinTestMoteursArretes. Other ends as
// ExecuterMouvementManuel's fixed reading.
int16_t ExecuterMouvementTest(const PasManu& pas, const VitessesManu& v, const bool& stop);

}  // namespace korvane
