/*
 * Applies a window's caption table to a Qt window and logs each row whose control was not found.
 * Every named procedure passes its window's fixed name and a language to Traduire, which calls
 * AppliquerTextes. AppliquerTextes finds the table by name and hands its rows to
 * AppliquerTextesFenetre. The 2D procedures first refill Textes2D in the chosen language and only
 * then apply the window's rows.
 */
#include "messages/ui/traduire_fenetres.h"

#include <QWidget>
#include <QtGlobal>

#include "messages/messages.h"
#include "messages/textes_fenetres.h"
#include "platform/ui/qt/textes_fenetre_qt.h"

namespace korvane {

std::vector<std::string> AppliquerTextes(QWidget* fenetre, std::string_view nomFenetre, bool anglais) {
    const TableFenetre* t = TextesDeFenetre(nomFenetre);
    // A missing table applies nothing. So does French for a table not marked francaisApplique,
    // whose French rows are the window's designed texts and are given by
    // AppliquerTextesDeConception instead.
    if (!t || (!anglais && !t->francaisApplique)) return {};
    return AppliquerTextesFenetre(fenetre, t->lignes, anglais);
}

std::vector<std::string> AppliquerTextesDeConception(QWidget* fenetre, std::string_view nomFenetre) {
    const TableFenetre* t = TextesDeFenetre(nomFenetre);
    if (!t) return {};
    std::vector<std::string> manquants;
    // When the caption procedures skip the French rows, those rows are applied here first, then
    // the conception rows. Missing controls from both passes are returned together, French ones
    // first.
    if (!t->francaisApplique) manquants = AppliquerTextesFenetre(fenetre, t->lignes, false);
    std::vector<std::string> autres = AppliquerTextesFenetre(fenetre, t->conception, false);
    manquants.insert(manquants.end(), autres.begin(), autres.end());
    return manquants;
}

namespace {

void Traduire(QWidget* fenetre, std::string_view nom, bool anglais) {
    for (const std::string& m : AppliquerTextes(fenetre, nom, anglais))
        qWarning("%.*s: no control %s for its text", static_cast<int>(nom.size()), nom.data(), m.c_str());
}

}  // namespace

// Each pair differs only in the language flag. The name must match the table's name exactly, or
// the lookup finds nothing and nothing is applied or reported.
void Traduire_frmSplashScreen(QWidget* f) { Traduire(f, "frmSplashScreen", false); }
void Traduire_frmSplashScreen_En(QWidget* f) { Traduire(f, "frmSplashScreen", true); }
void Traduire_ConteneurKRVN(QWidget* f) { Traduire(f, "ConteneurKRVN", false); }
void Traduire_ConteneurKRVN_En(QWidget* f) { Traduire(f, "ConteneurKRVN", true); }
void Traduire_frmCPX_Principale(QWidget* f) { Traduire(f, "frmCPX_Principale", false); }
void Traduire_frmCPX_Principale_En(QWidget* f) { Traduire(f, "frmCPX_Principale", true); }
void Traduire_frmD4X_Principale(QWidget* f) { Traduire(f, "frmD4X_Principale", false); }
void Traduire_frmD4X_Principale_En(QWidget* f) { Traduire(f, "frmD4X_Principale", true); }
void Traduire_frmCPX_Bloc(QWidget* f) { Traduire(f, "frmCPX_Bloc", false); }
void Traduire_frmCPX_Bloc_En(QWidget* f) { Traduire(f, "frmCPX_Bloc", true); }
void Traduire_frmCPX_Longerons(QWidget* f) { Traduire(f, "frmCPX_Longerons", false); }
void Traduire_frmCPX_Longerons_En(QWidget* f) { Traduire(f, "frmCPX_Longerons", true); }
void Traduire_frmCPX_Sequences(QWidget* f) { Traduire(f, "frmCPX_Sequences", false); }
void Traduire_frmCPX_Sequences_En(QWidget* f) { Traduire(f, "frmCPX_Sequences", true); }
void Traduire_frmD4X_matieres(QWidget* f) { Traduire(f, "frmD4X_matieres", false); }
void Traduire_frmD4X_matieres_En(QWidget* f) { Traduire(f, "frmD4X_matieres", true); }
void Traduire_frmD4X_MouvementsManuels(QWidget* f) { Traduire(f, "frmD4X_MouvementsManuels", false); }
void Traduire_frmD4X_MouvementsManuels_En(QWidget* f) { Traduire(f, "frmD4X_MouvementsManuels", true); }
void Traduire_frmImporterMatiere(QWidget* f) { Traduire(f, "frmImporterMatiere", false); }
void Traduire_frmImporterMatiere_En(QWidget* f) { Traduire(f, "frmImporterMatiere", true); }
void Traduire_frmInformations(QWidget* f) { Traduire(f, "frmInformations", false); }
void Traduire_frmInformations_En(QWidget* f) { Traduire(f, "frmInformations", true); }
void Traduire_frmListeModifications(QWidget* f) { Traduire(f, "frmListeModifications", false); }
void Traduire_frmListeModifications_En(QWidget* f) { Traduire(f, "frmListeModifications", true); }
void Traduire_frmModificationDossier(QWidget* f) { Traduire(f, "frmModificationDossier", false); }
void Traduire_frmModificationDossier_En(QWidget* f) { Traduire(f, "frmModificationDossier", true); }
void Traduire_frmNouvelleTable(QWidget* f) { Traduire(f, "frmNouvelleTable", false); }
void Traduire_frmNouvelleTable_En(QWidget* f) { Traduire(f, "frmNouvelleTable", true); }
void Traduire_frmParametresTables(QWidget* f) { Traduire(f, "frmParametresTables", false); }
void Traduire_frmParametresTables_En(QWidget* f) { Traduire(f, "frmParametresTables", true); }
void Traduire_frmVectorisation(QWidget* f) { Traduire(f, "frmVectorisation", false); }
void Traduire_frmVectorisation_En(QWidget* f) { Traduire(f, "frmVectorisation", true); }

void TraduireTextes2D(QWidget* f) {
    // Calls the parameterless TraduireTextes2D of messages.h, not this overload, so Textes2D is
    // refilled in French before the window is touched.
    TraduireTextes2D();
    Traduire(f, "frmKorvane2D", false);  // applies nothing: the French texts are the designed ones
}

void TraduireTextes2D_En(QWidget* f) {
    // Same order as the French procedure: the English Textes2D fill first, then the English rows
    // of frmKorvane2D.
    TraduireTextes2D_En();
    Traduire(f, "frmKorvane2D", true);
}

}  // namespace korvane
