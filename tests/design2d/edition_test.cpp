/*
 * Checks the editing commands on a list of 2D sequences: inserting joining points between selected
 * neighbours, duplicating, reversing, deleting and mirroring the selection. Each command takes the
 * list and its count, and some update that count in place. The results are read back through the
 * first X of each sequence and the selection flags.
 */
#include "design2d/edition.h"

#include <gtest/gtest.h>

#include <vector>

#include "aide_sequences.h"

namespace korvane {
namespace {

using test::Premiers;
using test::Projet;
using test::Selections;
using test::Seq;

// Sequences 1..n, sequence k from (10k, k) to (10k + 5, k + 1), selected as given.
Tableau<TypeSequence, 1> Chaine(const std::vector<int>& selection) {
    // Sequence k ends at (10k + 5, k + 1), so neighbours k and k + 1 are 5 apart along X and level
    // along Y.
    Tableau<TypeSequence, 1> t;
    for (std::size_t k = 1; k <= selection.size(); ++k) {
        const double x = 10.0 * static_cast<double>(k), y = static_cast<double>(k);
        t.push_back(Seq({{x, y}, {x + 5, y + 1}}, selection[k - 1] != 0));
    }
    return t;
}

TEST(InsererPoint, UnPointEntreVoisinsSelectionnes) {
    struct Cas {
        const char* quoi;
        std::vector<int> selection;
        std::vector<double> premiers;  // first X of each sequence afterwards
        std::vector<int> selectionApres;
        int32_t nbSelApres;
    };
    const std::vector<Cas> cas = {
        // 1, 2 and 4 of 4: a point between 1 and 2 only, halfway from (15, 2) to (20, 2).
        {"1, 2 et 4", {1, 1, 0, 1}, {10, 17.5, 20, 30, 40}, {0, 1, 0, 0, 0}, 1},
        {"pas voisines", {1, 0, 1}, {10, 20, 30}, {0, 0, 0}, 0},
        {"toutes", {1, 1, 1}, {10, 17.5, 20, 27.5, 30}, {0, 1, 0, 1, 0}, 2},
        // Fewer than two selected: nothing changes, not even the selection.
        {"une seule", {0, 1, 0}, {10, 20, 30}, {0, 1, 0}, 1},
    };
    for (const Cas& c : cas) {
        // The count is passed by reference and must match the list size after the call.
        Tableau<TypeSequence, 1> t = Chaine(c.selection);
        int32_t n = t.Count();
        int32_t nbSel = 0;
        for (int s : c.selection) nbSel += s;
        // Only the inserted single-point sequences are left selected, so the return value is how
        // many were inserted. With no selected neighbours, the selection is cleared and 0 is
        // returned.
        EXPECT_EQ(InsererPointsJonction(t, n, nbSel), c.nbSelApres) << c.quoi;
        EXPECT_EQ(Premiers(t, n), c.premiers) << c.quoi;
        EXPECT_EQ(Selections(t, n), c.selectionApres) << c.quoi;
        EXPECT_EQ(t.Count(), n) << c.quoi;
    }
}

TEST(InsererPoint, LePointGardeLesAutresChampsDuPointSuivant) {
    // The first sequence ends at (4, 6) and the second starts at (10, 2), so the joining point is
    // (7, 4).
    Tableau<TypeSequence, 1> t = Projet({Seq({{0, 0}, {4, 6}}, true), Seq({{10, 2}}, true)});
    t[2].Points[1].Drapeaux = 16;
    t[2].Points[1].Z = 7;
    int32_t n = 2;
    ASSERT_EQ(InsererPointsJonction(t, n, 2), 1);
    const TypeSequence& p = t[2];
    ASSERT_EQ(p.NombrePoints, 1);
    EXPECT_EQ(p.Points[1].X, 7);
    EXPECT_EQ(p.Points[1].Y, 4);
    EXPECT_EQ(p.Points[1].Drapeaux, 16);
    EXPECT_EQ(p.Points[1].Z, 7);
    EXPECT_EQ(p.Xmin, 7);  // box computed
}

TEST(Dupliquer, LesCopiesEnFinDeListeDeviennentLaSelection) {
    Tableau<TypeSequence, 1> t = Chaine({1, 0, 1});
    int32_t n = 3;
    // The copies are appended in order and shifted by 30 on both axes here. The first copy starts
    // at (40, 31), and the third's ends at X 65. The originals lose their selection.
    ASSERT_TRUE(DupliquerSelection(t, n));
    EXPECT_EQ(Premiers(t, n), (std::vector<double>{10, 20, 30, 40, 60}));
    EXPECT_EQ(Selections(t, n), (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(t[4].Ymin, 31);
    EXPECT_EQ(t[5].Xmax, 65);

    Tableau<TypeSequence, 1> rien = Chaine({0, 0});
    n = 2;
    EXPECT_FALSE(DupliquerSelection(rien, n));
    EXPECT_EQ(n, 2);
}

TEST(Inverser, LesSuitesDeVoisinesPuisChaqueSequence) {
    Tableau<TypeSequence, 1> t = Chaine({0, 1, 1, 0, 1});
    // Sequences 2 and 3 form one run of selected neighbours. Their order is swapped and each is
    // reversed, so position 2 now starts at 35, the end of the old third.
    InverserSelection(t, 5);
    // 1, 3 reversed, 2 reversed, 4, 5 reversed.
    EXPECT_EQ(Premiers(t, 5), (std::vector<double>{10, 35, 25, 40, 55}));
    EXPECT_EQ(Selections(t, 5), (std::vector<int>{0, 1, 1, 0, 1}));
}

TEST(Supprimer, ToutPartieOuRien) {
    Tableau<TypeSequence, 1> t = Chaine({1, 0, 1, 0});
    int32_t n = 4;
    EXPECT_EQ(SupprimerSelection(t, n), Suppression::Partie);
    EXPECT_EQ(Premiers(t, n), (std::vector<double>{20, 40}));
    EXPECT_EQ(t.Count(), 2);

    // Tout needs every sequence gone, and Rien an empty list on entry.
    EXPECT_EQ(SupprimerSelection(t, n), Suppression::Partie);  // none selected: nothing removed
    EXPECT_EQ(n, 2);

    t = Chaine({1, 1});
    n = 2;
    EXPECT_EQ(SupprimerSelection(t, n), Suppression::Tout);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(SupprimerSelection(t, n), Suppression::Rien);
}

TEST(Miroir, AutourDuMilieuDeLaBoiteCommune) {
    // One sequence: flipped inside its own box, direction kept.
    Tableau<TypeSequence, 1> t = Chaine({1, 0});
    EXPECT_TRUE(MiroirSelection(t, 2));
    EXPECT_EQ(t[1].Points[1].X, 15);
    EXPECT_EQ(t[1].Points[2].X, 10);
    EXPECT_EQ(t[1].Points[2].Y, 2);
    EXPECT_EQ(t[2].Points[1].X, 20);
    // Two: about the middle of 10..35.
    t = Chaine({1, 0, 1});
    EXPECT_TRUE(MiroirSelection(t, 3));
    EXPECT_EQ(Premiers(t, 3), (std::vector<double>{35, 20, 15}));
    EXPECT_EQ(t[3].Xmin, 10);

    t = Chaine({0});
    // With nothing selected, the call returns false and the points stay.
    EXPECT_FALSE(MiroirSelection(t, 1));
    EXPECT_EQ(t[1].Points[1].X, 10);
}

}  // namespace
}  // namespace korvane
