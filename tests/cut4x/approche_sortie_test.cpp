// Entry and exit leads of the 4-axis cut, on the placed wing panel: root cut
// (30,15) (130,15) (30,25) with faces 20..140, tip (30,15) (80,15) (30,20)
// with faces 20..90; parking 10 below the origin; high line at 50.

#include <cmath>

#include "aides_d4x.h"
#include "core/sequences.h"

namespace korvane::test {
namespace {

using ApprocheSortieD4X = EnvironnementD4X;

struct CasEntree {
    int16_t entree;
    int16_t forme;
    int16_t dresse;
    std::vector<Attendu> racine;
    std::vector<Attendu> saumon;
};

TEST_F(ApprocheSortieD4X, ChaqueEntreeDonneCinqPoints) {
    const double yPar = 15 + 10 * static_cast<double>(
                                 std::tan(AngleVecteur(30, 15, 130, 25)));  // parallel to the last segment
    const std::vector<CasEntree> cas = {
        {0, 0, 0,
         {{0, -10, true}, {0, 15, false}, {15, 15, false}, {30, 15, false}, {30, 15, false}},
         {{0, -10, true}, {0, 15, false}, {15, 15, false}, {30, 15, false}, {30, 15, false}}},
        // Trimmed block: the run from X = 0 towards the face is rapid.
        {0, 0, 1,
         {{0, -10, true}, {0, 15, true}, {15, 15, false}, {30, 15, false}, {30, 15, false}},
         {{0, -10, true}, {0, 15, true}, {15, 15, false}, {30, 15, false}, {30, 15, false}}},
        // Aligned with a flat first segment.
        {0, 1, 0,
         {{0, -10, true}, {0, 15, false}, {15, 15, false}, {20, 15, false}, {30, 15, false}},
         {{0, -10, true}, {0, 15, false}, {15, 15, false}, {20, 15, false}, {30, 15, false}}},
        // Parallel to the last segment, which climbs 1 in 10 backwards on both faces.
        {0, 2, 0,
         {{0, -10, true}, {0, yPar, false}, {15, yPar, false}, {20, yPar, false}, {30, 15, false}},
         {{0, -10, true}, {0, yPar, false}, {15, yPar, false}, {20, yPar, false}, {30, 15, false}}},
        {1, 0, 0,
         {{0, -10, true}, {0, 50, true}, {0, 50, true}, {30, 50, false}, {30, 15, false}},
         {{0, -10, true}, {0, 50, true}, {0, 50, true}, {30, 50, false}, {30, 15, false}}},
        {2, 0, 1,
         {{0, -10, true}, {0, 50, true}, {145, 50, true}, {145, 15, false}, {30, 15, false}},
         {{0, -10, true}, {0, 50, true}, {95, 50, true}, {95, 15, false}, {30, 15, false}}},
    };
    for (const CasEntree& c : cas) {
        options.optEntrerBloc = c.entree;
        options.optBFapproche = c.forme;
        options.chkBlocDresse = c.dresse;
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        SCOPED_TRACE(testing::Message() << "entree " << c.entree << " forme " << c.forme);
        VerifierPoints(TrajetApprocheD4X.PointsE, c.racine, 1e-6, "E");
        VerifierPoints(TrajetApprocheD4X.PointsS, c.saumon, 1e-6, "S");
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(TrajetApprocheD4X.PointsE[i].Z, 700);
            EXPECT_EQ(TrajetApprocheD4X.PointsS[i].Z, 100);
        }
    }
}

TEST_F(ApprocheSortieD4X, ChaqueSortieDonneCinqPoints) {
    const double yAl = 25 + 10 * static_cast<double>(std::tan(AngleVecteur(30, 15, 130, 25)));
    const double yAlS = 20 + 10 * static_cast<double>(std::tan(AngleVecteur(30, 15, 80, 20)));
    const std::vector<CasEntree> cas = {
        {0, 0, 0,
         {{30, 25, false}, {30, 25, false}, {15, 25, false}, {0, 25, true}, {0, -10, true}},
         {{30, 20, false}, {30, 20, false}, {15, 20, false}, {0, 20, true}, {0, -10, true}}},
        {0, 0, 1,
         {{30, 25, false}, {30, 25, false}, {15, 25, true}, {0, 25, true}, {0, -10, true}},
         {{30, 20, false}, {30, 20, false}, {15, 20, true}, {0, 20, true}, {0, -10, true}}},
        // Parallel to the flat first segment.
        {0, 1, 0,
         {{30, 25, false}, {20, 25, false}, {0, 25, false}, {0, 25, true}, {0, -10, true}},
         {{30, 20, false}, {20, 20, false}, {0, 20, false}, {0, 20, true}, {0, -10, true}}},
        // Aligned with the last segment, trimmed block: lead point 5 mm before the face.
        {0, 2, 1,
         {{30, 25, false}, {20, yAl, false}, {15, yAl, true}, {0, yAl, true}, {0, -10, true}},
         {{30, 20, false}, {20, yAlS, false}, {15, yAlS, true}, {0, yAlS, true}, {0, -10, true}}},
        {1, 0, 0,
         {{30, 25, false}, {30, 50, true}, {30, 50, true}, {0, 50, true}, {0, -10, false}},
         {{30, 20, false}, {30, 50, true}, {30, 50, true}, {0, 50, true}, {0, -10, false}}},
        {2, 0, 0,
         {{30, 25, false}, {145, 25, false}, {145, 50, true}, {0, 50, true}, {0, -10, false}},
         {{30, 20, false}, {95, 20, false}, {95, 50, true}, {0, 50, true}, {0, -10, false}}},
    };
    for (const CasEntree& c : cas) {
        options.optSortirBloc = c.entree;
        options.optBFretour = c.forme;
        options.chkBlocDresse = c.dresse;
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        SCOPED_TRACE(testing::Message() << "sortie " << c.entree << " forme " << c.forme);
        VerifierPoints(TrajetRetourD4X.PointsE, c.racine, 1e-6, "E");
        VerifierPoints(TrajetRetourD4X.PointsS, c.saumon, 1e-6, "S");
        EXPECT_EQ(TrajetRetourD4X.PointsS[5].Z, 100);
    }
}

TEST_F(ApprocheSortieD4X, FormeRefuseeRetombeSurLHorizontale) {
    // Each failing condition refuses the shaped lead; the horizontal one is used
    // instead of points left at the origin.
    struct Cas {
        const char* raison;
        void (*preparer)(TypeConception4X&);
    };
    const std::vector<Cas> cas = {
        {"marge 0.1", [](TypeConception4X& k) { k.Bloc.MargeBfS = 0.1F; }},
        {"premier segment descend", [](TypeConception4X& k) { k.PointsS[2].Y = -1; }},
        {"premier segment trop raide", [](TypeConception4X& k) { k.PointsE[2] = Pt(10, 30); }},
    };
    for (const Cas& c : cas) {
        ConceptionCourante = ConceptionDeBase();
        c.preparer(ConceptionCourante);
        options.optBFapproche = 1;
        options.optBFretour = 1;
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule) << c.raison;
        const TrajetPartielD4X forme = TrajetApprocheD4X;
        const TrajetPartielD4X retourForme = TrajetRetourD4X;
        options.optBFapproche = 0;
        options.optBFretour = 0;
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        EXPECT_EQ(forme.PointsE, TrajetApprocheD4X.PointsE) << c.raison;
        EXPECT_EQ(forme.PointsS, TrajetApprocheD4X.PointsS) << c.raison;
        EXPECT_EQ(retourForme.PointsE, TrajetRetourD4X.PointsE) << c.raison;
        for (int i = 2; i <= 4; ++i) EXPECT_FALSE(forme.PointsE[i].X == 0 && forme.PointsE[i].Y == 0);
    }
}

