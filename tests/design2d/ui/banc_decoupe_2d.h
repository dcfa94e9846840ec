#pragma once
// What the 2D window's cut tests share: a clean state, an example machine
// (for the board tests: a table with switches, in the INI and in board
// memory 0 of a software board on a virtual clock, every buffer recorded),
// scripted dialogs, an event pass the test can act in, and the window opened
// as the chooser opens it.

#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cut2d/decoupe_2d.h"
#include "cut2d/etat.h"
#include "cut2d/machine_exemple.h"
#include "cut2d/procedures_fil_2d.h"
#include "design2d/aides_2d.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/charger_machine.h"
#include "machine/deplacement.h"
#include "machine/ecrire_table_ini.h"
#include "machine/lien_qtr5x.h"
#include "machine/memoires_qtr5x.h"
#include "machine/trajet_pas.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "support/board_espionne.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {


// The pixels of one colour.
inline int CompterCouleur(const QImage& im, int32_t couleur) {
    const QRgb c = CouleurQt(couleur).rgb();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) | 0xFF000000) == c;
    return n;
}

class Banc2D {
public:
    // avecCarte: the machine has switches, an automatic origin 2 mm from them
    // and a parking place, and the software board runs it.
    explicit Banc2D(bool avecCarte = false) {
        ReinitialiserEtat2D();
        Reinitialiser();
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
        DossierBibliotheque = (dossier.chemin() / "Bibliotheque").string() + "/";
        Langue = "Francais";
        TraduireTextes2D();
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        InstallerFenetre2D();
        InstallerFinProgramme([] {});
        BlocX = 300;
        BlocY = 150;
        MatiereUtilisee = TypeMatiere{"Par defaut", 45.5f, 5, 2, 2.5f, ""};
        MatieresMachine.ReDim(0);
        MatieresMachine[0] = MatiereUtilisee;
        ChauffeUtilisee = 45.5f;
        VitesseUtilisee = 3;
        SaigneeUtilisee = 0.5f;
        // The machine of the examples, with the motors of the built-in default table.
        TypeMachine m = avecCarte ? MachineExempleInterrupteurs() : MachineExempleMotorisee();
        m.ChauffeMaxiSur100 = 80;
        if (avecCarte) {
            ReglagesMachineCarte r;
            r.courseMm = {600, 300, 600, 300};
            carte = std::make_unique<CarteDeTest>(std::filesystem::path{}, r);
            carte->horloge.DefinirPasParEchange(1'000'000);
            espion = std::make_unique<BoardEspionne>(carte->carte);
            EcrireTableDansINI(m);
            MachineCourante.Nom = m.Nom;
            ChargerMachine(m.Nom);
            MachineCourante.NumeroTable = 0;
            EcrireTableDansQTR5XEtChargerEnRam(0);
            // The carriages at different distances from their switches.
            const double mm[4] = {60, 40, 70, 30};
            for (int a = 0; a < 4; ++a) carte->carte.DefinirPosition(a, int32_t(mm[a] * carte->carte.PasParMm(a)));
            espion->envois.clear();
        } else {
            // In the INI too: the window's activation reloads the machine from it.
            EcrireTableDansINI(m);
            MachineCourante = m;
        }
        InstallerDoEvents([this] {
            ++passes;
            if (surEvenements) surEvenements();
        });
    }

    ~Banc2D() {
        InstallerDoEvents({});
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) {
            f->RetourAuChoixDuMode = true;
            frmKorvane2D::Decharger();
        }
        QTest::qWait(0);
        frmImages::Decharger();
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        InstallerFinProgramme(nullptr);
        espion.reset();
        carte.reset();
        Reinitialiser();
        CheminINI.clear();
        ReinitialiserEtat2D();
    }

    static void Reinitialiser() {
        ReinitialiserEtatDecoupe2D();
        ReinitialiserProceduresFil2D();
        TrajetEnPas2D = {};
        MouvementsDecoupe2D.Erase();
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = false;
        DemandeStop = AnnulerPriseOrigine = DecoupeArretee = ChauffeModifiee = false;
        DecoupeEnCours2D = false;
        BufferQTR5X.fill(0);
        ResultatQTR5X = 1;
    }

    // The window opened and activated (which builds the machine frame).
    frmKorvane2D& Ouvrir2D() {
        Ouvrir(FenetreMode::Fenetre2D);
        frmKorvane2D* f = frmKorvane2D::InstanceChargee();
        Q_ASSERT(f);
        if (!QTest::qWaitForWindowActive(f)) qWarning("the 2D window was not activated");
        return *f;
    }

    // The window on its cut tab, with this project (the window's load empties it).
    frmKorvane2D& OngletDecoupe(std::initializer_list<TypeSequence> projet = {}) {
        frmKorvane2D& f = Ouvrir2D();
        DefinirProjet(projet);
        f.SSTab1->setCurrentIndex(1);
        return f;
    }

    // Changes the machine of the test, in the INI too, so that the
    // activation reloads this one.
    void Machine(const std::function<void(TypeMachine&)>& changer) {
        changer(MachineCourante);
        EcrireTableDansINI(MachineCourante);
    }

    std::vector<std::string> Boites() const {
        std::vector<std::string> v;
        for (const auto& b : d.fake.boites) v.push_back(b.prompt);
        return v;
    }
    int Nombre(const std::string& commande) const {
        int n = 0;
        for (const auto& c : espion->Commandes()) n += c == commande;
        return n;
    }
    double PositionMm(int axe) const { return carte->carte.Position(axe) / double(carte->carte.PasParMm(axe)); }

    DossierTemporaire dossier;
    DialoguesDeTest d;
    std::unique_ptr<CarteDeTest> carte;
    std::unique_ptr<BoardEspionne> espion;
    std::function<void()> surEvenements;
    int passes = 0;
};

// The cut runs: the window shows the segment the wire cuts.
inline bool EnCoupe(const frmKorvane2D& f) {
    return f.lblAvertissementDecoupe->text().startsWith(QString::fromStdString(Textes2D[29]));
}

// A rectangle of the project, from its lower-left corner, counter-clockwise.
inline TypeSequence Rectangle(double x1, double y1, double x2, double y2) {
    return Seq({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

}  // namespace korvane::test
