// The foam block window's logic on a small design whose whole-profile
// extremes differ from its chord points: the values shown, the presets, the
// commit of a typed value, the oblique view and its drawing, the drag.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/conception4x.h"
#include "core/nombres.h"
#include "core/tables_trigo.h"
#include "design4x/bloc_cpx.h"
#include "messages/messages.h"

using namespace korvane;

namespace {

void Cote(Tableau<TypePoint, 1>& points, int32_t& nombre, std::initializer_list<TypePoint> liste) {
    nombre = static_cast<int32_t>(liste.size());
    points.ReDim(nombre);
    int i = 1;
    for (const TypePoint& p : liste) points[i++] = p;
}

TypePoint P(double x, double y, int16_t drapeaux = 0) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = drapeaux;
    return p;
}

// Root: leading edge at 210 (Y 1) ahead of its chord point at 200, lowest
// point -6, highest 12, chord points (0, 0) and (200, 0): chord 200,
// thickness 18. Tip: leading edge 175 (Y 4), trailing edge 30 (Y 3), lowest
// -2, highest 11, chord points (30, 3) and (170, 2): chord 140, thickness 13.
// Offsets: F = 30 and G = 30 from the chord points (the whole profiles give
// 35 and 30); D = 4 (with fewer than four chord points the dihedral takes the
// lowest points). Span 600.
TypeConception4X Aile(double decalageYSaumon = 0) {
    TypeConception4X c;
    Cote(c.PointsE, c.NombrePointsE,
         {P(210, 1), P(100, 12), P(0, 0, PointCorde), P(100, -6), P(200, 0, PointCorde)});
    const double dy = decalageYSaumon;
    Cote(c.PointsS, c.NombrePointsS,
         {P(175, 4 + dy), P(110, 11 + dy), P(30, 3 + dy, PointCorde), P(110, -2 + dy), P(170, 2 + dy, PointCorde)});
    c.Ecartement = 600;
    c.Bloc.Epaisseur = 40;
    c.Bloc.MargeBaE = c.Bloc.MargeBaS = c.Bloc.MargeBfE = c.Bloc.MargeBfS = 10;
    c.Bloc.DistProfilDessousE = 10;
    CalculerDimensionsProfilsCPX(c);
    return c;
}

class BlocCPX : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirSeparateurDecimal(".");
        TraduireMessages({});
        CalculerTablesTrigo();
    }
    void TearDown() override { DefinirSeparateurDecimal("."); }
};

TEST_F(BlocCPX, LaFixtureAEtendueEtCordesDistinctes) {
    const TypeConception4X c = Aile();
    EXPECT_EQ(c.CordeE, 200.0f);
    EXPECT_EQ(c.CordeS, 140.0f);
    EXPECT_EQ(c.EpaisseurProfilE, 18.0f);
    EXPECT_EQ(c.EpaisseurProfilS, 13.0f);
    EXPECT_EQ(c.DiedreMm, 4.0f);
    EXPECT_EQ(c.Fleche, 30.0f);
    EXPECT_EQ(c.FlecheBF, 30.0f);
    EXPECT_EQ(c.XmaxE, 210.0f);
}

