#pragma once
// What the 2D window's tests open it in: a clean editor state, a data folder
// with its INI holding the current machine "M" (the activation reloads it),
// two materials, a 300 x 150 block, the French texts, the software board on a
// virtual clock with its memories in that folder, and a session service that
// records the idle inhibition instead of asking the desktop.

#include <QtTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "design2d/aides_2d.h"
#include "design2d/etat.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/charger_machine.h"
#include "machine/ecrire_table_ini.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/shell/veille.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

// Closes the window as the return to the chooser does (the program goes on);
// the projects of the tests are never to be saved, so no question is asked.
inline void FermerFenetre2D() {
    if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) {
        Projet2DModifie = false;
        f->RetourAuChoixDuMode = true;
        frmKorvane2D::Decharger();
    }
}

class VeilleEnregistree : public ServiceVeille {
public:
    void Inhiber(const std::string& application, const std::string& raison) override {
        appels.push_back("Inhiber " + application + " : " + raison);
    }
    void Lever() override { appels.push_back("Lever"); }
    // Held: asked, and not given back since.
    bool Tenue() const { return !appels.empty() && appels.back() != "Lever"; }
    std::vector<std::string> appels;
};

class EnvironnementFenetre2D {
public:
    EnvironnementFenetre2D() : carte(dossier.chemin() / "QTR5X_Memoires.txt") {
        ReinitialiserEtat2D();
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
        DossierRacine = dossier.chemin().string() + "/";
        DossierKorvane = dossier / "Korvane";
        DossierDatas = dossier / "Datas";
        DossierBibliotheque = (dossier.chemin() / "Bibliotheque").string() + "/";
        std::filesystem::create_directories(DossierDatas);
        precedente_ = InstallerServiceVeille(&veille);
        EnregistrerMachine();
        MatieresMachine.ReDim(1);
        MatieresMachine[0] = {"Par defaut", 45, 5, 1.5f, 3, "M"};
        MatieresMachine[1] = {"Polystyrène", 42.5f, 4, 1.2f, 2.4f, "M"};
        MatiereUtilisee = MatieresMachine[1];
        BlocX = 300;
        BlocY = 150;
        Langue = "Francais";
        TraduireTextes2D();
        OngletActif = "KV2D";
    }
    ~EnvironnementFenetre2D() {
        InstallerServiceVeille(precedente_);
        CheminINI.clear();
        Langue = "Francais";
        TraduireTextes2D();
        ReinitialiserEtat2D();
    }

    // Changes the machine of the test, in the INI too, so that the activation
    // reloads this one.
    void Machine(const std::function<void(TypeMachine&)>& changer) {
        changer(MachineCourante);
        EcrireTableDansINI(MachineCourante);
    }

    DossierTemporaire dossier;
    CarteDeTest carte;
    VeilleEnregistree veille;

private:
    // The machine of the tests, kept in the INI as "M" so that the
    // activation's reloading finds it unchanged; the built-in default table
    // gives every other field a sound value.
    static void EnregistrerMachine() {
        MachineCourante.Nom = "(Defaut)";
        ChargerMachine("(Defaut)");
        TypeMachine m = MachineCourante;
        m.Nom = "M";
        m.CourseX = 1000;
        m.CourseY = 500;
        m.MargeFilPlateau = 20;
        m.MargeOrigineBloc = 10;
        m.MargeFilBloc = 5;
        m.VmaxSansAccXY = 12.345f;
        m.ChauffeMaxiSur100 = 80;
        EcrireTableDansINI(m);
        MachineCourante = m;
    }

    ServiceVeille* precedente_ = nullptr;
};

// The 2D window opened as the chooser opens it, in that setting, with the
// dialogs recorded; closed again, and the openers cleared, when it goes.
class FenetreOuverte2D {
public:
    FenetreOuverte2D() {
        ReinitialiserOuvreurs();
        InstallerFenetre2D();
        InstallerFinProgramme([] {});
        Ouvrir(FenetreMode::Fenetre2D);
        f = frmKorvane2D::InstanceChargee();
    }
    ~FenetreOuverte2D() {
        FermerFenetre2D();
        [[maybe_unused]] const bool fermee = QTest::qWaitFor([] { return !frmKorvane2D::InstanceChargee(); });
        frmImages::Decharger();
        ReinitialiserOuvreurs();
        InstallerFinProgramme(nullptr);
    }
    FenetreOuverte2D(const FenetreOuverte2D&) = delete;
    FenetreOuverte2D& operator=(const FenetreOuverte2D&) = delete;

    EnvironnementFenetre2D env;
    DialoguesDeTest dialogues;
    frmKorvane2D* f = nullptr;
};

}  // namespace korvane::test
