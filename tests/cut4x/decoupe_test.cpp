// The whole cut of a small wing panel, and the steps of the computation.

#include <cmath>
#include <functional>
#include <vector>

#include "aides_d4x.h"

namespace korvane::test {
namespace {

using DecoupeD4X = EnvironnementD4X;

TEST_F(DecoupeD4X, PanneauPlaceAssembleEtProjete) {
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);

    // Placed design: trailing-edge faces at X = 20, block bottom at Y = 5.
    VerifierPoints(ConceptionD4X.PointsE, {{30, 15, false}, {130, 15, false}, {30, 25, false}});
    VerifierPoints(ConceptionD4X.PointsS, {{30, 15, false}, {80, 15, false}, {30, 20, false}});
    EXPECT_EQ(ConceptionD4X.PointsE[2].Z, 700);
    EXPECT_EQ(ConceptionD4X.PointsS[2].Z, 100);
    EXPECT_EQ(ConceptionD4X.Bloc.FaceBlocE[1].X, 20);
    EXPECT_EQ(ConceptionD4X.Bloc.FaceBlocE[3].X, 140);
    EXPECT_EQ(ConceptionD4X.Bloc.FaceBlocS[3].X, 90);
    EXPECT_EQ(ConceptionD4X.Bloc.FaceBlocE[1].Y, 5);
    EXPECT_EQ(ConceptionD4X.Bloc.FaceBlocE[2].Y, 45);

    // Approach (horizontal), cut, return (horizontal): cut point k at k + 4.
    VerifierPoints(TrajetD4X.PointsE, {{0, -10, true}, {0, 15, false}, {15, 15, false}, {30, 15, false},
                                       {30, 15, false}, {130, 15, false}, {30, 25, false}, {30, 25, false},
                                       {15, 25, false}, {0, 25, true}, {0, -10, true}});
    VerifierPoints(TrajetD4X.PointsS, {{0, -10, true}, {0, 15, false}, {15, 15, false}, {30, 15, false},
                                       {30, 15, false}, {80, 15, false}, {30, 20, false}, {30, 20, false},
                                       {15, 20, false}, {0, 20, true}, {0, -10, true}});
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(TrajetD4X.PointsE[i].Z, 700);
        EXPECT_EQ(TrajetD4X.PointsS[i].Z, 100);
    }

    // Carriage 2 (Z = 1000) from the tip through the root, factor 900/600;
    // carriage 1 (Z = 0) from the root through the tip, factor 700/600.
    const double y1 = 25 - 5.0 * 7 / 6;
    VerifierPoints(TrajetMachineD4X.PointsE,
                   {{0, -10, true}, {0, 15, false}, {15, 15, false}, {30, 15, false}, {30, 15, false},
                    {155, 15, false}, {30, 27.5, false}, {30, 27.5, false}, {15, 27.5, false},
                    {0, 27.5, true}, {0, -10, true}});
    VerifierPoints(TrajetMachineD4X.PointsS,
                   {{0, -10, true}, {0, 15, false}, {15, 15, false}, {30, 15, false}, {30, 15, false},
                    {130 - 50.0 * 7 / 6, 15, false}, {30, y1, false}, {30, y1, false}, {15, y1, false},
                    {0, y1, true}, {0, -10, true}});
    EXPECT_EQ(TrajetMachineD4X.PointsE[3].Z, 1000);
    EXPECT_EQ(TrajetMachineD4X.PointsS[3].Z, 0);
    EXPECT_EQ(TrajetMachineD4X.Ecartement, 1000);

    // Face speeds and durations: the longer face at the base speed.
    struct Vitesses {
        int i;
        float vE, vS, duree;
    };
    const double lDiag = std::sqrt(100.0 * 100 + 10 * 10);
    for (const Vitesses& v : std::vector<Vitesses>{{1, 20, 20, 1.25F},
                                                   {2, 10, 10, 1.5F},
                                                   {4, 0, 0, 0},
                                                   {5, 10, 5, 10},
                                                   {6, 10, 5, static_cast<float>(lDiag / 10)},
                                                   {7, 0, 0, 0},
                                                   {10, 20, 20.0F * 30 / 35, 1.75F}}) {
        EXPECT_NEAR(TrajetD4X.PointsE[v.i].Vitesse, v.vE, 1e-5) << v.i;
        EXPECT_NEAR(TrajetD4X.PointsS[v.i].Vitesse, v.vS, 1e-5) << v.i;
        EXPECT_NEAR(TrajetD4X.PointsE[v.i].Duree, v.duree, 1e-5) << v.i;
        EXPECT_NEAR(TrajetD4X.PointsS[v.i].Duree, v.duree, 1e-5) << v.i;
    }

