#pragma once
// The caption procedures of the windows. Each applies its window's table
// (messages/textes_fenetres.h) to the window it is given, which is the window being
// loaded: its Load handler calls the English procedure when Langue is "English" and
// the French one otherwise. The window's objectName is its name (frmD4X_matieres...),
// each control's objectName its name, "name_N" for element N of a control array.

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace korvane {

// Applies the table of the window named `nomFenetre` in one language, row by row in
// order. Returns the rows whose control was not found (empty for a window built as its
// table names it); the procedures below report those as warnings.
std::vector<std::string> AppliquerTextes(QWidget* fenetre, std::string_view nomFenetre, bool anglais);

// Gives a window being built the texts it is designed with: those no caption procedure
// changes and, for the 2D window, its French captions and tooltips.
std::vector<std::string> AppliquerTextesDeConception(QWidget* fenetre, std::string_view nomFenetre);

void Traduire_frmSplashScreen(QWidget* fenetre);
void Traduire_frmSplashScreen_En(QWidget* fenetre);
void Traduire_ConteneurKRVN(QWidget* fenetre);
void Traduire_ConteneurKRVN_En(QWidget* fenetre);
void Traduire_frmCPX_Principale(QWidget* fenetre);
void Traduire_frmCPX_Principale_En(QWidget* fenetre);
void Traduire_frmD4X_Principale(QWidget* fenetre);
void Traduire_frmD4X_Principale_En(QWidget* fenetre);
void Traduire_frmCPX_Bloc(QWidget* fenetre);
void Traduire_frmCPX_Bloc_En(QWidget* fenetre);
void Traduire_frmCPX_Longerons(QWidget* fenetre);
void Traduire_frmCPX_Longerons_En(QWidget* fenetre);
void Traduire_frmCPX_Sequences(QWidget* fenetre);
void Traduire_frmCPX_Sequences_En(QWidget* fenetre);
void Traduire_frmD4X_matieres(QWidget* fenetre);
void Traduire_frmD4X_matieres_En(QWidget* fenetre);
void Traduire_frmD4X_MouvementsManuels(QWidget* fenetre);
void Traduire_frmD4X_MouvementsManuels_En(QWidget* fenetre);
void Traduire_frmImporterMatiere(QWidget* fenetre);
void Traduire_frmImporterMatiere_En(QWidget* fenetre);
void Traduire_frmInformations(QWidget* fenetre);
void Traduire_frmInformations_En(QWidget* fenetre);
void Traduire_frmListeModifications(QWidget* fenetre);
void Traduire_frmListeModifications_En(QWidget* fenetre);
void Traduire_frmModificationDossier(QWidget* fenetre);
void Traduire_frmModificationDossier_En(QWidget* fenetre);
void Traduire_frmNouvelleTable(QWidget* fenetre);
void Traduire_frmNouvelleTable_En(QWidget* fenetre);
void Traduire_frmParametresTables(QWidget* fenetre);
void Traduire_frmParametresTables_En(QWidget* fenetre);
void Traduire_frmVectorisation(QWidget* fenetre);
void Traduire_frmVectorisation_En(QWidget* fenetre);

// The 2D window: the French procedure fills Textes2D in French and leaves the designed
// texts; the English one fills Textes2D in English, then sets the window's English
// captions, tab captions (by index, the selected tab unchanged) and tooltips.
void TraduireTextes2D(QWidget* frmKorvane2D);
void TraduireTextes2D_En(QWidget* frmKorvane2D);

}  // namespace korvane
