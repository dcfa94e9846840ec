#pragma once
// The program's start: one instance only, then the start-up window, which
// runs the start-up and stays as the mode chooser.

#include <QString>

#include "shell/demarrage.h"

namespace korvane {

// Where the single-instance lock lives: $XDG_RUNTIME_DIR, else the temporary folder.
QString CheminVerrouInstance();

// Takes the single-instance lock for the life of the program (a lock left by
// a program that is no longer running is taken over). False when another
// instance holds it.
bool PrendreVerrouInstance(const QString& chemin = CheminVerrouInstance());
// Gives the lock back (tests).
void RendreVerrouInstance();

// The start-up as the program runs it: its folders, the published version
// fetched from the web site, the software board's memories in the data folder.
EnvironnementDemarrage EnvironnementDuProgramme();

// A second instance shows its message and ends before any file is touched;
// otherwise the start-up window loads (and runs the start-up). False when the
// program must end.
bool DemarrerKorvane(const EnvironnementDemarrage& env = EnvironnementDuProgramme());

}  // namespace korvane
