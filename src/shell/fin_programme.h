#pragma once
// The end of the program where the program ends at once, without asking any
// window (the chooser's Cancel and download buttons, the crash handler, the
// 4-axis container once it has stored its settings). The program wires it to
// an immediate exit; tests install a recorder, and then the call returns.

#include <functional>

namespace korvane {

// Installs the end (an empty function restores the immediate exit). Returns the previous one.
std::function<void()> InstallerFinProgramme(std::function<void()> fin);
void TerminerProgramme();

}  // namespace korvane
