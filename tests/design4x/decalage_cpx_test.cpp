// The offset of the selected runs without the window: joints, splice, closed
// profiles, lone marks, coincident points and the selection afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design4x/decalage_cpx.h"
#include "outils_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr int16_t S = SelectionOutils;

// Coordinates within 1e-5 (joints are single precision) and flags exactly.
void ComparerCote(const Cote& obtenu, const Cote& attendu) {
    ASSERT_EQ(obtenu.size(), attendu.size());
    for (std::size_t i = 0; i < obtenu.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_NEAR(obtenu[i].x, attendu[i].x, 1e-5);
        EXPECT_NEAR(obtenu[i].y, attendu[i].y, 1e-5);
        EXPECT_EQ(obtenu[i].drapeaux, attendu[i].drapeaux);
    }
}

bool Marque128(const TypeConception4X& c) {
    for (const Cote& cote : {Racine(c), Saumon(c)})
        for (const Pt& p : cote)
            if (p.drapeaux & MarqueNettoyage) return true;
    return false;
}

}  // namespace

TEST(DecalageCPX, ExemplesDeSuitesOuvertes) {
    struct Cas {
        const char* nom;
        Cote avant;
        float d;
        Cote apres;
    };
    const Cas cas[] = {
        {"straight run, parallel joints",
         {{-10, 0, 0}, {0, 0, S}, {10, 0, S}, {20, 0, S}, {30, 0, 0}},
         2,
         {{-10, 0, 0}, {0, 0, 0}, {0, -2, S}, {10, -2, S}, {20, -2, S}, {20, 0, 0}, {30, 0, 0}}},
        {"left turn, joint outside both segments",
         {{-10, 0, 0}, {0, 0, S}, {10, 0, S}, {10, 10, S}, {10, 20, 0}},
         1,
         {{-10, 0, 0}, {0, 0, 0}, {0, -1, S}, {11, -1, S}, {11, 10, S}, {10, 10, 0}, {10, 20, 0}}},
        {"left turn, d = -1",
         {{-10, 0, 0}, {0, 0, S}, {10, 0, S}, {10, 10, S}, {10, 20, 0}},
         -1,
         {{-10, 0, 0}, {0, 0, 0}, {0, 1, S}, {9, 1, S}, {9, 10, S}, {10, 10, 0}, {10, 20, 0}}},
        {"reversal joins at the turning point",
         {{-10, 5, 0}, {0, 0, S}, {10, 0, S}, {0, 0, S}, {-10, -5, 0}},
         1,
         {{-10, 5, 0}, {0, 0, 0}, {0, -1, S}, {10, 0, S}, {0, 1, S}, {0, 0, 0}, {-10, -5, 0}}},
        {"d = 0 copies the run in place",
         {{0, 0, S}, {10, 0, S}, {10, 10, S}},
         0,
         {{0, 0, 0}, {0, 0, S}, {10, 0, S}, {10, 10, S}, {10, 10, 0}}},
        {"two runs gain four points",
         {{0, 0, S}, {10, 0, S}, {20, 0, 0}, {30, 0, S}, {40, 0, S}},
         1,
         {{0, 0, 0}, {0, -1, S}, {10, -1, S}, {10, 0, 0}, {20, 0, 0},
          {30, 0, 0}, {30, -1, S}, {40, -1, S}, {40, 0, 0}}},
        {"lone marks do not move and are cleared",
         {{0, 0, S}, {10, 0, 0}, {20, 0, S}, {30, 0, 0}, {40, 0, S}},
         3,
         {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TypeConception4X c = Design(k.avant, {});
        EXPECT_TRUE(DecalerCote(c, 0, k.d));
        ComparerCote(Racine(c), k.apres);
        EXPECT_EQ(c.PointsE.Count(), c.NombrePointsE);
        EXPECT_FALSE(Marque128(c));
    }
}

TEST(DecalageCPX, NormaleEnSimplePrecisionNouveauxPointsVierges) {
    TypeConception4X c = Design({{-1, 0, 0}, {0, 0, S}, {3, 4, S}, {5, 5, 0}}, {});
    c.PointsE[2].Z = 9;
    c.PointsE[2].Vitesse = 4;
    DecalerCote(c, 0, 1);
    // Normal (4, -3) / 5 rounded to single, then added in double.
    EXPECT_EQ(c.PointsE[3].X, static_cast<double>(0.8f));
    EXPECT_EQ(c.PointsE[3].Y, static_cast<double>(-0.6f));
    EXPECT_EQ(c.PointsE[3].Z, 0);
    EXPECT_EQ(c.PointsE[3].Vitesse, 0);
    EXPECT_EQ(c.PointsE[2].Z, 9);  // the run's first point stays untouched
}

TEST(DecalageCPX, CarreFermeEtSonJumeauPresqueFerme) {
    const Cote carre = {{0, 0, S}, {10, 0, S}, {10, 10, S}, {0, 10, S}, {0, 0, S | PointArret}};
    TypeConception4X c = Design(carre, {});
    c.PointsE[1].Z = 5;
    EXPECT_TRUE(DecalerCote(c, 0, 1));
    // The closing joint is written into the first point, which keeps its other fields.
    ComparerCote(Racine(c), {{-1, -1, S}, {11, -1, S}, {11, 11, S}, {-1, 11, S}, {-1, -1, S}});
    EXPECT_EQ(c.PointsE[1].Z, 5);
    EXPECT_EQ(c.PointsE[5].Z, 5);

    Cote presque = carre;
    presque.back() = {0.001, 0, S};
    c = Design(presque, {});
    EXPECT_TRUE(DecalerCote(c, 0, 1));
    const Cote r = Racine(c);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r.front(), (Pt{0, 0, 0}));
    EXPECT_EQ(r.back(), (Pt{0.001, 0, 0}));
    EXPECT_NEAR(r[1].x, 0, 1e-6);
    EXPECT_NEAR(r[1].y, -1, 1e-6);
    EXPECT_FALSE(Marque128(c));
}

TEST(DecalageCPX, PointsConfondusArretentLeCoteSeulement) {
    // The root's first run is offset, its second stops on (5, 5)-(5.004, 5.009):
    // message 31; the first run stays, the side's selection is the new points
    // only and no point keeps bit 128. The tip is offset as usual.
    const Cote racine = {{0, 0, S}, {1, 0, S}, {2, 0, 0}, {5, 5, S}, {5.004, 5.009, S}, {9, 9, 0}};
    TypeConception4X c = Design(racine, {{0, 0, S}, {10, 0, S}});
    std::vector<int16_t> messages;
    DecalerCPX(c, 1, [&](int16_t m) { messages.push_back(m); });
    EXPECT_EQ(messages, std::vector<int16_t>{31});
    ComparerCote(Racine(c), {{0, 0, 0}, {0, -1, S}, {1, -1, S}, {1, 0, 0}, {2, 0, 0},
                             {5, 5, 0}, {5.004, 5.009, 0}, {9, 9, 0}});
    ComparerCote(Saumon(c), {{0, 0, 0}, {0, -1, S}, {10, -1, S}, {10, 0, 0}});
    EXPECT_FALSE(Marque128(c));

    // The tip stops, the root goes on: message 32.
    c = Design({{0, 0, S}, {10, 0, S}}, {{5, 5, S}, {5.004, 5.009, S}});
    messages.clear();
    DecalerCPX(c, 1, [&](int16_t m) { messages.push_back(m); });
    EXPECT_EQ(messages, std::vector<int16_t>{32});
    EXPECT_EQ(c.NombrePointsE, 4);
    EXPECT_EQ(Saumon(c), (Cote{{5, 5, 0}, {5.004, 5.009, 0}}));
}

TEST(DecalageCPX, CotesIndependantsEtCoteTropCourt) {
    // Runs on the root only: the counts end up different. A side of one point is left as it is.
    TypeConception4X c = Design({{0, 0, S}, {10, 0, S}, {20, 0, 0}}, {{3, 3, S}});
    DecalerCPX(c, 1, [](int16_t) { FAIL(); });
    EXPECT_EQ(c.NombrePointsE, 5);
    EXPECT_EQ(Saumon(c), (Cote{{3, 3, S}}));
    c = Design({}, {});
    DecalerCPX(c, 1, [](int16_t) { FAIL(); });
    EXPECT_EQ(c.NombrePointsE, 0);
}
