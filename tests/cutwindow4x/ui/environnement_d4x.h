#pragma once
// The cutting window as the program wires it, for its window tests: the
// container, the design and cutting windows installed, the default machine
// (origin at the bottom, plate 500 mm), its materials, French, "." as the
// separator, an INI in a temporary folder; and the user's road to the
// cutting tab, the container made active and text typed into a box.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

#include <string>
#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "core/tables_trigo.h"
#include "cut4x/etat.h"
#include "cutwindow4x/etat.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "design2d/etat.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/etat.h"
#include "machine/tables_predefinies.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "reinitialisation/reinitialisation.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

inline void PurgerD4X() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A file of the test data with some of its texts replaced.
inline std::string Variante(const std::string& source,
                            const std::vector<std::pair<std::string, std::string>>& remplacements) {
    std::string texte = DossierTemporaire::lire(source);
    for (const auto& [de, vers] : remplacements) {
        const auto n = texte.find(de);
        if (n == std::string::npos) qFatal("no %s in %s", de.c_str(), source.c_str());
        texte.replace(n, de.size(), vers);
    }
    return texte;
}

// Created in initTestCase, deleted in cleanupTestCase; Preparer in init,
// Fermer in cleanup.
class EnvironnementD4X {
public:
    DossierTemporaire dossier;
    DialoguesDeTest d;
    int choix = 0;  // the chooser shown

    EnvironnementD4X() {
        Dossiers();
        InstallerFinProgramme([] {});
        CalculerTablesTrigo();
    }
    ~EnvironnementD4X() { InstallerFinProgramme({}); }

    void Preparer() {
        dossier.ecrire("Korvane.ini", "[Parametres]\r\nMachineUtilisee=(Defaut)\r\nEpaisseurLests=25\r\n");
        d->Effacer();
        ReinitialiserProgramme();
        Dossiers();
        InstallerConteneurKRVN();
        InstallerFenetreConceptionCPX();
        InstallerFenetreDecoupeD4X();
        DefinirRemplirListePluginsD4X([] {});
        InstallerOuvreur(FenetreMode::ChoixDuMode, [this] { ++choix; });
        AppliquerTablePredefinie(MachineCourante, "(Defaut)");
        MachineCourante.Nom = "(Defaut)";
        SaigneeMaxiSoft = 6;
        Langue = "Francais";
        DefinirSeparateurDecimal(".");
        TraduireMessages({});
        (void)ChargerMatieres();
        MatiereUtilisee = MatieresMachine[0];
        ChauffeUtilisee = MatiereUtilisee.ChauffeDecoupe;
        VitesseUtilisee = MatiereUtilisee.VitesseDecoupe;
        SaigneeUtilisee = MatiereUtilisee.SaigneeVD;
        SaigneeVsur2Utilisee = MatiereUtilisee.SaigneeVDsur2;
        FichierProjet2D.clear();
        choix = 0;
        ParametresDecoupe4X.OffsetBlocZ = 500;
    }

    void Dossiers() {
        CheminINI = dossier / "Korvane.ini";
        DossierBibliotheque = dossier.chemin().string();
        DossierRacine = dossier.chemin().string();
    }

    // Back to the chooser, the program's wiring still in place.
    static void Quitter() {
        ConceptionPresente = false;
        if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().RetournerAuChoix();
        PurgerD4X();
    }

    void Fermer() {
        Quitter();
        InstallerCreateurFenetreConteneur(0, {});
        InstallerCreateurFenetreConteneur(1, {});
        DefinirRemplirListePluginsD4X({});
        InstallerReglagesFenetres(nullptr);
    }

    static void Onglet(int n) {
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(n).center());
        QCoreApplication::processEvents();  // the activation follows the tab's switch
    }

    // The container is the active window, so that the keys reach its boxes.
    static void Activer() {
        QApplication::setActiveWindow(&ConteneurKRVN::Instance());
        QVERIFY(QTest::qWaitForWindowActive(&ConteneurKRVN::Instance()));
    }

    // Text typed into a box that has the focus, over its whole text.
    static void Taper(QLineEdit* b, const QString& texte) {
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, texte);
    }
    // The same, then Enter.
    static void TaperEtValider(QLineEdit* b, const QString& texte) {
        Taper(b, texte);
        QTest::keyClick(b, Qt::Key_Return);
    }

    // Chooser, "Conception et découpe 4 axes", a project read in the design
    // tab when given, then the tab "Découpe 4 axes".
    static frmD4X_Principale& OuvrirDecoupe(const std::string& projet = {}) {
        Ouvrir(FenetreMode::Conteneur4X);
        if (!projet.empty() && LireProjet4Axes(projet) != 1) qFatal("project not read");
        Onglet(1);
        frmD4X_Principale* f = frmD4X_Principale::InstanceChargee();
        if (!f) qFatal("no cutting window");
        return *f;
    }
};

}  // namespace korvane::test