TEST_F(ApprocheSortieD4X, SansOptionChoisieLesDeuxSontDuPlacementCourant) {
    // An entry or a return outside its options is the trailing edge's lead of
    // the block where it stands now: a lead built for the block 15 mm lower
    // (from above, here) is never kept.
    const auto calculer = [this](int16_t entree, int16_t sortie, double y) {
        options.optEntrerBloc = entree;
        options.optSortirBloc = sortie;
        ParametresDecoupe4X.OffsetBlocY = y;
        EXPECT_EQ(Calculer(), StatutCalculD4X::Calcule);
    };
    calculer(0, 0, 0);
    const double y0 = TrajetApprocheD4X.PointsE[5].Y;
    calculer(0, 0, 15);
    const TrajetPartielD4X approche = TrajetApprocheD4X, retour = TrajetRetourD4X;
    ASSERT_NEAR(approche.PointsE[5].Y - y0, 15, 1e-6);
    for (int16_t hors : {int16_t{-1}, int16_t{3}}) {
        SCOPED_TRACE(hors);
        calculer(1, 1, 0);
        calculer(hors, hors, 15);
        EXPECT_EQ(TrajetApprocheD4X.PointsE, approche.PointsE);
        EXPECT_EQ(TrajetApprocheD4X.PointsS, approche.PointsS);
        EXPECT_EQ(TrajetRetourD4X.PointsE, retour.PointsE);
        EXPECT_EQ(TrajetRetourD4X.PointsS, retour.PointsS);
    }
}

