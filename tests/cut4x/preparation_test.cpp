// The 4-axis cut made ready: batches at the breakpoints, their records, the
// machine-limit check, the duration and summary texts, and the statuses of
// the preparation.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "chemin_machine_d4x.h"
#include "core/arrondi.h"
#include "core/octets.h"
#include "cut4x/preparation_d4x.h"

namespace korvane {
namespace {

using test::DefinirCheminMachine;
using test::MachineDeTest;
using test::PointMachine;
using test::PreparationD4X;

// Reads the 32-bit value stored in four consecutive record bytes from octet on: the tick count at
// byte 1, or an axis count at bytes 5, 9, 13 and 17.
int32_t Long(const TypeMouvement& m, int octet) {
    const auto& p = m.Paquet;
    return OctetsEnLong(p[octet], p[octet + 1], p[octet + 2], p[octet + 3]);
}

// Converts millimetres to steps at 100 steps per mm through CLng, which rounds halves to even:
// 0.125 mm gives 12.5 and then 12 steps, 0.375 mm gives 37.5 and then 38.
int32_t Pas(double mm) { return CLng(mm * 100); }

// Six points, 5 s per segment; point 2 lies on half steps (12.5 and 37.5
// steps: 12 and 38).
std::vector<PointMachine> SixPoints(std::initializer_list<int> arrets) {
    std::vector<PointMachine> p = {{0, 10, 0, 10, 5},   {0.125, 10, 0.375, 12, 5}, {20, 10, 25, 12, 5},
                                   {20, 30, 25, 40, 5}, {5, 30, 8, 40, 5},         {2, 10, 3, 10, 5}};
    // Break points are given 1-based, as the path numbers its points; k - 1 turns one into a
    // vector index.
    for (int k : arrets) p[static_cast<std::size_t>(k - 1)].drapeaux = PointArret;
    return p;
}

using PreparationLots = PreparationD4X;

TEST_F(PreparationLots, LotsAuxPointsDArret) {
    struct Cas {
        const char* nom;
        std::initializer_list<int> arrets;
        std::vector<std::pair<int32_t, int32_t>> lots;  // PremierPoint, NombrePoints
    };
    // A break inside the path ends one batch and starts the next on the same point, so (1,3) and
    // (3,4) cover points 1 to 6 with point 3 counted twice. A break on the first or last point
    // splits nothing.
    const Cas cas[] = {
        {"sans point d'arret", {}, {{1, 6}}},
        {"un point d'arret", {3}, {{1, 3}, {3, 4}}},
        {"deux points consecutifs", {3, 4}, {{1, 3}, {3, 2}, {4, 3}}},
        {"sur le premier point", {1}, {{1, 6}}},
        {"sur le dernier point", {6}, {{1, 6}}},
    };
    for (const Cas& c : cas) {
        const auto points = SixPoints(c.arrets);
        DefinirCheminMachine(points);
        const LotsSalvesD4X r = ConstruireLotsSalvesD4X(TrajetMachineD4X, MachineCourante, 45);
        ASSERT_TRUE(r.Reussis()) << c.nom;
        // The segment total stays at 5 whatever the split, since shared points add no segment.
        EXPECT_EQ(r.NombreSalvesTotal, 5) << c.nom;
        ASSERT_EQ(r.Lots.UBound(), static_cast<int>(c.lots.size())) << c.nom;
        for (int b = 1; b <= r.Lots.UBound(); ++b) {
            const TypeLotSalves& lot = r.Lots[b];
            const auto [premier, nombre] = c.lots[static_cast<std::size_t>(b - 1)];
            EXPECT_EQ(lot.PremierPoint, premier) << c.nom << " lot " << b;
            ASSERT_EQ(lot.NombrePoints, nombre) << c.nom << " lot " << b;
            // Each batch holds records 0 to nombre: the preheat pause, then one record per segment
            // (nombre - 1 of them), then the end record.
            ASSERT_EQ(lot.Mouvements.UBound(), nombre) << c.nom;

            // Record 0: a pause of 2 s at 45 % (114.75 -> 115); the end record.
            std::array<uint8_t, 31> pause{};
            pause[0] = 0x40;
            // 20000 ticks for 2 s and 50000 for 5 s below both assume 10000 ticks per second.
            pause[1] = Octet0(20000);
            pause[2] = Octet1(20000);
            pause[25] = 115;
            EXPECT_EQ(lot.Mouvements[0].Paquet, pause) << c.nom;
            std::array<uint8_t, 31> fin{};
            fin[0] = 0x80;
            EXPECT_EQ(lot.Mouvements[nombre].Paquet, fin) << c.nom;

            // The displacements add up to each carriage's travel over the
            // batch, and every record carries them (A never moves).
            const PointMachine& a = points[static_cast<std::size_t>(premier - 1)];
            // The batch's last point is premier + nombre - 1 counting from 1, one less as an
            // index.
            const PointMachine& z = points[static_cast<std::size_t>(premier + nombre - 2)];
            int32_t somme[4] = {0, 0, 0, 0};
            for (int j = 1; j <= nombre - 1; ++j) {
                const TypeMouvement& m = lot.Mouvements[j];
                const int32_t d[4] = {lot.PasChariot1[j].PasX, lot.PasChariot1[j].PasY, lot.PasChariot2[j].PasX,
                                      lot.PasChariot2[j].PasY};
                for (int k = 0; k < 4; ++k) {
                    somme[k] += d[k];
                    // Each count field stores twice the absolute step count. Bit k of byte 0 gives
                    // the direction of axis k and is set for a positive or zero move.
                    EXPECT_EQ(Long(m, 5 + 4 * k), 2 * std::abs(d[k])) << c.nom;
                    EXPECT_EQ((m.Paquet[0] >> k) & 1, d[k] >= 0 ? 1 : 0) << c.nom;
                }
                EXPECT_EQ(lot.PasA[j].PasX, 0);
                // Bit 0x10 is A's direction bit, set because A's count is always zero here.
                EXPECT_EQ(m.Paquet[0] & 0x10, 0x10) << c.nom;
                EXPECT_EQ(Long(m, 1), 50000) << c.nom;  // 5 s
            }
            EXPECT_EQ(somme[0], Pas(z.x1) - Pas(a.x1)) << c.nom << " lot " << b;
            EXPECT_EQ(somme[1], Pas(z.y1) - Pas(a.y1)) << c.nom << " lot " << b;
            EXPECT_EQ(somme[2], Pas(z.x2) - Pas(a.x2)) << c.nom << " lot " << b;
            EXPECT_EQ(somme[3], Pas(z.y2) - Pas(a.y2)) << c.nom << " lot " << b;
            // 2 s of pause plus 5 s per segment: batch (3,4) lasts 2 + 3 * 5 = 17 s.
            EXPECT_EQ(lot.Duree, float(2 + 5 * (nombre - 1))) << c.nom;
        }
        // Steps are rounded half to even.
        EXPECT_EQ(r.Lots[1].PasChariot1[1].PasX, 12) << c.nom;
        // The first segment runs from point 1 at 0 mm to point 2, so its counts are the rounded
        // 12.5 and 37.5.
        EXPECT_EQ(r.Lots[1].PasChariot2[1].PasX, 38) << c.nom;
    }
}

// Rapid segments cruise at VitesseRapide; above VmaxSansAccXY they start and
// end there (a ramp), otherwise they run flat. Cutting segments take the
// faster carriage's speed.
TEST_F(PreparationLots, VitessesDesSalves) {
    DefinirCheminMachine({{0, 10, 0, 10, 1, 0, true}, {10, 10, 10, 10, 1, 0, false, 3}, {20, 10, 30, 10}});
    TrajetMachineD4X.PointsE[2].Vitesse = 4;  // carriage 2 slower: carriage 1's 3 mm/s... is not the larger
    TrajetMachineD4X.PointsS[2].Vitesse = 6;
    LotsSalvesD4X r = ConstruireLotsSalvesD4X(TrajetMachineD4X, MachineCourante, 45);
    ASSERT_TRUE(r.Reussis());
    // Carriage 1's record takes 6, the larger of the two carriages' speeds on point 2.
    EXPECT_EQ(r.Lots[1].PasChariot1[2].Vitesse, 6);
    // 0x20 marks a ramped record: the rapid first segment ramps, the cutting second one does not.
    EXPECT_EQ(r.Lots[1].Mouvements[1].Paquet[0] & 0x20, 0x20);  // 10 -> 15 -> 10
    EXPECT_EQ(r.Lots[1].Mouvements[2].Paquet[0] & 0x20, 0);

    MachineCourante.VitesseRapide = 8;  // not above VmaxSansAccXY: flat
    r = ConstruireLotsSalvesD4X(TrajetMachineD4X, MachineCourante, 45);
    EXPECT_EQ(r.Lots[1].Mouvements[1].Paquet[0] & 0x20, 0);
}

TEST_F(PreparationLots, SalveEnEchecNeLaisseRienAEnvoyer) {
    DefinirCheminMachine(SixPoints({3}));
    ASSERT_EQ(PreparerDecoupeD4X(options, false), PreparationLancee);
    ASSERT_EQ(NombreLotsSalves, 2);

    // The salve calculation refuses an interpolator at 25 kHz with code 100, so the first batch
    // fails and the message carries that code and the salve number.
    MachineCourante.FrequenceInterpolateur = 25000;
    d->boites.clear();
    EXPECT_EQ(PreparerDecoupeD4X(options, false), PreparationAnnulee);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, "Erreur100 de calcul de la salve1. Il vaut mieux annuler la découpe et signaler le "
                                   "problème à support@korvane.example.com");
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly);
    EXPECT_EQ(d->boites[0].titre, "");
    // After the failure the batch count is reset to 0 and the batch list emptied, so no partial
    // batch remains from the earlier successful run.
    EXPECT_EQ(NombreLotsSalves, 0);
    EXPECT_TRUE(LotsSalves.empty());
}

