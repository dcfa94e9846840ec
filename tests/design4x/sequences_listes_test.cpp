// The sequence editor's lists: the split of the raw points, the thinning of
// drawn contours, the insertions and appends into the final list, the
// validation branch and the hand-back through PointsBruts.

#include <gtest/gtest.h>

#include "core/etat.h"
#include "core/import_profil.h"
#include "design4x/sequences_listes.h"
#include "sequences_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

class SequencesListes : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserImportProfil();
    }
    void TearDown() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserImportProfil();
    }
};

std::vector<int32_t> Comptes(const EtatSequencesCPX& e) {
    std::vector<int32_t> r;
    for (int i = 1; i <= e.NbSequencesInitiales; ++i) r.push_back(e.SequencesInitiales[i].NombrePoints);
    return r;
}

std::vector<double> Xs(const TypeSequence& s) {
    std::vector<double> r;
    for (int j = 1; j <= s.NombrePoints; ++j) r.push_back(s.Points[j].X);
    return r;
}

}  // namespace

TEST_F(SequencesListes, DecoupageSelonLesCodes) {
    struct Cas {
        std::string codes;
        std::vector<int32_t> comptes;
    };
    const std::vector<Cas> cas = {
        {"AABAC", {2, 1, 1, 1}},  // a code that comes back later starts a new sequence
        {"ABBA", {4}},            // first and last codes equal: one sequence, whatever lies between
        {"A", {1}},
        {"AB", {1, 1}},
    };
    for (const Cas& c : cas) {
        std::vector<Brut> bruts;
        for (std::size_t i = 0; i < c.codes.size(); ++i) bruts.push_back({float(i), float(i % 2), c.codes[i]});
        RemplirPointsBruts(bruts);
        EtatSequencesCPX e = Etat({});
        e.SequenceInitialeCourante = 3;
        // The import's bound counts them beforehand, without building them.
        EXPECT_EQ(NombreSequencesBrutes(), static_cast<int32_t>(c.comptes.size())) << c.codes;
        ConstruireSequencesCPX(e);
        EXPECT_EQ(Comptes(e), c.comptes) << c.codes;
        EXPECT_EQ(e.SequencesInitialesEcran.Count(), e.NbSequencesInitiales) << c.codes;
        EXPECT_EQ(e.SequenceInitialeCourante, 1);
        // Every raw point once, in order.
        std::vector<double> tous;
        for (int i = 1; i <= e.NbSequencesInitiales; ++i)
            for (double x : Xs(e.SequencesInitiales[i])) tous.push_back(x);
        EXPECT_EQ(tous.size(), c.codes.size()) << c.codes;
        for (std::size_t i = 0; i < tous.size(); ++i) EXPECT_EQ(tous[i], double(i));
    }
}

TEST_F(SequencesListes, SeulsLesDxfSontAmincisSequenceParSequence) {
    // Five aligned points, then three: only the first can lose points.
    const std::vector<Brut> bruts = {{0, 0, 'A'}, {1, 0, 'A'}, {2, 0, 'A'}, {3, 0, 'A'}, {4, 0, 'A'},
                                     {0, 5, 'B'}, {1, 5, 'B'}, {2, 5, 'B'}};
    for (const std::string ext : {"dxf", "plt", "eps", "dat", "txt"}) {
        RemplirPointsBruts(bruts);
        ExtensionFichierImporte = ext;
        EtatSequencesCPX e = Etat({});
        ConstruireSequencesCPX(e);
        const std::vector<int32_t> attendu = ext == "dxf" ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{5, 3};
        EXPECT_EQ(Comptes(e), attendu) << ext;
        EXPECT_EQ(e.SequencesInitialesEcran[1].NombrePoints, attendu[0]) << ext;
        if (ext == "dxf") {
            EXPECT_EQ(Xs(e.SequencesInitiales[1]), (std::vector<double>{0, 4}));
            // PointsBruts was the scratch space: it holds the last sequence.
            EXPECT_EQ(PointsBruts.Count(), 3);
        } else {
            EXPECT_EQ(PointsBruts.Count(), 8) << ext;
        }
    }
}

