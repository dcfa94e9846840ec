// The editing tools as the window runs them, over the recording window: the
// snapshots, refresh steps, boxes and messages around each computation.

#include <string>
#include <vector>

#include "design4x/commandes_outils_cpx.h"
#include "design4x/transformations_cpx.h"
#include "edition_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

class OutilsCPX : public EditionTest {
protected:
    void SetUp() override {
        EditionTest::SetUp();
        Charger(Conception({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}}));
    }
    void Selectionner(int cote, std::vector<int> points) {
        for (int i : points) (cote == 0 ? ConceptionCourante.PointsE : ConceptionCourante.PointsS)[i].Drapeaux |= 1;
    }
    // The window's calls with each snapshot as "Memo" (MemoPourUndo always
    // switches cmdUndoCPX(1) off), the other undo button left out.
    std::vector<std::string> Trace() const {
        std::vector<std::string> t;
        for (const std::string& a : fenetre.appels) {
            if (a == "Actif cmdUndoCPX 1 0") t.push_back("Memo");
            else if (a.rfind("Actif cmdUndoCPX 0", 0) != 0) t.push_back(a);
        }
        return t;
    }
    int Memos() const {
        int n = 0;
        for (const std::string& a : Trace()) n += a == "Memo";
        return n;
    }
    std::vector<int> Messages() const {
        std::vector<int> m;
        for (const auto& b : dialogues.fake.boites)
            for (int n = 1; n < 256; ++n)
                if (b.titre == Titres[n] && b.prompt == korvane::Messages[n]) {
                    m.push_back(n);
                    break;
                }
        return m;
    }
    void Executer(CommandeCPX c, int16_t index = 0) {
        fenetre.Effacer();
        edition().Executer(c, index);
    }
    void Saisir(const std::string& boite, int16_t index, const std::string& texte) {
        fenetre.Effacer();
        fenetre.DefinirTexteBoite(boite, index, texte);
        edition().Saisie(boite, index, texte);
    }
};

}  // namespace

TEST_F(OutilsCPX, SymetrieEtInversionSansSelectionSurLesProfilsEntiers) {
    // Select all on both sides, the command itself, clear both: six snapshots,
    // whole profiles flipped, nothing left selected.
    Executer(CommandeCPX::cmdSymetrie, 0);
    EXPECT_EQ(Memos(), 6);
    EXPECT_EQ(ConceptionCourante.PointsE[3].Y, 0);
    EXPECT_EQ(ConceptionCourante.PointsE[1].Y, 10);
    EXPECT_EQ(ConceptionCourante.PointsS[3].Y, 0);
    EXPECT_TRUE(AucunPointSelectionne(ConceptionCourante));

    Executer(CommandeCPX::cmdInverserSelection);
    EXPECT_EQ(Memos(), 6);
    EXPECT_EQ(ConceptionCourante.PointsE[2].X, 0);  // the old point 4
    EXPECT_EQ(ConceptionCourante.PointsE[4].X, 10);
    EXPECT_TRUE(AucunPointSelectionne(ConceptionCourante));

    // With a selection: one snapshot before, the refresh, one after.
    Selectionner(0, {2, 3});
    Executer(CommandeCPX::cmdSymetrie, 1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Memo", "ActualiserAffichageCPX",
                                                 "CalculerCoordonneesPerspectiveCPX 0", "AfficheCompteurs", "Memo"}));
}

TEST_F(OutilsCPX, EtirementRotationDeplacementEtLeursBoites) {
    // Nothing selected: nothing moves, the box keeps its text, but both
    // snapshots and the refresh happen.
    const TypeConception4X avant = ConceptionCourante;
    Saisir("txtEtirer", 0, "200");
    EXPECT_EQ(ConceptionCourante, avant);
    EXPECT_EQ(fenetre.TexteBoite("txtEtirer", 0), "200");
    // (The recording window's ActualiserAffichage shows its own two steps.)
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Texte txtEtirer 0 200", "Memo", "ActualiserAffichageCPX",
                                                 "ActualiserAffichage", "CalculerCoordonneesPerspectiveCPX 0",
                                                 "AfficheCompteurs", "Memo"}));
    Saisir("txtTourner", 0, "90");
    EXPECT_EQ(fenetre.TexteBoite("txtTourner"), "90");
    EXPECT_EQ(Memos(), 2);

    // Stretch of the root's points 2 and 3 along Y: both stretch boxes back to 100.0.
    Selectionner(0, {2, 3});
    fenetre.DefinirTexteBoite("txtEtirer", 1, "75");
    Saisir("txtEtirer", 1, "50");
    EXPECT_EQ(fenetre.TexteBoite("txtEtirer", 0), "100.0");
    EXPECT_EQ(fenetre.TexteBoite("txtEtirer", 1), "100.0");
    EXPECT_EQ(ConceptionCourante.PointsE[2].Y, 2.5);
    EXPECT_EQ(ConceptionCourante.PointsE[3].Y, 7.5);

    // Move by -5 in Y: the box back to 0.0, no snapshot before the change.
    Saisir("txtDeplacer", 1, "-5");
    EXPECT_EQ(ConceptionCourante.PointsE[2].Y, -2.5);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Texte txtDeplacer 1 -5", "Texte txtDeplacer 1 0.0",
                                                 "ActualiserAffichageCPX", "ActualiserAffichage",
                                                 "CalculerCoordonneesPerspectiveCPX 0", "AfficheCompteurs", "Memo"}));

    // A refused text: message 10, the text selected again, no snapshot.
    Saisir("txtTourner", 0, "1.2.3");
    EXPECT_EQ(Messages(), std::vector<int>{10});
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Texte txtTourner 0 1.2.3", "Selection txtTourner 0"}));
    // A number no single holds is refused the same way (it would overflow the rounding).
    dialogues->Effacer();
    Saisir("txtDeplacer", 0, "1" + std::string(45, '0'));
    EXPECT_EQ(Messages(), std::vector<int>{10});
    EXPECT_EQ(ConceptionCourante.PointsE[2].X, 10);
}

