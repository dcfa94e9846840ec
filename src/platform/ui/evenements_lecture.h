#pragma once
// A wait of the events seam that a file descriptor can end too: for a loop
// that handles the events of another toolkit's connection in turns with the
// program's (the 3D preview's display).

#include <functional>

namespace korvane {

// As AttendreEvenement, woken up too when the descriptor becomes readable.
// Without a handler of its own it is DoEvents().
void AttendreEvenementOuLecture(int descripteur, int delaiMs);
std::function<void(int, int)> InstallerAttendreEvenementOuLecture(std::function<void(int, int)> f);

}  // namespace korvane