TEST(DureeD4X, Textes) {
    Langue = "Francais";
    TraduireMessages(NomsAxesGcode{});
    const std::pair<int64_t, const char*> cas[] = {
        {0, "0s"}, {42, "42s"}, {187, "3min7s"}, {3605, "1h0min5s"}, {90000, "1j1h0min0s"}, {90061, "1j1h1min1s"}};
    for (const auto& [s, texte] : cas) EXPECT_EQ(TexteDureeD4X(s), texte) << s;
    TraduireMessages_En(NomsAxesGcode{});
    EXPECT_EQ(TexteDureeD4X(90000), "1d1h0min0s");
    TraduireMessages(NomsAxesGcode{});

    // Rounded after each batch: 1.5 + 1.5 gives 2 then 4 (3 at the end would be 3).
    Tableau<TypeLotSalves, 1> lots(2);
    // Each batch's 1.5 s becomes 2 before the sum, giving 4.
    lots[1].Duree = lots[2].Duree = 1.5f;
    EXPECT_EQ(DureeLotsSalvesD4X(lots), 4);
}

TEST_F(PreparationD4X, StatutsEtResume) {
    DefinirSeparateurDecimal(",");
    DefinirCheminMachine(SixPoints({3}));

    // Two batches: 2 preheats of 2 s and 5 moves of 5 s.
    d->reponses = {vbOK};
    EXPECT_EQ(PreparerDecoupeD4X(options, false), PreparationLancee);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, "Durée de la découpe :29s\r\nVitesse découpe max : 5,0 mm/s\r\nChauffe : 45,0 %");
    EXPECT_EQ(d->boites[0].boutons, vbOKCancel);
    EXPECT_EQ(d->boites[0].titre, "Lancer la découpe ?");
    EXPECT_EQ(NombreLotsSalves, 2);
    EXPECT_EQ(NombreSalvesTotal, 5);

    d->reponses = {vbCancel};
    EXPECT_EQ(PreparerDecoupeD4X(options, false), PreparationAnnulee);

    // A cut whose preheat has no length is refused before anything is built.
    MachineCourante.TempoChauffe = 0;
    d->boites.clear();
    // Presetting 7 shows that the refusal of a zero preheat comes before the batches are rebuilt,
    // since the count is left unchanged.
    NombreLotsSalves = 7;
    EXPECT_EQ(PreparerDecoupeD4X(options, false), PreparationAnnulee);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[127]);
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    EXPECT_EQ(NombreLotsSalves, 7);

    // Nothing to cut: no design and no tool.
    ProjetD4XCharge = false;
    d->boites.clear();
    // With no design, nothing is asked and no box is shown.
    EXPECT_EQ(PreparerDecoupeD4X(options, false), PreparationSansObjet);
    EXPECT_TRUE(d->boites.empty());
}

