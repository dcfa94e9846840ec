// The intersection tool without the window: where the crossing goes for each
// code, the selection and coincidence refusals, the order of the messages.

#include <gtest/gtest.h>

#include <vector>

#include "core/depassement.h"
#include "design4x/intersection_cpx.h"
#include "outils_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr int16_t S = SelectionOutils;

// Twelve points with 3, 4 and 9, 10 selected: the first segment from a to b,
// the second from c to d; the others far away, each with its number in Z.
Cote Douze(Pt a, Pt b, Pt c, Pt d) {
    Cote r;
    for (int i = 1; i <= 12; ++i) r.push_back({100.0 + i, 100, 0});
    r[2] = a;
    r[3] = b;
    r[8] = c;
    r[9] = d;
    for (int i : {2, 3, 8, 9}) r[static_cast<std::size_t>(i)].drapeaux = S;
    return r;
}

TypeConception4X AvecZ(TypeConception4X c) {
    for (int i = 1; i <= c.NombrePointsE; ++i) c.PointsE[i].Z = i;
    for (int i = 1; i <= c.NombrePointsS; ++i) c.PointsS[i].Z = i;
    return c;
}

std::vector<int16_t> Executer(TypeConception4X& c) {
    std::vector<int16_t> messages;
    IntersectionCPX(c, [&](int16_t m) { messages.push_back(m); });
    return messages;
}

}  // namespace

TEST(IntersectionCPX, CodesPlaceDuPointEtMessages) {
    struct Cas {
        const char* nom;
        Cote cote;
        int32_t place;  // number of the new point, 0 none
        Pt point;
        int16_t messageE, messageS;
    };
    const Cas cas[] = {
        {"parallel (0)", Douze({0, 0}, {10, 0}, {0, 5}, {10, 5}), 0, {}, 19, 22},
        {"inside both (1)", Douze({0, 0}, {10, 10}, {0, 10}, {10, 0}), 10, {5, 5, 0}, 0, 0},
        {"outside (2)", Douze({0, 0}, {1, 1}, {0, 10}, {10, 0}), 0, {}, 20, 23},
        {"start of the first (3)", Douze({5, 5}, {10, 10}, {0, 10}, {10, 0}), 10, {5, 5, 0}, 21, 24},
        {"end of the first (4)", Douze({0, 0}, {5, 5}, {0, 10}, {10, 0}), 10, {5, 5, 0}, 21, 24},
        {"start of the second (5)", Douze({0, 0}, {10, 10}, {5, 5}, {10, 0}), 4, {5, 5, 0}, 21, 24},
        {"end of the second (6)", Douze({0, 0}, {10, 10}, {10, 0}, {5, 5}), 4, {5, 5, 0}, 21, 24},
    };
    for (const Cas& k : cas) {
        for (int cote = 0; cote < 2; ++cote) {
            SCOPED_TRACE(std::string(k.nom) + (cote == 0 ? " root" : " tip"));
            TypeConception4X c = AvecZ(cote == 0 ? Design(k.cote, Ligne(3)) : Design(Ligne(3), k.cote));
            const TypeConception4X avant = c;
            const std::vector<int16_t> m = Executer(c);
            const int16_t attendu = cote == 0 ? k.messageE : k.messageS;
            EXPECT_EQ(m, attendu ? std::vector<int16_t>{attendu} : std::vector<int16_t>{});
            const Cote obtenu = cote == 0 ? Racine(c) : Saumon(c);
            const auto& pts = cote == 0 ? c.PointsE : c.PointsS;
            if (k.place == 0) {
                EXPECT_EQ(c, avant);
                continue;
            }
            ASSERT_EQ(obtenu.size(), 13u);
            EXPECT_EQ(obtenu[static_cast<std::size_t>(k.place - 1)], k.point);
            // The other fields come from the point that was there; the rest moved up whole.
            EXPECT_EQ(pts[k.place].Z, k.place);
            EXPECT_EQ(pts[k.place + 1].Z, k.place);
            EXPECT_EQ(pts[13].Z, 12);
            EXPECT_EQ(cote == 0 ? Saumon(c) : Racine(c), Ligne(3));
        }
    }
}

