// The clipboard, renumbering, two wings and closing commands as the window
// runs them, over the recording window: snapshots, refresh, boxes, messages.

#include <string>
#include <vector>

#include "design4x/commandes_presse_papier_cpx.h"
#include "design4x/transformations_cpx.h"
#include "edition_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

class PressePapierFenetreCPX : public EditionTest {
protected:
    void SetUp() override {
        EditionTest::SetUp();
        Charger(Conception({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{0, 5}, {8, 5}, {8, 13}, {0, 13}, {0, 5}}));
    }
    void Selectionner(int cote, std::vector<int> points) {
        for (int i : points) (cote == 0 ? ConceptionCourante.PointsE : ConceptionCourante.PointsS)[i].Drapeaux |= 1;
        fenetre.AfficheCompteurs();  // the counts as the window keeps them
    }
    int Memos() const {
        int n = 0;
        for (const std::string& a : fenetre.appels) n += a == "Actif cmdUndoCPX 1 0";
        return n;
    }
    void Executer(CommandeCPX c, int16_t index = 0) {
        fenetre.Effacer();
        dialogues->Effacer();
        edition().Executer(c, index);
    }
    bool Message(int n) const {
        return dialogues.fake.boites.size() == 1 && dialogues.fake.boites[0].prompt == Messages[n] &&
               dialogues.fake.boites[0].titre == Titres[n];
    }
};

}  // namespace

TEST_F(PressePapierFenetreCPX, CopierCouperColler) {
    // Copy: no snapshot, the refresh, the points deselected.
    Selectionner(0, {2, 3});
    Executer(CommandeCPX::cmdCopier);
    EXPECT_EQ(Memos(), 0);
    EXPECT_EQ(fenetre.appels, std::vector<std::string>{"AfficheCompteurs"});
    EXPECT_EQ(PressePapierPointsCPX.NombrePointsE, 2);
    EXPECT_TRUE(AucunPointSelectionne(ConceptionCourante));

    // Paste after a target on each side: both grow by 3, a snapshot before and after.
    Selectionner(0, {5});
    Selectionner(1, {1});
    Executer(CommandeCPX::cmdColler);
    EXPECT_EQ(Memos(), 2);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 8);
    EXPECT_EQ(ConceptionCourante.NombrePointsS, 8);
    // Undo leaves the clipboard as the paste left it.
    const TypeConception4X presse = PressePapierPointsCPX;
    Executer(CommandeCPX::cmdUndoCPX, 0);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 5);
    EXPECT_EQ(PressePapierPointsCPX, presse);

    // A cut whose deletion is refused: message 13, the clipboard filled all
    // the same, the points still selected.
    for (TypePoint& p : ConceptionCourante.PointsE) p.Drapeaux = 0;
    for (TypePoint& p : ConceptionCourante.PointsS) p.Drapeaux = 0;
    Selectionner(0, {1, 2, 3, 4});
    Executer(CommandeCPX::cmdCouper);
    EXPECT_TRUE(Message(13));
    EXPECT_EQ(PressePapierPointsCPX.NombrePointsE, 4);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 5);
    EXPECT_EQ(BoiteSelection(ConceptionCourante, 0).nombre, 4);
    EXPECT_FALSE(CouperSelection);
    // Accepted: the points are gone.
    ConceptionCourante.PointsE[4].Drapeaux = 0;
    Executer(CommandeCPX::cmdCouper);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 2);
    EXPECT_EQ(PressePapierPointsCPX.NombrePointsE, 3);

    // An empty clipboard: nothing changes, two snapshots.
    PressePapierPointsCPX = TypeConception4X{};
    const TypeConception4X avant = ConceptionCourante;
    Executer(CommandeCPX::cmdColler);
    EXPECT_EQ(ConceptionCourante, avant);
    EXPECT_EQ(Memos(), 2);
}

