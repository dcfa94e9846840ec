// The 3D preview without its window: the vertices of the design and the
// camera's answers to the keys, the wheel and the mouse.

#include <gtest/gtest.h>

#include "core/conception4x.h"
#include "core/etat.h"
#include "design4x/etat.h"
#include "design4x/vue3d.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

using namespace korvane;

namespace {

void Profil(Tableau<TypePoint, 1>& points, int32_t& nombre, std::initializer_list<std::pair<double, double>> xy) {
    points.ReDim(static_cast<int>(xy.size()));
    nombre = static_cast<int32_t>(xy.size());
    int i = 1;
    for (auto [x, y] : xy) {
        points[i].X = x;
        points[i].Y = y;
        ++i;
    }
}

class Vue3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        TraduireMessages({});
        ReinitialiserEtatVue3D();
        ConceptionCourante = {};
    }
    void TearDown() override { ConceptionCourante = {}; }

    // Root 200 x 40, tip 150 x 30, span 800 (extents as the design keeps them).
    static void Dimensions() {
        TypeConception4X& c = ConceptionCourante;
        c.XminE = 0, c.XmaxE = 200, c.YminE = -20, c.YmaxE = 20;
        c.XminS = 10, c.XmaxS = 160, c.YminS = -10, c.YmaxS = 20;
        c.Ecartement = 800;
    }
};

TEST_F(Vue3DTest, CameraDeDepartPuisFlechesEtMolette) {
    Dimensions();
    InitialiserCameraVue3D();
    EXPECT_EQ(DistanceVue3D, 600.0);
    EXPECT_EQ(LointainVue3D, 2440.0);
    EXPECT_EQ(ProcheVue3D, 0.1);
    EXPECT_EQ(AngleChampVue3D, 55.0);
    EXPECT_EQ(CentreVue3DX, 0.0);
    EXPECT_EQ(AngleVue3DY, 0.0);

    struct Cas {
        bool touche;  // else the wheel
        int code;
        double distance;
    };
    // Each step redraws; the distance moves by span / 5 and nothing limits it.
    const Cas cas[] = {{true, ToucheHautVue3D, 760},   {true, ToucheBasVue3D, 600}, {true, 100, 600},
                       {false, 1, 760},                {false, -1, 600},           {false, 0, 600},
                       {true, ToucheBasVue3D, 440},    {true, ToucheBasVue3D, 280}, {true, ToucheBasVue3D, 120},
                       {true, ToucheBasVue3D, -40}};
    for (const Cas& c : cas) {
        EXPECT_TRUE(c.touche ? ToucheSpecialeVue3DAppliquee(c.code) : MoletteVue3DAppliquee(c.code));
        EXPECT_EQ(DistanceVue3D, c.distance) << c.touche << " " << c.code;
    }
    // The span is read at each event, the far distance is not recomputed.
    ConceptionCourante.Ecartement = 100;
    ToucheSpecialeVue3DAppliquee(ToucheHautVue3D);
    EXPECT_EQ(DistanceVue3D, -20.0);
    EXPECT_EQ(LointainVue3D, 2440.0);
}

