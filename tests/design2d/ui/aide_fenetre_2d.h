#pragma once
// What the 2D window's tests open it in: a data folder with its INI holding
// the current machine "M" (the activation reloads it), the software board on a
// virtual clock with its memories in that folder, and a session service that
// records the idle inhibition instead of asking the desktop.

#include <filesystem>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/gestion_ini.h"
#include "machine/charger_machine.h"
#include "machine/ecrire_table_ini.h"
#include "machine/etat.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/shell/veille.h"
#include "shell/etat.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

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
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
        DossierRacine = dossier.chemin().string() + "/";
        DossierKorvane = dossier / "Korvane";
        DossierDatas = dossier / "Datas";
        DossierBibliotheque = (dossier.chemin() / "Bibliotheque").string() + "/";
        std::filesystem::create_directories(DossierDatas);
        precedente_ = InstallerServiceVeille(&veille);
    }
    ~EnvironnementFenetre2D() {
        InstallerServiceVeille(precedente_);
        CheminINI.clear();
    }

    // The machine the test has set up, kept in the INI as "M" so that the
    // activation's reloading finds it unchanged; the built-in default table
    // gives every field a sound value first.
    static void EnregistrerMachine(const TypeMachine& reglages) {
        MachineCourante.Nom = "(Defaut)";
        ChargerMachine("(Defaut)");
        TypeMachine m = MachineCourante;
        m.Nom = "M";
        m.CourseX = reglages.CourseX;
        m.CourseY = reglages.CourseY;
        m.MargeFilPlateau = reglages.MargeFilPlateau;
        m.MargeOrigineBloc = reglages.MargeOrigineBloc;
        m.MargeFilBloc = reglages.MargeFilBloc;
        if (reglages.VmaxSansAccXY > 0) m.VmaxSansAccXY = reglages.VmaxSansAccXY;
        if (reglages.ChauffeMaxiSur100 > 0) m.ChauffeMaxiSur100 = reglages.ChauffeMaxiSur100;
        EcrireTableDansINI(m);
        MachineCourante = m;
    }

    DossierTemporaire dossier;
    CarteDeTest carte;
    VeilleEnregistree veille;

private:
    ServiceVeille* precedente_ = nullptr;
};

}  // namespace korvane::test
