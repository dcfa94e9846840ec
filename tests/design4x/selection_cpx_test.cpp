// The selection kinds and commands of the design window, headless: the
// editing installed over the recording window.

#include <cmath>
#include <vector>

#include "design4x/selection_cpx.h"
#include "design4x/undo_cpx.h"
#include "edition_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

const std::vector<std::pair<const char*, int16_t>> kNeufBoutons = {
    {"cmdSelectAll", 0},     {"cmdSelectAll", 1},     {"cmdSelectionAuto", 0},
    {"cmdSelectionAuto", 1}, {"cmdSelectionAuto", 2}, {"cmdSelectionAuto", 3},
    {"cmdSelectionAngle", 0}, {"cmdSelectionAngle", 1}, {"cmdNettoyage", 0}};

class SelectionCPX : public EditionTest {
protected:
    void SetUp() override {
        EditionTest::SetUp();
        Charger(Conception({{0, 0}, {100, 0}, {50, 10}, {20, 5}}, {{0, 0}, {80, 0}, {40, 8}, {10, 4}}));
    }
    void Choisir(int16_t option) { fenetre.DefinirValeurControle("optSelection", option, 1); }
    bool NeufActifs(bool actif) const {
        for (auto [nom, i] : kNeufBoutons)
            if (fenetre.ControleActif(nom, i) != actif) return false;
        return true;
    }
    static int16_t Drapeaux(const Tableau<TypePoint, 1>& p, int32_t i) { return p[i].Drapeaux; }
};

}  // namespace

TEST_F(SelectionCPX, ChoixDuTypeDeSelection) {
    struct Cas {
        int16_t option, masque;
        bool neuf, aligner, synchro;
    };
    // Each choice from another kind, so that the option really changes.
    for (const Cas& c : {Cas{3, PointArret, false, false, false}, Cas{1, PointAlignement, true, true, false},
                         Cas{3, PointArret, false, false, false}, Cas{2, PointSynchro, true, false, true},
                         Cas{4, JonctionSansDecalage, true, false, false}, Cas{0, SelectionOutils, true, false, false}}) {
        fenetre.Effacer();
        const float position = PositionUndoCPX;
        Choisir(c.option);
        EXPECT_EQ(MasqueSelection, c.masque) << c.option;
        EXPECT_TRUE(NeufActifs(c.neuf)) << c.option;
        EXPECT_EQ(fenetre.ControleActif("cmdAligner"), c.aligner) << c.option;
        EXPECT_EQ(fenetre.ControleActif("cmdSynchroOptimale"), c.synchro) << c.option;
        EXPECT_EQ(fenetre.appels.back(), "AfficheCompteurs") << c.option;
        EXPECT_EQ(PositionUndoCPX, position) << "a kind records nothing";
    }
}

TEST_F(SelectionCPX, LaCaseDesPointsDeCorde) {
    Choisir(1);
    fenetre.DefinirValeurControle("chkSelectionPointsCordes", 0, 1);
    EXPECT_EQ(MasqueSelection, PointCorde);
    for (int16_t i = 0; i < 5; ++i) EXPECT_EQ(fenetre.ValeurControle("optSelection", i), 0);
    // The buttons of the alignment kind stay as they were.
    EXPECT_TRUE(fenetre.ControleActif("cmdAligner"));
    // Unticked by hand: back to the tools kind.
    fenetre.DefinirValeurControle("chkSelectionPointsCordes", 0, 0);
    EXPECT_EQ(fenetre.ValeurControle("optSelection", 0), 1);
    EXPECT_EQ(MasqueSelection, SelectionOutils);
    EXPECT_FALSE(fenetre.ControleActif("cmdAligner"));
    // An option chosen while it is ticked unticks and enables it.
    fenetre.DefinirValeurControle("chkSelectionPointsCordes", 0, 1);
    fenetre.ActiverControle("chkSelectionPointsCordes", 0, false);
    Choisir(2);
    EXPECT_EQ(fenetre.ValeurControle("chkSelectionPointsCordes"), 0);
    EXPECT_TRUE(fenetre.ControleActif("chkSelectionPointsCordes"));
    EXPECT_EQ(MasqueSelection, PointSynchro);
}

