// What the design window starts: the other windows placed over the container
// through their openers, the block window's panels, and the plug-ins.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/etat.h"
#include "core/fenetres_conception.h"
#include "design4x/lanceurs_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

// Rectangles are left, top, width and height in twips. The launch tests below place their windows
// over this container.
const RectTwips kConteneur{0, 0, 15701, 10261};

// Each window is offset from the container's corner by a fixed margin. Vectorisation is moved by
// 150 and 1120 and shrunk by 290 and 1240, giving 15701 - 290 = 15411. The block window is moved
// by 110 and 840 and shrunk by 260 and 900, which also holds for a negative left: -300 + 110 =
// -190.
TEST(LanceursCPX, PlacementsSurLeConteneur) {
    EXPECT_EQ(PlacementVectorisationCPX(kConteneur), (RectTwips{150, 1120, 15411, 9021}));
    EXPECT_EQ(PlacementBlocCPX(kConteneur), (RectTwips{110, 840, 15441, 9361}));
    EXPECT_EQ(PlacementBlocCPX({-300, 45, 15420, 9270}), (RectTwips{-190, 885, 15160, 8370}));
}

TEST(LanceursCPX, PanneauxDeLaFenetreBloc) {
    PanneauxBlocCPX p;
    p.largeurInterieure = 15200;
    p.hauteurInterieure = 8800;
    p.frameSaisieBlocEmplanture = {1, 2, 2500, 2200};
    p.frameSaisieBlocSaumon = {3, 4, 2300, 2000};
    p.frameBlocAuto = {5, 6, 2000, 1800};
    p.pctRepresentationBloc = {100, 120, 7, 8};
    p.pcbVueBloc = {9, 10, 1100, 400};
    p.imgCroixFermeClair = {11, 12, 300, 300};
    p.frameMemoBloc = {13, 14, 3000, 2600};
    const PanneauxBlocCPX d = DisposerPanneauxBloc(p);
    struct Etape {
        char nom;
        int32_t obtenu, attendu;
    };
    // The steps chain on each other's results. The root frame's left is 12640, and the tip frame
    // sits 80 to its left at 10260. Both tops are 6540, and the auto frame lies 100 left of the
    // tip frame. The picture's width of 11980 and height of 6450 then place the view box, the memo
    // (picture left plus width plus 120) and the close cross against the inner right edge.
    const Etape etapes[] = {
        {'a', d.frameSaisieBlocEmplanture.gauche, 15200 - 2500 - 60},
        {'b', d.frameSaisieBlocSaumon.gauche, 12640 - 2300 - 80},
        {'c', d.frameSaisieBlocEmplanture.haut, 8800 - 2200 - 60},
        {'d', d.frameSaisieBlocSaumon.haut, 6540},
        {'e', d.frameBlocAuto.gauche, 10260 - 2100},
        {'f', d.frameBlocAuto.haut, 6540},
        {'g', d.pctRepresentationBloc.largeur, 15200 - 3000 - 220},
        {'h', d.pctRepresentationBloc.hauteur, 8800 - 2200 - 150},
        {'i', d.pcbVueBloc.gauche, 11980 - 1145},
        {'j', d.imgCroixFermeClair.gauche, 15200 - 300 - 40},
        {'k', d.frameMemoBloc.gauche, 100 + 11980 + 120},
        {'l', d.frameMemoBloc.haut, 120 + 6450 - 2600},
    };
    // Each step's letter names it in the failure output.
    for (const Etape& e : etapes) EXPECT_EQ(e.obtenu, e.attendu) << "step " << e.nom;
    // Sizes and the other places are kept.
    EXPECT_EQ(d.frameSaisieBlocSaumon.largeur, 2300);
    EXPECT_EQ(d.frameBlocAuto.hauteur, 1800);
    EXPECT_EQ(d.pctRepresentationBloc.gauche, 100);
    EXPECT_EQ(d.pcbVueBloc.haut, 10);
    EXPECT_EQ(d.imgCroixFermeClair.haut, 12);
    EXPECT_EQ(d.frameMemoBloc.largeur, 3000);
}

