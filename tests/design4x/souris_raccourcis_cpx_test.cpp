// The mouse of the design view and the keyboard shortcuts, without the
// window: the drag chosen at the press, the hit test of a selection, the
// rectangle zoom, the pan's new origin, the point move, the rotation steps,
// and the shortcut table.

#include <gtest/gtest.h>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "design4x/etat.h"
#include "design4x/raccourcis_cpx.h"
#include "design4x/souris_cpx.h"
#include "reinitialisation/reinitialisation.h"

using namespace korvane;

namespace {

class SourisCPX : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiserProgramme();
        LargeurVueCPX = HauteurVueCPX = 9000;
        DecalageEcranX = DecalageEcranY = 4500;
        ZoomCPX = 10;
    }
    // Root and tip points at these screen positions (design X = screen X / 10).
    void Points(std::vector<std::pair<float, float>> e, std::vector<std::pair<float, float>> s) {
        TypeConception4X& c = ConceptionCourante;
        c.NombrePointsE = static_cast<int32_t>(e.size());
        c.NombrePointsS = static_cast<int32_t>(s.size());
        c.PointsE.ReDim(c.NombrePointsE);
        c.PointsS.ReDim(c.NombrePointsS);
        EcranE.ReDim(c.NombrePointsE);
        EcranS.ReDim(c.NombrePointsS);
        for (int i = 1; i <= c.NombrePointsE; ++i) EcranE[i] = {e[i - 1].first, e[i - 1].second, 0};
        for (int i = 1; i <= c.NombrePointsS; ++i) EcranS[i] = {s[i - 1].first, s[i - 1].second, 0};
    }
    OptionsSourisCPX o{true, false, true, false};
};

}  // namespace

TEST_F(SourisCPX, AppuiSelonBoutonEtModificateurs) {
    struct Cas {
        int bouton, shift;
        bool zoomSelection;
        SuiteAppuiCPX suite;
        int16_t mode;
    };
    NbPointsSelectionnesS = 1;
    for (const Cas& c : {Cas{1, 0, false, SuiteAppuiCPX::RectangleSelection, 1},
                         Cas{1, 0, true, SuiteAppuiCPX::RectangleZoom, 1},
                         Cas{2, 0, false, SuiteAppuiCPX::RectangleZoom, 1},
                         Cas{4, 0, false, SuiteAppuiCPX::Ajuster, 1}, Cas{1, 1, false, SuiteAppuiCPX::Pan, 2},
                         Cas{1, 2, false, SuiteAppuiCPX::PasserVueCote, 0}, Cas{1, 4, false, SuiteAppuiCPX::Rotation, 4},
                         Cas{2, 6, false, SuiteAppuiCPX::Rotation, 4}, Cas{1, 3, false, SuiteAppuiCPX::Rien, 1},
                         Cas{1, 7, true, SuiteAppuiCPX::Rien, 1}}) {
        o.zoomSelection = c.zoomSelection;
        ModeGlisser = 9;
        EXPECT_EQ(AppuiSourisCPX(c.bouton, c.shift, 100, 200, o), c.suite) << c.bouton << " " << c.shift;
        EXPECT_EQ(ModeGlisser, c.mode) << c.bouton << " " << c.shift;
    }
    // Any other shift records no start: the drag uses the previous press's corner.
    o.zoomSelection = false;
    AppuiSourisCPX(2, 0, 10, 20, o);
    AppuiSourisCPX(2, 5, 300, 400, o);
    const SuiteDeplacementCPX d = DeplacementSourisCPX(2, 50, 60, false, false);
    EXPECT_EQ(d.genre, SuiteDeplacementCPX::Rectangle);
    EXPECT_EQ(d.x1, 10);
    EXPECT_EQ(d.y1, 20);

    // Ctrl: the tools kind is needed, then a selected point, then the side view.
    o.outilsChoisi = false;
    EXPECT_EQ(AppuiSourisCPX(1, 2, 0, 0, o), SuiteAppuiCPX::MessageOutils);
    o.outilsChoisi = true;
    NbPointsSelectionnesS = 0;
    EXPECT_EQ(AppuiSourisCPX(1, 2, 0, 0, o), SuiteAppuiCPX::Rien);
    EXPECT_EQ(ModeGlisser, 0);
    NbPointsSelectionnesE = 2;
    o.vueCote = true;
    EXPECT_EQ(AppuiSourisCPX(1, 2, 5, 6, o), SuiteAppuiCPX::Deplacement);
    EXPECT_EQ(ModeGlisser, 3);
    EXPECT_EQ(PanDepartX, 5);
    // Nothing without a design.
    o.conceptionPresente = false;
    EXPECT_EQ(AppuiSourisCPX(1, 0, 0, 0, o), SuiteAppuiCPX::Rien);
    EXPECT_EQ(ModeGlisser, 3);
}