    // Carriage speeds: one duration per segment; the rapid climb and the
    // rapid descent are stretched until no axis exceeds 15 mm/s.
    struct Chariots {
        int i;
        float v2, vx2, vy2, v1, vx1, vy1, duree;
    };
    const float d6 = static_cast<float>(lDiag / 10);
    for (const Chariots& c : std::vector<Chariots>{
             {1, 15, 0, 15, 15, 0, 15, 25.0F / 15},
             {2, 10, 10, 0, 10, 10, 0, 1.5F},
             {5, 12.5F, 12.5F, 0, 125.0F / 30, 125.0F / 30, 0, 10},
             {6, 12.5F, 125 / d6, 12.5F / d6, 125.0F / 30, (125.0F / 3) / d6, (12.5F / 3) / d6, d6},
             {7, 0, 0, 0, 0, 0, 0, 0},
             {10, 15, 0, 15, static_cast<float>((10 + 5.0 * 7 / 6 + 20 - 5.0 * 7 / 6 - 0) / 2.5 - 0),
              0, 0, 2.5F},
             {11, 0, 0, 0, 0, 0, 0, 0}}) {
        const TypePoint& p2 = TrajetMachineD4X.PointsE[c.i];
        const TypePoint& p1 = TrajetMachineD4X.PointsS[c.i];
        EXPECT_NEAR(p2.Vitesse, c.v2, 1e-4) << c.i;
        EXPECT_NEAR(p2.VitesseAxeX, c.vx2, 1e-4) << c.i;
        EXPECT_NEAR(p2.VitesseAxeY, c.vy2, 1e-4) << c.i;
        if (c.i != 10) {
            EXPECT_NEAR(p1.Vitesse, c.v1, 1e-4) << c.i;
            EXPECT_NEAR(p1.VitesseAxeX, c.vx1, 1e-4) << c.i;
            EXPECT_NEAR(p1.VitesseAxeY, c.vy1, 1e-4) << c.i;
        }
        if (c.i != 11) {
            EXPECT_NEAR(p2.Duree, c.duree, 1e-5) << c.i;
            EXPECT_NEAR(p1.Duree, c.duree, 1e-5) << c.i;
        }
    }
    // Rapid descent: carriage 2 (37.5 mm) sets 2.5 s; carriage 1 (29.17 mm) follows.
    const double l1 = 19 + 1.0 / 6 + 10;
    EXPECT_NEAR(TrajetMachineD4X.PointsS[10].VitesseAxeY, l1 / 2.5, 1e-4);
    EXPECT_NEAR(TrajetMachineD4X.PointsS[10].Vitesse, l1 / 2.5, 1e-4);

    // Groove-bottom marks: half a kerf under the lowest points, and the block's underside.
    EXPECT_EQ(CoteDessousEmplantureD4X[1], (TypePoint3D{30, 14.5, 700}));
    EXPECT_EQ(CoteDessousEmplantureD4X[2], (TypePoint3D{30, 5, 700}));
    EXPECT_EQ(CoteDessousSaumonD4X[1], (TypePoint3D{30, 14.5, 100}));
    EXPECT_EQ(fenetre.MaxParcourir, 11);
    EXPECT_TRUE(dialogues->boites.empty());
}