// The carriages' limits. The base path stays 5 mm above the plate, moves at
// 5 mm/s and keeps the wire 1000 mm long.
using LimitesD4X = PreparationD4X;

TEST_F(LimitesD4X, ResultatsEtTextes) {
    DefinirSeparateurDecimal(",");
    const std::string courses = Messages[187];
    const std::string vitesses = "\r\n" + Titres[187] + "\r\n\r\n" + Messages[185] + "\r\n";
    const std::string fil = "\r\n" + Messages[188];
    struct Cas {
        const char* nom;
        std::function<void(OptionsDecoupeD4X&)> modifier;
        int16_t resultat;
        std::string texte;
    };
    // The result codes add up: -1 for the plate margin or travel alone, -11 with a speed fault,
    // -101 with a too-long wire, -111 with both. The texts follow in the order speeds, travel,
    // wire.
    const Cas cas[] = {
        {"tout passe", [](OptionsDecoupeD4X&) {}, 1, ""},
        {"marge du plateau", [](OptionsDecoupeD4X&) { TrajetD4X.PointsS[2].Y = 0.5; }, -1, Messages[186]},
        {"marge du plateau avec la guillotine",
         [](OptionsDecoupeD4X& o) {
             TrajetD4X.PointsS[2].Y = 0.5;
             o.chkGuillotine = 1;
         },
         1, ""},
        {"courses",
         [](OptionsDecoupeD4X&) { TrajetMachineD4X.PointsS[2].X = TrajetMachineD4X.PointsE[2].X = 1000.5; }, -1,
         courses},
        {"courses: premier et dernier points hors du controle",
         [](OptionsDecoupeD4X&) {
             // The first and last points lie outside the travel check, so moving them past the
             // travels still passes.
             TrajetMachineD4X.PointsS[1].X = -5;
             TrajetMachineD4X.PointsE[3].Y = 600;
         },
         1, ""},
        {"courses a la tolerance pres", [](OptionsDecoupeD4X&) { TrajetMachineD4X.PointsE[2].X = -0.000005; }, 1, ""},
        {"vitesse en decoupe",
         [](OptionsDecoupeD4X&) { TrajetMachineD4X.PointsE[1].VitesseAxeX = 10.5f; }, -11,
         vitesses + "Vdécoupe - E(1) à 10,5mm/s en X et 0mm/s en Y\r\n"},
        {"vitesse en rapide et a la tolerance pres",
         [](OptionsDecoupeD4X&) {
             TrajetMachineD4X.PointsE[2].Rapide = true;
             TrajetMachineD4X.PointsE[2].VitesseAxeX = 20.000005f;  // within 0.00001 of VmaxAvecAccXY
             // E(2) stays inside the tolerance and is not listed; only S(2)'s Y speed of 20.25 is.
             TrajetMachineD4X.PointsS[2].VitesseAxeY = 20.25f;
         },
         -11, vitesses + "Vrapide - S(2) à 5mm/s en X et 20,25mm/s en Y\r\n"},
        {"fil trop long", [](OptionsDecoupeD4X&) { MachineCourante.LongueurMaxiFil = 999.99f; }, -101, fil},
        {"fil et vitesse",
         [](OptionsDecoupeD4X&) {
             MachineCourante.LongueurMaxiFil = 999.99f;
             TrajetMachineD4X.PointsS[1].VitesseAxeX = 11;
         },
         -111, vitesses + "Vdécoupe - S(1) à 11mm/s en X et 0mm/s en Y\r\n" + fil},
        {"courses et fil",
         [](OptionsDecoupeD4X&) {
             MachineCourante.LongueurMaxiFil = 999.99f;
             TrajetMachineD4X.PointsE[2].Y = 500.5;
         },
         -101, courses + fil},
    };
    for (const Cas& c : cas) {
        // Rebuilt for every case, because some modifiers change MachineCourante or the paths, and
        // those changes would otherwise carry over into the next case.
        MachineDeTest();
        DefinirCheminMachine({{10, 5, 10, 5, 2}, {20, 5, 20, 5, 2}, {30, 5, 30, 5}});
        OptionsDecoupeD4X o;
        c.modifier(o);
        d->boites.clear();
        EXPECT_EQ(ControlerLimitesMachineD4X(o), c.resultat) << c.nom;
        if (c.texte.empty()) {
            EXPECT_TRUE(d->boites.empty()) << c.nom;
            continue;
        }
        ASSERT_EQ(d->boites.size(), 1u) << c.nom;
        EXPECT_EQ(d->boites[0].prompt, c.texte) << c.nom;
        EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical) << c.nom;
        // The plate-margin message alone takes its own title; every other refusal takes
        // Titres[188].
        EXPECT_EQ(d->boites[0].titre, c.resultat == -1 && c.texte == Messages[186] ? Titres[186] : Titres[188])
            << c.nom;
    }
}

