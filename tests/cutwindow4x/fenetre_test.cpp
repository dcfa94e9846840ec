// What the cutting window decides without its controls: the enabling pass,
// the Z alignment, the status line, the wire-offset rule, the layout and the
// view controls' arithmetic.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/nombres.h"
#include "cutwindow4x/fenetre_d4x.h"

namespace korvane {
namespace {

std::array<bool, 16> Drapeaux(const char* t) {
    std::array<bool, 16> f{};
    for (int i = 0; i < 16; ++i) f[i] = t[i] == 'T';
    return f;
}

// The last value an operation gives a control, -1 when none does.
int32_t Dernier(const std::vector<OperationEtatD4X>& ops, ActionEtatD4X a, const std::string& cible) {
    int32_t v = -1;
    for (const OperationEtatD4X& o : ops)
        if (o.action == a && o.cible == cible) v = o.valeur;
    return v;
}

bool Devant(const std::vector<OperationEtatD4X>& ops, const std::string& cible) {
    return Dernier(ops, ActionEtatD4X::Devant, cible) == 1;
}

TEST(EtatControlesD4X, FrameDesMateriauxJamaisDesactive) {
    // Heat alone (a run): the frame greyed through its children, the heat
    // slider back on and outlined; the frame itself untouched.
    const auto ops = OperationsEtatControlesD4X(Drapeaux("FFFFFFFFFFTFFFFF"), {});
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "frameMateriaux"), -1);
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::Cadre, "frameMateriaux"), 0);
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::CouleurTitre, "frameMateriaux"), CouleurTitreGriseD4X);
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "hscChauffeDecoupe4X"), 1);
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "lblChauffeDecoupe"), 1);
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::Montrer, "shapeChauffe"), 1);
    EXPECT_TRUE(Devant(ops, "imgChauffe"));
    EXPECT_TRUE(Devant(ops, "imgVDdesac"));
    // The heat slider is enabled after the frame's children were disabled.
    auto cadre = std::find_if(ops.begin(), ops.end(), [](auto& o) { return o.cible == "frameMateriaux"; });
    auto chauffe = std::find_if(ops.begin(), ops.end(), [](auto& o) { return o.cible == "hscChauffeDecoupe4X"; });
    EXPECT_LT(cadre, chauffe);
    // Both off: the greyed heat picture.
    EXPECT_TRUE(Devant(OperationsEtatControlesD4X(Drapeaux("FFFFFFFFFFFFFFFF"), {}), "imgChauffeDesac"));
}

TEST(EtatControlesD4X, ChoixQuiAffinentLesGroupes) {
    struct Cas {
        ChoixEtatD4X choix;
        int barre1, barre2;  // -1 left alone by the pass, 0 disabled
        int boitesZ;
        int blocDresse;
    };
    const Cas cas[] = {
        {{0, 0, 0, 1, 0}, 0, 0, 0, 1},    // no exit; edge 2; guillotine off
        {{0, 0, 1, 3, 0}, -1, 0, -1, 1},  // one exit; typed distance
        {{0, 0, 2, 0, 1}, -1, -1, 0, -1}, // two exits; guillotine ticked: "Bloc dressé" as it was
    };
    for (const Cas& c : cas) {
        const auto ops = OperationsEtatControlesD4X(Drapeaux("TTTTTTTTTTTTTTTT"), c.choix);
        EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "hscPositionSortieIntermediaire_1"), c.barre1);
        EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "hscPositionSortieIntermediaire_2"), c.barre2);
        EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "txtPositionBloc_3"), c.boitesZ);
        EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "chkBlocDresse"), c.blocDresse);
        EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "cmdDecouperD4X"), 1);
    }
    // The approach pictures only with the trailing-edge entry.
    const auto ops = OperationsEtatControlesD4X(Drapeaux("TTTTTTTTTTTTTTTT"), {1, 0, 0, 1, 0});
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "optBFapproche_2"), 0);
    EXPECT_EQ(Dernier(ops, ActionEtatD4X::Activer, "optBFretour_2"), 1);
}

TEST(FenetreD4X, RegleDuDecalageDuFil) {
    EXPECT_FALSE(RegleOptionDecalageFilD4X(0, 0));
    EXPECT_FALSE(RegleOptionDecalageFilD4X(0, 2));
    EXPECT_FALSE(RegleOptionDecalageFilD4X(1, 2));
    EXPECT_TRUE(RegleOptionDecalageFilD4X(1, 0));
    EXPECT_TRUE(RegleOptionDecalageFilD4X(1, 1));
}