TEST_F(BlocCPX, EtiquettesEtResume) {
    const AffichageBlocCPX a = ValeursBlocCPX(Aile());
    const std::pair<const char*, const char*> attendus[] = {
        {"txtEpaisseurBloc", "40.0"},
        {"txtDistProfilDessous_E", "10.0"},
        {"txtMargeBA_E", "10.0"},
        {"lblEpaisseurBloc_S", "40.0"},
        {"lblDistProfilDessus_E", "12.0"},   // 40 - 10 - 18
        {"lblDistProfilDessous_S", "14.0"},  // D + d
        {"lblDistProfilDessus_S", "13.0"},   // 40 - 14 - 13
        {"lblDistBADessous_E", "17.0"},      // |1 - (-6)| + 10: the whole-profile leading edge
        {"lblDistBADessus_E", "23.0"},
        {"lblDistBADessous_S", "20.0"},      // 14 + |4 - (-2)|
        {"lblDistBADessus_S", "20.0"},
        {"lblDistBFDessous_E", "16.0"},      // |0 - (-6)| + 10
        {"lblDistBFDessus_E", "24.0"},
        {"lblDistBFDessous_S", "19.0"},      // 14 + |3 - (-2)|
        {"lblDistBFDessus_S", "21.0"},
        {"lblLongueurBloc_E", "220.0"},
        {"lblLongueurBloc_S", "160.0"},
        {"lblMemoBloc_0", "Ecartement = 600.0 mm"},
        {"lblMemoBloc_1", "Epaisseur = 40.0 mm"},
        {"lblMemoBloc_2", "L Emplanture = 220.0 mm"},
        {"lblMemoBloc_3", "L Saumon = 160.0 mm"},
        {"lblMemoBloc_4", "Flèche Saumon = 30.0 mm"},
        // Faces from -10 (root trailing edge) to 210 (root leading edge).
        {"lblMemoBloc_5", "L Rectangle = 220.0 mm"},
    };
    for (const auto& [controle, texte] : attendus) EXPECT_EQ(a.Texte(controle), texte) << controle;

    const AffichageBlocCPX o = ValeursOuvertureBlocCPX(Aile());
    EXPECT_EQ(o.Texte("lblCorde_E"), "200.0");
    EXPECT_EQ(o.Texte("lblCorde_S"), "140.0");
    EXPECT_EQ(o.Texte("lblEpaisseurProfil_E"), "18.0");
    EXPECT_EQ(o.Texte("lblEpaisseurProfil_S"), "13.0");
}

TEST_F(BlocCPX, DeuxDecimalesAuSeparateurDeLUtilisateur) {
    DefinirSeparateurDecimal(",");
    TypeConception4X c = Aile();
    c.Bloc.MargeBaE = 12.345f;
    CalculerDimensionsProfilsCPX(c);
    const AffichageBlocCPX a = ValeursBlocCPX(c);
    EXPECT_EQ(a.Texte("txtMargeBA_E"), "12,35");
    EXPECT_EQ(a.Texte("lblMemoBloc_4"), "Flèche Saumon = 32,35 mm");
    EXPECT_EQ(a.Texte("lblMemoBloc_0"), "Ecartement = 600,0 mm");
    // Leaving the box later commits the rounded value: it differs by 0.005.
    EXPECT_TRUE(BoiteBlocAValider(c.Bloc, "txtMargeBA_E", a.Texte("txtMargeBA_E")));
    EXPECT_TRUE(ValiderBoiteBloc(c.Bloc, "txtMargeBA_E", "12,35"));
    EXPECT_EQ(c.Bloc.MargeBaE, 12.35f);
}

TEST_F(BlocCPX, SurlignageDuDegagementLePlusProche) {
    using namespace couleurs_bloc;
    struct Cas {
        const char* nom;
        double decalageSaumon;
        float epaisseur;
        int32_t txtSous, lblSousS, lblDessusE, lblDessusS;
    };
    const Cas cas[] = {
        // Tip higher (D = 4): the root is closer to the bottom and to the top.
        {"saumon plus haut", 0, 40, Surligne, FondEtiquette, Surligne, FondEtiquette},
        // Tip 10 lower (D = -6): the tip is closer to the bottom, the root to the top.
        {"saumon plus bas", -10, 40, FondBoite, Surligne, Surligne, FondEtiquette},
        // Tip 5 lower (D = -1): above, root 12, tip 40 - 9 - 13 = 18.
        {"saumon un peu plus bas", -5, 40, FondBoite, Surligne, Surligne, FondEtiquette},
    };
    for (const Cas& k : cas) {
        TypeConception4X c = Aile(k.decalageSaumon);
        c.Bloc.Epaisseur = k.epaisseur;
        CalculerDimensionsProfilsCPX(c);
        const AffichageBlocCPX a = ValeursBlocCPX(c);
        EXPECT_EQ(a.Fond("txtDistProfilDessous_E"), k.txtSous) << k.nom;
        EXPECT_EQ(a.Fond("lblDistProfilDessous_S"), k.lblSousS) << k.nom;
        EXPECT_EQ(a.Fond("lblDistProfilDessus_E"), k.lblDessusE) << k.nom;
        EXPECT_EQ(a.Fond("lblDistProfilDessus_S"), k.lblDessusS) << k.nom;
    }
    // Above: the tip closer once it is the thicker profile.
    TypeConception4X c = Aile();
    c.Bloc.DistProfilDessousE = 2;  // above: root 40 - 2 - 18 = 20
    c.PointsS[2].Y = 25;            // tip thickness 27: tip 40 - 6 - 27 = 7
    CalculerDimensionsProfilsCPX(c);
    const AffichageBlocCPX a = ValeursBlocCPX(c);
    EXPECT_EQ(a.Fond("lblDistProfilDessus_S"), Surligne);
    EXPECT_EQ(a.Fond("lblDistProfilDessus_E"), FondEtiquette);
    // Ties mark the root: D = 0.
    c = Aile(-4);
    ASSERT_EQ(c.DiedreMm, 0.0f);
    EXPECT_EQ(ValeursBlocCPX(c).Fond("txtDistProfilDessous_E"), Surligne);
}

