#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/decalage.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "geometrie_aides.h"

namespace korvane {
namespace {

using test::Sequence;
using Points = std::vector<std::pair<double, double>>;

const VitessesDecalage Normal{"Normal", 3.5f, 6.0f};

Points Coordonnees(const TypeSequence& s) {
    Points p;
    for (int i = 1; i <= s.NombrePoints; ++i) p.emplace_back(s.Points[i].X, s.Points[i].Y);
    return p;
}

TEST(CalculerDecalageSaignee, ExemplesExacts) {
    struct Cas {
        const char* nom;
        TypeSequence trajet;
        float d;
        Points attendu;
    } cas[] = {
        {"carre, exterieur", Sequence({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), 1,
         {{0, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, 0}}},
        {"carre, interieur", Sequence({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), -1,
         {{0, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 0}}},
        {"ligne droite", Sequence({{0, 0}, {5, 0}, {10, 0}}), 1, {{0, -1}, {5, -1}, {10, -1}}},
        {"demi-tour sur un axe", Sequence({{0, 0}, {10, 0}, {0, 0}}), 1,
         {{0, -1}, {10, 0}, {0, 1}}},
        {"deux points", Sequence({{0, 0}, {0, 4}}), 2, {{2, 0}, {2, 4}}},
    };
    for (const auto& c : cas) {
        const TypeSequence r = CalculerDecalageSaignee(c.trajet, c.d, Normal);
        EXPECT_EQ(Coordonnees(r), c.attendu) << c.nom;
    }
}

// A reversal along a diagonal keeps a tiny determinant after rounding: the
// joint must still be the midpoint, not a mitre thrown far away.
TEST(CalculerDecalageSaignee, DemiTourEnBiais) {
    struct Cas {
        TypeSequence trajet;
        std::pair<double, double> sommet;
    } cas[] = {
        {Sequence({{0, 0}, {10, 10}, {0, 0}}), {10, 10}},
        {Sequence({{0, 0}, {3, 4}, {0, 0}}), {3, 4}},
        {Sequence({{123.456, -78.9}, {131.7, -61.3}, {123.456, -78.9}}), {131.7, -61.3}},
    };
    for (const auto& c : cas) {
        for (float d : {1.0f, -0.35f}) {
            const TypeSequence r = CalculerDecalageSaignee(c.trajet, d, Normal);
            ASSERT_EQ(r.NombrePoints, 3);
            EXPECT_NEAR(r.Points[2].X, c.sommet.first, 1e-5) << d;
            EXPECT_NEAR(r.Points[2].Y, c.sommet.second, 1e-5) << d;
        }
    }
}

TEST(CalculerDecalageSaignee, UnAngleAiguReelResteUnOnglet) {
    // A genuine sharp spike (not a reversal): the unlimited mitre is kept.
    const TypeSequence r =
        CalculerDecalageSaignee(Sequence({{0, 0}, {10, 0}, {0, 1}}), 0.5f, Normal);
    EXPECT_GT(r.Points[2].X, 15);
}

TEST(CalculerDecalageSaignee, ChampsEtVitesses) {
    TypeSequence trajet = Sequence({{0, 0}, {5, 0}, {5, 5}});
    for (int i = 1; i <= 3; ++i) {
        trajet.Points[i].Z = 7;
        trajet.Points[i].Drapeaux = PointArret;
        trajet.Points[i].Rapide = true;
        trajet.Points[i].Duree = 2;
    }
    trajet.Xmin = 1;
    trajet.Selection = 1;

    const TypeSequence copie = CalculerDecalageSaignee(trajet, 0, Normal);
    TypeSequence attendu = trajet;
    for (TypePoint& p : attendu.Points) {
        p.Vitesse = 6.0f;
        p.Rapide = false;
    }
    EXPECT_EQ(copie, attendu);

    const TypeSequence decale = CalculerDecalageSaignee(trajet, 1, {"Expert", 3.5f, 6.0f});
    EXPECT_EQ(decale.Xmin, 0);
    EXPECT_EQ(decale.Selection, 0);
    for (const TypePoint& p : decale.Points) {
        EXPECT_EQ(p.Z, 0);
        EXPECT_EQ(p.Drapeaux, 0);
        EXPECT_EQ(p.Duree, 0);
        EXPECT_FALSE(p.Rapide);
        EXPECT_EQ(p.Vitesse, 3.5f);
    }
    // Only the exact word "Normal" picks the machine's speed.
    EXPECT_EQ(CalculerDecalageSaignee(trajet, 1, {"normal", 3.5f, 6.0f}).Points[1].Vitesse, 3.5f);
}

TEST(CalculerDecalageSaignee, SegmentTropCourt) {
    ASSERT_EQ(MessagesEtTitres[1][1].rfind("Deux points consécutifs sont confondus.", 0), 0u);
    ASSERT_EQ(MessagesEtTitres[2][1], "Calcul impossible.");
    struct Cas {
        double x, y;
        bool refuse;
    } cas[] = {{5.005, 5.004, true}, {5.005, 5.02, false}, {5.02, 5.0, false}, {5, 5, true}};
    for (const auto& c : cas) {
        DialoguesDeTest d;
        const TypeSequence r =
            CalculerDecalageSaignee(Sequence({{0, 0}, {5, 5}, {c.x, c.y}, {9, 9}}), 1, Normal);
        if (c.refuse) {
            EXPECT_EQ(r.NombrePoints, 0);
            EXPECT_EQ(r.Points.Count(), 0);
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][1]);
            EXPECT_EQ(d->boites[0].titre, MessagesEtTitres[2][1]);
            EXPECT_EQ(d->boites[0].boutons, vbCritical);
        } else {
            EXPECT_EQ(r.NombrePoints, 4);
            EXPECT_TRUE(d->boites.empty());
        }
    }
}

}  // namespace
}  // namespace korvane