// Only a wire too long is shown, at every point of the path; the cut is refused.
TEST_F(LimitesD4X, LeFilTropLongEstDessine) {
    DefinirCheminMachine({{10, 5, 10, 5, 2}, {20, 5, 20, 5, 2}, {30, 5, 30, 5}});
    TrajetMachineD4X.PointsE[1].VitesseAxeX = 10.5f;
    // A speed fault alone refuses the cut without drawing anything.
    EXPECT_EQ(PreparerDecoupeD4X(options, false), PreparationHorsLimites);
    EXPECT_TRUE(fenetre.Journal.empty());

    MachineCourante.LongueurMaxiFil = 999.99f;
    // With the wire too long as well, the temporary layer is cleared and the wire is drawn at each
    // of the three points.
    EXPECT_EQ(PreparerDecoupeD4X(options, false), PreparationHorsLimites);
    EXPECT_EQ(fenetre.Journal, (std::vector<std::string>{"EffacerCalqueTemporaireD4X", "DessinerPositionFilD4X 1",
                                                         "DessinerPositionFilD4X 2", "DessinerPositionFilD4X 3"}));
}

// Only inner points of each side count toward the size, and a side with no points adds the origin.
TEST(EncombrementD4X, PointsInterieursSeulement) {
    TypeConception4X t;
    const auto cote = [](std::initializer_list<std::pair<double, double>> xy) {
        Tableau<TypePoint, 1> p;
        for (auto [x, y] : xy) {
            TypePoint q;
            q.X = x;
            q.Y = y;
            p.push_back(q);
        }
        return p;
    };
    float xmin, xmax, ymin, ymax;
    // Two points: only point 2; an empty side gives the origin.
    t.PointsE = cote({{-50, -50}, {5, 7}});
    t.NombrePointsE = 2;
    CalculerEncombrementD4X(t, xmin, xmax, ymin, ymax);
    // E's point 2 gives 5 and 7; the empty S side pulls the minima to 0.
    EXPECT_EQ(std::vector<float>({xmin, xmax, ymin, ymax}), std::vector<float>({0, 5, 0, 7}));
    // The ends never count.
    t.PointsS = cote({{-50, -50}, {8, 9}, {6, 12}, {300, 300}});
    t.NombrePointsS = 4;
    t.PointsE = cote({{1, 1}, {2, 3}, {4, 5}});
    t.NombrePointsE = 3;
    CalculerEncombrementD4X(t, xmin, xmax, ymin, ymax);
    // S contributes (8,9) and (6,12) and E contributes (2,3), so X runs from 2 to 8 and Y from 3
    // to 12. The ends at (-50,-50), (300,300), (1,1) and (4,5) are left out.
    EXPECT_EQ(std::vector<float>({xmin, xmax, ymin, ymax}), std::vector<float>({2, 8, 3, 12}));
}

}  // namespace
}  // namespace korvane