// Records what a launcher asks of the window, and the container's tabs while it shows.
struct FenetreBlocEnregistree : OuvreurFenetreBlocCPX {
    std::vector<std::string> appels;
    RectTwips place;
    PanneauxBlocCPX recus;
    std::string legendePendant;
    // This starts true, so reading false proves AfficherModal ran while the container's tabs were
    // disabled.
    bool ongletsActifsPendant = true;
    // This holds the design's XmaxE as seen during Placer. A value of 120 shows the dimensions
    // were computed before the window was placed.
    float largeurPendantPlacement = 0;
    void Placer(const RectTwips& f) override {
        appels.push_back("Placer");
        place = f;
        largeurPendantPlacement = ConceptionCourante.XmaxE;
    }
    // The block window reports inner size 15000 × 9000 and a 2000 square root frame. The launcher
    // lays the frame out at 15000 - 2000 - 60 = 12940 and 9000 - 2000 - 60 = 6940.
    PanneauxBlocCPX Panneaux() const override {
        PanneauxBlocCPX p;
        p.largeurInterieure = 15000;
        p.hauteurInterieure = 9000;
        p.frameSaisieBlocEmplanture = {0, 0, 2000, 2000};
        return p;
    }
    void DisposerPanneaux(const PanneauxBlocCPX& p) override {
        appels.push_back("DisposerPanneaux");
        recus = p;
    }
    // These capture the container's first tab caption and tab state during the modal display,
    // while the launcher has changed them.
    void AfficherModal() override {
        appels.push_back("AfficherModal");
        legendePendant = Conteneur4X().LegendeOnglet(0);
        ongletsActifsPendant = Conteneur4X().OngletsActifs();
    }
};

// Records, in order, each request the vectorisation launcher makes.
struct VectorisationEnregistree : OuvreurVectorisationCPX {
    std::vector<std::string> appels;
    RectTwips place;
    void Placer(const RectTwips& f) override {
        appels.push_back("Placer");
        place = f;
    }
    void DefinirVectorisationSauvee(bool s) override { appels.push_back(s ? "Sauvee vrai" : "Sauvee faux"); }
    void AfficherModal() override { appels.push_back("AfficherModal"); }
};

TEST(LanceursCPX, FenetresOuvertesDansLOrdre) {
    // Window openers and the current design are global. They are reset here and again at the end
    // so other tests start clean.
    ReinitialiserFenetresConception();
    TraduireMessages({});
    // The design has two root points, the second at X 120, and one tip point, so both sides have
    // points and XmaxE can come out as 120.
    ConceptionCourante = {};
    ConceptionCourante.PointsE.ReDim(2);
    ConceptionCourante.PointsE[2].X = 120;
    ConceptionCourante.NombrePointsE = 2;
    ConceptionCourante.PointsS.ReDim(1);
    ConceptionCourante.NombrePointsS = 1;
    // Without openers nothing happens.
    LancerFenetreBlocCPX(kConteneur);
    LancerVectorisationCPX(kConteneur);
    EXPECT_TRUE(Conteneur4X().OngletsActifs());

    FenetreBlocEnregistree bloc;
    VectorisationEnregistree vecto;
    // Installing returns the previous opener, which is none here.
    EXPECT_EQ(InstallerOuvreurFenetreBlocCPX(&bloc), nullptr);
    EXPECT_EQ(InstallerOuvreurVectorisationCPX(&vecto), nullptr);
    LancerFenetreBlocCPX(kConteneur);
    EXPECT_EQ(bloc.appels, (std::vector<std::string>{"Placer", "DisposerPanneaux", "AfficherModal"}));
    EXPECT_EQ(bloc.largeurPendantPlacement, 120.0f);  // the dimensions came first
    EXPECT_EQ(bloc.place, (RectTwips{110, 840, 15441, 9361}));
    EXPECT_EQ(bloc.recus.frameSaisieBlocEmplanture, (RectTwips{12940, 6940, 2000, 2000}));
    EXPECT_EQ(bloc.legendePendant, Messages[61]);
    EXPECT_FALSE(bloc.ongletsActifsPendant);

    // No block window for a design without tip (or root) points: the tabs stay.
    Conteneur4X().ActiverOnglets(true);
    Conteneur4X().DefinirLegendeOnglet(0, Messages[53]);
    bloc.appels.clear();
    // With no tip points the block window is not started, and the caption and tab state set just
    // above must stay untouched.
    ConceptionCourante.NombrePointsS = 0;
    LancerFenetreBlocCPX(kConteneur);
    EXPECT_TRUE(bloc.appels.empty());
    EXPECT_TRUE(Conteneur4X().OngletsActifs());
    EXPECT_EQ(Conteneur4X().LegendeOnglet(0), Messages[53]);

    // Vectorisation still starts with a side empty. It is placed, marked as not saved, then shown.
    LancerVectorisationCPX(kConteneur);
    EXPECT_EQ(vecto.appels, (std::vector<std::string>{"Placer", "Sauvee faux", "AfficherModal"}));
    EXPECT_EQ(vecto.place, (RectTwips{150, 1120, 15411, 9021}));

    // Uninstalling returns each opener that was installed.
    EXPECT_EQ(InstallerOuvreurFenetreBlocCPX(nullptr), &bloc);
    EXPECT_EQ(InstallerOuvreurVectorisationCPX(nullptr), &vecto);
    ReinitialiserFenetresConception();
    ConceptionCourante = {};
}

