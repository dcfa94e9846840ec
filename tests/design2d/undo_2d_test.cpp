/*
 * Tests the 2D undo stack, which is global state shared by every test. Each redraw pushes a
 * snapshot with SauverEtatUndo, and DeplacerPositionUndo2D moves back or forward through the
 * snapshots. The stack is 1-based and holds at most 20 entries. The undo and redo flags in
 * BoutonsUndo2D follow the current position. Each test tags a state through BlocX, so the entry a
 * step lands on can be read back as a plain number.
 */
#include <gtest/gtest.h>

#include "design2d/aides_2d.h"
#include "design2d/undo_2d.h"

namespace korvane {
namespace {

using test::DefinirProjet;
using test::Seq;

// SetUp and TearDown both reset the globals, so the stack and project of one test cannot leak into
// the next.
class Undo2D : public ::testing::Test {
protected:
    void SetUp() override { test::ReinitialiserEtat2D(); }
    void TearDown() override { test::ReinitialiserEtat2D(); }

    // An edit: the project becomes state k (one sequence at x = k, block width
    // k), then the redraw pushes it.
    void Editer(int k, std::array<int16_t, 3> cases = {0, 0, 0}) {
        DefinirProjet({Seq({{double(k), 0}, {double(k), 10}})});
        BlocX = static_cast<float>(k);
        SauverEtatUndo(cases, boutons);
    }
    int Etat(int entree) const { return static_cast<int>(BufferUndo2D[entree].BlocX); }
    // Index 0 steps back and index 1 steps forward. The result is -1 when no snapshot comes back.
    int Annuler(int index) {
        const TypeUndo2D* s = DeplacerPositionUndo2D(static_cast<int16_t>(index), boutons);
        return s ? static_cast<int>(s->BlocX) : -1;
    }