TEST(IntersectionCPX, SelectionEtPointsConfondusRefuses) {
    struct Cas {
        const char* nom;
        Cote cote;
        int16_t message;  // root's; the tip's is one more
    };
    auto segments = [](double dx, double dy) {
        Cote r = Douze({0, 0}, {10, 10}, {0, 10}, {10, 0});
        r[3] = {dx, dy, S};  // the first segment from (0, 0) to (dx, dy)
        return r;
    };
    Cote trois = Ligne(8, {2, 3, 4});
    Cote cinq = Ligne(8, {2, 3, 4, 5, 6});
    Cote desuni = Ligne(8, {2, 3, 4, 7});
    Cote ecarte = Ligne(8, {2, 4, 6, 7});
    const Cas cas[] = {
        {"three selected", trois, 15},
        {"five selected", cinq, 15},
        {"second pair not consecutive", desuni, 15},
        {"first pair not consecutive", ecarte, 15},
        {"dX 0.005, dY 0.009", segments(0.005, 0.009), 17},
        {"dX 0.005, dY 0.02", segments(0.005, 0.02), 0},
        {"dX exactly 0.01", segments(0.01, 0), 0},
        {"dX just under 0.01", segments(0.00999, 0.00999), 17},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        for (int cote = 0; cote < 2; ++cote) {
            const SelectionIntersection r =
                TesterSelectionIntersection(cote == 0 ? Design(k.cote, {}) : Design({}, k.cote), cote);
            EXPECT_EQ(r.message, k.message ? k.message + cote : 0);
            EXPECT_EQ(r.prete, k.message == 0);
        }
    }
    // Four consecutive points 5..8 are the segments (5, 6) and (7, 8).
    const SelectionIntersection r = TesterSelectionIntersection(Design(Ligne(9, {5, 6, 7, 8}), {}), 0);
    EXPECT_EQ(r.p, 5);
    EXPECT_EQ(r.q, 7);
    // Nothing selected: no message.
    EXPECT_EQ(TesterSelectionIntersection(Design(Ligne(9), {}), 0).message, 0);
}

TEST(IntersectionCPX, UnCoteEnErreurLAutreTraite) {
    // Three root points: message 15, and the tip still gets its crossing.
    TypeConception4X c = Design(Ligne(8, {2, 3, 4}), Douze({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_EQ(Executer(c), std::vector<int16_t>{15});
    EXPECT_EQ(c.NombrePointsE, 8);
    EXPECT_EQ(c.NombrePointsS, 13);
    // A second click with the same selection is refused: the new point split a pair.
    EXPECT_EQ(Executer(c), (std::vector<int16_t>{15, 16}));
    // Both sides checked before any crossing: the tip's refusal comes before the root's code.
    c = Design(Douze({0, 0}, {10, 0}, {0, 5}, {10, 5}), Ligne(8, {1}));
    EXPECT_EQ(Executer(c), (std::vector<int16_t>{16, 19}));
}

TEST(IntersectionCPX, PointEnSimplePrecision) {
    const double x = 100.123456789;
    TypeConception4X c = Design(Douze({x, -10}, {x, 10}, {90, 0}, {110, 0}), {});
    EXPECT_TRUE(Executer(c).empty());
    EXPECT_EQ(c.PointsE[10].X, static_cast<double>(static_cast<float>(x)));
    EXPECT_NE(c.PointsE[10].X, x);
    EXPECT_EQ(c.PointsE[10].Y, 0);
}

TEST(IntersectionCPX, ValeurHorsDeLaSimplePrecisionTransmiseAuxAppelants) {
    // A coordinate no single can hold is a fault of the command: the root's
    // insertion stays, the tip's is not made.
    TypeConception4X c =
        Design(Douze({0, 0}, {10, 10}, {0, 10}, {10, 0}), Douze({1e300, 0}, {1e300, 10}, {0, 10}, {10, 0}));
    EXPECT_THROW(Executer(c), DepassementCapacite);
    EXPECT_EQ(c.NombrePointsE, 13);
    EXPECT_EQ(c.NombrePointsS, 12);
}