// ---- plug-ins ------------------------------------------------------------------

// A plug-ins folder: two programs, a plain file, a hidden program, a folder,
// and a link to a program outside.
class PluginsTest : public ::testing::Test {
protected:
    test::DossierTemporaire dossier;
    fs::path plugins;
    DialoguesDeTest d;
    std::vector<std::string> lances;
    // This stands in for starting a program. It records the path it was given and reports success.
    LanceurProgramme lanceur = [this](const std::string& chemin) {
        lances.push_back(chemin);
        return true;
    };

    void SetUp() override {
        TraduireMessages({});
        plugins = dossier.chemin() / "Plugins";
        fs::create_directory(plugins);
        // The name holds a space and a semicolon and must still be offered and passed as one whole
        // path.
        Ecrire(plugins / "b outil; touch pirate", true);
        Ecrire(plugins / "a.sh", true);
        Ecrire(plugins / "lisezmoi.txt", false);
        Ecrire(plugins / ".cache.sh", true);
        fs::create_directory(plugins / "dossier");
        Ecrire(dossier.chemin() / "dehors.sh", true);
        // This link points at an executable outside the folder, and the listing does not offer it.
        fs::create_symlink(dossier.chemin() / "dehors.sh", plugins / "lien");
    }
    // Writes a one-line shell script, adding the owner's execute permission when asked.
    static void Ecrire(const fs::path& p, bool executable) {
        std::ofstream(p) << "#!/bin/sh\n";
        if (executable) fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
    }
};

// Only the two visible executable files are listed. The plain file, the hidden program, the folder
// and the link are left out, and a missing folder or an empty path gives an empty list.
TEST_F(PluginsTest, SeulsLesProgrammesDuDossierSontOfferts) {
    EXPECT_EQ(ListerPlugins(plugins.string()), (std::vector<std::string>{"a.sh", "b outil; touch pirate"}));
    EXPECT_TRUE(ListerPlugins((dossier.chemin() / "absent").string()).empty());
    EXPECT_TRUE(ListerPlugins("").empty());
}

// The launcher gets the folder joined with the name as a single string, and no message box is
// shown.
TEST_F(PluginsTest, LeProgrammeEstLanceParSonCheminComplet) {
    ASSERT_TRUE(LancerPlugin(plugins.string(), "b outil; touch pirate", lanceur));
    EXPECT_EQ(lances, std::vector<std::string>{(plugins / "b outil; touch pirate").string()});
    EXPECT_TRUE(d->boites.empty());
    // A relative folder is made absolute.
    const fs::path avant = fs::current_path();
    // The working directory is process-wide, so it is restored right after the call.
    fs::current_path(dossier.chemin());
    EXPECT_TRUE(LancerPlugin("Plugins", "a.sh", lanceur));
    fs::current_path(avant);
    EXPECT_EQ(lances.back(), (plugins / "a.sh").string());
}

TEST_F(PluginsTest, UnChoixRefuseDonneLeMessage57) {
    // Removing a.sh means "a.sh" now names nothing in the folder.
    fs::remove(plugins / "a.sh");
    for (const std::string nom :
         {"", "a.sh", "lisezmoi.txt", ".cache.sh", "dossier", "lien", "../dehors.sh", "dossier/../lien", "/bin/true"}) {
        // Each refused name must give exactly one box, so the recorded boxes are cleared first.
        d->Effacer();
        EXPECT_FALSE(LancerPlugin(plugins.string(), nom, lanceur)) << nom;
        ASSERT_EQ(d->boites.size(), 1u) << nom;
        EXPECT_EQ(d->boites[0].prompt, Messages[57]);
        EXPECT_EQ(d->boites[0].titre, Titres[57]);
        EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    }
    // No refused name ever reached the launcher.
    EXPECT_TRUE(lances.empty());
    // A program that fails to start.
    d->Effacer();
    // A launcher that reports failure makes LancerPlugin return false and show one box.
    EXPECT_FALSE(LancerPlugin(plugins.string(), "b outil; touch pirate", [](const std::string&) { return false; }));
    EXPECT_EQ(d->boites.size(), 1u);
}

}  // namespace
