// The cut view: the machine frames, the scale, the block and the paths as
// they reach the drawing surface, the zone edges and the film's positions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aides_decoupe.h"
#include "cut2d/dessin_table.h"
#include "cut2d/trace_decoupe.h"
#include "surface_espion.h"

namespace korvane {
namespace {

using test::Sequence;
using test::SurfaceEspion;
using Appels = std::vector<std::string>;

TEST(ConstruireDessinTable, TroisCadresSelonLeNomExact) {
    TypeMachine m = test::MachineExemple();
    m.CourseX = 1000;
    m.CourseY = 500;
    struct Cas {
        const char* nom;
        int nombre;
        BoiteTable2D boite;
    } cas[] = {
        {"RB2d v10", 11, {381.4f, -69, 297, -70}},
        {"RB2d v12", 9, {381.4f, -69, 297, -70}},
        {"rb2d V10", 2, {1050, -50, 550, -30}},
        {"Essai", 2, {1050, -50, 550, -30}},
    };
    for (const Cas& c : cas) {
        m.Nom = c.nom;
        const auto e = ConstruireDessinTable(m);
        EXPECT_EQ(e.Count(), c.nombre) << c.nom;
        EXPECT_EQ(CalculerEncombrementTable(e), c.boite) << c.nom;
    }
    m.Nom = "Essai";
    const auto e = ConstruireDessinTable(m);
    EXPECT_EQ(e[1], (TypeElementDessin{-50, 0, 1050, -16, -1, CouleurRGB(0x7C, 0x7A, 0x7C),
                                       CouleurRGB(0xB3, 0x8E, 0x6C)}));
    EXPECT_EQ(e[2], (TypeElementDessin{-30, -30, -10, 550, -1, CouleurRGB(0x41, 0x41, 0x41),
                                       CouleurRGB(0xB2, 0xB2, 0xB2)}));
    // The fixed frames ignore the travels; later boxes are drawn over earlier ones.
    m.Nom = "RB2d v12";
    EXPECT_EQ(ConstruireDessinTable(m)[9], (TypeElementDessin{-64.6f, -14, 381.4f, -7, -1,
                                                              CouleurRGB(0x7C, 0x7A, 0x7C),
                                                              CouleurRGB(0xB3, 0x8E, 0x6C)}));
    // The box starts at the origin, so it always holds it.
    Tableau<TypeElementDessin, 1> loin;
    loin.push_back({10, 20, 30, 40, 0, 0, 0});
    EXPECT_EQ(CalculerEncombrementTable(loin), (BoiteTable2D{30, 0, 40, 0}));
}

TEST(DefinirEchelleDecoupe, LaDimensionLimitanteEstAjustee) {
    const BoiteTable2D table{1050, -50, 550, -30};
    const EchelleVue2D avant{1, 2, 3, -4};
    struct Cas {
        float w, h;
        int16_t zoom;
        float blocX, blocY;
        EchelleVue2D attendu;
    } cas[] = {
        // The frame in a wide, low view: y from Ymax + 1 down to Ymin + 2, centred in x.
        {800, 200, 0, 300, 100, {-658, 551, 2316, -579}},
        // ... in a tall, narrow view: x from Xmin + 1 to Xmax + 2, centred in y.
        {200, 800, 0, 300, 100, {-49, 2462, 1101, -4404}},
        // The block, wide then tall (the width takes MargeFilBloc 10).
        {800, 200, 1, 300, 100, {-48, 101, 396, -99}},
        {200, 800, 1, 300, 100, {1, 672, 311, -1244}},
        // A block without height fits the frame; a greyed box keeps the scale.
        {800, 200, 1, 300, 0, {-658, 551, 2316, -579}},
        {800, 200, 2, 300, 100, avant},
        {0, 200, 0, 300, 100, avant},
    };
    for (const Cas& c : cas) {
        const CadrageDecoupe2D k{c.w, c.h, c.zoom, table, c.blocX, c.blocY, 10};
        EXPECT_EQ(DefinirEchelleDecoupe(k, avant), c.attendu) << c.w << "x" << c.h << " zoom " << c.zoom;
    }
}

TEST(DessinerTable, EffaceLImagePuisTraceLesBoitesDansLOrdre) {
    SurfaceEspion vue;
    vue.DessinPersistant(false);
    vue.appels.clear();
    TypeMachine m = test::MachineExemple();
    DessinerTable(vue, ConstruireDessinTable(m));
    EXPECT_EQ(vue.appels, (Appels{"persistant", "effacer",
                                  "boite #7C7A7C w1 plein image -50 0 650 -16 plein #B38E6C",
                                  "boite #414141 w1 plein image -30 -30 -10 350 plein #B2B2B2"}));
}

// An empty project shows the block, the rest mark and the dotted zone on the
// temporary layer; with sequences the zone is left to the paths' drawing.
TEST(DessinerBlocDecoupe, BlocRepereEtZone) {
    TypeMachine m = test::MachineExemple();
    m.DistanceRangementFilSousOrigine = 12;
    SurfaceEspion vue;
    DessinerBlocDecoupe(vue, m, {300, 100, true, 0.5});
    EXPECT_EQ(vue.appels, (Appels{"boite #7C7A7C w1 plein image 20 0 320 100 plein #9FD4F4",
                                  "cercle #000000 w1 plein image 0 -12 2 plein #000000", "calque", "effacer",
                                  "boite #000000 w1 points calque 0 5 600 300", "persistant"}));
    EXPECT_EQ(ElementBloc2D, ElementBloc(20, 300, 100));

    m.OrigineEnHaut = true;
    SurfaceEspion haut;
    DessinerBlocDecoupe(haut, m, {300, 100, false, 0.5});
    EXPECT_EQ(haut.appels, (Appels{"boite #7C7A7C w1 plein image 20 0 320 100 plein #9FD4F4",
                                   "cercle #000000 w1 plein image 0 300 2 plein #000000"}));
}

TEST(SegmentsZoneUtile2D, BordsSelonLOrigineEtLesFormes) {
    using S = SegmentZone2D;
    const S bas{0, 5, 600, 5}, droite{600, 5, 600, 300};
    struct Cas {
        bool enHaut;
        int entree, sortie;
        float blocX, blocY;
        std::vector<S> autres;
    } cas[] = {
        // Rest position at the bottom: the top edge whole; the left edge
        // above the higher of the two ends when both run straight across...
        {false, 0, 0, 300, 100, {{0, 300, 600, 300}, {0, 55, 0, 300}}},
        // ... else above the block's clearance, while that is under CourseY.
        {false, 1, 0, 300, 100, {{0, 300, 600, 300}, {0, 110, 0, 300}}},
        {false, 2, 2, 300, 290, {{0, 300, 600, 300}}},
        // At the top: the left edge up to the lower end of shape 0; the top
        // edge from where the paths leave it.
        {true, 0, 0, 300, 100, {{0, 5, 0, 40}, {0, 300, 600, 300}}},
        {true, 0, 1, 300, 100, {{0, 5, 0, 40}, {150, 300, 600, 300}}},
        {true, 1, 1, 300, 100, {{0, 5, 0, 300}, {150, 300, 600, 300}}},
        {true, 1, 0, 300, 100, {{0, 5, 0, 55}, {100, 300, 600, 300}}},
        {true, 2, 1, 300, 100, {{0, 5, 0, 300}, {330, 300, 600, 300}}},
        {true, 1, 2, 570, 100, {{0, 5, 0, 300}}},
    };
    for (const Cas& c : cas) {
        TypeMachine m = test::MachineExemple();
        m.OrigineEnHaut = c.enHaut;
        BordsZone2D b;
        b.BlocX = c.blocX;
        b.BlocY = c.blocY;
        for (int i = 0; i < 3; ++i) {
            b.optEntrerBloc[i] = i == c.entree;
            b.optSortirBloc[i] = i == c.sortie;
        }
        b.E = test::PointXY(100, 40);
        b.S = test::PointXY(150, 55);
        std::vector<S> attendu{bas, droite};
        attendu.insert(attendu.end(), c.autres.begin(), c.autres.end());
        EXPECT_EQ(SegmentsZoneUtile2D(m, b), attendu) << c.enHaut << " " << c.entree << c.sortie;
    }
}

class TraceDecoupeTest : public ::testing::Test {
protected:
    TraceDecoupeTest() {
        assemble = Sequence({{40, 30}, {40, 80}, {90, 80}, {90, 30}, {40, 30}});
        entree = Sequence({{0, 0}, {0, 30}, {40, 30}});
        sortie = Sequence({{40, 30}, {0, 30}, {0, 0}});
        decale = Sequence({{39, 30}, {39, 81}});
        partieEntree = Sequence({{0, 0}, {0, 30}, {10, 30}, {39, 30}});
        partieEntree.Points[1].Rapide = partieEntree.Points[2].Rapide = true;
        partieSortie = Sequence({{40, 29}, {10, 29}, {0, 0}});
        partieSortie.Points[2].Rapide = true;
        etat.NbSequences = 1;
        etat.BlocX = 300;
        etat.BlocY = 100;
        etat.U = 0.5;
    }
    Appels Tracer() {
        SurfaceEspion vue;
        TraceDecoupe(vue, test::MachineExemple(), {&assemble, &entree, &sortie, &decale, &partieEntree, &partieSortie},
                     etat);
        EXPECT_TRUE(vue.persistant);
        return vue.appels;
    }
    TypeSequence assemble, entree, sortie, decale, partieEntree, partieSortie;
    EtatTraceDecoupe2D etat;
};

TEST_F(TraceDecoupeTest, PanneauCacheLesCheminsDApercuDecales) {
    const Appels a = Tracer();
    EXPECT_EQ(a, (Appels{
                     "calque", "effacer",
                     "ligne #FF0000 w1 plein calque 0.5 0.5 0.5 30.5",
                     "ligne #FF0000 w1 plein calque 0.5 30.5 40.5 30.5",
                     "ligne #00903D w1 plein calque 39.5 29.5 -0.5 29.5",
                     "ligne #00903D w1 plein calque -0.5 29.5 -0.5 -0.5",
                     "ligne #0000FF w1 plein calque 40 30 40 80",
                     "ligne #0000FF w1 plein calque 40 80 90 80",
                     "ligne #0000FF w1 plein calque 90 80 90 30",
                     "ligne #0000FF w1 plein calque 90 30 40 30",
                     "cercle #FF0000 w1 plein calque 40 30 1.5 plein #FF0000",
                     "cercle #00903D w1 plein calque 40 30 2",
                     "ligne #000000 w1 points calque 0 5 600 5",
                     "ligne #000000 w1 points calque 600 5 600 300",
                     "ligne #000000 w1 points calque 0 300 600 300",
                     "ligne #000000 w1 points calque 0 30 0 300",
                     "persistant",
                 }));
}

// With the panel: the parts of the final path by segment (dashed rapid,
// dotted cutting), the offset path orange and 2 pixels wide; the marks stay
// on the preview paths.
TEST_F(TraceDecoupeTest, PanneauMontreLesPartiesEtLeDecale) {
    etat.PanneauDecoupe = true;
    const Appels a = Tracer();
    EXPECT_EQ(Appels(a.begin() + 2, a.begin() + 7),
              (Appels{"ligne #FF0000 w1 tirets calque 0.5 0.5 0.5 30.5",
                      "ligne #FF0000 w1 tirets calque 0.5 30.5 10.5 30.5",
                      "ligne #FF0000 w1 points calque 10.5 30.5 39.5 30.5",
                      "ligne #00903D w1 points calque 39.5 28.5 9.5 28.5",
                      "ligne #00903D w1 tirets calque 9.5 28.5 -0.5 -0.5"}));
    SurfaceEspion tri;
    tri.appels = a;
    EXPECT_EQ(tri.Filtrer("ligne #F08800"), (Appels{"ligne #F08800 w2 plein calque 39 30 39 81"}));
    EXPECT_EQ(tri.Filtrer("cercle"), (Appels{"cercle #FF0000 w1 plein calque 40 30 1.5 plein #FF0000",
                                             "cercle #00903D w1 plein calque 40 30 2"}));

    etat.Options.optDecalage = {{false, true, false}};  // "Sans décalage"
    tri.appels = Tracer();
    EXPECT_TRUE(tri.Filtrer("ligne #F08800").empty());
}

TEST_F(TraceDecoupeTest, ProjetVideSimulationEtCheminsTropCourts) {
    etat.NbSequences = 0;
    EXPECT_TRUE(Tracer().empty());  // nothing cleared, nothing drawn

    // The film draws the paths into the persistent image without clearing it.
    etat.NbSequences = 1;
    etat.Simulation = true;
    const Appels a = Tracer();
    EXPECT_EQ(a.front(), "persistant");
    EXPECT_EQ(a.at(1), "ligne #FF0000 w1 plein image 0.5 0.5 0.5 30.5");

    // A path of one point draws nothing, its mark included.
    etat.Simulation = false;
    entree = Sequence({{40, 30}});
    SurfaceEspion tri;
    tri.appels = Tracer();
    EXPECT_TRUE(tri.Filtrer("ligne #FF0000").empty());
    EXPECT_EQ(tri.Filtrer("cercle").size(), 1u);
}

// The film: 2 mm steps along entry, project and exit, without repeating the
// joints; a 9 mm path shows 0, 2, 4, 6 and 8 mm.
TEST(TrajetSimulation2D, PasDeDeuxMillimetres) {
    const auto t = TrajetSimulation2D(Sequence({{0, 0}, {0, 3}}), Sequence({{0, 3}, {3, 3}}),
                                      Sequence({{3, 3}, {3, 6}}));
    std::vector<std::pair<double, double>> xy;
    for (const TypePoint3D& p : t.donnees()) xy.emplace_back(p.X, p.Y);
    EXPECT_EQ(xy, (std::vector<std::pair<double, double>>{{0, 0}, {0, 2}, {1, 3}, {3, 3}, {3, 5}}));

    // A length that is a multiple of the step keeps its end.
    EXPECT_EQ(TrajetSimulation2D(Sequence({{0, 0}, {4, 0}}), Sequence({{4, 0}}), Sequence({{4, 0}})).Count(), 3);
}

}  // namespace
}  // namespace korvane