TEST_F(PressePapierFenetreCPX, RenumerotationDesProfilsEntiers) {
    // Nothing selected: select all on both sides, renumber, clear both: five
    // presses, each with its snapshots (1 + 1 + 2 + 1 + 1), nothing left selected.
    IndexPointE = 3;
    IndexPointS = 2;
    Executer(CommandeCPX::cmdRenumeroter);
    EXPECT_EQ(Memos(), 6);
    EXPECT_TRUE(AucunPointSelectionne(ConceptionCourante));
    // Both closed: same counts, each starting and ending on its counter's point.
    ASSERT_EQ(ConceptionCourante.NombrePointsE, 5);
    EXPECT_EQ(ConceptionCourante.PointsE[1].X, 10);
    EXPECT_EQ(ConceptionCourante.PointsE[1].Y, 10);
    EXPECT_EQ(ConceptionCourante.PointsE[5].Y, 10);
    ASSERT_EQ(ConceptionCourante.NombrePointsS, 5);
    EXPECT_EQ(ConceptionCourante.PointsS[1].X, 8);
    EXPECT_EQ(ConceptionCourante.PointsS[1].Y, 5);
    // The counters are back on point 1.
    EXPECT_EQ(IndexPointE, 1);
}

TEST_F(PressePapierFenetreCPX, DeuxAilesCopieInverseeEtEcartementRefuse) {
    // Root lowest 0, tip lowest 5: the dihedral shown is 5.0.
    ASSERT_EQ(ConceptionCourante.DiedreMm, 5);
    fenetre.DefinirTexteBoite("txtDiedreMm", 0, "5.0");
    fenetre.DefinirTexteBoite("txtEcartementAiles", 0, "2,5.");
    Executer(CommandeCPX::cmdDupliquer, 1);
    EXPECT_TRUE(Message(10));
    EXPECT_EQ(Memos(), 0);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 5);

    fenetre.DefinirTexteBoite("txtEcartementAiles", 0, "2");
    Executer(CommandeCPX::cmdDupliquer, 1);
    EXPECT_EQ(fenetre.TexteBoite("txtEcartementAiles"), "2.0");
    ASSERT_EQ(ConceptionCourante.NombrePointsS, 14);
    // The tip points stay where they were; the block's distance under the root drops by 5.
    EXPECT_EQ(ConceptionCourante.PointsS[2].Y, 5);
    EXPECT_EQ(ConceptionCourante.PointsS[4].Y, 13);
    EXPECT_EQ(ConceptionCourante.Bloc.DistProfilDessousE, 5);
    // The copies lie (13 - 0) + 2 lower.
    EXPECT_EQ(ConceptionCourante.PointsS[9].Y, 0 - 15);
    // The box then shows the dihedral measured on the two-wing profiles.
    EXPECT_EQ(fenetre.TexteBoite("txtDiedreMm"), "-5.0");
    // Before, in the dihedral's confirmation, after; the view refitted last.
    EXPECT_EQ(Memos(), 3);
    EXPECT_EQ(fenetre.Appels("CalculerCoordonneesPerspectiveCPX").back(), "CalculerCoordonneesPerspectiveCPX 1");
}

TEST_F(PressePapierFenetreCPX, DeuxAilesMiroir) {
    fenetre.DefinirTexteBoite("txtEcartementAiles", 0, "10");
    Executer(CommandeCPX::cmdDupliquer, 0);
    ASSERT_EQ(ConceptionCourante.NombrePointsE, 10);
    EXPECT_EQ(ConceptionCourante.PointsE[8].Y, -20);  // the image of (10, 10) about Y = -5
    EXPECT_EQ(Memos(), 2);
    Executer(CommandeCPX::cmdDupliquer, 2);  // no such button
    EXPECT_TRUE(fenetre.appels.empty());
}

TEST_F(PressePapierFenetreCPX, FermerUnProfil) {
    // Already closed: message 33, still the refresh and the snapshot.
    Executer(CommandeCPX::cmdFermerProfil, 0);
    EXPECT_TRUE(Message(33));
    EXPECT_EQ(Memos(), 1);
    EXPECT_EQ(fenetre.Appels("InitialiserScrollbarsSuivantNbPoints").size(), 1u);

    // The tip opened, closed again: a snapshot before and after; the counts differ.
    ConceptionCourante.PointsS[5].X = 0.01;
    Executer(CommandeCPX::cmdFermerProfil, 1);
    EXPECT_TRUE(dialogues.fake.boites.empty());
    EXPECT_EQ(Memos(), 2);
    EXPECT_EQ(ConceptionCourante.NombrePointsS, 6);
    EXPECT_FALSE(fenetre.ControleActif("chkFil"));
    EXPECT_FALSE(fenetre.ControleActif("chkSurface"));
    EXPECT_FALSE(fenetre.ControleActif("optSelection", 3));
    Executer(CommandeCPX::cmdFermerProfil, 1);
    EXPECT_TRUE(Message(34));
}
