/*
 * Checks the texts of the design window's dimension panel. TextesDimensions formats a design's
 * chords, dihedral, sweep, spacing and heights. ActualiserAffichageCPX recomputes the current
 * design's dimensions before passing those texts to the installed AffichageDimensionsCPX. The
 * fixture clears the shared geometry before and after each test and puts the dot separator back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/dimensions_cpx.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "geometrie_aides.h"

namespace korvane {
namespace {

class DimensionsCPX : public ::testing::Test {
protected:
    void SetUp() override { ReinitialiserEtatGeometrie(); }
    void TearDown() override {
        ReinitialiserEtatGeometrie();
        // The first test switches the user's separator to a comma, so the dot is restored for the
        // tests that follow.
        DefinirSeparateurDecimal(".");
    }
};

TEST_F(DimensionsCPX, TextesAvecUnPointQuelQueSoitLeSeparateur) {
    TypeConception4X k;
    k.NomFichierE = "naca 2412.dat";
    k.NomFichierS = "clark y.dat";
    k.CordeE = 150;
    k.CordeS = 99.125f;
    k.DiedreMm = -2.5f;
    k.DiedreDeg = 0.3333333f;
    k.CordeYmaxE = 10;
    k.CordeYmaxS = 12.5f;
    k.Fleche = 7;
    k.CordeXminS = 3.25f;
    k.CordeXminE = 1;
    k.Ecartement = 600.5f;
    k.EpaisseurProfilE = 12;
    k.EpaisseurProfilS = 8.125f;
    // Formatting must not follow the user's separator: whole values get one decimal (150 becomes
    // 150.0), the dihedral in degrees three (0.3333333 becomes 0.333) and the tip height two
    // (8.125 becomes 8.13).
    for (const char* sep : {".", ","}) {
        DefinirSeparateurDecimal(sep);
        const TextesDimensionsCPX t = TextesDimensions(k);
        EXPECT_EQ(t.lblNomFichier[0], "naca 2412.dat");
        EXPECT_EQ(t.lblNomFichier[1], "clark y.dat");
        EXPECT_EQ(t.txtCorde[0], "150.0") << sep;
        EXPECT_EQ(t.txtCorde[1], "99.125") << sep;
        EXPECT_EQ(t.txtDiedreMm, "-2.5") << sep;
        EXPECT_EQ(t.txtDiedreDeg, "0.333") << sep;
        EXPECT_EQ(t.lblDiedre, "-2.5") << sep;
        EXPECT_EQ(t.txtFleche, "7.0") << sep;
        // The expected label is CordeXminS minus CordeXminE: 3.25 − 1 = 2.25.
        EXPECT_EQ(t.lblFleche, "2.25") << sep;
        EXPECT_EQ(t.txtEcartementZ, "600.5") << sep;
        EXPECT_EQ(t.lblHauteur[0], "12.0") << sep;
        EXPECT_EQ(t.lblHauteur[1], "8.13") << sep;
    }
}

// Stands in for the window, counting its calls and keeping a copy of the last texts.
struct AffichageEspion : AffichageDimensionsCPX {
    int appels = 0;
    TextesDimensionsCPX derniers;
    void AfficherDimensionsCPX(const TextesDimensionsCPX& t) override {
        ++appels;
        derniers = t;
    }
};

TEST_F(DimensionsCPX, ActualiserRecalculePuisAffiche) {
    AffichageEspion espion;
    AffichageDimensionsCPX* precedent = InstallerAffichageDimensionsCPX(&espion);
    // No chord points: the chords and heights are the full extents.
    TypeConception4X& k = ConceptionCourante;
    // A diamond from X 0 to 150 and Y −6 to 6 gives the chord 150.0 and height 12.0 expected
    // below.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {75.0, 6.0}, {150.0, 0.0}, {75.0, -6.0}})
        k.PointsE.push_back(test::PointXY(x, y));
    k.NombrePointsE = 4;
    k.Ecartement = 600.5f;
    k.CordeXminS = 5;  // a tip without points keeps its chord extremes
    ActualiserAffichageCPX();
    ASSERT_EQ(espion.appels, 1);
    EXPECT_EQ(espion.derniers.txtCorde[0], "150.0");
    EXPECT_EQ(espion.derniers.lblHauteur[0], "12.0");
    EXPECT_EQ(espion.derniers.txtDiedreMm, "0.0");
    EXPECT_EQ(espion.derniers.txtDiedreDeg, "0.0");
    EXPECT_EQ(espion.derniers.txtFleche, "0.0");
    EXPECT_EQ(espion.derniers.lblFleche, "5.0");
    EXPECT_EQ(espion.derniers.txtEcartementZ, "600.5");
    InstallerAffichageDimensionsCPX(precedent);

    ActualiserAffichageCPX();  // no window: only the recomputation
    // The spy is no longer installed, so its count stays at one.
    EXPECT_EQ(espion.appels, 1);
}

}  // namespace
}  // namespace korvane
