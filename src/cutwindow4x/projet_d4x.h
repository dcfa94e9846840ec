#pragma once
// The project commands of the cutting window: a new project, open, save as,
// save, the machine tables and the way back to the mode chooser. The
// decisions and messages live here; the few things only the windows can do
// (the container's caption, the design window's undo history, the busy
// pointer, the tables window, leaving the 4-axis mode) go through
// CommandesProjetD4X. The cutting window's own controls are reached through
// InterfaceDecoupeConteneur, the design window's save button through
// InterfaceConceptionConteneur, its new project through InterfaceFenetreCPX
// and the tabs through InterfaceConteneurKRVN.

#include <string>

namespace korvane {

class CommandesProjetD4X {
public:
    virtual ~CommandesProjetD4X() = default;
    // The container's caption.
    virtual void DefinirLegendeConteneur(const std::string& legende) = 0;
    // Another project read in: the design window's undo history starts again
    // from the design as read.
    virtual void CommencerHistoriqueUndo() = 0;
    // The busy pointer, on or off.
    virtual void PointeurOccupe(bool occupe) = 0;
    // The machine tables window, 60 twips inside the container's corner,
    // shown modally; returns once it has closed.
    virtual void AfficherParametresTables() = 0;
    // Leaves the 4-axis mode: the sequence editor, the block window, the spar
    // dialog and the container are unloaded in that order without a question,
    // then the mode chooser shows.
    virtual void RetournerAuChoix() = 0;
};

// Filters of the file choosers.
inline constexpr const char* FiltreOuvrirProjetD4X = "Projet Korvane (*.kvx)|*.kvx|Tous les fichiers (*.*)|*.*";
inline constexpr const char* FiltreEnregistrerProjetD4X = "Projet Korvane(*.kvx)|*.kvx|Tous les fichiers (*.*)|*.*";

// "Nouveau projet": with a design only, after message 141.
void cmdNouveauProjetD4X_Click();
// "Ouvrir un projet": true when a project was opened.
bool cmdOuvrirFichierD4X_Click(CommandesProjetD4X& c);
// "Enregistrer sous..." and "Enregistrer" (Ctrl+S): true when the design now
// has its file written. fichierProjet2D: the 2D window's project, whose name
// a 4-axis project may not take.
bool cmdEnregistrerSousD4X_Click(CommandesProjetD4X& c, const std::string& fichierProjet2D);
bool cmdActualiserEnregistrementD4X_Click(CommandesProjetD4X& c, const std::string& fichierProjet2D);
// "Paramètres machine": the machine tables window, then the design tab;
// refused while anything holds the board.
void cmdSettingsD4X_Click(CommandesProjetD4X& c);
// Back to the mode chooser, after message 170 and, with a design, message 5.
// A save asked for that fails or is cancelled keeps the 4-axis mode open.
void cmd4Xto2D_D4X_Click(CommandesProjetD4X& c, const std::string& fichierProjet2D);

}  // namespace korvane
