#pragma once
// The projects of the design window without its controls: the one reset of
// the design (NouveauProjet4X) with the cutting window's placement it sets,
// the empty design, the conversion of a 2D project into a 4-axis design, the
// open command's choice by extension, the comment box's rules, what Save
// does, and the questions and emptying around leaving the 4-axis mode.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/projet.h"
#include "core/types.h"
#include "machine/type_machine.h"

namespace korvane {

// A design that stays empty: what ConceptionCourante becomes when the 4-axis
// mode is left.
extern const TypeConception4X ConceptionVide;

// ---- the reset ---------------------------------------------------------------

// The kinds of reset: New of the design window, New of the cutting window,
// and the empty design the profile insertion works on (block and span kept,
// and the project's comment and title: the project is the design set aside).
inline constexpr const char* NouveauProjetC4X = "C4X";
inline constexpr const char* NouveauProjetD4X = "D4X";
inline constexpr const char* NouveauProjetInsertion = "InsertionProfil";

// What a reset from the cutting window gives its placement and boxes.
struct PlacementNouveauProjetD4X {
    TypePlacementBlocD4X placement;
    float ZFaceBlocS = 0;
    float ZFaceBlocE = 0;
    // txtPositionBloc(0..3): X offset, shim, Z position, Z distance, formatted
    // "#####0.0##" with the user's separator.
    std::array<std::string, 4> txtPositionBloc;
};
// epaisseurLests: the ballast thickness the cutting window's box shows; the
// placement keeps it, so box and value agree.
PlacementNouveauProjetD4X CalculerPlacementNouveauProjetD4X(const TypeMachine& machine, double epaisseurLests);

// The ballast thickness for a reset: the box's value when it holds a number a
// single can hold, else the one in force.
double EpaisseurLestsDeLaBoite(const std::string& texteBoite, double enVigueur);

// NouveauProjet4X in its order: CoteD4XARegler cleared; for "C4X" and "D4X"
// the cutting window back to no intermediate exit and the original side; for
// "D4X" the design tab shown; ConceptionCourante emptied (block and span kept
// for "InsertionProfil", else the default block: 40 thick, margins 10); no
// design and no file; then etapesFenetre (the design window's own steps:
// captions, tools, view, counters, dimension boxes, comment, frames, the
// container's caption); then for "D4X" the cutting tab shown and the
// placement and boxes of a new cut. CommentaireProjet is emptied, but for
// "InsertionProfil".
void ReinitialiserProjet4X(const std::string& TypeProjet, const std::function<void()>& etapesFenetre);

// ---- open ----------------------------------------------------------------------

// The open command's branch, from the file's extension in any letter case.
enum class GenreFichierProjetCPX { Kvx, Cpx, Kv, Autre };
GenreFichierProjetCPX GenreFichierProjet(const std::string& chemin);

// A .kvx file by its [TypeProjet] Onglet: "C4X" or "D4X" a 4-axis project,
// "KV2D" a 2D project, anything else (missing file included) refused.
enum class GenreProjetKvx { QuatreAxes, Projet2D, Inconnu };
GenreProjetKvx GenreProjetKvxFichier(const std::string& chemin);

// The 2D project as a 4-axis design: its sequences joined in file order into
// one polyline that is both root and tip (flags 0), root Z +30 and tip Z -30,
// span 60, the default block, no path (the design has no project file of
// ours) and "<name> - 2D" as both profile names, dimensions computed. The whole file is read before anything
// is returned; std::nullopt for a file that cannot be converted: no sequence,
// a count that is not a whole number, negative, beyond MaxSequencesProjet or
// MaxPointsProjet (in all), or larger than the point lines present, a point
// line without ":" or with a number that does not fit.
std::optional<TypeConception4X> ConvertirProjet2DEn4Axes(const std::string& fichier);

// ---- the comment ---------------------------------------------------------------

inline constexpr int32_t CouleurCommentaireRempli = CouleurRGB(192, 255, 192);
inline constexpr int32_t CouleurCommentaireVide = CouleurRGB(224, 224, 224);

// chkVoirCommentaires' colour for the comment's text.
int32_t CouleurVoirCommentaires(const std::string& commentaire);
// Characters of a UTF-8 text.
int32_t NombreCaracteres(const std::string& texte);
// The box's text is counted as read back (LongueurCommentaireRelue,
// CouperCommentaire of core/projet.h): whatever it accepts is read back whole.
// A key that would make the box's text longer than 256 characters is refused:
// longueur and longueurSelection are the text and its selection (which the
// key replaces) counted as read back. Enter and ";" add two, Tab and the
// other characters one; Backspace and the other control keys (copy, cut,
// undo...) nothing, so they never are.
bool ToucheCommentaireRefusee(int32_t longueur, int32_t longueurSelection, int16_t KeyAscii);
// What an edit of the box (a paste, a drop, text put in by any other way)
// brought beyond the 256 characters: texte is the box's text after the edit,
// and bytes [apporteDebut, apporteFin) of it are what the edit put in, as the
// edit reports it, whatever they look like. Their beginning is kept as long as
// the whole fits (never half a character nor half a line break), and bytes
// [debut, fin) of texte are the rest, to take out. Nothing (debut == fin) when
// the text fits or the edit brought nothing: the text around what it brought
// is never cut.
struct SurplusCommentaire {
    std::size_t debut = 0;
    std::size_t fin = 0;
};
SurplusCommentaire SurplusSaisieCommentaire(const std::string& texte, std::size_t apporteDebut,
                                            std::size_t apporteFin);

// ---- save ----------------------------------------------------------------------

// What Save does: the save-as when the design has no file of its own (never
// saved, read from an older format or made from a 2D project, bound to a file
// that is a 2D project, or to a bare file name); message 59 for an empty path
// with a file; else write.
enum class DecisionSauverCPX { SauverSous, NomVide, Ecrire };
DecisionSauverCPX DecisionSauvegardeCPX(bool conceptionAvecFichier, const std::string& chemin);

// ---- leaving the 4-axis mode ---------------------------------------------------

// The window's questions before going back to the chooser: message 170, then
// the container's question about the real design (DemanderSauvegardeAvantSortie).
// True when the mode may be left.
bool AccepterRetourAuChoix();

// What leaving empties: no design, no file, nothing loaded for cutting,
// ConceptionCourante the empty design, the view's point arrays.
void ViderConceptionApresRetour();

}  // namespace korvane