TEST_F(BlocCPX, LesSixPreglages) {
    struct Cas {
        int16_t index;
        double decalageSaumon;
        float baE, baS, bfE, bfS, epaisseur, dessous;
    };
    // Start: margins BA_E 7, BA_S 8, BF_E 9, BF_S 6, T 40, d 10.
    const Cas cas[] = {
        // Root reaches further forward (210 >= 175): BA_S = F + BA_E; trailing
        // 0 <= 30: BF_S = G + BF_E.
        {0, 0, 7, 37, 9, 39, 40, 10},
        {1, 0, 10, 10, 10, 10, 40, 10},
        // Root chord longer: the tip's margins scaled by 140 / 200.
        {2, 0, 7, 8 * 0 + 7 * 140.0f / 200, 9, 9 * 140.0f / 200, 40, 10},
        {3, 0, 5, 5, 5, 5, 40, 10},
        // Tip not lower (-2 >= -6): d = 5; tip top 11 < 12: T = 18 + 5 + 5.
        {4, 0, 7, 8, 9, 6, 28, 5},
        {5, 0, 7, 8, 9, 6, 38, 10},
        // Tip 10 lower (D = -6): d = 5 + 6, T = 18 + 11 + 5; 5 mm under the tip.
        {4, -10, 7, 8, 9, 6, 34, 11},
        // Tip 20 higher: tip top 31 >= 12: T = D + d + eS + k = 24 + 5 + 13 + 5.
        {4, 20, 7, 8, 9, 6, 47, 5},
    };
    for (const Cas& k : cas) {
        TypeConception4X c = Aile(k.decalageSaumon);
        c.Bloc.MargeBaE = 7;
        c.Bloc.MargeBaS = 8;
        c.Bloc.MargeBfE = 9;
        c.Bloc.MargeBfS = 6;
        AppliquerBlocAuto(c, k.index);
        const TypeBloc4X& b = c.Bloc;
        const std::string nom = "preset " + std::to_string(k.index) + " shift " + std::to_string(k.decalageSaumon);
        EXPECT_EQ(b.MargeBaE, k.baE) << nom;
        EXPECT_EQ(b.MargeBaS, k.baS) << nom;
        EXPECT_EQ(b.MargeBfE, k.bfE) << nom;
        EXPECT_EQ(b.MargeBfS, k.bfS) << nom;
        EXPECT_EQ(b.Epaisseur, k.epaisseur) << nom;
        EXPECT_EQ(b.DistProfilDessousE, k.dessous) << nom;
    }
}