TEST(FenetreD4X, AlignementEnZ) {
    DefinirSeparateurDecimal(",");  // the boxes are written with a point whatever the user's form
    struct Cas {
        int16_t option;
        double offset;
        bool applique, debordement;
        double attendu;
        float zFaceS;
        const char *boite3, *boite2;
    };
    const float W = 500, P = 10, d = 300;
    const Cas cas[] = {
        {0, 77, true, false, 0, 10, "0.0", "200.0"},
        {1, 77, true, false, 200, 210, "200.0", "0.0"},
        {2, 77, true, false, 100, 110, "100.0", "100.0"},
        {3, 77, true, false, 77, 87, "77.0", "123.0"},
        {3, 200, true, false, 200, 210, "200.0", "0.0"},  // exactly the width
        {3, 200.00001, true, false, 200.00001, 210, "200.0", "0.0"},  // beyond only in double: fits as a single
        {3, 200.5, false, true, 200.5, 0, "", ""},
        {-1, 77, false, false, 77, 0, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.option);
        SCOPED_TRACE(c.offset);
        const AlignementZD4X a = AlignerBlocZD4X(c.option, W, P, d, c.offset);
        EXPECT_EQ(a.applique, c.applique);
        EXPECT_EQ(a.debordement, c.debordement);
        EXPECT_DOUBLE_EQ(a.OffsetBlocZ, c.attendu);
        if (!c.applique) continue;
        EXPECT_FLOAT_EQ(a.ZFaceS, c.zFaceS);
        EXPECT_EQ(a.txtPositionBloc3, c.boite3);
        EXPECT_EQ(a.txtPositionBloc2, c.boite2);
        EXPECT_EQ(a.boitesActives, c.option == 3);
    }
    DefinirSeparateurDecimal(".");
}

TEST(FenetreD4X, LigneDEtat) {
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(LigneEtatD4X(" Point n°", 1, 245, 2.5f, 0.125f, 1000, 0),
              " Point n° 1 / 245 - Vx2 : 2.5mm/s - Vy2 : 0.13mm/s - Vx1 : 1000.0mm/s - Vy1 : 0.0mm/s");
}

TEST(FenetreD4X, Disposition) {
    // The design size: 15420 x 9270 twips, the picture at (4740, 60).
    const DispositionD4X d = CalculerDispositionD4X(15420, 9270, 4740, 60, 300, 600);
    EXPECT_EQ(d.frameVueD4XLeft, 13395);
    EXPECT_EQ(d.chkBlocDresseLeft, 13435);
    EXPECT_EQ(d.imgAideBlocDresseLeft, 15145);
    EXPECT_EQ(d.cmdStopDecoupeD4XLeft, 13445);
    EXPECT_EQ(d.pctDecoupe4XWidth, 8655);
    EXPECT_EQ(d.pctDecoupe4XHeight, 7125);
    EXPECT_EQ(d.pctChoixTraitsD4XLeft, 7995);
    EXPECT_EQ(d.lblStatusBarD4XWidth, 8655);
    EXPECT_EQ(d.lblStatusBarD4XTop, 60 + 7125 - 20);
    EXPECT_EQ(d.sliderZoomD4XLeft, 4740 + 8655 / 2 - 150);
    EXPECT_EQ(d.sliderZoomD4XTop, 60 + 7125 / 2 - 300);
    // A window smaller than its columns: nothing negative.
    const DispositionD4X p = CalculerDispositionD4X(3000, 1000, 4740, 60, 300, 600);
    EXPECT_EQ(p.pctDecoupe4XWidth, 0);
    EXPECT_EQ(p.pctDecoupe4XHeight, 0);
    EXPECT_EQ(p.pctChoixTraitsD4XLeft, 0);
    EXPECT_EQ(p.lblStatusBarD4XWidth, 0);
    EXPECT_GE(p.frameVueD4XLeft, 0);
}

TEST(VueControlesD4X, ZoomGestesEtRecentrage) {
    EXPECT_FLOAT_EQ(ZoomPasD4X(10, 1), 11);
    EXPECT_FLOAT_EQ(ZoomPasD4X(10, -1), 9);
    // Shift 1 pans, Alt 4 or Ctrl+Alt 6 rotate, none is a plain click, anything else nothing.
    const std::pair<int, int16_t> gestes[] = {{0, 1}, {1, 2}, {4, 4}, {6, 4}, {2, 0}, {3, 0}, {5, 0}, {7, 0}};
    for (auto [shift, mode] : gestes) EXPECT_EQ(ModeGlisserD4X(shift), mode) << shift;

    EtatVueD4X v{100, 50, 2, 3000, 2000, true};
    RecentrerVueD4X(v, 3300, 1000, 4000);  // 300 twips right, 1000 above the middle
    EXPECT_FLOAT_EQ(v.CentreVueX, 250);
    EXPECT_FLOAT_EQ(v.CentreVueY, 550);
    EXPECT_FLOAT_EQ(v.ZoomVue, 2);

    EtatVueD4X p{100, 50, 2, 3000, 2000, true};
    TerminerPanD4X(p, 1400, 900, 1000, 1000, 4000);  // picture moved 400 right, 100 up
    EXPECT_FLOAT_EQ(p.CentreVueX, -100);
    EXPECT_FLOAT_EQ(p.CentreVueY, 50 + (4000 - (2100 + 2000)) / 2.0f);
}

