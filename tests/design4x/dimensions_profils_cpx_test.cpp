// The whole-profile dimensions typed or preset in the design window, headless:
// the worked examples exactly, the refusals, the snapshots, and a side whose
// chord was typed as 0.

#include <cmath>
#include <vector>

#include "design4x/dimensions_profils_cpx.h"
#include "design4x/undo_cpx.h"
#include "edition_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

class DimensionsCPX : public EditionTest {
protected:
    void SetUp() override {
        EditionTest::SetUp();
        // Root: chord 100 from X 50 to 150, Y from -5 to 10; tip: chord 80 from X 60 to 140.
        Charger(Conception({{150, 0}, {100, 10}, {50, 0}, {100, -5}}, {{140, 2}, {100, 8}, {60, 2}, {100, -2}}));
    }
    void Taper(const std::string& boite, const std::string& texte, int16_t index = 0) {
        edition().Saisie(boite, index, texte);
    }
    static std::vector<double> X(const Tableau<TypePoint, 1>& p) {
        std::vector<double> v;
        for (const TypePoint& q : p) v.push_back(q.X);
        return v;
    }
};

}  // namespace

TEST_F(DimensionsCPX, LaCordeEchelonneAutourDeLOrigine) {
    Taper("txtCorde", "120", 0);
    EXPECT_EQ(X(ConceptionCourante.PointsE), (std::vector<double>{180, 120, 60, 120}));
    EXPECT_EQ(ConceptionCourante.PointsE[2].Y, 12.0);
    EXPECT_EQ(ConceptionCourante.CordeE, 120.0f);
    EXPECT_EQ(fenetre.TexteBoite("txtCorde", 0), "120.0");
    EXPECT_EQ(PositionUndoCPX, 2) << "a snapshot before and after";
    EXPECT_EQ(BufferUndoCPX[1].Conception.CordeE, 100.0f);
    EXPECT_EQ(fenetre.Appels("cmdZoomAll_Click").size(), 1u);
    // The tip alone.
    Taper("txtCorde", "40", 1);
    EXPECT_EQ(X(ConceptionCourante.PointsS), (std::vector<double>{70, 50, 30, 50}));
    EXPECT_EQ(ConceptionCourante.CordeE, 120.0f);
}

// A chord typed as 0 brings the side onto the origin; the next chord would
// divide by 0 and give NaN points: it changes nothing and records nothing.
TEST_F(DimensionsCPX, UneCordeNulleNeSeDivisePlus) {
    Taper("txtCorde", "0", 0);
    EXPECT_EQ(ConceptionCourante.CordeE, 0.0f);
    const TypeConception4X avant = ConceptionCourante;
    const float position = PositionUndoCPX;
    Taper("txtCorde", "100", 0);
    EXPECT_EQ(ConceptionCourante, avant);
    EXPECT_EQ(PositionUndoCPX, position);
    EXPECT_EQ(fenetre.TexteBoite("txtCorde", 0), "0.0");
    for (const TypePoint& p : ConceptionCourante.PointsE) EXPECT_FALSE(std::isnan(p.X));
    // The other side still scales.
    Taper("txtCorde", "160", 1);
    EXPECT_EQ(ConceptionCourante.CordeS, 160.0f);
}

TEST_F(DimensionsCPX, UnTexteRefuseNeChangeRien) {
    const TypeConception4X avant = ConceptionCourante;
    for (const char* boite : {"txtCorde", "txtEcartementZ", "txtFleche", "txtDiedreMm", "txtDiedreDeg"}) {
        dialogues->Effacer();
        fenetre.Effacer();
        Taper(boite, "1..2");
        ASSERT_EQ(dialogues->boites.size(), 1u) << boite;
        EXPECT_EQ(dialogues->boites[0].prompt, Messages[10]);
        EXPECT_EQ(dialogues->boites[0].boutons, vbOKOnly + vbCritical);
        EXPECT_EQ(dialogues->boites[0].titre, Titres[10]);
        EXPECT_EQ(fenetre.appels, std::vector<std::string>{std::string("Selection ") + boite + " 0"});
    }
    EXPECT_EQ(ConceptionCourante, avant);
    EXPECT_EQ(PositionUndoCPX, 0);
}

// Leaving a box applies it from 0.0009 on, single against single.
TEST_F(DimensionsCPX, LeSeuilDeSortie) {
    struct Cas {
        const char* boite;
        int16_t index;
        const char* texte;
        bool applique;
    };
    ConceptionCourante.Fleche = -3;
    ASSERT_EQ(ConceptionCourante.DiedreMm, 3.0f);
    ConceptionCourante.DiedreDeg = 2;
    for (const Cas& c : {Cas{"txtCorde", 0, "100.0005", false}, Cas{"txtCorde", 0, "100.001", true},
                         Cas{"txtCorde", 1, "80", false}, Cas{"txtCorde", 1, "100", true},
                         Cas{"txtEcartementZ", 0, "500", false}, Cas{"txtEcartementZ", 0, "500,01", true},
                         Cas{"txtFleche", 0, "-3.0004", false}, Cas{"txtFleche", 0, "-2", true},
                         Cas{"txtDiedreMm", 0, "3.0008", false}, Cas{"txtDiedreMm", 0, "3.0009", true},
                         Cas{"txtDiedreDeg", 0, "2.0005", false}, Cas{"txtDiedreDeg", 0, "-2", true}, Cas{"txtEcartementAiles", 0, "10", false}})
        EXPECT_EQ(edition().SortieAppliquee(c.boite, c.index, c.texte), c.applique) << c.boite << " " << c.texte;
    ConceptionPresente = false;
    EXPECT_FALSE(edition().SortieAppliquee("txtCorde", 0, "100.001"));
}