TEST_F(SourisCPX, SelectionParClicEtParRectangle) {
    Points({{1000, 1000}, {1059, 941}, {1060, 1000}, {2000, 2000}}, {{1000, 1000}, {3000, 3000}});
    MasqueSelection = SelectionOutils;
    // A click hits every point strictly within 60 twips: the larger number becomes current.
    DebutSelectionX = DebutSelectionY = 1000;
    SelectionSourisCPX r = SelectionSourisRelache(1000, 1000, true, false);
    EXPECT_TRUE(r.modifiee);
    EXPECT_EQ(ConceptionCourante.PointsE[1].Drapeaux, SelectionOutils);
    EXPECT_EQ(ConceptionCourante.PointsE[2].Drapeaux, SelectionOutils);
    EXPECT_EQ(ConceptionCourante.PointsE[3].Drapeaux, 0);
    EXPECT_EQ(IndexPointE, 2);
    EXPECT_TRUE(r.nouveauE);
    // The hidden tip is untouched, and its counter too.
    EXPECT_EQ(ConceptionCourante.PointsS[1].Drapeaux, 0);
    EXPECT_FALSE(r.nouveauS);
    // A second click switches them off again.
    r = SelectionSourisRelache(1000, 1000, true, false);
    EXPECT_EQ(ConceptionCourante.PointsE[1].Drapeaux, 0);
    EXPECT_FALSE(r.nouveauE);

    // A rectangle includes its edges, from whatever corner it was dragged.
    DebutSelectionX = 2000;
    DebutSelectionY = 3000;
    r = SelectionSourisRelache(1060, 941, true, true);
    EXPECT_EQ(ConceptionCourante.PointsE[2].Drapeaux, 0);  // one twip left of the rectangle
    EXPECT_EQ(ConceptionCourante.PointsE[3].Drapeaux, SelectionOutils);
    EXPECT_EQ(ConceptionCourante.PointsE[4].Drapeaux, SelectionOutils);
    EXPECT_EQ(ConceptionCourante.PointsE[1].Drapeaux, 0);
    EXPECT_EQ(IndexPointE, 4);
    EXPECT_EQ(ConceptionCourante.PointsS[2].Drapeaux, 0);
    // Nothing hit: nothing changes.
    DebutSelectionX = DebutSelectionY = 8000;
    r = SelectionSourisRelache(8000, 8000, true, true);
    EXPECT_FALSE(r.modifiee || r.nouveauE || r.nouveauS);

    // Stop points: a tip click switches the root point of the same number.
    MasqueSelection = PointArret;
    DebutSelectionX = DebutSelectionY = 3000;
    SelectionSourisRelache(3000, 3000, false, true);
    EXPECT_EQ(ConceptionCourante.PointsS[2].Drapeaux, PointArret);
    EXPECT_EQ(ConceptionCourante.PointsE[2].Drapeaux, PointArret);
}

TEST_F(SourisCPX, ZoomSurRectangle) {
    OrigineVueCPXX = 100;
    OrigineVueCPXY = 50;
    CoinZoomX1 = 4500;  // the screen centre: the design point (100, 50)
    CoinZoomY1 = 4500;
    ASSERT_TRUE(ZoomRectangleCPX(5500, 4000));  // 100 mm right, 50 mm up
    EXPECT_FLOAT_EQ(CoinZoomX2, 200);
    EXPECT_FLOAT_EQ(CoinZoomY2, 100);
    EXPECT_FLOAT_EQ(OrigineVueCPXX, 150);
    EXPECT_FLOAT_EQ(OrigineVueCPXY, 75);
    // zx = 8640 / 100, zy = 8640 / 50: the smaller wins.
    EXPECT_EQ(ZoomCPX, static_cast<float>(8640.0f / 100.0f));

    // No height: abandoned after the origin moved; the zoom stays.
    CoinZoomX1 = 4500;
    CoinZoomY1 = 4500;
    const float zoom = ZoomCPX;
    EXPECT_FALSE(ZoomRectangleCPX(6000, 4500));
    EXPECT_EQ(ZoomCPX, zoom);
    EXPECT_NE(OrigineVueCPXX, 150);
}

TEST_F(SourisCPX, PanEtDeplacementDePoints) {
    Points({{1000, 1000}, {2000, 2000}}, {{1500, 1500}});
    ConceptionCourante.PointsE[2].Drapeaux = SelectionOutils;
    ConceptionCourante.PointsS[1].Drapeaux = SelectionOutils;
    ConceptionCourante.PointsE[1].X = 5;

    // A pan moves the screen arrays, not the design, until the release.
    o.zoomSelection = false;
    AppuiSourisCPX(1, 1, 4500, 4500, o);
    EXPECT_EQ(DeplacementSourisCPX(1, 4600, 4300, false, false).genre, SuiteDeplacementCPX::Redessiner);
    EXPECT_EQ(EcranE[1].X, 1100);
    EXPECT_EQ(EcranS[1].Y, 1300);
    OrigineVueCPXX = 100;
    OrigineVueCPXY = 50;
    FinPanCPX(4600, 4300);
    // The design point that was at the centre is now under the mouse: the centre shows 10 mm left, 20 mm down.
    EXPECT_FLOAT_EQ(OrigineVueCPXX, 90);
    EXPECT_FLOAT_EQ(OrigineVueCPXY, 30);

    // A point move, side view only: the tools-selected points on both sides, Y up.
    o.vueCote = true;
    NbPointsSelectionnesE = 1;
    AppuiSourisCPX(1, 2, 1000, 1000, o);
    EXPECT_EQ(DeplacementSourisCPX(1, 1100, 1000, false, false).genre, SuiteDeplacementCPX::Rien);
    EXPECT_EQ(DeplacementSourisCPX(1, 1100, 1000, false, true).genre, SuiteDeplacementCPX::Redessiner);
    EXPECT_EQ(EcranE[2].X, 2200);
    EXPECT_EQ(EcranE[1].X, 1100);  // not selected: only the pan moved it
    DeplacerPointsSelectionnesCPX(1100, 1200);
    EXPECT_DOUBLE_EQ(ConceptionCourante.PointsE[2].X, 10);
    EXPECT_DOUBLE_EQ(ConceptionCourante.PointsE[2].Y, -20);
    EXPECT_DOUBLE_EQ(ConceptionCourante.PointsS[1].X, 10);
    EXPECT_DOUBLE_EQ(ConceptionCourante.PointsE[1].X, 5);
}