TEST_F(DecoupeD4X, ExempleDeProjection) {
    // Zs = 100, span 600, W = 1000; root (10, 20), tip (40, 50).
    ConceptionD4X.Ecartement = 600;
    TrajetD4X.PointsE = Points({Pt(10, 20), Pt(10, 20)});
    TrajetD4X.PointsS = Points({Pt(40, 50), Pt(40, 50)});
    TrajetD4X.NombrePointsE = TrajetD4X.NombrePointsS = 2;
    // The points' own Z play no part.
    TrajetD4X.PointsE[1].Z = 123;
    CalculerTrajectoiresMachineD4X(false);
    EXPECT_NEAR(TrajetMachineD4X.PointsS[1].X, 45, 1e-9);
    EXPECT_NEAR(TrajetMachineD4X.PointsS[1].Y, 55, 1e-9);
    EXPECT_EQ(TrajetMachineD4X.PointsS[1].Z, 0);
    EXPECT_NEAR(TrajetMachineD4X.PointsE[1].X, -5, 1e-9);
    EXPECT_NEAR(TrajetMachineD4X.PointsE[1].Y, 5, 1e-9);
    EXPECT_EQ(TrajetMachineD4X.PointsE[1].Z, 1000);
}

TEST_F(DecoupeD4X, UneSeuleFaceBougeLesDeuxChariotsPartagentLaDuree) {
    // Only the root face moves 10 mm: the tip face stands still, but the
    // carriage-1 end of the wire line moves and needs the same time.
    ConceptionD4X.Ecartement = 600;
    TrajetD4X.PointsE = Points({Pt(0, 0), Pt(10, 0)});
    TrajetD4X.PointsS = Points({Pt(0, 0), Pt(0, 0)});
    TrajetD4X.NombrePointsE = TrajetD4X.NombrePointsS = 2;
    CalculerTrajectoiresMachineD4X(false);
    const TypePoint& c2 = TrajetMachineD4X.PointsE[1];
    const TypePoint& c1 = TrajetMachineD4X.PointsS[1];
    EXPECT_FLOAT_EQ(TrajetD4X.PointsE[1].Duree, 1);
    EXPECT_FLOAT_EQ(TrajetD4X.PointsS[1].Vitesse, 0);
    EXPECT_FLOAT_EQ(c2.Duree, 1);
    EXPECT_FLOAT_EQ(c1.Duree, 1);
    EXPECT_NEAR(c2.Vitesse, 15, 1e-5);  // 10 * 1.5 mm in 1 s
    EXPECT_NEAR(c1.Vitesse, 10.0 / 6, 1e-5);  // 10 - 10 * 7/6 mm in 1 s
    EXPECT_NEAR(c1.VitesseAxeX, 10.0 / 6, 1e-5);

    // Neither face moves by 1e-5, yet a tiny span turns it into a carriage move.
    ConceptionD4X.Ecartement = 0.001F;
    ZFaceSaumonD4X = 500;
    TrajetD4X.PointsE = Points({Pt(0, 0), Pt(0.000009, 0)});
    TrajetD4X.PointsS = Points({Pt(0, 0), Pt(0, 0)});
    CalculerTrajectoiresMachineD4X(false);
    EXPECT_GT(TrajetMachineD4X.PointsE[1].Duree, 0);
    EXPECT_EQ(TrajetMachineD4X.PointsE[1].Duree, TrajetMachineD4X.PointsS[1].Duree);
}

TEST_F(DecoupeD4X, SegmentRapidePlafonneUneDureePourLesDeuxChariots) {
    ConceptionD4X.Ecartement = 600;
    struct Cas {
        double dxE, dxS;
        float dureeAttendue;
    };
    // Rapid 20 mm/s on the faces, 15 mm/s on any axis of either carriage.
    for (const Cas& c : std::vector<Cas>{
             {30, 30, 2.0F},   // both carriages at 20: both stretched to 2 s
             {20, 10, 25.0F / 15},  // carriage 2 (25 mm in 1 s) sets the time
             {15, 15, 1.0F},   // exactly Vmax: unchanged
             {10, 20, (10 + 10.0F * 7 / 6) / 15},  // longer tip: carriage 1 (21.7 mm in 1 s) sets the time
         }) {
        TrajetD4X.PointsE = Points({Pt(0, 0), Pt(c.dxE, 0)});
        TrajetD4X.PointsS = Points({Pt(0, 0), Pt(c.dxS, 0)});
        TrajetD4X.PointsE[1].Rapide = TrajetD4X.PointsS[1].Rapide = true;
        TrajetD4X.NombrePointsE = TrajetD4X.NombrePointsS = 2;
        CalculerTrajectoiresMachineD4X(false);
        const TypePoint& c2 = TrajetMachineD4X.PointsE[1];
        const TypePoint& c1 = TrajetMachineD4X.PointsS[1];
        EXPECT_NEAR(c2.Duree, c.dureeAttendue, 1e-5) << c.dxE;
        EXPECT_EQ(c1.Duree, c2.Duree) << c.dxE;
        EXPECT_LE(c2.VitesseAxeX, 15.0F + 1e-5F) << c.dxE;
        EXPECT_LE(c1.VitesseAxeX, 15.0F + 1e-5F) << c.dxE;
        EXPECT_NEAR(c1.VitesseAxeX * c1.Duree,
                    std::fabs(TrajetMachineD4X.PointsS[2].X - TrajetMachineD4X.PointsS[1].X), 1e-4);
    }
}

