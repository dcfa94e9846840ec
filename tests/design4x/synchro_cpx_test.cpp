// The synchronisation of root and tip, without the window; its pairing is
// checked against an independent brute force on small generated profiles.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <vector>

#include "../core/geometrie_aides.h"
#include "design4x/synchro_cpx.h"
#include "synchro_force_brute.h"

using namespace korvane;

namespace {

using test::Pt;
// A side from its points.
Tableau<TypePoint, 1> Cote(const std::vector<TypePoint>& pts) { return test::Points(pts); }

// Points on the X axis.
Tableau<TypePoint, 1> SurX(const std::vector<double>& xs) {
    Tableau<TypePoint, 1> t;
    for (double x : xs) t.push_back(Pt(x, 0));
    return t;
}

std::vector<double> Xs(const Tableau<TypePoint, 1>& t) {
    std::vector<double> v;
    for (const TypePoint& p : t) v.push_back(p.X);
    return v;
}

ResultatSynchroCPX Synchroniser(Tableau<TypePoint, 1>& e, Tableau<TypePoint, 1>& s) {
    return SynchroniserProfils(e, e.Count(), s, s.Count());
}

}  // namespace

TEST(SynchroCPX, ExempleDansLesDeuxSens) {
    Tableau<TypePoint, 1> e = SurX({0, 10, 20, 30, 40});
    Tableau<TypePoint, 1> s = SurX({0, 5, 10});
    e[2].Drapeaux = SelectionOutils;
    s[2].Drapeaux = SelectionOutils | PointArret;
    const ResultatSynchroCPX r = Synchroniser(e, s);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(Xs(r.PointsE), (std::vector<double>{0, 10, 20, 30, 40}));
    EXPECT_EQ(Xs(r.PointsS), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
    // Input points keep their flags (the ends now synchronisation points),
    // interpolated points carry none.
    const std::vector<int16_t> flagsE{PointSynchro, SelectionOutils, 0, 0, PointSynchro};
    const std::vector<int16_t> flagsS{PointSynchro, 0, SelectionOutils | PointArret, 0, PointSynchro};
    for (int m = 1; m <= 5; ++m) {
        EXPECT_EQ(r.PointsE[m].Drapeaux, flagsE[m - 1]) << m;
        EXPECT_EQ(r.PointsS[m].Drapeaux, flagsS[m - 1]) << m;
    }

    // Roles exchanged: the interpolated points are the root's.
    Tableau<TypePoint, 1> e2 = SurX({0, 5, 10});
    Tableau<TypePoint, 1> s2 = SurX({0, 10, 20, 30, 40});
    const ResultatSynchroCPX r2 = Synchroniser(e2, s2);
    ASSERT_EQ(r2.erreur, 0);
    EXPECT_EQ(Xs(r2.PointsE), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
    EXPECT_EQ(Xs(r2.PointsS), (std::vector<double>{0, 10, 20, 30, 40}));
}

TEST(SynchroCPX, MemeEspacementRelatifRendLesMemesPoints) {
    // The tip is the root halved and moved, with an inner synchronisation
    // point; every other field of the input is dropped.
    const std::vector<TypePoint> racine{Pt(0, 0), Pt(3, 4), Pt(7, 5), Pt(12, 5, PointSynchro), Pt(20, 2),
                                        Pt(26, -1), Pt(30, 0)};
    Tableau<TypePoint, 1> e = Cote(racine), s;
    for (const TypePoint& p : racine) s.push_back(Pt(p.X / 2 + 3, p.Y / 2 + 1, p.Drapeaux));
    const Tableau<TypePoint, 1> tip = s;
    e[3].Z = 150;
    e[3].Vitesse = 4;
    const ResultatSynchroCPX r = Synchroniser(e, s);
    ASSERT_EQ(r.erreur, 0);
    ASSERT_EQ(r.PointsE.Count(), 7);
    ASSERT_EQ(r.PointsS.Count(), 7);
    for (int m = 1; m <= 7; ++m) {
        EXPECT_EQ(r.PointsE[m], Pt(racine[m - 1].X, racine[m - 1].Y, e[m].Drapeaux)) << m;
        EXPECT_EQ(r.PointsS[m], Pt(tip[m].X, tip[m].Y, s[m].Drapeaux)) << m;
    }
}

TEST(SynchroCPX, ToleranceDAppariement) {
    struct Cas {
        double decalage;
        int paires;
    };
    for (const Cas c : {Cas{0.0009, 3}, Cas{-0.0009, 3}, Cas{0.0011, 4}, Cas{-0.0011, 4}}) {
        Tableau<TypePoint, 1> e = SurX({0, 10, 20});
        Tableau<TypePoint, 1> s = SurX({0, 10 + c.decalage, 20});
        const ResultatSynchroCPX r = Synchroniser(e, s);
        ASSERT_EQ(r.erreur, 0);
        EXPECT_EQ(r.PointsE.Count(), c.paires) << c.decalage;
        EXPECT_EQ(r.PointsS.Count(), c.paires) << c.decalage;
    }
}

TEST(SynchroCPX, EchecsLaissentLesExtremitesMarquees) {
    // Three synchronisation points on the root, two on the tip.
    Tableau<TypePoint, 1> e = SurX({0, 10, 20, 30});
    Tableau<TypePoint, 1> s = SurX({0, 15, 30});
    e[2].Drapeaux = PointSynchro | SelectionOutils;
    ResultatSynchroCPX r = Synchroniser(e, s);
    EXPECT_EQ(r.erreur, SynchroNombresDifferents);
    EXPECT_TRUE(r.PointsE.empty());
    EXPECT_EQ(e[1].Drapeaux, PointSynchro);
    EXPECT_EQ(e[4].Drapeaux, PointSynchro);
    EXPECT_EQ(s[1].Drapeaux, PointSynchro);
    EXPECT_EQ(s[3].Drapeaux, PointSynchro);
    EXPECT_EQ(Xs(e), (std::vector<double>{0, 10, 20, 30}));

    // Two consecutive tip synchronisation points at the same place, in the
    // second section.
    Tableau<TypePoint, 1> e2 = SurX({0, 10, 20, 30});
    Tableau<TypePoint, 1> s2 = SurX({0, 15, 15});
    e2[3].Drapeaux = PointSynchro;
    s2[2].Drapeaux = PointSynchro;
    r = Synchroniser(e2, s2);
    EXPECT_EQ(r.erreur, SynchroSectionNulle);
    EXPECT_TRUE(r.PointsE.empty());
    EXPECT_EQ(s2[3].Drapeaux, PointSynchro);
}

TEST(SynchroCPX, UnCoteArriveAuBoutAttendLAutre) {
    // A root section of length 0: the root may not pass its end; the tip's
    // remaining points get a copy of it, then the next section goes on.
    Tableau<TypePoint, 1> e = Cote({Pt(0, 0), Pt(0, 0, SelectionOutils), Pt(0, 0, PointSynchro | SelectionOutils),
                                    Pt(10, 0)});
    Tableau<TypePoint, 1> s = Cote({Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0, PointSynchro), Pt(13, 0)});
    const ResultatSynchroCPX r = Synchroniser(e, s);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(Xs(r.PointsS), (std::vector<double>{0, 1, 2, 3, 13}));
    EXPECT_EQ(Xs(r.PointsE), (std::vector<double>{0, 0, 0, 0, 10}));
    EXPECT_EQ(r.PointsE[2].Drapeaux, SelectionOutils);
    EXPECT_EQ(r.PointsE[3].Drapeaux, 0);  // the copy
    EXPECT_EQ(r.PointsE[4].Drapeaux, PointSynchro | SelectionOutils);
    EXPECT_EQ(r.PointsS[4].Drapeaux, PointSynchro);
}

TEST(SynchroCPX, SansPointMarqueUneSeuleSection) {
    Tableau<TypePoint, 1> e = Cote({Pt(0, 0), Pt(0, 10), Pt(10, 10), Pt(10, 0)});
    Tableau<TypePoint, 1> s = Cote({Pt(0, 0), Pt(5, 15), Pt(10, 0)});
    const ResultatSynchroCPX r = Synchroniser(e, s);
    ASSERT_EQ(r.erreur, 0);
    // Root positions 0, 1/3, 2/3, 1; tip 0, 1/2, 1: five pairs.
    ASSERT_EQ(r.PointsE.Count(), 5);
    EXPECT_NEAR(r.PointsE[3].X, 5, 1e-9);
    EXPECT_NEAR(r.PointsE[3].Y, 10, 1e-9);
    EXPECT_EQ(r.PointsS[3], Pt(5, 15));
}

// Generated profiles of one to three sections of two to six points a side
// with small integer coordinates: the walk's pairing has the fewest pairs of
// all monotone pairings, and is the brute force's wherever that is unique.
TEST(SynchroCPX, AppariementOptimalContreForceBrute) {
    std::mt19937 alea(20261214);
    std::uniform_int_distribution<int> coord(0, 6), taille(2, 6), sections(1, 3);
    int uniques = 0, essais = 0;
    while (essais < 400) {
        const int k = sections(alea);
        std::vector<std::vector<essai::PointPlan>> secE, secS;
        Tableau<TypePoint, 1> e, s;
        bool nul = false;
        auto construire = [&](Tableau<TypePoint, 1>& t, std::vector<std::vector<essai::PointPlan>>& secs) {
            essai::PointPlan debut{static_cast<double>(coord(alea)), static_cast<double>(coord(alea))};
            t.push_back(Pt(debut.x, debut.y));
            for (int n = 0; n < k; ++n) {
                std::vector<essai::PointPlan> sec{debut};
                const int m = taille(alea);
                for (int i = 1; i < m; ++i) {
                    sec.push_back({static_cast<double>(coord(alea)), static_cast<double>(coord(alea))});
                    t.push_back(Pt(sec.back().x, sec.back().y, i == m - 1 ? PointSynchro : 0));
                }
                if (essai::Abscisses(sec).back() == 0) nul = true;
                debut = sec.back();
                secs.push_back(sec);
            }
        };
        construire(e, secE);
        construire(s, secS);
        if (nul) continue;  // sections of length 0 are tested above
        ++essais;

        const ResultatSynchroCPX r = Synchroniser(e, s);
        ASSERT_EQ(r.erreur, 0);
        ASSERT_EQ(r.PointsE.Count(), r.PointsS.Count());
        int m = 1;  // the section's first pair in the result
        for (int n = 0; n < k; ++n) {
            const essai::ResultatForce f = essai::AppariementForceBrute(secE[n], secS[n], 0.001);
            // The section's pairs in the result: up to the next pair of synchronisation points.
            int fin = m + 1;
            while (!(r.PointsE[fin].Drapeaux & PointSynchro)) ++fin;
            const std::size_t paires = static_cast<std::size_t>(fin - m + 1);
            if (f.nombreOptimaux == 0) {
                for (auto& q : secE[n]) std::cerr << "E " << q.x << "," << q.y << "\n";
                for (auto& q : secS[n]) std::cerr << "S " << q.x << "," << q.y << "\n";
            }
            ASSERT_GT(f.nombreOptimaux, 0) << essais << " section " << n;
            EXPECT_EQ(paires, f.minimum) << essais << " section " << n;
            if (f.nombreOptimaux == 1 && paires == f.minimum) {
                ++uniques;
                for (std::size_t p = 0; p < paires; ++p) {
                    const TypePoint& pe = r.PointsE[m + static_cast<int>(p)];
                    const TypePoint& ps = r.PointsS[m + static_cast<int>(p)];
                    const essai::PaireForce& b = f.optimal[p];
                    // Input points are the very points; interpolated ones within 1e-4 mm.
                    const double tolE = b.entreeE ? 0 : 1e-4, tolS = b.entreeS ? 0 : 1e-4;
                    EXPECT_NEAR(pe.X, b.e.x, tolE) << essais << " pair " << p;
                    EXPECT_NEAR(pe.Y, b.e.y, tolE) << essais << " pair " << p;
                    EXPECT_NEAR(ps.X, b.s.x, tolS) << essais << " pair " << p;
                    EXPECT_NEAR(ps.Y, b.s.y, tolS) << essais << " pair " << p;
                }
            }
            m = fin;
        }
    }
    EXPECT_GT(uniques, 300);
}