TEST_F(BlocCPX, PreglagesDansLesCasLimites) {
    // Preset 0, tip reaching further at both edges: the root margins follow.
    TypeConception4X c = Aile();
    for (int i = 1; i <= 5; ++i) c.PointsS[i].X += 50;  // tip 80..225: Xmax 225 > 210, Xmin 80 > 0
    CalculerDimensionsProfilsCPX(c);
    c.Bloc.MargeBaS = 8;
    c.Bloc.MargeBfS = 6;
    AppliquerBlocAuto(c, 0);
    EXPECT_EQ(c.Bloc.MargeBaE, 8 - c.Fleche);  // F = 200 - 220 = -20: 28
    EXPECT_EQ(c.Bloc.MargeBaE, 28.0f);
    EXPECT_EQ(c.Bloc.MargeBfS, c.FlecheBF + 10);  // 0 <= 80: the tip margin
    // Preset 0 with equal extremes on both edges: both tip margins recomputed.
    c = Aile();
    c.PointsS = c.PointsE;
    c.NombrePointsS = c.NombrePointsE;
    CalculerDimensionsProfilsCPX(c);
    c.Bloc.MargeBaE = 7;
    c.Bloc.MargeBfE = 9;
    AppliquerBlocAuto(c, 0);
    EXPECT_EQ(c.Bloc.MargeBaS, 7.0f);
    EXPECT_EQ(c.Bloc.MargeBfS, 9.0f);
    EXPECT_EQ(c.Bloc.MargeBaE, 7.0f);
    // Preset 2 with equal chords copies the root margins to the tip.
    c.Bloc.MargeBaS = c.Bloc.MargeBfS = 1;
    AppliquerBlocAuto(c, 2);
    EXPECT_EQ(c.Bloc.MargeBaS, 7.0f);
    EXPECT_EQ(c.Bloc.MargeBfS, 9.0f);
    // Preset 2 with no chord at all leaves the margins.
    c.CordeE = c.CordeS = 0;
    c.Bloc.MargeBaS = 3;
    const TypeBloc4X avant = c.Bloc;
    AppliquerBlocAuto(c, 2);
    EXPECT_EQ(c.Bloc, avant);
}

TEST_F(BlocCPX, ValiderUneBoite) {
    TypeBloc4X b;
    b.Epaisseur = 40;
    b.MargeBaE = 10;
    struct Cas {
        const char* boite;
        const char* texte;
        bool aValider;
        float valeur;
    };
    const Cas cas[] = {
        {"txtEpaisseurBloc", "40", false, 40},
        {"txtEpaisseurBloc", "40.0008", false, 40.0008f},  // under 0.0009: leaving does nothing
        {"txtEpaisseurBloc", "40.001", true, 40.001f},
        {"txtEpaisseurBloc", "-3,5", true, -3.5f},  // negative values are stored as typed
        {"txtMargeBA_E", "", true, 0},               // empty reads 0
        {"txtMargeBA_E", "-", true, 0},
        {"txtMargeBA_E", "12abc", true, 12},
    };
    for (const Cas& k : cas) {
        TypeBloc4X copie = b;
        EXPECT_EQ(BoiteBlocAValider(copie, k.boite, k.texte), k.aValider) << k.boite << " " << k.texte;
        EXPECT_TRUE(ValiderBoiteBloc(copie, k.boite, k.texte));
        EXPECT_EQ(ValeurChampBloc(copie, k.boite), k.valeur) << k.boite << " " << k.texte;
    }
    // A number beyond a Single is refused and changes nothing.
    TypeBloc4X copie = b;
    EXPECT_FALSE(ValiderBoiteBloc(copie, "txtEpaisseurBloc", std::string(45, '9')));
    EXPECT_EQ(copie, b);
}

// --- the view --------------------------------------------------------------------