TEST_F(SequencesListes, InsererAvantPlaceAGaucheEtDecaleLaSuite) {
    // S (Xmin 100, last Y 8) selected, then F; N of width 20, first Y 3.
    const TypeSequence S = Seq({{120, 5}, {110, 10}, {100, 8}}, true);
    const TypeSequence F = Seq({{90, 0}, {60, 0}});
    const TypeSequence N = Seq({{20, 3}, {0, 0}}, true);
    EtatSequencesCPX e = Etat({N}, {S, F});
    InsererSequencesSelectionnees(e, InsererAvant);

    ASSERT_EQ(e.NbSequencesFinales, 3);
    const TypeSequence& n = e.SequencesFinales[2];
    EXPECT_FLOAT_EQ(n.Xmax, 98);  // a gap of 10 % of N's width
    EXPECT_FLOAT_EQ(n.Xmin, 78);
    EXPECT_DOUBLE_EQ(n.Points[1].Y, 8);  // a horizontal link from S's last point
    EXPECT_EQ(n.Selection, 1);
    EXPECT_EQ(e.SequencesFinales[1].Selection, 0);
    EXPECT_EQ(e.SequencesInitiales[1].Selection, 0);
    // F moved along X only, ending 10 % of its own width left of N.
    EXPECT_FLOAT_EQ(e.SequencesFinales[3].Xmax, 75);
    EXPECT_FLOAT_EQ(e.SequencesFinales[3].Xmin, 45);
    EXPECT_FLOAT_EQ(e.SequencesFinales[3].Ymin, 0);
    EXPECT_EQ(e.SequenceFinaleCourante, 2);
    // The lower pane was fitted to the new list.
    EXPECT_EQ(e.SequencesFinalesEcran.Count(), 3);
    EXPECT_FLOAT_EQ(e.XMinFinal, 45);
}

TEST_F(SequencesListes, InsererApresPlaceADroiteEtDecaleLesPremiers) {
    // P then S (Xmax 50, first Y 4) selected; N of width 30, last Y 1.
    const TypeSequence P = Seq({{100, 0}, {90, 0}});
    const TypeSequence S = Seq({{50, 4}, {40, 0}}, true);
    const TypeSequence N = Seq({{0, 0}, {30, 1}}, true);
    EtatSequencesCPX e = Etat({N}, {P, S});
    InsererSequencesSelectionnees(e, InsererApres);

    ASSERT_EQ(e.NbSequencesFinales, 3);
    const TypeSequence& n = e.SequencesFinales[2];
    EXPECT_FLOAT_EQ(n.Xmin, 53);
    EXPECT_DOUBLE_EQ(n.Points[2].Y, 4);  // its last point at S's first-point Y
    EXPECT_EQ(Xs(e.SequencesFinales[3]), (std::vector<double>{50, 40}));  // S is now item 3, unmoved
    // P moved so that it starts 3 (10 % of N's width) right of N's Xmax.
    EXPECT_FLOAT_EQ(e.SequencesFinales[1].Xmin, 86);
    EXPECT_EQ(e.SequenceFinaleCourante, 2);
}

TEST_F(SequencesListes, ChainesEtCopiesIndependantes) {
    // Two selected imported sequences: with index 0 they chain to the left in
    // imported order; with index 1 each comes before the previous one, to its right.
    const TypeSequence S = Seq({{100, 0}, {90, 0}}, true);
    const TypeSequence A = Seq({{0, 0}, {10, 0}}, true);
    const TypeSequence B = Seq({{0, 0}, {20, 0}}, true);
    EtatSequencesCPX g = Etat({A, B}, {S});
    InsererSequencesSelectionnees(g, InsererAvant);
    ASSERT_EQ(g.NbSequencesFinales, 3);
    EXPECT_FLOAT_EQ(g.SequencesFinales[2].Xmax, 89);  // A: 90 - 1
    EXPECT_FLOAT_EQ(g.SequencesFinales[3].Xmax, 77);  // B: A's Xmin 79 - 2
    EXPECT_EQ(g.SequencesFinales[3].Selection, 1);
    EXPECT_EQ(g.SequencesFinales[2].Selection, 0);
    EXPECT_EQ(g.SequenceFinaleCourante, 3);

    EtatSequencesCPX d = Etat({A, B}, {S});
    InsererSequencesSelectionnees(d, InsererApres);
    ASSERT_EQ(d.NbSequencesFinales, 3);
    EXPECT_FLOAT_EQ(d.SequencesFinales[2].Xmin, 101);  // A right of S
    EXPECT_FLOAT_EQ(d.SequencesFinales[1].Xmin, 113);  // B right of A: 111 + 2
    EXPECT_EQ(d.SequenceFinaleCourante, 1);

    // The same imported sequence inserted twice: two copies, the imported one untouched.
    EtatSequencesCPX e = Etat({A});
    e.SequencesInitiales[1].Selection = 1;
    InsererSequencesSelectionnees(e, InsererAvant);
    EXPECT_EQ(Xs(e.SequencesFinales[1]), Xs(A));  // into an empty list: unmoved
    e.SequencesInitiales[1].Selection = 1;
    InsererSequencesSelectionnees(e, InsererAvant);
    ASSERT_EQ(e.NbSequencesFinales, 2);
    e.SequencesFinales[2].Points[1].X = -50;
    EXPECT_EQ(Xs(e.SequencesFinales[1]), Xs(A));
    EXPECT_EQ(Xs(e.SequencesInitiales[1]), Xs(A));
}

