#pragma once
// Contour files read as lists of 2D sequences: text files of named contours
// (.txt, one "X:Y[:F]" point per line) and the sequence files of the older 2D
// program Trimora (.wvo, INI-style). Read only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// True when the first character of the line, leading and trailing blanks
// removed, is "-", "+", a digit or ".".
bool EstLigneNumerique(const std::string& ligne);

// The contours of a text: runs of point lines, each point X and Y (read
// tolerantly) and the flag word 16 when a third field has bit 16 set. Boxes are
// not computed. False with erreur set for a point line with a single field or
// a third field that is not a whole number.
bool AnalyserTexteSequences(const std::string& texte, std::vector<TypeSequence>& sequences,
                            std::string& erreur);

// The sequences of a .wvo file, without the merged copy; boxes not computed.
// False with erreur set for a sequence count of 0, missing or beyond
// NombreMaxiSequencesFichier, a point count likewise, a missing point key or a
// point value with a single field.
bool AnalyserFichierTrimora(const std::string& chemin, std::vector<TypeSequence>& sequences,
                            std::string& erreur);

// Reads a text contour file into sequences (from 1), several contours laid side
// by side. 1, also for a file without any point line (sequences then empty);
// -101 when the file cannot be read, with sequences left as they were.
int16_t LireFichierTexteSequences(Tableau<TypeSequence, 1>& sequences, const std::string& fichier);

// Reads a .wvo file into sequences 1..n and appends a merged copy of all of
// them, moved right by 1.1 times its width. 1, or -101 with sequences left as
// they were.
int16_t LireSequencesTrimora(Tableau<TypeSequence, 1>& sequences, const std::string& fichier);

}  // namespace korvane