TEST_F(BlocCPX, VueDeCoteEtVueDeDessus) {
    const TypeConception4X c = Aile();
    // Side view: x' = X and y' = Y on both faces.
    PerspectiveBloc p = CalculerPerspectiveBloc(c, VueBlocCote, 6000, 3000);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(p.perspectiveE[i].X, c.PointsE[i + 1].X, 1e-9);
        EXPECT_NEAR(p.perspectiveE[i].Y, c.PointsE[i + 1].Y, 1e-9);
        EXPECT_NEAR(p.perspectiveS[i].X, c.PointsS[i + 1].X, 1e-9);
    }
    // Extent: the faces from -10 to 210 and -16 to 24; width fits first.
    EXPECT_EQ(p.xmin, -10.0f);
    EXPECT_EQ(p.xmax, 210.0f);
    EXPECT_EQ(p.ymin, -16.0f);
    EXPECT_EQ(p.ymax, 24.0f);
    EXPECT_EQ(p.echelle, static_cast<float>(5640.0 / 220));
    // Screen: centred, Y down.
    EXPECT_NEAR(p.ecranE[2].X, (0 - 100) * p.echelle + 3000, 1e-6);  // root point (0, 0)
    EXPECT_NEAR(p.ecranE[2].Y, 3000 - ((0 - 4) * p.echelle + 1500), 1e-6);
    EXPECT_NEAR(p.ecranFaceE[0].X, 180, 1e-3);  // the trailing corner at the margin (scale as a Single)

    // Top view: x' = X, y' = -z: the root face (z = +300) below the tip face.
    p = CalculerPerspectiveBloc(c, VueBlocDessus, 6000, 3000);
    EXPECT_NEAR(p.perspectiveE[0].Y, -300, 1e-9);
    EXPECT_NEAR(p.perspectiveS[0].Y, 300, 1e-9);
    EXPECT_NEAR(p.perspectiveE[0].X, 210, 1e-9);
    EXPECT_GT(p.ecranE[0].Y, p.ecranS[0].Y);
    // Height fits here: 600 mm of depth against 220 of width.
    EXPECT_EQ(p.echelle, static_cast<float>(2640.0 / 600));
}

TEST_F(BlocCPX, VueObliqueStandard) {
    const TypeConception4X c = Aile();
    const PerspectiveBloc p = CalculerPerspectiveBloc(c, VueBlocPerspective, 6000, 3000);
    // w = 120 and a = 360 - 217: theta -60 and phi -37 degrees.
    const double pi = 3.14159265358979;
    const double t = -60 * pi / 180, f = -37 * pi / 180;
    const double X = 210, Y = 1, z = 300;
    EXPECT_NEAR(p.perspectiveE[0].X, -X * std::sin(t) + z * std::cos(t), 1e-9);
    EXPECT_NEAR(p.perspectiveE[0].Y, -X * std::cos(t) * std::sin(f) + Y * std::cos(f) - z * std::sin(t) * std::sin(f),
                1e-9);
    // Every screen point inside the surface less 180 twips on each side.
    for (const auto* ecran : {&p.ecranE, &p.ecranS})
        for (const TypePoint3D& q : *ecran) {
            EXPECT_GE(q.X, 180 - 1e-3);
            EXPECT_LE(q.X, 5820 + 1e-3);
            EXPECT_GE(q.Y, 180 - 1e-3);
            EXPECT_LE(q.Y, 2820 + 1e-3);
        }
}

TEST_F(BlocCPX, EtendueReduiteAUnPoint) {
    TypeConception4X c;
    Cote(c.PointsE, c.NombrePointsE, {P(0, 0, PointCorde)});
    Cote(c.PointsS, c.NombrePointsS, {P(0, 0, PointCorde)});
    CalculerDimensionsProfilsCPX(c);  // span 0, block 0 x 0: everything at the origin
    const PerspectiveBloc p = CalculerPerspectiveBloc(c, VueBlocPerspective, 6000, 3000);
    EXPECT_EQ(p.echelle, 1.0);
    EXPECT_EQ(p.ecranE[0].X, 3000);
    EXPECT_EQ(p.ecranE[0].Y, 1500);
    EXPECT_FALSE(DessinerProfilsBloc(c, p).erreur);
}