TEST(VueControlesD4X, ZoomParCadre) {
    EtatVueD4X v{0, 0, 1, 3000, 2000, true};
    // A frame 600 x 400 twips centred 300 right of the middle, picture 6000 x 4000.
    ASSERT_TRUE(ZoomCadreD4X(v, 3000, 1800, 3600, 2200, 4000, 6000, 4000));
    EXPECT_FLOAT_EQ(v.CentreVueX, 300);
    EXPECT_FLOAT_EQ(v.CentreVueY, 0);
    EXPECT_FLOAT_EQ(v.ZoomVue, std::min((6000 - 360) / 600.0f, (4000 - 360) / 400.0f));
    // No width (a right click without a drag) or no height: the centre moved, the zoom kept.
    for (auto [x2, y2] : {std::pair{3000.0f, 2500.0f}, std::pair{3500.0f, 1800.0f}}) {
        EtatVueD4X w{0, 0, 1, 3000, 2000, true};
        EXPECT_FALSE(ZoomCadreD4X(w, 3000, 1800, x2, y2, 4000, 6000, 4000));
        EXPECT_FLOAT_EQ(w.ZoomVue, 1);
        EXPECT_TRUE(std::isfinite(w.CentreVueX) && std::isfinite(w.CentreVueY));
        EXPECT_FLOAT_EQ(w.CentreVueX, (x2 - 3000) / 2);
    }
}

TEST(VueControlesD4X, RotationALaSouris) {
    struct Cas {
        int16_t valeur;
        float depart, position;
        int16_t attendu;
    };
    const Cas cas[] = {
        {120, 1000, 700, 110},   // 300 twips left: 10 degrees less
        {120, 1000, 1045, 122},  // 1.5 degrees: halves to even
        {120, 1000, 1015, 120},  // 0.5: to even
        {355, 1000, 700, 345},
        {5, 1000, 700, 360},     // past 0 towards smaller X: 360
        {355, 700, 1300, 0},     // past 360 towards larger X: 0
        {360, 1000, 1000, 360},
    };
    for (const Cas& c : cas) EXPECT_EQ(RotationSourisD4X(c.valeur, c.depart, c.position), c.attendu) << c.valeur;
}

TEST(VueControlesD4X, BoutonsDeCadrage) {
    using C = CadrageD4X;
    struct Cas {
        int16_t index;
        bool projet, guillotine;
        C attendu;
    };
    const Cas cas[] = {
        {0, true, false, {false, false, true}},  {0, false, true, {false, false, true}},
        {1, true, false, {true, false, false}},  {1, false, false, {false, false, true}},
        {1, false, true, {true, true, false}},   {2, true, true, {true, true, false}},
        {2, false, false, {false, false, true}}, {2, false, true, {true, true, false}},
        {3, true, false, {false, false, false}},
    };
    for (const Cas& c : cas) EXPECT_EQ(CadrageBoutonZoomD4X(c.index, c.projet, c.guillotine), c.attendu) << c.index;
    EXPECT_EQ(PresetPerspectiveD4X.bouton, 0);
    EXPECT_EQ(PresetCoteD4X.omega, 90);
    EXPECT_EQ(PresetDessusD4X.alpha, 270);
}

TEST(VueControlesD4X, LePanDecaleToutesLesImages) {
    EcransD4X e;
    e.EcranPlateau.ReDim(2);
    e.EcranPlateau[1] = {100, 200};
    e.EcranChariot1.ReDim(1);
    e.EcranChariot1[1] = {10, 20};
    e.EcranCoteDepouilleS[2] = {5, 5};
    DecalerImageD4X(e, 30, -10);
    EXPECT_EQ(e.EcranPlateau[1], (PointPlanD4X{70, 210}));
    EXPECT_EQ(e.EcranChariot1[1], (PointPlanD4X{-20, 30}));
    EXPECT_EQ(e.EcranCoteDepouilleS[2], (PointPlanD4X{-25, 15}));
}

}  // namespace
}  // namespace korvane