TEST(RotationCPX, UnDegreParTrenteTwips) {
    struct Cas {
        int32_t valeur;
        float depart, position;
        int32_t attendu;
    };
    for (const Cas& c : {Cas{120, 1000, 1300, 130}, Cas{120, 1000, 700, 110},
                         Cas{5, 1000, 700, 360},    // left past 0
                         Cas{355, 1000, 1300, 0},   // right past 360
                         Cas{0, 1000, 990, 360}, Cas{360, 1000, 1010, 0},
                         Cas{121, 1000, 1010, 121},  // slow moves leave the angle
                         Cas{120, 1000, 985, 120},   // 119.5: half to even
                         Cas{121, 1000, 985, 120},   // 120.5: half to even
                         Cas{360, 1000, 1000, 360}}) {
        EXPECT_EQ(AngleApresRotation(c.valeur, c.depart, c.position), c.attendu)
            << c.valeur << " " << c.depart << " " << c.position;
    }
}

TEST(RaccourcisCPX, TableDesRaccourcis) {
    EtatRaccourcisCPX tout;
    tout.couper = tout.coller = tout.copier = tout.annuler = tout.sauver = tout.conceptionPresente = true;
    tout.selectionnesS = 1;
    EtatRaccourcisCPX rien;
    EtatRaccourcisCPX saisie = tout;
    saisie.saisieTexte = true;
    EtatRaccourcisCPX sansSelection = tout;
    sansSelection.selectionnesS = 0;
    struct Cas {
        int16_t touche, shift;
        const EtatRaccourcisCPX* etat;
        RaccourciCPX attendu;
    };
    const Cas table[] = {
        {'X', 2, &tout, RaccourciCPX::Couper},
        {'X', 3, &tout, RaccourciCPX::Aucun},  // Ctrl+Shift
        {'X', 6, &tout, RaccourciCPX::Aucun},  // Ctrl+Alt
        {'X', 2, &rien, RaccourciCPX::Aucun},  // button off
        {'V', 2, &tout, RaccourciCPX::Coller},
        {'C', 2, &tout, RaccourciCPX::Copier},
        {'A', 2, &tout, RaccourciCPX::ToutSelectionner},
        {'A', 2, &rien, RaccourciCPX::Aucun},  // no design
        {'Z', 2, &tout, RaccourciCPX::Annuler},
        {'Z', 2, &rien, RaccourciCPX::Aucun},
        {'S', 2, &tout, RaccourciCPX::Sauver},
        {'S', 2, &rien, RaccourciCPX::Aucun},
        {'S', 0, &tout, RaccourciCPX::Aucun},
        {ToucheEchap, 0, &tout, RaccourciCPX::EffacerSelection},
        {ToucheEchap, 1, &tout, RaccourciCPX::Aucun},
        {ToucheSuppr, 0, &tout, RaccourciCPX::Supprimer},
        {ToucheSuppr, 0, &sansSelection, RaccourciCPX::Aucun},
        {ToucheSuppr, 0, &rien, RaccourciCPX::Aucun},
        {ToucheSuppr, 2, &tout, RaccourciCPX::Aucun},
        {'Q', 2, &tout, RaccourciCPX::Aucun},
        // A text box keeps its editing keys; Ctrl+S still saves.
        {ToucheSuppr, 0, &saisie, RaccourciCPX::Aucun},
        {ToucheEchap, 0, &saisie, RaccourciCPX::Aucun},
        {'X', 2, &saisie, RaccourciCPX::Aucun},
        {'V', 2, &saisie, RaccourciCPX::Aucun},
        {'C', 2, &saisie, RaccourciCPX::Aucun},
        {'A', 2, &saisie, RaccourciCPX::Aucun},
        {'Z', 2, &saisie, RaccourciCPX::Aucun},
        {'S', 2, &saisie, RaccourciCPX::Sauver},
    };
    for (const Cas& c : table)
        EXPECT_EQ(RaccourciClavierCPX(c.touche, c.shift, *c.etat), c.attendu) << c.touche << " " << c.shift;
}
