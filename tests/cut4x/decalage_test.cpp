// Kerf offsets of the 4-axis cut, simple and variable.

#include <cmath>

#include "aides_d4x.h"

namespace korvane::test {
namespace {

using DecalageD4X = EnvironnementD4X;

constexpr double kPi = 3.14159265358979;

// Crossing of the line through a, b with the line through c, d.
void Croisement(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                double dy, double& x, double& y) {
    const double det = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
    const double t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / det;
    x = ax + t * (bx - ax);
    y = ay + t * (by - ay);
}

// The placed triangle of one side, (30,15) (x2,15) (30,y3), offset by o to the
// right of its travel: the expected corners, worked out from the offset lines.
std::vector<Attendu> TriangleDecale(double x2, double y3, double o) {
    const double l = std::hypot(30 - x2, y3 - 15);
    const double nx = (y3 - 15) / l, ny = (x2 - 30) / l;  // right-hand normal of side 2
    double cx = 0, cy = 0;
    Croisement(30, 15 - o, x2, 15 - o, x2 + o * nx, 15 + o * ny, 30 + o * nx, y3 + o * ny, cx, cy);
    return {{30, 15 - o, false}, {cx, cy, false}, {30 + o * nx, y3 + o * ny, false}};
}

TEST_F(DecalageD4X, LoiDeSaignee) {
    // V = 10, K1 = 1.0, K2 = 1.4; extrapolated below V/2.
    EXPECT_NEAR(SaigneeALaVitesse(10), 1.0, 1e-7);
    EXPECT_NEAR(SaigneeALaVitesse(5), 1.4, 1e-7);
    EXPECT_NEAR(SaigneeALaVitesse(2.5), 1.6, 1e-7);
}

TEST_F(DecalageD4X, SimpleADroiteSurLePanneau) {
    // Root 200.5 mm long, tip half of it: the root runs at V and is offset by
    // +0.5, the tip at V/2 with the kerf 1.4, offset by +0.7.
    options.optCoteDecalageFilD4X = 1;
    options.optTypeDecalageFilD4X = 0;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    const std::vector<Attendu> e = TriangleDecale(130, 25, 0.5);
    const std::vector<Attendu> s = TriangleDecale(80, 20, 0.7);
    Tableau<TypePoint, 1> coupeE, coupeS;
    for (int i = 5; i <= 7; ++i) {
        coupeE.push_back(TrajetD4X.PointsE[i]);
        coupeS.push_back(TrajetD4X.PointsS[i]);
    }
    VerifierPoints(coupeE, e, 1e-4, "E");
    VerifierPoints(coupeS, s, 1e-4, "S");
    EXPECT_EQ(TrajetD4X.PointsE[6].Z, 700);
    EXPECT_EQ(TrajetD4X.PointsS[6].Z, 100);

    // The carriages follow the offset lines (crossings in single precision).
    for (int i = 0; i < 3; ++i) {
        const Attendu& pe = e[static_cast<std::size_t>(i)];
        const Attendu& ps = s[static_cast<std::size_t>(i)];
        const TypePoint& c2 = TrajetMachineD4X.PointsE[i + 5];
        const TypePoint& c1 = TrajetMachineD4X.PointsS[i + 5];
        EXPECT_NEAR(c2.X, ps.x + (pe.x - ps.x) * 1.5, 1e-3) << i;
        EXPECT_NEAR(c2.Y, ps.y + (pe.y - ps.y) * 1.5, 1e-3) << i;
        EXPECT_NEAR(c1.X, pe.x + (ps.x - pe.x) * 7 / 6, 1e-3) << i;
        EXPECT_NEAR(c1.Y, pe.y + (ps.y - pe.y) * 7 / 6, 1e-3) << i;
    }

    // Groove bottom: half of each side's kerf under its lowest offset point.
    EXPECT_NEAR(CoteDessousEmplantureD4X[1].Y, 14.0, 1e-6);
    EXPECT_NEAR(CoteDessousSaumonD4X[1].Y, 15 - 0.7 - 0.7, 1e-6);
    EXPECT_EQ(CoteDessousSaumonD4X[2].Y, 5);

    // To the left the triangle grows inwards, and the marks stay under the groove.
    options.optCoteDecalageFilD4X = 0;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    EXPECT_NEAR(TrajetD4X.PointsE[5].Y, 15.5, 1e-6);
    EXPECT_NEAR(TrajetD4X.PointsS[5].Y, 15.7, 1e-6);
    EXPECT_NEAR(CoteDessousEmplantureD4X[1].Y, 15.0, 1e-6);
}

TEST_F(DecalageD4X, SimpleUnCote) {
    // Three points on a line: the middle point is the midpoint of the shifted ends.
    Tableau<TypePoint, 1> p = Points({Pt(0, 0), Pt(10, 0), Pt(20, 0)});
    DecalerTrajectoireD4Xsimple(0.5F, p, "E");
    VerifierPoints(p, {{0, -0.5, false}, {10, -0.5, false}, {20, -0.5, false}});

    // Two points: the shifted segment.
    p = Points({Pt(0, 0), Pt(0, 10)});
    DecalerTrajectoireD4Xsimple(-0.25F, p, "E");
    VerifierPoints(p, {{-0.25, 0, false}, {-0.25, 10, false}});

    // An offset of 0 leaves the array alone.
    p = Points({Pt(0, 0, 8), Pt(3, 4)});
    const Tableau<TypePoint, 1> avant = p;
    DecalerTrajectoireD4Xsimple(0, p, "S");
    EXPECT_EQ(p, avant);

    // A segment between two no-offset joints stays on its line; its
    // neighbours meet it where their shifted lines cross it.
    p = Points({Pt(0, 10), Pt(10, 0, JonctionSansDecalage), Pt(20, 0, JonctionSansDecalage), Pt(30, 10)});
    DecalerTrajectoireD4Xsimple(1, p, "E");
    EXPECT_NEAR(p[2].Y, 0, 1e-6);
    EXPECT_NEAR(p[3].Y, 0, 1e-6);
    EXPECT_NEAR(p[2].X, 10 - std::sqrt(2.0) + 0, 1e-5);  // the outer side of the corner
    EXPECT_NEAR(p[3].X, 20 + std::sqrt(2.0), 1e-5);
    EXPECT_EQ(dialogues->boites.size(), 0U);
}

TEST_F(DecalageD4X, PointsConfondusRefusesEtFenetreRestreinte) {
    // Tip points 2 and 3 coincide.
    ConceptionCourante.PointsS[3] = ConceptionCourante.PointsS[2];
    ConceptionCourante.PointsS[3].Y += 0.0009;
    for (int16_t type : {0, 1}) {
        ProjetD4XCharge = true;
        dialogues->boites.clear();
        fenetre = FenetreDecoupeD4XMemoire{};
        options.optCoteDecalageFilD4X = 1;
        options.optTypeDecalageFilD4X = type;
        EXPECT_EQ(Calculer(), StatutCalculD4X::DecalageRefuse);
        EXPECT_FALSE(ProjetD4XCharge);
        ASSERT_EQ(dialogues->boites.size(), 1U);
        const auto& b = dialogues->boites[0];
        EXPECT_EQ(b.prompt,
                  "Les points 2 et 3 du côté Saumon sont confondus.\r\n"
                  "Impossible de définir un décalage. Retournez dans l'onglet Conception 4 axes pour corriger.");
        EXPECT_EQ(b.titre, "Calcul impossible");
        EXPECT_EQ(b.boutons, vbOKOnly + vbCritical);

        EXPECT_TRUE(fenetre.EtatRestreint);
        EXPECT_EQ(fenetre.Actifs, EtatControlesDecalageRefuse);
        EXPECT_FALSE(fenetre.EnregistrementActif);
        EXPECT_EQ(fenetre.StatusBar, "");
        EXPECT_EQ(fenetre.NombrePerspectives, 1);
        EXPECT_EQ(fenetre.NombreDessins, 1);
    }
    // While the design is refused, only the guillotine can be computed.
    EXPECT_EQ(Calculer(), StatutCalculD4X::Inchange);

    // The root side, in English.
    Langue = "English";
    TraduireMessages_En(NomsAxesGcode{});
    ConceptionCourante = ConceptionDeBase();
    ConceptionCourante.PointsE[2] = ConceptionCourante.PointsE[1];
    ProjetD4XCharge = true;
    dialogues->boites.clear();
    options.optTypeDecalageFilD4X = 0;
    EXPECT_EQ(Calculer(), StatutCalculD4X::DecalageRefuse);
    ASSERT_EQ(dialogues->boites.size(), 1U);
    EXPECT_EQ(dialogues->boites[0].prompt,
              "The points 1 and 2 root side are confused or almost confused (d < 0.001mm).\r\n"
              "Not possible to define an offset. Go back to '4 axis design' tab to fix.");
}

TEST_F(DecalageD4X, TableDesJonctions) {
    const double eps = 1e-6;
    const double t60 = std::tan(kPi / 3);
    const double t22 = std::tan(kPi / 8);
    struct Cas {
        double delta, dk, dk1, e, b;
    };
    for (const Cas& c : std::vector<Cas>{
             {0, 0.5, 0.5, 0.5, 0.5},
             {0, 0.5, 0.7, 0.7, 0.5},
             {-0.00005, 0.5, 0.7, 0.7, 0.5},
             {kPi / 4, 0.5, 0.5, 0.5, 0.5},
             {kPi / 4, 0.5, 0.7, 0.6, 0.6},
             {kPi / 2 - eps, 0.5, 0.7, 0.5, 0},
             {kPi / 2, 0.5, 0.5, 0.5, 0},
             {kPi / 2, 0.5, 0.7, 0.5, 0},
             {kPi / 2 + eps, 0.5, 0.5, 0.25, 0.25},
             {kPi / 2 + eps, 0.5, 0.7, 0.25, 0.35},
             {kPi, 0.5, 0.7, 0, 0},
             {4 * kPi / 3, 0.5, 0.5, -0.5 / t60, -0.5 / t60},
             {4 * kPi / 3, 0.5, 0.7, -0.5 / t60, -0.7 / t60},
             {9.42477796076937 / 2, 0.5, 0.7, -0.5, -0.7},
             {9.42477796076937 / 2, -0.5, -0.5, 0.5, 0.5},
             // Last row: the smaller half kerf takes the mean of the two amounts.
             {7 * kPi / 4, 0.5, 0.5, -0.5 / t22, -0.5 / t22},
             {7 * kPi / 4, 0.5, 0.7, -0.6 / t22, -0.7 / t22},
             {7 * kPi / 4, 0.7, 0.5, -0.7 / t22, -0.6 / t22},
             // A reversal measured as 2π joins as the reversal at 0.
             {2 * kPi, 0.5, 0.7, 0.7, 0.5},
             {6.28328530717958, 0.5, 0.7, 0.7, 0.5},
         }) {
        const JonctionD4X j = CalculerJonctionD4X(c.delta, c.dk, c.dk1);
        EXPECT_NEAR(j.e, c.e, 1e-5) << c.delta << " " << c.dk << " " << c.dk1;
        EXPECT_NEAR(j.b, c.b, 1e-5) << c.delta << " " << c.dk << " " << c.dk1;
    }
}

TEST_F(DecalageD4X, VariableUnCote) {
    // Straight on with equal half kerfs: the shifted points coincide and are
    // moved 0.0005 apart along their segments.
    Tableau<TypePoint, 1> p = Points({Pt(0, 0), Pt(10, 0), Pt(20, 0)});
    p[1].DemiSaignee = p[2].DemiSaignee = 0.5F;
    DecalerTrajectoireD4Xvariable(p);
    VerifierPoints(p, {{0, 0.5, false}, {9.9995, 0.5, false}, {10.0005, 0.5, false}, {20, 0.5, false}},
                   1e-12);
    EXPECT_EQ(p[3].DemiSaignee, 0.5F);

    // A left turn by 60° with d > 0 (inner side): both segments shortened by
    // d·tan 30° to the crossing of the offset lines, then 0.0005 apart.
    const double c = std::cos(kPi / 3), s = std::sin(kPi / 3);
    p = Points({Pt(0, 0), Pt(10, 0), Pt(10 + 10 * c, 10 * s)});
    p[1].DemiSaignee = p[2].DemiSaignee = 1;
    DecalerTrajectoireD4Xvariable(p);
    ASSERT_EQ(p.UBound(), 4);
    const double r = std::tan(kPi / 6);
    EXPECT_NEAR(p[2].X, 10 - r - 0.0005, 1e-5);
    EXPECT_NEAR(p[2].Y, 1, 1e-5);
    EXPECT_NEAR(p[3].X, 10 - r + 0.0005 * c, 1e-5);
    EXPECT_NEAR(p[3].Y, 1 + 0.0005 * s, 1e-5);

    // The same turn with d < 0 (outer side): both lengthened to their crossing.
    p = Points({Pt(0, 0), Pt(10, 0), Pt(10 + 10 * c, 10 * s)});
    p[1].DemiSaignee = p[2].DemiSaignee = -1;
    DecalerTrajectoireD4Xvariable(p);
    EXPECT_NEAR(p[2].X, 10 + r - 0.0005, 1e-5);
    EXPECT_NEAR(p[2].Y, -1, 1e-5);
    EXPECT_NEAR(p[3].X, 10 + r + 0.0005 * c, 1e-5);

    // No kerf: the unchanged path, two points per segment.
    for (int cas = 0; cas < 2; ++cas) {
        p = Points({Pt(0, 0), Pt(10, 0), Pt(10, 10)});
        if (cas == 0) {
            SaigneeUtilisee = 0;
            p[1].DemiSaignee = 0.5F;
        }
        DecalerTrajectoireD4Xvariable(p);
        VerifierPoints(p, {{0, 0, false}, {10, 0, false}, {10, 0, false}, {10, 10, false}});
    }
}

TEST_F(DecalageD4X, VariableSurLePanneau) {
    ConceptionCourante.PointsE[2].Drapeaux = PointArret;
    ConceptionCourante.PointsE[3].Drapeaux = PointSynchro;
    ConceptionCourante.PointsS[1].Drapeaux = PointCorde;
    options.optCoteDecalageFilD4X = 0;
    options.optTypeDecalageFilD4X = 1;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    // 2(n − 1) cut points, at positions 5..8.
    ASSERT_EQ(TrajetD4X.NombrePointsE, 4 + 8);
    ASSERT_EQ(TrajetD4X.NombrePointsS, 4 + 8);
    // Flags of design point i on new point 2i − 2, point 1's on point 1.
    EXPECT_EQ(TrajetD4X.PointsE[5].Drapeaux, 0);
    EXPECT_EQ(TrajetD4X.PointsE[6].Drapeaux, PointArret);
    EXPECT_EQ(TrajetD4X.PointsE[7].Drapeaux, 0);
    EXPECT_EQ(TrajetD4X.PointsE[8].Drapeaux, PointSynchro);
    EXPECT_EQ(TrajetD4X.PointsS[5].Drapeaux, PointCorde);
    EXPECT_EQ(TrajetD4X.PointsE[7].Z, 700);
    EXPECT_EQ(TrajetD4X.PointsS[7].Z, 100);

    // Left: root segments (the longer ones) get +K1/2, tip segments half the
    // kerf at V/2; both move to the left of the travel (up on the first segment).
    EXPECT_FLOAT_EQ(TrajetD4X.PointsE[5].DemiSaignee, 0.5F);
    EXPECT_NEAR(TrajetD4X.PointsS[5].DemiSaignee, 0.7, 1e-6);
    EXPECT_NEAR(TrajetD4X.PointsE[5].Y, 15.5, 1e-6);
    EXPECT_NEAR(TrajetD4X.PointsS[5].Y, 15.7, 1e-6);
    // Marks half a kerf under the lowest point.
    EXPECT_NEAR(CoteDessousEmplantureD4X[1].Y, 15.0, 1e-6);
    EXPECT_NEAR(CoteDessousSaumonD4X[1].Y, 15.0, 1e-6);

    // Kerf 0: the unchanged path with the counts the next steps expect.
    SaigneeUtilisee = 0;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_EQ(TrajetD4X.NombrePointsE, 12);
    Tableau<TypePoint, 1> coupe;
    for (int i = 5; i <= 8; ++i) coupe.push_back(TrajetD4X.PointsE[i]);
    VerifierPoints(coupe, {{30, 15, false}, {130, 15, false}, {130, 15, false}, {30, 25, false}});
    EXPECT_EQ(TrajetD4X.PointsE[6].Drapeaux, PointArret);
}

TEST_F(DecalageD4X, SymetrieGardeLesDrapeauxDeChaqueCote) {
    // A breakpoint on the root only; mirrored, it belongs to the tip.
    ConceptionCourante.PointsE[2].Drapeaux = PointArret;
    options.optCoteD4X = 1;
    options.optCoteDecalageFilD4X = 1;
    for (int16_t type : {0, 1}) {
        options.optTypeDecalageFilD4X = type;
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        EXPECT_EQ(TrajetD4X.PointsS[6].Drapeaux, PointArret) << type;
        EXPECT_EQ(TrajetD4X.PointsE[6].Drapeaux, 0) << type;
    }
}

}  // namespace
}  // namespace korvane::test
