#pragma once
// Tables and defaults built once at the end of the start-up from the machine
// loaded then: the speed codes and the trigonometric tables, the default 2D
// block, and the default placement of the block in the 4-axis cut.

#include "machine/type_machine.h"

namespace korvane {

// Builds TableCodesVitesse (on first use, forced here) and the four sine and
// cosine tables of the 4-axis views.
void CalculerTablesVitessesEtTrigo();

// One side of the default 2D block: 80 % of the usable travel, rounded down
// to a multiple of 10 mm (negative when the margin exceeds the travel).
float CoteBlocParDefaut(int32_t course, float margeFilBloc);

// MargesInterieuresBlocX/Y from the settings (default 5), then BlocX and
// BlocY from the machine's travels and wire-to-block margin.
void InitialiserBloc2D(const TypeMachine& machine);

// ParametresDecoupe4X and the two face positions for the machine: ballast
// 30 mm, X offset at the machine's block margin, Z offset at its useful
// width, no side, simple offset type 1, both faces at the far carriage.
void InitialiserParametresDecoupe4axes(const TypeMachine& machine);

}  // namespace korvane