    // The undo and redo enable flags, which DeplacerPositionUndo2D rewrites on each move and
    // SauverEtatUndo rewrites after the first push.
    BoutonsUndo2D boutons;
};

TEST_F(Undo2D, JusteApresLOuvertureAnnulerEtRefaireNeChangentRien) {
    Editer(0);  // the first redraw after the load
    EXPECT_EQ(PositionUndo2D, 1);
    EXPECT_EQ(BufferUndo2D.UBound(), 1);
    EXPECT_FALSE(boutons.annuler);
    EXPECT_FALSE(boutons.refaire);
    EXPECT_EQ(Annuler(0), 0);
    EXPECT_EQ(Annuler(1), 0);
    EXPECT_EQ(PositionUndo2D, 1);
    EXPECT_FALSE(boutons.annuler);
    EXPECT_FALSE(boutons.refaire);
}

TEST_F(Undo2D, LePremierEnregistrementLaisseLesBoutonsCommeIlsSont) {
    boutons = {true, true};
    Editer(0);
    EXPECT_TRUE(boutons.annuler);
    EXPECT_TRUE(boutons.refaire);
}

// Twenty-six pushes (states 0 to 25) keep only the last 20. The oldest are dropped, so entry 1
// holds state 6 and entry 20 holds state 25.
TEST_F(Undo2D, VingtCinqModificationsGardentLesVingtDernieres) {
    Editer(0);
    for (int k = 1; k <= 25; ++k) Editer(k);
    EXPECT_EQ(BufferUndo2D.UBound(), 20);
    EXPECT_EQ(PositionUndo2D, 20);
    EXPECT_EQ(Etat(1), 6);
    EXPECT_EQ(Etat(20), 25);
    EXPECT_TRUE(boutons.annuler);
    EXPECT_FALSE(boutons.refaire);
    for (int i = 0; i < 19; ++i) Annuler(0);
    EXPECT_EQ(PositionUndo2D, 1);
    EXPECT_FALSE(boutons.annuler);
    EXPECT_TRUE(boutons.refaire);
    // Undo at the first entry gives it again.
    EXPECT_EQ(Annuler(0), 6);
    EXPECT_EQ(PositionUndo2D, 1);
}

TEST_F(Undo2D, ModifierApresDesAnnulationsAbandonneLesEtatsAnnules) {
    for (int k = 1; k <= 15; ++k) Editer(k);
    for (int i = 0; i < 3; ++i) Annuler(0);
    // 15 entries minus three undos leaves position 12. The next edit overwrites entry 13 and drops
    // the redo states above it.
    EXPECT_EQ(PositionUndo2D, 12);
    EXPECT_TRUE(boutons.refaire);
    Editer(99);
    EXPECT_EQ(BufferUndo2D.UBound(), 13);
    EXPECT_EQ(PositionUndo2D, 13);
    EXPECT_EQ(Etat(12), 12);
    EXPECT_EQ(Etat(13), 99);
    EXPECT_TRUE(boutons.annuler);
    EXPECT_FALSE(boutons.refaire);
    EXPECT_EQ(Annuler(1), 99);  // nothing to redo
}

TEST_F(Undo2D, PileCompleteLesEtatsAnnulesRestentSousLeNouveau) {
    for (int k = 1; k <= 20; ++k) Editer(k);
    for (int i = 0; i < 3; ++i) Annuler(0);
    // At 20 entries, three undos leave position 17. The new push shifts the whole stack down by
    // one, dropping state 1. States 18 to 20 stay below the new state 99.
    EXPECT_EQ(PositionUndo2D, 17);
    Editer(99);
    EXPECT_EQ(BufferUndo2D.UBound(), 20);
    EXPECT_EQ(PositionUndo2D, 20);
    EXPECT_EQ(Etat(1), 2);
    EXPECT_EQ(Etat(17), 18);
    EXPECT_EQ(Etat(18), 19);
    EXPECT_EQ(Etat(19), 20);
    EXPECT_EQ(Etat(20), 99);
    EXPECT_FALSE(boutons.refaire);
    // The next undo brings back the state shown before the three undos.
    EXPECT_EQ(Annuler(0), 20);
}

TEST_F(Undo2D, AnnulerRefaireParcourentLesEtats) {
    Editer(0);
    Editer(1);
    Editer(2);
    EXPECT_EQ(Annuler(0), 1);
    EXPECT_EQ(Annuler(0), 0);
    EXPECT_FALSE(boutons.annuler);
    EXPECT_EQ(Annuler(1), 1);
    EXPECT_EQ(Annuler(1), 2);
    EXPECT_FALSE(boutons.refaire);
    EXPECT_TRUE(boutons.annuler);
}

// Editing the live project after a save, or after a restore, must not reach the stored entry.
TEST_F(Undo2D, LesInstantanesSontDesCopiesProfondes) {
    Editer(5);
    SequencesTransf[1].Points[1].X = 1234;
    SequencesTransf[1].Selection = 1;
    EXPECT_EQ(BufferUndo2D[1].SequencesProjet[1].Points[1].X, 5);
    EXPECT_EQ(BufferUndo2D[1].SequencesProjet[1].Selection, 0);

    RestaurerProjetUndo2D(BufferUndo2D[1]);
    SequencesTransf[1].Points[1].X = 777;
    EXPECT_EQ(BufferUndo2D[1].SequencesProjet[1].Points[1].X, 5);
}

// A restore brings back the block size and scale, and it clears the sequences and the selection
// count even when the snapshot is empty.
TEST_F(Undo2D, UnProjetVideSEnregistreEtSeRestaureVide) {
    NbSequencesTransf = 0;
    SequencesTransf.Erase();
    BlocX = 300;
    BlocY = 200;
    EchelleProjet2D = 1.5f;
    SauverEtatUndo({0, 0, 0}, boutons);
    EXPECT_EQ(BufferUndo2D[1].NbSequencesTransf, 0);
    EXPECT_TRUE(BufferUndo2D[1].SequencesProjet.empty());

    DefinirProjet({Seq({{0, 0}, {1, 1}}, true), Seq({{2, 2}})});
    BlocX = BlocY = 10;
    EchelleProjet2D = 3;
    RestaurerProjetUndo2D(BufferUndo2D[1]);
    EXPECT_EQ(NbSequencesTransf, 0);
    EXPECT_TRUE(SequencesTransf.empty());
    EXPECT_EQ(NbSequencesSelectionnees, 0);
    EXPECT_EQ(BlocX, 300);
    EXPECT_EQ(BlocY, 200);
    EXPECT_EQ(EchelleProjet2D, 1.5f);
}

// A checked box (1) is stored as -1 and an unchecked box (0) as 0. A box at 2 leaves the field of
// the reused entry unchanged.
TEST_F(Undo2D, LesCasesDeCentrageEtLeurEtatIndetermine) {
    Editer(1, {1, 0, 1});
    EXPECT_EQ(BufferUndo2D[1].MettreAEchelle, -1);
    EXPECT_EQ(BufferUndo2D[1].CentrerHorizontalement, 0);
    EXPECT_EQ(BufferUndo2D[1].CentrerVerticalement, -1);
    // A box in neither state keeps the field the entry held: after an undo the
    // entry reused is the undone one.
    Editer(2, {1, 1, 1});
    Annuler(0);
    Editer(3, {2, 0, 2});
    EXPECT_EQ(BufferUndo2D[2].MettreAEchelle, -1);
    EXPECT_EQ(BufferUndo2D[2].CentrerHorizontalement, 0);
    EXPECT_EQ(BufferUndo2D[2].CentrerVerticalement, -1);
    // With a full stack the last place keeps what it held.
    for (int k = 4; k <= 21; ++k) Editer(k, {1, 1, 1});
    Editer(22, {2, 2, 0});
    EXPECT_EQ(BufferUndo2D[20].MettreAEchelle, -1);
    EXPECT_EQ(BufferUndo2D[20].CentrerHorizontalement, -1);
    EXPECT_EQ(BufferUndo2D[20].CentrerVerticalement, 0);
}

// With nothing saved yet, both directions return nullptr.
TEST_F(Undo2D, RienARestaurerAvantLePremierEnregistrement) {
    EXPECT_EQ(DeplacerPositionUndo2D(0, boutons), nullptr);
    EXPECT_EQ(DeplacerPositionUndo2D(1, boutons), nullptr);
}

}  // namespace
}  // namespace korvane