TEST_F(DecoupeD4X, EtapesEtRetoursAnticipes) {
    // Not on the cutting tab: nothing changes.
    OngletActif = "C4X";
    EXPECT_EQ(Calculer(), StatutCalculD4X::Inchange);
    EXPECT_EQ(TrajetD4X.NombrePointsE, 0);

    // No design, no guillotine: nothing changes.
    OngletActif = "D4X";
    ProjetD4XCharge = false;
    EXPECT_EQ(Calculer(), StatutCalculD4X::Inchange);
    EXPECT_EQ(TrajetD4X.NombrePointsE, 0);

    // No design, guillotine: over the usable width between the plates.
    options.chkGuillotine = 1;
    options.txtGuillotine = {"100", "90"};
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    EXPECT_EQ(TrajetD4X.NombrePointsE, 5);
    EXPECT_EQ(TrajetD4X.PointsS[3].Z, 50);
    EXPECT_EQ(TrajetD4X.PointsE[3].Z, 950);
    EXPECT_EQ(ConceptionD4X.Ecartement, 900);
    EXPECT_NEAR(TrajetMachineD4X.PointsE[3].Y, 100, 1e-9);
    EXPECT_EQ(fenetre.MaxParcourir, 5);

    // Both tools: the trimming path wins.
    ProjetD4XCharge = true;
    options.chkDresser = 1;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    EXPECT_EQ(TrajetD4X.NombrePointsE, 6 + 8);
}

TEST_F(DecoupeD4X, SymetrieEchangeLesProfilsEtLesMarges) {
    ConceptionCourante.PointsE[2].Drapeaux = PointArret;
    ConceptionCourante.PointsE[2].Vitesse = 3;
    ConceptionCourante.PointsS[2].Z = 42;
    ConceptionCourante.Bloc.MargeBfE = 4;
    ConceptionCourante.Bloc.MargeBaS = 7;
    ConceptionCourante.PointsS[1].Y = 2;  // dihedral 2 mm
    ConceptionCourante.PointsS[2].Y = 2;
    ConceptionCourante.PointsS[3].Y = 7;
    // The record keeps the dimensions of its points.
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    ASSERT_FLOAT_EQ(ConceptionCourante.DiedreMm, 2);

    options.optCoteD4X = 1;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    const TypeConception4X& k = ConceptionD4X;
    EXPECT_EQ(k.PointsS[2].Drapeaux, PointArret);
    EXPECT_EQ(k.PointsE[2].Drapeaux, 0);
    EXPECT_EQ(k.PointsE[2].Vitesse, 3);  // other fields stay with their side
    EXPECT_EQ(k.Bloc.MargeBfS, 4);
    EXPECT_EQ(k.Bloc.MargeBfE, 10);
    EXPECT_EQ(k.Bloc.MargeBaE, 7);
    EXPECT_EQ(k.Bloc.DistProfilDessousE, 12);
    // The block bottom keeps its height: the old root's lowest point stays 10 above it.
    EXPECT_NEAR(k.PointsS[1].Y - k.Bloc.FaceBlocE[1].Y, 10, 1e-9);
    EXPECT_NEAR(k.PointsE[1].Y - k.Bloc.FaceBlocE[1].Y, 12, 1e-9);
}

