#pragma once
// The 4-axis cut as a G-code file: the choice of the file, the comment header
// and set-up lines, one inverse-time G01 per run of segments while the
// batches are built, a program stop at every breakpoint, and the end lines.
// The file is Windows-1252 text with CR LF line ends, saved atomically.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "machine/type_machine.h"

namespace korvane {

// Asks for a ".gcode" file to write (the dialog starts in the last folder
// used, which the choice updates). Nothing when the dialog was cancelled or
// the extension refused (message 175).
std::optional<std::string> ChoisirFichierGcodeD4X();

// Lines 0..21 of the file: the comments that describe the cut (line 7 is left
// empty for the summary), units, inverse-time mode, heat, preheat, absolute
// moves and the starting point, for ConceptionCourante, MachineCourante and
// ChauffeUtilisee.
void EcrireEnteteGcodeD4X(std::vector<std::string>& lignes);

// Text placed between "(" and ")": its parentheses become brackets and its line
// breaks blanks, so it cannot end the comment or break the line.
std::string TexteCommentaireGcode(const std::string& texte);

// The motion lines of the cut, fed segment by segment in the order the
// batches are built. Segments are gathered until their time passes 0.01 s,
// then one G01 goes to the end of the last one with F = 60 / time.
class EcrivainGcodeD4X {
public:
    // trajet: the carriage paths (root array = carriage 2, tip array = carriage 1).
    EcrivainGcodeD4X(std::vector<std::string>& lignes, const TypeConception4X& trajet, const TypeMachine& machine);
    // The segment from point p to p + 1, of duree seconds.
    void Segment(int32_t p, float duree);
    // The cut stops at point k: the time gathered up to it becomes a move to
    // k, then the program stop.
    void PointArret(int32_t k);
    // The last point n: what is left becomes a move to it.
    void Terminer(int32_t n);

private:
    void Deplacement(int32_t point);

    std::vector<std::string>& lignes_;
    const TypeConception4X& trajet_;
    const TypeMachine& machine_;
    float temps_ = 0;  // s gathered since the last line, never reset between batches
};

// Line 7 becomes the summary comment, the heat-off and end-of-program lines
// are appended, and the file is written. Then a box says where it went, or
// that it could not be written (the file that was there is left as it was).
// True when the file was written.
bool TerminerFichierGcodeD4X(std::vector<std::string>& lignes, const std::string& chemin,
                             const std::string& commentaire, const std::string& resume);

}  // namespace korvane