TEST_F(BlocCPX, OrdreDuDessin) {
    TypeConception4X c = Aile();
    const PerspectiveBloc p = CalculerPerspectiveBloc(c, VueBlocPerspective, 6000, 3000);
    DessinBloc d = DessinerProfilsBloc(c, p);
    ASSERT_FALSE(d.erreur);
    const int32_t bleu = couleurs_bloc::Rvb(0, 0, 255), rouge = couleurs_bloc::Rvb(255, 0, 0),
                  jaune = couleurs_bloc::Rvb(255, 255, 0), paire = couleurs_bloc::Rvb(255, 193, 113),
                  arete = couleurs_bloc::Rvb(27, 178, 239);
    // (point?, colour, width) in order: tip, its chord points 3 and 5, pairs,
    // root, its chord points 3 and 5, twelve block edges.
    std::vector<std::tuple<bool, int32_t, int16_t>> attendu;
    for (int i = 0; i < 4; ++i) attendu.emplace_back(false, bleu, 1);
    for (int i = 0; i < 2; ++i) {
        attendu.emplace_back(true, bleu, 6);
        attendu.emplace_back(true, jaune, 4);
    }
    for (int i = 0; i < 5; ++i) attendu.emplace_back(false, paire, 1);
    for (int i = 0; i < 4; ++i) attendu.emplace_back(false, rouge, 1);
    for (int i = 0; i < 2; ++i) {
        attendu.emplace_back(true, rouge, 6);
        attendu.emplace_back(true, jaune, 4);
    }
    for (int i = 0; i < 12; ++i) attendu.emplace_back(false, arete, 1);
    ASSERT_EQ(d.traces.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        const TraceBloc& t = d.traces[i];
        EXPECT_EQ(std::make_tuple(t.point, t.couleur, t.largeur), attendu[i]) << "primitive " << i;
    }
    // The tip's first chord dot sits on its point 3; the first pair joins points 1.
    EXPECT_EQ(d.traces[4].x1, p.ecranS[2].X);
    EXPECT_EQ(d.traces[8].x1, p.ecranE[0].X);
    EXPECT_EQ(d.traces[8].x2, p.ecranS[0].X);
    // Root edges: corner i to i + 1 of the root, of the tip, then root to tip.
    EXPECT_EQ(d.traces[21].x1, p.ecranFaceE[0].X);
    EXPECT_EQ(d.traces[23].x2, p.ecranFaceS[0].X);

    // Different counts: no pairs.
    c.NombrePointsS = 4;
    const DessinBloc sansPaires = DessinerProfilsBloc(c, CalculerPerspectiveBloc(c, VueBlocPerspective, 6000, 3000));
    for (const TraceBloc& t : sansPaires.traces) EXPECT_NE(t.couleur, paire);
}

TEST_F(BlocCPX, UneCoordonneeIndessinableArreteLeDessin) {
    const TypeConception4X c = Aile();
    for (double mauvaise : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12}) {
        PerspectiveBloc p = CalculerPerspectiveBloc(c, VueBlocPerspective, 6000, 3000);
        p.ecranE[1].X = mauvaise;  // the root's second point
        const DessinBloc d = DessinerProfilsBloc(c, p);
        EXPECT_TRUE(d.erreur) << mauvaise;
        // What came before stays: the tip, its dots and the pairs (the second pair breaks).
        EXPECT_EQ(d.traces.size(), 4u + 4u + 1u) << mauvaise;
    }
}

TEST_F(BlocCPX, GlisserTourneEtBoucle) {
    struct Cas {
        int32_t valeur;
        float depart, pointeur;
        int32_t attendu;
    };
    const Cas cas[] = {
        {120, 3000, 3300, 130},  // 300 twips right: 10 degrees
        {120, 3000, 2700, 110},
        {120, 3000, 2985, 120},  // 119.5: half to even
        {121, 3000, 2985, 120},  // 120.5
        {5, 3000, 2700, 360},    // below 0 when moving back: 360
        {355, 3000, 3300, 0},    // beyond 360 when moving forward: 0
        {360, 0, 0, 360},
        {0, 0, 0, 0},
        {360, 0, 15, 0},         // 360.5
    };
    for (const Cas& k : cas)
        EXPECT_EQ(AngleApresGlisser(k.valeur, k.depart, k.pointeur), k.attendu)
            << k.valeur << " " << k.depart << " -> " << k.pointeur;
}

}  // namespace