TEST_F(DecoupeD4X, DressageSixPoints) {
    options.chkDresser = 1;
    struct Cas {
        double offsetX;
        int16_t surfacer;
        double x1;
        double ys;
        bool rapide3;
    };
    // Half kerf 0.5; block faces at 20..140 (root) and 20..90 (tip), top at 45.
    for (const Cas& c : std::vector<Cas>{{20, 0, 19.5, 50, true},
                                         {20, 1, 19.5, 45.5, false},
                                         {0.5, 0, 20, 50, true},
                                         {0.51, 0, 19.5, 50, true}}) {
        ParametresDecoupe4X.OffsetBlocX = c.offsetX;
        options.chkSurfacer = c.surfacer;
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        const double dx = c.offsetX - 20;  // the block moves with OffsetBlocX
        // The trimming path sits at positions 5..10 of the joined path.
        Tableau<TypePoint, 1> e, s;
        for (int i = 5; i <= 10; ++i) {
            e.push_back(TrajetD4X.PointsE[i]);
            s.push_back(TrajetD4X.PointsS[i]);
        }
        const double x1 = c.x1 + dx;
        VerifierPoints(e, {{x1, c.ys, false}, {x1, 0, false}, {x1, c.ys, c.rapide3},
                           {140.5 + dx, c.ys, false}, {140.5 + dx, 0, false}, {140.5 + dx, c.ys, false}},
                       1e-6, "E");
        EXPECT_NEAR(s[4].X, 90.5 + dx, 1e-6);
        EXPECT_EQ(s[1].Y, c.ys);
        EXPECT_EQ(e[2].Z, 700);
        EXPECT_EQ(s[2].Z, 100);
    }
}

TEST_F(DecoupeD4X, SortiesIntermediaires) {
    options.optSortieBA = 1;
    options.hscPositionSortieIntermediaire = {0, 2, 2};
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_EQ(TrajetD4X.NombrePointsE, 13);
    // After cut point 2 (position 6): 10 mm beyond the leading-edge face, stop, back.
    EXPECT_EQ(TrajetD4X.PointsE[7].X, 150);
    EXPECT_EQ(TrajetD4X.PointsE[7].Y, 15);
    EXPECT_EQ(TrajetD4X.PointsE[7].Z, 700);
    EXPECT_EQ(TrajetD4X.PointsE[7].Drapeaux, PointArret);
    EXPECT_EQ(TrajetD4X.PointsS[7].X, 100);
    EXPECT_EQ(TrajetD4X.PointsS[7].Z, 100);
    EXPECT_EQ(TrajetD4X.PointsE[8].X, TrajetD4X.PointsE[6].X);
    EXPECT_EQ(TrajetD4X.PointsE[8].Y, TrajetD4X.PointsE[6].Y);
    EXPECT_EQ(TrajetD4X.PointsE[9].X, 30);  // cut point 3
    EXPECT_EQ(TrajetMachineD4X.NombrePointsE, 13);

    // Two exits, given in either order.
    options.optSortieBA = 2;
    options.hscPositionSortieIntermediaire = {0, 3, 1};
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_EQ(TrajetD4X.NombrePointsE, 15);
    EXPECT_EQ(TrajetD4X.PointsE[6].Drapeaux, PointArret);  // after cut point 1 (position 5)
    EXPECT_EQ(TrajetD4X.PointsE[6].Y, 15);
    EXPECT_EQ(TrajetD4X.PointsE[10].Drapeaux, PointArret);  // after cut point 3 (position 9)
    EXPECT_EQ(TrajetD4X.PointsE[10].Y, 25);
    EXPECT_EQ(TrajetD4X.PointsE[11].X, 30);

    // With the variable offset, after the start of the segment leaving design point p.
    options.optSortieBA = 1;
    options.hscPositionSortieIntermediaire = {0, 2, 2};
    options.optCoteDecalageFilD4X = 0;
    options.optTypeDecalageFilD4X = 1;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_EQ(TrajetD4X.NombrePointsE, 4 + 8 + 2);
    EXPECT_EQ(TrajetD4X.PointsE[8].Drapeaux, PointArret);
    EXPECT_EQ(TrajetD4X.PointsE[9].X, TrajetD4X.PointsE[7].X);
    EXPECT_EQ(TrajetD4X.PointsE[9].Y, TrajetD4X.PointsE[7].Y);
}

