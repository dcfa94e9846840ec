// The records of a 2D cut run on the software board: the carriages end where
// the path says, and the board takes about the time the records announce.

#include <gtest/gtest.h>

#include "support/carte_espion.h"
#include "machine/tables_predefinies.h"
#include "machine/trajet_pas.h"

namespace korvane {
namespace {

using Carte = CarteLogicielle;

struct FluxDecoupe2DTest : test::LienQTR5XTest {
    ~FluxDecoupe2DTest() override {
        TrajetEnPas2D = {};
        MouvementsDecoupe2D.Erase();
    }
};

TEST_F(FluxDecoupe2DTest, LaCarteExecuteLaListe) {
    MachineCourante.Nom = "(Defaut)";
    ASSERT_TRUE(AppliquerTablePredefinie(MachineCourante, "(Defaut)"));
    EcrireTableDansQTR5XEtChargerEnRam(0);

    // A square with a rapid return, speeds as the 2D cut sets them.
    const float vCoupe = MachineCourante.VitesseDecoupeParDefaut, vRapide = MachineCourante.VitesseRapide;
    Tableau<TypePoint, 1> chemin;
    const double xy[][2] = {{0, 0}, {20, 0}, {20, 10.3}, {5.7, 10.3}, {5.7, 0.01}, {3, 2.5}};
    for (int i = 0; i < 6; ++i) {
        TypePoint p;
        p.X = xy[i][0];
        p.Y = xy[i][1];
        p.Rapide = i == 4;
        p.Vitesse = p.Rapide ? vRapide : vCoupe;
        chemin.push_back(p);
    }
    const float temps = PreparerDecoupe2D(chemin, 1, 50);
    ASSERT_GT(temps, 0);
    ASSERT_EQ(MouvementsDecoupe2D.UBound(), 6);

    carte->Synchroniser();
    const int32_t x0 = carte->Position(Carte::X1), y0 = carte->Position(Carte::Y1);
    const int32_t x20 = carte->Position(Carte::X2), y20 = carte->Position(Carte::Y2);
    const int64_t debutNs = carte.horloge.MaintenantNs();
    EnvoiBytes('B', 0, 0);
    EnvoiBytes('B', 1, 0);
    for (const TypeMouvement& m : MouvementsDecoupe2D) {
        PreparerPaquetMouvement(m);
        ASSERT_EQ(EnvoyerBufferQTR5X(), 1);
        ASSERT_EQ(BufferQTR5X[2], 1);  // accepted: the list is far shorter than the queue
    }
    EnvoiBytes('B', 128, 0);

    ASSERT_EQ(AttendreArretMouvement(), FinAttenteQTR5X::Arret);
    EXPECT_EQ(BufferQTR5X[12] & EtatFinDeFlux, EtatFinDeFlux);
    carte->Synchroniser();
    // Every segment ran with the steps of its record: the carriages stand on
    // the last point, relative to the first.
    EXPECT_EQ(carte->Position(Carte::X1) - x0, TrajetEnPas2D.PointsCote1[6].X);
    EXPECT_EQ(carte->Position(Carte::Y1) - y0, TrajetEnPas2D.PointsCote1[6].Y);
    EXPECT_EQ(carte->Position(Carte::X2) - x20, TrajetEnPas2D.PointsCote2[6].X);
    EXPECT_EQ(carte->Position(Carte::Y2) - y20, TrajetEnPas2D.PointsCote2[6].Y);
    EXPECT_EQ(TrajetEnPas2D.PointsCote1[6].X, 960);
    // The pause of 1 s, then about the announced cutting time.
    const double secondes = double(carte.horloge.MaintenantNs() - debutNs) / 1e9;
    EXPECT_NEAR(secondes, 1 + temps, 0.02 * temps + 0.01);
}

}  // namespace
}  // namespace korvane