TEST_F(SequencesListes, AjoutSansDeplacement) {
    const TypeSequence A = Seq({{0, 0}, {10, 0}}, true);
    const TypeSequence B = Seq({{50, 50}, {60, 40}});
    const TypeSequence C = Seq({{-5, 2}}, true);
    EtatSequencesCPX e = Etat({A, B, C});
    AjouterSequencesSelectionnees(e);
    ASSERT_EQ(e.NbSequencesFinales, 2);
    EXPECT_EQ(Xs(e.SequencesFinales[1]), Xs(A));
    EXPECT_EQ(Xs(e.SequencesFinales[2]), Xs(C));
    EXPECT_EQ(e.SequencesFinales[1].Selection, 0);
    EXPECT_EQ(e.SequencesFinales[2].Selection, 0);
    EXPECT_EQ(e.SequencesInitiales[1].Selection, 0);
    EXPECT_EQ(e.SequenceFinaleCourante, 2);
    EXPECT_FLOAT_EQ(e.XMinFinal, -5);
}

TEST_F(SequencesListes, BrancheDeValidation) {
    struct Cas {
        int32_t finales, selectionnees;
        IssueValidation issue;
    };
    for (const Cas& c : {Cas{0, 0, IssueValidation::DemanderFermeture}, Cas{0, 1, IssueValidation::InsererUne},
                         Cas{0, 3, IssueValidation::AjouterPlusieurs}, Cas{2, 0, IssueValidation::Fermer},
                         Cas{1, 2, IssueValidation::Fermer}}) {
        EtatSequencesCPX e;
        e.NbSequencesFinales = c.finales;
        e.NbSequencesInitialesSelectionnees = c.selectionnees;
        EXPECT_EQ(BrancheValidation(e), c.issue) << c.finales << " " << c.selectionnees;
    }
}

TEST_F(SequencesListes, RenvoiJointDecaleEtBorne) {
    // Item 2 starts where item 1 ends: that point is handed back twice.
    EtatSequencesCPX e = Etat({}, {Seq({{50, 5}, {40, 10}, {30, 5}}), Seq({{30, 5}, {20, 5}, {10, 0}})});
    RenvoyerSequencesFinales(e);
    ASSERT_EQ(PointsBruts.Count(), 6);
    const std::vector<std::pair<float, float>> attendu = {{40, 5}, {30, 10}, {20, 5}, {20, 5}, {10, 5}, {0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(PointsBruts[i].X, attendu[i].first) << i;
        EXPECT_EQ(PointsBruts[i].Y, attendu[i].second) << i;
    }
    EXPECT_TRUE(SequencesCPXValidees);
    EXPECT_EQ(XMinPointsBruts, 0);
    EXPECT_EQ(YMinPointsBruts, 0);
    EXPECT_EQ(XMaxPointsBruts, 40);
    EXPECT_EQ(YMaxPointsBruts, 10);
    EXPECT_EQ(e.NbSequencesFinales, 0);
    EXPECT_EQ(e.SequencesFinales.Count(), 1);
    EXPECT_EQ(e.SequencesInitiales.Count(), 1);
}

TEST_F(SequencesListes, ExempleDuRenvoi) {
    EtatSequencesCPX e = Etat({}, {Seq({{50, 5}, {40, 10}, {30, 5}}), Seq({{20, 5}, {10, 0}})});
    RenvoyerSequencesFinales(e);
    const std::vector<std::pair<float, float>> attendu = {{40, 5}, {30, 10}, {20, 5}, {10, 5}, {0, 0}};
    ASSERT_EQ(PointsBruts.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::make_pair(PointsBruts[i].X, PointsBruts[i].Y), attendu[i]) << i;
}

TEST_F(SequencesListes, RenvoiDUneListeVide) {
    RemplirPointsBruts({{1, 2, 'A'}, {3, 4, 'B'}});
    XMinPointsBruts = 1;
    XMaxPointsBruts = 3;
    YMinPointsBruts = 2;
    YMaxPointsBruts = 4;
    SequencesCPXValidees = true;
    EtatSequencesCPX e = Etat({Seq({{1, 2}}, true)});
    RenvoyerSequencesFinales(e);
    EXPECT_FALSE(SequencesCPXValidees);
    EXPECT_EQ(PointsBruts.Count(), 1);
    EXPECT_EQ(XMinPointsBruts, 1);
    EXPECT_EQ(XMaxPointsBruts, 3);
    EXPECT_EQ(YMinPointsBruts, 2);
    EXPECT_EQ(YMaxPointsBruts, 4);
}