TEST_F(DecoupeD4X, LimiteDuParcours) {
    // n + 8 points once joined: 32767 fit the browser; beyond, message 128
    // and the browser runs over the first 32767 points. Said once until a
    // path fits or the tab is entered again (OublierAvisParcoursD4X): computed
    // again, even with a few points more (a kerf's offset), it says nothing.
    const struct {
        int n;
        bool entree;
    } calculs[] = {{32759, false}, {32760, false}, {40000, false}, {40003, false}, {40000, true}};
    for (const auto [n, entree] : calculs) {
        if (entree) OublierAvisParcoursD4X();
        TypeConception4X& k = ConceptionCourante;
        k.PointsE.ReDim(n);
        k.PointsS.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            k.PointsE[i] = Pt(i * 0.01, std::sin(i * 0.001));
            k.PointsS[i] = Pt(i * 0.005, std::sin(i * 0.001) / 2);
        }
        k.NombrePointsE = k.NombrePointsS = n;
        fenetre.MaxParcourir = 0;
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        EXPECT_EQ(TrajetD4X.NombrePointsE, n + 8);
        EXPECT_EQ(fenetre.MaxParcourir, 32767) << n;
        EXPECT_EQ(TrajetMachineD4X.NombrePointsE, n + 8) << "the cut keeps every point";
    }
    ASSERT_EQ(dialogues->boites.size(), 2U);
    for (const auto& b : dialogues->boites) {
        EXPECT_EQ(b.prompt, Messages[128]);
        EXPECT_EQ(b.titre, "Trop de points");
        EXPECT_EQ(b.boutons, vbOKOnly + vbInformation);
    }
}

// What the projection divides by, set to 0 after a cut was computed: the
// refusal is said once, the window goes to its restricted state and no path of
// the earlier cut is left; the next computations say nothing, as the design
// is no longer loaded. Without a design, a guillotine on a plate of no width
// is refused and leaves no path either.
TEST_F(DecoupeD4X, ProjectionRefuseeNeLaissePasDeTrajet) {
    struct Cas {
        const char* quoi;
        std::function<void()> annuler;
    };
    for (const Cas& c : std::vector<Cas>{{"span", [] { ConceptionCourante.Ecartement = 0; }},
                                         {"speed in use", [] { VitesseUtilisee = 0; }},
                                         {"rapid speed", [] { MachineCourante.VitesseRapide = 0; }},
                                         {"Vmax", [] { MachineCourante.VmaxAvecAccXY = 0; }}}) {
        SCOPED_TRACE(c.quoi);
        PreparerDecoupeD4X();
        ConceptionCourante = ConceptionDeBase();
        fenetre = FenetreDecoupeD4XMemoire{};
        dialogues->boites.clear();
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        ASSERT_EQ(TrajetMachineD4X.NombrePointsE, 11);

        c.annuler();
        EXPECT_EQ(Calculer(), StatutCalculD4X::ConceptionRefusee);
        ASSERT_EQ(dialogues->boites.size(), 1U);
        EXPECT_EQ(dialogues->boites[0].prompt, MessagesEtTitres[1][16]);
        EXPECT_EQ(dialogues->boites[0].titre, "Calcul impossible");
        EXPECT_FALSE(ProjetD4XCharge);
        EXPECT_TRUE(fenetre.EtatRestreint);
        EXPECT_FALSE(fenetre.EnregistrementActif);
        EXPECT_EQ(fenetre.StatusBar, "");
        for (const TypeConception4X* t : {&TrajetD4X, &TrajetMachineD4X}) {
            EXPECT_EQ(t->NombrePointsE, 0);
            EXPECT_EQ(t->NombrePointsS, 0);
            EXPECT_EQ(t->PointsE.UBound(), 0);
        }
        EXPECT_EQ(TrajetApprocheD4X.NombrePoints, 0);
        EXPECT_EQ(TrajetRetourD4X.NombrePoints, 0);

        EXPECT_EQ(Calculer(), StatutCalculD4X::Inchange);
        EXPECT_EQ(dialogues->boites.size(), 1U);
    }

    options.chkGuillotine = 1;
    options.txtGuillotine = {"100", "90"};
    PreparerDecoupeD4X();
    ProjetD4XCharge = false;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_EQ(TrajetMachineD4X.NombrePointsE, 5);
    MachineCourante.EcartementUtile = 0;
    EXPECT_EQ(Calculer(), StatutCalculD4X::Refuse);
    EXPECT_EQ(dialogues->boites.size(), 2U);
    EXPECT_EQ(TrajetD4X.NombrePointsE, 0);
    EXPECT_EQ(TrajetMachineD4X.NombrePointsE, 0);
}