TEST_F(ApprocheSortieD4X, ConstantesEtButees) {
    // OffsetBlocX 0.99: the climb from parking runs at cutting speed; 1.00: rapid.
    ParametresDecoupe4X.OffsetBlocX = 0.99;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    EXPECT_FALSE(TrajetApprocheD4X.PointsE[1].Rapide);
    EXPECT_FALSE(TrajetRetourD4X.PointsE[5].Rapide);
    ParametresDecoupe4X.OffsetBlocX = 1.0;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    EXPECT_TRUE(TrajetApprocheD4X.PointsE[1].Rapide);

    // Trailing-edge faces at 5.99: the lead point falls back to X = 0, no rapid
    // run even on a trimmed block.
    options.chkBlocDresse = 1;
    ParametresDecoupe4X.OffsetBlocX = 5.99;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    EXPECT_EQ(TrajetApprocheD4X.PointsE[3].X, 0);
    EXPECT_FALSE(TrajetApprocheD4X.PointsE[2].Rapide);
    EXPECT_FALSE(TrajetRetourD4X.PointsE[3].Rapide);

    // Tip face at 6, root face at 16: far holds for both faces.
    ConceptionCourante.Bloc.MargeBfE = 0;
    ParametresDecoupe4X.OffsetBlocX = 6;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_FLOAT_EQ(static_cast<float>(ConceptionD4X.Bloc.FaceBlocS[1].X), 6);
    EXPECT_NEAR(TrajetApprocheD4X.PointsS[3].X, 1, 1e-9);
    EXPECT_TRUE(TrajetApprocheD4X.PointsE[2].Rapide);
    EXPECT_TRUE(TrajetApprocheD4X.PointsS[2].Rapide);

    // High line above the Y travel, leading-edge face beyond the X travel.
    options.chkBlocDresse = 0;
    ConceptionCourante = ConceptionDeBase();
    ParametresDecoupe4X.OffsetBlocX = 20;
    MachineCourante.CourseY = 40;
    MachineCourante.CourseX = 100;
    options.optEntrerBloc = 2;
    options.optSortirBloc = 2;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    VerifierPoints(TrajetApprocheD4X.PointsE,
                   {{0, -10, true}, {0, 40, false}, {100, 40, false}, {100, 15, false}, {30, 15, false}});
    VerifierPoints(TrajetRetourD4X.PointsS,
                   {{30, 20, false}, {95, 20, false}, {95, 40, false}, {0, 40, true}, {0, -10, false}});
}

}  // namespace
}  // namespace korvane::test