TEST_F(DimensionsCPX, LEcartement) {
    Taper("txtEcartementZ", "0");
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, Messages[11]);
    EXPECT_EQ(ConceptionCourante.Ecartement, 500.0f);
    EXPECT_EQ(PositionUndoCPX, 0);
    Taper("txtEcartementZ", "700");
    EXPECT_EQ(ConceptionCourante.Ecartement, 700.0f);
    for (const TypePoint& p : ConceptionCourante.PointsE) EXPECT_EQ(p.Z, 350.0);
    for (const TypePoint& p : ConceptionCourante.PointsS) EXPECT_EQ(p.Z, -350.0);
    EXPECT_EQ(PositionUndoCPX, 2);
}

TEST_F(DimensionsCPX, LaFleche) {
    // Leading edges at 150 and 140: the preset 2 moves the tip by +10.
    edition().Executer(CommandeCPX::cmdFleche, 2);
    EXPECT_EQ(ConceptionCourante.PointsS[1].X, 150.0);
    EXPECT_EQ(ConceptionCourante.Fleche, 0.0f);
    EXPECT_EQ(PositionUndoCPX, 1) << "no snapshot before the change";
    // Preset 0: the trailing edges level; 1: the tip centred.
    edition().Executer(CommandeCPX::cmdFleche, 0);
    EXPECT_EQ(ConceptionCourante.CordeXminS, ConceptionCourante.CordeXminE);
    edition().Executer(CommandeCPX::cmdFleche, 1);
    EXPECT_EQ(ConceptionCourante.CordeXminS - ConceptionCourante.CordeXminE,
              ConceptionCourante.CordeXmaxE - ConceptionCourante.CordeXmaxS);
    // Typed, and applied again unchanged (a snapshot each time).
    Taper("txtFleche", "25");
    EXPECT_EQ(ConceptionCourante.Fleche, 25.0f);
    EXPECT_EQ(ConceptionCourante.CordeXmaxS, 125.0f);
    const float position = PositionUndoCPX;
    Taper("txtFleche", "25");
    EXPECT_EQ(ConceptionCourante.CordeXmaxS, 125.0f);
    EXPECT_EQ(PositionUndoCPX, position + 1);
    // Largest X 200 at the root and 180 at the tip: preset 2 moves the tip by +20.
    Charger(Conception({{200, 0}, {100, 5}, {0, 0}}, {{180, 0}, {100, 4}, {20, 0}}));
    edition().Executer(CommandeCPX::cmdFleche, 2);
    EXPECT_EQ(X(ConceptionCourante.PointsS), (std::vector<double>{200, 120, 40}));
}

TEST_F(DimensionsCPX, LeDiedreAllerEtRetour) {
    // The tip brought level with the root first (dihedral 0, block 10 under the root).
    edition().Executer(CommandeCPX::cmdDiedre, 4);
    ASSERT_EQ(ConceptionCourante.DiedreMm, 0.0f);
    ASSERT_EQ(ConceptionCourante.Bloc.DistProfilDessousE, 10.0f);
    Taper("txtDiedreMm", "-10");
    EXPECT_EQ(ConceptionCourante.DiedreMm, -10.0f);
    EXPECT_EQ(ConceptionCourante.CordeYminS, -15.0f);
    EXPECT_EQ(ConceptionCourante.Bloc.DistProfilDessousE, 20.0f);
    Taper("txtDiedreMm", "5");
    EXPECT_EQ(ConceptionCourante.DiedreMm, 5.0f);
    EXPECT_EQ(ConceptionCourante.Bloc.DistProfilDessousE, 10.0f);
    // The same value again: the box is written back, nothing else.
    fenetre.Effacer();
    const float position = PositionUndoCPX;
    Taper("txtDiedreMm", "5.0");
    EXPECT_EQ(fenetre.appels, std::vector<std::string>{"Texte txtDiedreMm 0 5.0"});
    EXPECT_EQ(PositionUndoCPX, position);
}