// A value that takes the computation beyond a single (a guillotine's height
// at a shallow angle, with a design or without, a ballast beyond a single
// under the trimming tool) is
// an impossible calculation, not a crash: said once, no path left; the
// computations that follow say nothing until one goes through or the cutting
// tab is entered again.
TEST_F(DecoupeD4X, UnDepassementEstUnCalculImpossible) {
    const std::string texte = TexteAjoute("d4x_calcul_depassement");
    const OptionsDecoupeD4X base = options;
    struct Cas {
        const char* quoi;
        std::function<void()> deborder;
    };
    for (const Cas& c : std::vector<Cas>{{"guillotine",
                                          [this] {
                                              options.chkGuillotine = 1;
                                              options.txtGuillotine = {"3" + std::string(38, '0'), "10"};
                                          }},
                                         {"guillotine without a design",
                                          [this] {
                                              ProjetD4XCharge = false;
                                              options.chkGuillotine = 1;
                                              options.txtGuillotine = {"3" + std::string(38, '0'), "10"};
                                          }},
                                         {"ballast", [this] {
                                              options.chkDresser = 1;
                                              ParametresDecoupe4X.EpaisseurLests = 3.5e38;
                                          }}}) {
        SCOPED_TRACE(c.quoi);
        options = base;
        PreparerDecoupeD4X();
        OublierAvisParcoursD4X();
        dialogues->boites.clear();
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);

        c.deborder();
        EXPECT_EQ(Calculer(), StatutCalculD4X::Refuse);
        ASSERT_EQ(dialogues->boites.size(), 1U);
        EXPECT_EQ(dialogues->boites[0].prompt, texte);
        EXPECT_EQ(dialogues->boites[0].titre, "Calcul impossible");
        for (const TypeConception4X* t : {&TrajetD4X, &TrajetMachineD4X}) {
            EXPECT_EQ(t->NombrePointsE, 0);
            EXPECT_EQ(t->PointsE.UBound(), 0);
        }
        EXPECT_EQ(TrajetApprocheD4X.NombrePoints, 0);
        EXPECT_TRUE(TrajetsAJourD4X());

        // Again (a bar's step): nothing more said; again at an entry.
        EXPECT_EQ(Calculer(), StatutCalculD4X::Refuse);
        EXPECT_EQ(dialogues->boites.size(), 1U);
        OublierAvisParcoursD4X();
        EXPECT_EQ(Calculer(), StatutCalculD4X::Refuse);
        EXPECT_EQ(dialogues->boites.size(), 2U);
    }

    // A computation that goes through: the next overflow is said.
    options = base;
    ParametresDecoupe4X.EpaisseurLests = 0;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    options.chkDresser = 1;
    ParametresDecoupe4X.EpaisseurLests = 3.5e38;
    EXPECT_EQ(Calculer(), StatutCalculD4X::Refuse);
    EXPECT_EQ(dialogues->boites.size(), 3U);
}

TEST_F(DecoupeD4X, ConceptionTropCourteVaAuGestionnaireDePlantage) {
    ConceptionCourante.PointsE.ReDim(1);
    ConceptionCourante.PointsS.ReDim(1);
    ConceptionCourante.NombrePointsE = ConceptionCourante.NombrePointsS = 1;
    const ResultatCalculD4X r = CalculerDecoupeD4X(options);
    EXPECT_EQ(r.Statut, StatutCalculD4X::Plantage);
    EXPECT_EQ(r.Procedure, "CalculerDecoupeD4X");
}

}  // namespace
}  // namespace korvane::test