TEST_F(Vue3DTest, GlissementsGaucheEtDroitEtBoutonDuMilieu) {
    Dimensions();
    InitialiserCameraVue3D();
    // No button held: the motion does nothing.
    EXPECT_FALSE(MouvementSourisVue3DApplique(300, 300));
    EXPECT_EQ(SourisVue3DX, 0.0f);

    // Left: one degree per five pixels, about Y for X, about X for Y.
    SourisVue3DAppliquee(BoutonGaucheVue3D, BoutonEnfonceVue3D, 100, 100);
    EXPECT_TRUE(GlisserVue3D);
    EXPECT_EQ(ModeSourisVue3D, ModeRotationVue3D);
    EXPECT_TRUE(MouvementSourisVue3DApplique(150, 100));
    EXPECT_EQ(AngleVue3DY, 10.0);
    EXPECT_EQ(AngleVue3DX, 0.0);
    EXPECT_TRUE(MouvementSourisVue3DApplique(150, 150));
    EXPECT_EQ(AngleVue3DX, 10.0);
    EXPECT_EQ(SourisVue3DY, 150.0f);
    SourisVue3DAppliquee(BoutonGaucheVue3D, BoutonRelacheVue3D, 150, 150);
    EXPECT_FALSE(GlisserVue3D);

    // Right with a 200 mm root: 100 pixels right moves eye and centre 40 mm left.
    SourisVue3DAppliquee(BoutonDroitVue3D, BoutonEnfonceVue3D, 10, 20);
    EXPECT_EQ(ModeSourisVue3D, ModePanVue3D);
    EXPECT_TRUE(MouvementSourisVue3DApplique(110, 70));
    EXPECT_EQ(CentreVue3DX, -40.0);
    EXPECT_EQ(CentreVue3DY, 20.0);

    // The middle button changes nothing, not even the drag.
    SourisVue3DAppliquee(BoutonMilieuVue3D, BoutonRelacheVue3D, 0, 0);
    EXPECT_TRUE(GlisserVue3D);
    EXPECT_EQ(ModeSourisVue3D, ModePanVue3D);
    EXPECT_EQ(SourisVue3DX, 110.0f);

    // A root of no width: no pan, no redraw, the position is not kept.
    for (float largeur : {0.0f, -5.0f}) {
        ConceptionCourante.XmaxE = ConceptionCourante.XminE + largeur;
        EXPECT_FALSE(MouvementSourisVue3DApplique(300, 300));
        EXPECT_EQ(CentreVue3DX, -40.0);
        EXPECT_EQ(SourisVue3DX, 110.0f);
    }
    // The turn angles are not touched by a pan.
    EXPECT_EQ(AngleVue3DY, 10.0);

    FenetreVue3D = 7;
    FermetureVue3DAppliquee();
    EXPECT_EQ(FenetreVue3D, 0);
}

TEST_F(Vue3DTest, SommetsNettoyesEtCentresSurLEmplanture) {
    TypeConception4X& c = ConceptionCourante;
    // Points 2 lie on the chords of their neighbours: the clean-up drops the pair.
    Profil(c.PointsE, c.NombrePointsE, {{0, 0}, {50, 15}, {100, 30}, {200, 0}, {100, -10}});
    Profil(c.PointsS, c.NombrePointsS, {{20, 5}, {55, 15}, {90, 25}, {170, 5}, {90, 0}});
    c.Ecartement = 800;
    CalculerDimensionsProfilsCPX(c);
    const TypeConception4X avant = c;
    DialoguesDeTest d;

    ConstruireSommetsVue3D();
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(c, avant);
    ASSERT_EQ(PointsVue3DE.UBound(), 4);
    ASSERT_EQ(PointsVue3DS.UBound(), 4);
    // The root's box: X 0..200, Y -10..30, so the centre (100, 10); the tip too.
    EXPECT_EQ(PointsVue3DE[1], (TypePoint3D{-100, -10, 400}));
    EXPECT_EQ(PointsVue3DE[2], (TypePoint3D{0, 20, 400}));
    EXPECT_EQ(PointsVue3DS[1], (TypePoint3D{-80, -5, -400}));
    EXPECT_EQ(PointsVue3DS[3], (TypePoint3D{70, -5, -400}));
    // The copy keeps its counts and extents, not its points.
    EXPECT_EQ(ConceptionVue3D.NombrePointsE, 4);
    EXPECT_EQ(ConceptionVue3D.XmaxE, 200.0f);
    EXPECT_TRUE(ConceptionVue3D.PointsE.empty());
    EXPECT_TRUE(ConceptionVue3D.PointsS.empty());

    // Unequal counts: message 27, and the vertices of the uncleaned copy.
    c.NombrePointsS = 4;
    c.PointsS.ReDimPreserve(4);
    ConstruireSommetsVue3D();
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[27]);
    EXPECT_EQ(d->boites[0].titre, Titres[27]);
    EXPECT_EQ(PointsVue3DE.UBound(), 5);
    EXPECT_EQ(PointsVue3DS.UBound(), 4);
    // The surface pairs no point beyond the shorter side.
    EXPECT_EQ(PairesVue3D(), 4);
    EXPECT_EQ(PointsVue3DE[2], (TypePoint3D{-50, 5, 400}));
}

}  // namespace