TEST_F(DimensionsCPX, LesPreselectionsDuDiedre) {
    // Root: height 15, Y at largest X 0, at smallest X 0, lowest -5; tip: height 10, 2, 2, -2.
    struct Cas {
        int16_t index;
        float diedre;
    };
    for (const Cas& c : {Cas{0, 5}, Cas{1, 1}, Cas{2, 2.5f}, Cas{3, 1}, Cas{4, 0}})
        EXPECT_EQ(DiedreBouton(ConceptionCourante, c.index), c.diedre) << c.index;
    // Already at the preset: nothing at all, no snapshot.
    edition().Executer(CommandeCPX::cmdDiedre, 0);
    EXPECT_EQ(ConceptionCourante.DiedreMm, 5.0f);
    fenetre.Effacer();
    const TypeConception4X avant = ConceptionCourante;
    const float position = PositionUndoCPX;
    edition().Executer(CommandeCPX::cmdDiedre, 0);
    EXPECT_EQ(ConceptionCourante, avant);
    EXPECT_EQ(PositionUndoCPX, position);
    EXPECT_TRUE(fenetre.appels.empty());
}

TEST_F(DimensionsCPX, QuaranteCinqDegresSurCinqCentsMillimetres) {
    ConceptionCourante.PointsS[2].Drapeaux = PointCorde;
    ConceptionCourante.PointsS[4].Drapeaux = PointCorde;
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    Taper("txtDiedreDeg", "45");
    const TypeConception4X& k = ConceptionCourante;
    EXPECT_EQ((k.CordeYminS + k.CordeYmaxS) / 2 - (k.CordeYminE + k.CordeYmaxE) / 2, 500.0f);
    EXPECT_EQ(k.DiedreDeg, 45.0f);
    // The tip's lowest chord point is above the root's: the block keeps its distance.
    EXPECT_EQ(k.Bloc.DistProfilDessousE, 10.0f);
    // Below the root, the block reaches under the tip's lowest chord point.
    Taper("txtDiedreDeg", "-45");
    EXPECT_EQ(k.CordeYminS, -502.5f);
    EXPECT_EQ(k.Bloc.DistProfilDessousE, 10.0f + (-5.0f - -502.5f));
}

// Without chord points on the tip, its lowest point stands for them.
TEST_F(DimensionsCPX, DegresSansPointDeCordeAuSaumon) {
    Taper("txtDiedreDeg", "-45");
    const TypeConception4X& k = ConceptionCourante;
    EXPECT_EQ((k.CordeYminS + k.CordeYmaxS) / 2 - (k.CordeYminE + k.CordeYmaxE) / 2, -500.0f);
    EXPECT_EQ(k.Bloc.DistProfilDessousE, k.CordeYminE - k.CordeYminS + 10.0f);
}

TEST_F(DimensionsCPX, LAlignement) {
    Taper("txtCorde", "100", 1);  // the tip scaled by 1.25
    edition().Executer(CommandeCPX::cmdAligner, 0);
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, Messages[12]);
    EXPECT_EQ(dialogues->boites[0].titre, Titres[12]);
    ConceptionCourante.PointsE[1].Drapeaux = PointAlignement;
    ConceptionCourante.PointsE[3].Drapeaux = PointAlignement;  // mean (100, 0)
    ConceptionCourante.PointsS[2].Drapeaux = PointAlignement;  // (100, 8) * 1.25
    const float position = PositionUndoCPX;
    edition().Executer(CommandeCPX::cmdAligner, 0);
    EXPECT_EQ(ConceptionCourante.PointsS[2].X, 100.0);
    EXPECT_EQ(ConceptionCourante.PointsS[2].Y, 0.0);
    EXPECT_EQ(PositionUndoCPX, position + 1);
}

TEST_F(DimensionsCPX, InverserDeuxFoisRendLaConception) {
    TypeConception4X& k = ConceptionCourante;
    k.NomFichierE = "racine.dat";
    k.NomFichierS = "bout.dat";
    k.Bloc.MargeBaS = 12;
    k.Bloc.MargeBfE = 7;
    k.PointsS[3].Drapeaux = PointArret + PointCorde;
    CalculerDimensionsProfilsCPX(k);
    const TypeConception4X avant = k;
    edition().Executer(CommandeCPX::cmdInverserProfilsES, 0);
    EXPECT_EQ(k.NomFichierE, "bout.dat");
    EXPECT_EQ(k.PointsE[3].Drapeaux, PointArret + PointCorde);
    EXPECT_EQ(k.Bloc.MargeBaE, 12.0f);
    EXPECT_EQ(k.Bloc.MargeBfS, 7.0f);
    // The block's lower face stays: the old dihedral is added under the new root.
    EXPECT_EQ(k.Bloc.DistProfilDessousE, 10.0f + avant.DiedreMm);
    // The fit button is pressed last.
    EXPECT_EQ(fenetre.appels.back(), "AfficheCompteurs");
    EXPECT_EQ(fenetre.Appels("Valeur cmdZoomAll").size(), 1u);
    edition().Executer(CommandeCPX::cmdInverserProfilsES, 0);
    EXPECT_EQ(k, avant);
    // Without a design, nothing.
    ConceptionPresente = false;
    edition().Executer(CommandeCPX::cmdInverserProfilsES, 0);
    EXPECT_EQ(k, avant);
}