TEST_F(OutilsCPX, SuppressionRefuseeOuFaiteSansSnapshotAvant) {
    Selectionner(0, {1, 2, 3, 4});
    Executer(CommandeCPX::cmdSupprimer);
    EXPECT_EQ(Messages(), std::vector<int>{13});
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 5);
    EXPECT_TRUE(Trace().empty());

    ConceptionCourante.PointsE[4].Drapeaux = 0;
    Executer(CommandeCPX::cmdSupprimer);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"ActualiserAffichageCPX", "CalculerCoordonneesPerspectiveCPX 0",
                                                 "InitialiserScrollbarsSuivantNbPoints", "AfficheCompteurs", "Memo"}));
}

TEST_F(OutilsCPX, PointsMilieuxEtNombresDifferents) {
    Selectionner(0, {2, 3});
    Executer(CommandeCPX::cmdInsererPoint);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 6);
    EXPECT_EQ(EcranE.UBound(), 6);
    EXPECT_FALSE(fenetre.ControleActif("chkFil"));
    EXPECT_FALSE(fenetre.ControleActif("chkSurface"));
    EXPECT_FALSE(fenetre.ControleActif("optSelection", 3));
    EXPECT_EQ(Memos(), 2);
    // The dimensions without the labels' refresh.
    for (const std::string& a : Trace()) EXPECT_NE(a, "ActualiserAffichageCPX");
}

TEST_F(OutilsCPX, MesureDansLaBarreDEtat) {
    Selectionner(0, {1});
    Selectionner(1, {1});
    fenetre.DefinirTexteBoite("lblStatusBarCPX", 0, "avant");
    Executer(CommandeCPX::cmdMesurerCPX);
    EXPECT_EQ(fenetre.TexteBoite("lblStatusBarCPX"), korvane::Messages[77] + "500.0mm");
    EXPECT_EQ(Trace().front(), "Texte lblStatusBarCPX 0 ");
    EXPECT_EQ(Memos(), 0);
}

TEST_F(OutilsCPX, IntersectionDeuxSnapshotsEtPlantage) {
    // Nothing selected: nothing inserted, no message, two snapshots and the refresh.
    Executer(CommandeCPX::cmdIntersection);
    EXPECT_TRUE(dialogues->boites.empty());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Memo", "ActualiserAffichageCPX", "CalculerCoordonneesPerspectiveCPX 0",
                                                 "InitialiserScrollbarsSuivantNbPoints", "AfficheCompteurs", "Memo"}));

    // An unexpected fault: message 88, the first snapshot only.
    ConceptionCourante = Conception({{0, 0}, {1e300, 0}, {1e300, 10}, {0, 10}}, {{0, 0}, {1, 0}});
    Selectionner(0, {1, 2, 3, 4});
    Executer(CommandeCPX::cmdIntersection);
    EXPECT_EQ(Messages(), std::vector<int>{88});
    EXPECT_EQ(Trace(), std::vector<std::string>{"Memo"});
}

TEST_F(OutilsCPX, DecalageBoiteRemiseAZeroUnSnapshot) {
    Selectionner(0, {1, 2, 3, 4, 5});
    Saisir("txtDecaler", 0, "1");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Texte txtDecaler 0 1", "Texte txtDecaler 0 0.0",
                                                 "ActualiserAffichageCPX", "CalculerCoordonneesPerspectiveCPX 0",
                                                 "InitialiserScrollbarsSuivantNbPoints", "AfficheCompteurs", "Memo"}));
    EXPECT_EQ(ConceptionCourante.PointsE[1].X, -1);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 5);
}

TEST_F(OutilsCPX, SortieDesBoitesHorsValeurNeutre) {
    struct Cas {
        const char* boite;
        const char* texte;
        bool applique;
    };
    const Cas cas[] = {
        {"txtEtirer", "100", false}, {"txtEtirer", "100.0", false}, {"txtEtirer", "120", true},
        {"txtTourner", "0", false},  {"txtTourner", "", false},     {"txtTourner", "-3", true},
        {"txtDeplacer", "0.0", false}, {"txtDeplacer", "2,5", true}, {"txtDecaler", "1.5", true},
        {"txtDecaler", "0", false},
    };
    for (const Cas& k : cas) EXPECT_EQ(edition().SortieAppliquee(k.boite, 0, k.texte), k.applique) << k.boite << k.texte;
    ConceptionPresente = false;
    EXPECT_FALSE(edition().SortieAppliquee("txtDecaler", 0, "1.5"));
}
