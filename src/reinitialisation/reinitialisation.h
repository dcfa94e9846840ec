#pragma once
// The reset of the whole program for tests, fuzz targets and benchmarks: every
// subsystem's shared state as at start-up, from the bottom up. The program
// itself never calls it.

namespace korvane {

void ReinitialiserProgramme();

}  // namespace korvane
