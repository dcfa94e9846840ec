#pragma once
// The 4-axis cut: from the current design and the cutting window's options to
// the path on the block faces (TrajetD4X) and the paths of the two carriages
// (TrajetMachineD4X), with the kerf offsets, the approach and return paths,
// the intermediate exits, the trimming and guillotine tools and the speed of
// every segment.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/tableau.h"
#include "core/types.h"
#include "cut4x/etat.h"

namespace korvane {

// An unexpected fault of the computation, with the procedure it belongs to;
// the window hands it to the crash handler.
class ErreurCalculD4X : public std::runtime_error {
public:
    ErreurCalculD4X(std::string procedure, const std::string& description)
        : std::runtime_error(description), Procedure(std::move(procedure)) {}
    std::string Procedure;
};

enum class StatutCalculD4X {
    Inchange,        // not the cutting tab, or nothing to compute: the previous path stands
    Calcule,         // the paths were rebuilt
    DecalageRefuse,  // a kerf offset was refused: the window is in its restricted state
    ConceptionRefusee,  // the design's span or a speed cannot be divided by: refused with a message,
                        // the window is in its restricted state
    Refuse,          // a tool's path was refused with a message (guillotine angle, zero span or speed),
                     // or the computation overflowed a single (said once): no path is left
    Plantage,        // unexpected fault: Description and Procedure go to the crash handler
};

struct ResultatCalculD4X {
    StatutCalculD4X Statut = StatutCalculD4X::Inchange;
    std::string Description;
    std::string Procedure;
};

// A path too long for the browser is said (message 128) by the first
// computation that finds it so; computed again it is not said again, until a
// path that fits or OublierAvisParcoursD4X. While an
// AvisParcoursUnique lives it is said once at most, whatever the lengths: a
// search computes the cut once per candidate.
class AvisParcoursUnique {
public:
    AvisParcoursUnique();
    ~AvisParcoursUnique();
    AvisParcoursUnique(const AvisParcoursUnique&) = delete;
    AvisParcoursUnique& operator=(const AvisParcoursUnique&) = delete;
};
// The next computation of a path too long, or of an overflow, says it again
// (an entry into the cutting tab).
void OublierAvisParcoursD4X();

// The whole computation, run again from scratch after every change of an
// option, of the block placement, of the material values or of the design.
// One that is refused with a message leaves no path (TrajetD4X,
// TrajetMachineD4X, the approach and return are emptied); a refused design
// also puts the window in its restricted state and clears ProjetD4XCharge,
// so the computations that follow say nothing until the design is taken in
// again. A computation that leaves the range of a single (DepassementCapacite)
// is an impossible calculation, refused: said by the first computation that
// meets it, not by those that follow until one goes through or
// OublierAvisParcoursD4X.
// A computation that ran (whatever its status but a crash) records the design
// it took (EmpreinteTrajets).
ResultatCalculD4X CalculerDecoupeD4X(const OptionsDecoupeD4X& options);

// The paths were computed from the design as it is now: the same points,
// block and span (the files' names aside), and a design present or not as it
// was. A path computed for an earlier design (another one opened or imported,
// a dimension typed, while the cutting tab was not shown) is not: nothing may
// browse, check, cut or export it until the cut is computed again.
bool TrajetsAJourD4X();

// Places ConceptionD4X (outlines just recomputed) on the block faces: the
// trailing-edge face nearer to X = 0 at OffsetBlocX, the block bottom at
// OffsetBlocY, the points on the faces' Z.
void PositionnerTrajectoireD4X();

// TrajetD4X becomes the six-point trimming path of the placed block.
void CalculerTrajetDressageD4X(const OptionsDecoupeD4X& options);

// Joins TrajetApprocheD4X, TrajetD4X and TrajetRetourD4X into TrajetD4X; the
// approach's last point and the return's first point are the cut's ends and
// are not repeated.
void AssemblerTrajetD4X();

// Inserts the intermediate exits of optSortieBA 1 or 2 into the joined path.
void AjouterSortiesIntermediairesD4X(const OptionsDecoupeD4X& options);

// Builds the five-point approach and return paths of TrajetD4X (at least two
// points per side) by the entry and exit options.
void CalculerApprocheSortieD4X(const OptionsDecoupeD4X& options);

// TrajetD4X becomes the guillotine cut (3 or 5 points per side). A box that
// holds no number a single can hold (message 10), or an angle that leaves the
// top point out of all proportion, is refused with a message (false) and
// TrajetD4X is left as it was. The message is said once for the same boxes
// (RefusGuillotineDit): a computation that follows with them refuses without
// a word, until a box changes, the guillotine is ticked again or
// OublierRefusGuillotineD4X.
bool CalculerGuillotineD4X(const OptionsDecoupeD4X& options);
// The refusal of the guillotine's boxes (height, angle) is to be said: true
// when it was not said for these boxes, which then count as said; the box's
// own refusal of its number goes through it, so that the computation that
// follows with the same boxes says nothing more.
bool DireRefusGuillotineD4X(const std::string& hauteur, const std::string& angle);
// The guillotine's boxes now hold these texts: a refusal said for others is
// forgotten, so that it is said again if the boxes come back to them (the
// guillotine unticked, no computation forgets it).
void GarderRefusGuillotineD4X(const std::string& hauteur, const std::string& angle);
// The next refusal of the guillotine is said, whatever was said before (the
// user's own Enter in its box, the guillotine ticked).
void OublierRefusGuillotineD4X();
// The top point of the guillotine cut of height h and angle alpha (degrees).
void PointHautGuillotine(double h, double alpha, double& x, double& y);

// Speeds and durations of TrajetD4X's segments, and TrajetMachineD4X, the
// path projected onto the carriage planes. The span of ConceptionD4X must be
// positive (see ProjectionPossibleD4X).
void CalculerTrajectoiresMachineD4X(bool dresser);
// Checks what the projection divides by (the span of ConceptionD4X, the
// speeds); shows a message and returns false when one of them is not positive.
bool ProjectionPossibleD4X();

// Kerf at speed v by the law of the material in use: the straight line through
// (V, K1) and (V/2, K2), extrapolated beyond.
double SaigneeALaVitesse(double v);

// Simple offset: one offset per side, from the ratio of the sides' lengths.
// A refusal shows its message and clears ProjetD4XCharge.
void DecalageSimple(TypeConception4X& trajet, const OptionsDecoupeD4X& options);
// Shifts one side by d (positive: to the right of the travel); cote "E" or "S"
// chooses the message of a refusal.
void DecalerTrajectoireD4Xsimple(float d, Tableau<TypePoint, 1>& points, const std::string& cote);

// Variable offset: one half kerf per segment from each segment's speed; both
// sides become 2(n - 1) points. A refusal shows its message and clears
// ProjetD4XCharge.
void DecalageVariable(TypeConception4X& trajet, const OptionsDecoupeD4X& options);
// m points with their DemiSaignee (positive: to the left) in, 2(m - 1) out.
void DecalerTrajectoireD4Xvariable(Tableau<TypePoint, 1>& points);

// How far the end of offset segment k moves forward (e) and the start of
// segment k + 1 moves backward (b) at a corner of angle delta (normalised to
// [0, 2π]) between half kerfs dk and dk1.
struct JonctionD4X {
    double e = 0;
    double b = 0;
};
JonctionD4X CalculerJonctionD4X(double delta, double dk, double dk1);

}  // namespace korvane
