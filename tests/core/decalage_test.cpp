/*
 * Checks CalculerDecalageSaignee, which offsets a path by the kerf d to the right of its travel
 * (to the left when d is negative), joins segments at their mitre point and sets every point's
 * speed from the VitessesDecalage given. The cases cover exact squares and lines, reversals and
 * near-straight joints whose rounding could throw a mitre far away, a real sharp angle, the fields
 * kept or cleared, and segments too short to offset.
 */
#include <gtest/gtest.h>

#include <cmath>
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

// Named "Normal", so the second speed, 6, is the one used; any other name gives the first, 3.5.
const VitessesDecalage Normal{"Normal", 3.5f, 6.0f};

// Points are 1-based, up to NombrePoints.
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
    // The ends are offset square to their own segment, so the square's start and end stay apart at
    // (0, -1) and (-1, 0). A reversal on an axis puts its joint on the turning point itself.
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
            // For both signs the joint must sit within 1e-5 of the turning point, midway between
            // the two offset points.
            const TypeSequence r = CalculerDecalageSaignee(c.trajet, d, Normal);
            ASSERT_EQ(r.NombrePoints, 3);
            EXPECT_NEAR(r.Points[2].X, c.sommet.first, 1e-5) << d;
            EXPECT_NEAR(r.Points[2].Y, c.sommet.second, 1e-5) << d;
        }
    }
}

// A straight run along a diagonal whose middle point lies on the segment
// (as a point the clipping inserts on a border does) keeps a tiny
// determinant after rounding: the joint must stay beside the middle point.
TEST(CalculerDecalageSaignee, LigneDroiteEnBiais) {
    const TypeSequence cas[] = {
        Sequence({{253.871216, 343.380707}, {275.452148, 375.39389}, {278.295258, 379.611359}}),
        Sequence({{57.1403351, 144.569336}, {51.6066589, 125.099159}, {39.1479645, 81.2633667}}),
        Sequence({{137.220505, 387.393463}, {112.827156, 422.69928}, {93.9481354, 450.023895}}),
        Sequence({{385.300446, 163.152847}, {370.389557, 162.446075}, {350.930298, 161.523697}}),
    };
    for (const TypeSequence& trajet : cas) {
        const TypePoint& a = trajet.Points[1];
        const TypePoint& m = trajet.Points[2];
        const TypePoint& b = trajet.Points[3];
        const double l = std::hypot(b.X - a.X, b.Y - a.Y);
        for (float d : {1.0f, -1.0f}) {
            const TypeSequence r = CalculerDecalageSaignee(trajet, d, Normal);
            ASSERT_EQ(r.NombrePoints, 3);
            // The expected joint is the middle point moved by d along the chord's right normal
            // (dy, -dx) / l.
            EXPECT_NEAR(r.Points[2].X, m.X + d * (b.Y - a.Y) / l, 1e-3) << m.X << " " << d;
            EXPECT_NEAR(r.Points[2].Y, m.Y - d * (b.X - a.X) / l, 1e-3) << m.Y << " " << d;
        }
    }
}

TEST(CalculerDecalageSaignee, UnAngleAiguReelResteUnOnglet) {
    // A genuine sharp spike (not a reversal): the unlimited mitre is kept.
    const TypeSequence r =
        CalculerDecalageSaignee(Sequence({{0, 0}, {10, 0}, {0, 1}}), 0.5f, Normal);
    // The two lines offset by 0.5 meet at this narrow angle well past X 15.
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

    // With d 0 the path comes back as it was, except that the speed becomes 6 and Rapide is
    // cleared.
    const TypeSequence copie = CalculerDecalageSaignee(trajet, 0, Normal);
    TypeSequence attendu = trajet;
    for (TypePoint& p : attendu.Points) {
        p.Vitesse = 6.0f;
        p.Rapide = false;
    }
    EXPECT_EQ(copie, attendu);

    // Any real offset builds new points: Z, flags and duration go to 0, as do Xmin and Selection,
    // and "Expert" picks 3.5.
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
    // The message texts are pinned, so the box checks below compare against known strings.
    ASSERT_EQ(MessagesEtTitres[1][1].rfind("Deux points consécutifs sont confondus.", 0), 0u);
    ASSERT_EQ(MessagesEtTitres[2][1], "Calcul impossible.");
    // Every segment is checked before any joint is built: the last case
    // would overflow at its first joint, ahead of its merged pair.
    const double g = std::ldexp(1.0, 65);
    struct Cas {
        Points chemin;
        bool refuse;
    } cas[] = {
        {{{0, 0}, {5, 5}, {5.005, 5.004}, {9, 9}}, true},
        {{{0, 0}, {5, 5}, {5.005, 5.02}, {9, 9}}, false},
        {{{0, 0}, {5, 5}, {5.02, 5.0}, {9, 9}}, false},
        {{{0, 0}, {5, 5}, {5, 5}, {9, 9}}, true},
        {{{0, 0}, {g, 0}, {g, g}, {g, g}}, true},
    };
    // The limit lies between the refused gap of about 0.0064 (0.005 by 0.004) and the accepted gap
    // of 0.02.
    for (const auto& c : cas) {
        DialoguesDeTest d;
        TypeSequence r;
        // No exception escapes. A refused path comes back empty after one critical box with the
        // message; an accepted one keeps every point and shows nothing.
        ASSERT_NO_THROW(r = CalculerDecalageSaignee(Sequence(c.chemin), 1, Normal));
        if (c.refuse) {
            EXPECT_EQ(r.NombrePoints, 0);
            EXPECT_EQ(r.Points.Count(), 0);
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][1]);
            EXPECT_EQ(d->boites[0].titre, MessagesEtTitres[2][1]);
            EXPECT_EQ(d->boites[0].boutons, vbCritical);
        } else {
            EXPECT_EQ(r.NombrePoints, static_cast<int>(c.chemin.size()));
            EXPECT_TRUE(d->boites.empty());
        }
    }
}

}  // namespace
}  // namespace korvane