TEST_F(SelectionCPX, EffacerLesPointsDArretEffaceLesDeuxCotes) {
    TypeConception4X& k = ConceptionCourante;
    for (int32_t i : {2, 3}) {
        k.PointsE[i].Drapeaux = PointArret + SelectionOutils;
        k.PointsS[i].Drapeaux = PointArret + PointCorde;
    }
    Choisir(3);
    edition().Executer(CommandeCPX::cmdRAZSelection, 1);
    for (int32_t i : {2, 3}) {
        EXPECT_EQ(Drapeaux(k.PointsE, i), SelectionOutils);
        EXPECT_EQ(Drapeaux(k.PointsS, i), PointCorde);
    }
    // In another kind, only the side asked.
    Choisir(0);
    k.PointsS[1].Drapeaux = SelectionOutils;
    edition().Executer(CommandeCPX::cmdRAZSelection, 0);
    EXPECT_EQ(Drapeaux(k.PointsE, 2), 0);
    EXPECT_EQ(Drapeaux(k.PointsS, 1), SelectionOutils);
}

// Clearing chord points shows the chord of what remains at once; marking
// every point as a chord point changes nothing.
TEST_F(SelectionCPX, LesPointsDeCordeEtLaCordeAffichee) {
    TypeConception4X& k = ConceptionCourante;
    k.PointsE[3].Drapeaux = PointCorde;
    k.PointsE[4].Drapeaux = PointCorde;
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.CordeE, 30.0f);
    fenetre.DefinirValeurControle("chkSelectionPointsCordes", 0, 1);
    fenetre.DefinirValeurControle("chkVoirBlocCPX", 0, 1);
    fenetre.Effacer();
    edition().Executer(CommandeCPX::cmdRAZSelection, 0);
    EXPECT_EQ(k.CordeE, 100.0f);
    EXPECT_EQ(fenetre.Appels("ActualiserAffichageCPX").size(), 1u);
    EXPECT_EQ(fenetre.Appels("CalculerCoordonneesPerspectiveCPX 1").size(), 1u);
    edition().Executer(CommandeCPX::cmdSelectAll, 0);
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.CordeE, 100.0f);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(Drapeaux(k.PointsE, i), PointCorde);
}

TEST_F(SelectionCPX, LaSelectionAutomatiqueMarqueLePlusPetitNumero) {
    // Smallest X at points 3 and 7, largest at 5; smallest Y at 1 and 2.
    Charger(Conception({{0, 0}, {5, 0}, {-10, 3}, {20, 4}, {30, 2}, {0, 1}, {-10, 5}}, {{0, 0}, {1, 1}}));
    edition().Executer(CommandeCPX::cmdSelectionAuto, 1);
    std::vector<int32_t> marques;
    for (int32_t i = 1; i <= 7; ++i)
        if (ConceptionCourante.PointsE[i].Drapeaux & SelectionOutils) marques.push_back(i);
    EXPECT_EQ(marques, (std::vector<int32_t>{3, 5}));
    edition().Executer(CommandeCPX::cmdSelectionAuto, 3);
    EXPECT_TRUE(ConceptionCourante.PointsE[1].Drapeaux & SelectionOutils);
    EXPECT_FALSE(ConceptionCourante.PointsE[2].Drapeaux & SelectionOutils);
    EXPECT_TRUE(ConceptionCourante.PointsE[7].Drapeaux & SelectionOutils);
    // The tip's buttons mark the tip only.
    EXPECT_EQ(ConceptionCourante.PointsS[1].Drapeaux, 0);
}

// Three points: the middle one is marked when the directions of the two
// segments, in degrees, differ by 30 to 330, both bounds included.
TEST_F(SelectionCPX, LaBandeDAngles) {
    struct Cas {
        const char* nom;
        double x2, y2, x3, y3;
        bool marque;
    };
    const double rad = 3.14159265358979 / 180;
    auto vers = [rad](double a) { return std::pair{100 * std::cos(a * rad), 100 * std::sin(a * rad)}; };
    const auto [c355, s355] = vers(355);
    const auto [c5, s5] = vers(5);
    for (const Cas& c : {
             // 355 then 5 degrees: a turn of 10 across 0, d = 350.
             Cas{"355 then 5", c355, s355, c355 + c5, s355 + s5, false},
             // Directions whose difference is exactly 330 (about 10 then 340) and 30.
             Cas{"d = 330", 49, 9, 49 + 59, 9 - 21, true},
             Cas{"d = 30", 15, -26, 15 + 45, -26 - 26, true},
             Cas{"reversal", 100, 0, 0, 0, true},
             Cas{"square corner", 100, 0, 100, 100, true},
             Cas{"25 degrees", 100, 0, 100 + 100 * std::cos(25 * rad), 100 * std::sin(25 * rad), false},
         }) {
        Charger(Conception({{0, 0}, {c.x2, c.y2}, {c.x3, c.y3}}, {{0, 0}}));
        edition().Executer(CommandeCPX::cmdSelectionAngle, 1);
        const TypeConception4X& k = ConceptionCourante;
        EXPECT_EQ((k.PointsE[2].Drapeaux & SelectionOutils) != 0, c.marque) << c.nom;
        EXPECT_EQ(k.PointsE[1].Drapeaux | k.PointsE[3].Drapeaux, 0) << "the ends are never marked";
    }
    // A profile of two points is left as it is; index 0 is the tip.
    Charger(Conception({{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}}));
    const TypeConception4X avant = ConceptionCourante;
    edition().Executer(CommandeCPX::cmdSelectionAngle, 0);
    EXPECT_EQ(ConceptionCourante.PointsS, avant.PointsS);
    EXPECT_EQ(ConceptionCourante.PointsE, avant.PointsE);
}

TEST_F(SelectionCPX, InstantanesParCommande) {
    struct Cas {
        CommandeCPX commande;
        int16_t index;
        int instantanes;
    };
    for (const Cas& c : {Cas{CommandeCPX::cmdRAZSelection, 0, 1}, Cas{CommandeCPX::cmdSelectAll, 1, 1},
                         Cas{CommandeCPX::cmdSelectionAuto, 2, 2}, Cas{CommandeCPX::cmdSelectionAngle, 0, 2}}) {
        const float avant = PositionUndoCPX;
        edition().Executer(c.commande, c.index);
        EXPECT_EQ(PositionUndoCPX - avant, static_cast<float>(c.instantanes)) << NomCommande(c.commande);
    }
    // Automatic selection: the snapshot before holds the design as it was.
    ReinitialiserUndoCPX();
    EffacerSelection(ConceptionCourante, 1, SelectionOutils);
    const TypeConception4X avant = ConceptionCourante;
    edition().Executer(CommandeCPX::cmdSelectionAuto, 0);
    EXPECT_EQ(BufferUndoCPX[1].Conception.PointsS, avant.PointsS);
    EXPECT_EQ(BufferUndoCPX[2].Conception.PointsS, ConceptionCourante.PointsS);
}

// The window's refresh counts the tools-kind points after a selection.
TEST_F(SelectionCPX, LeRafraichissementRecompteLaSelection) {
    edition().Executer(CommandeCPX::cmdSelectAll, 1);
    EXPECT_EQ(NbPointsSelectionnesS, 4);
    EXPECT_EQ(NbPointsSelectionnesE, 0);
    edition().Executer(CommandeCPX::cmdSelectionAuto, 1);
    EXPECT_EQ(NbPointsSelectionnesE, 2);
    edition().Executer(CommandeCPX::cmdRAZSelection, 1);
    EXPECT_EQ(NbPointsSelectionnesS, 0);
}
