#include <gtest/gtest.h>

#include "aides_decoupe.h"
#include "cut2d/assemblage.h"

namespace korvane {
namespace {

using test::Attendu;
using test::Releve;
using test::Sequence;

class Assemblage : public test::EtatDecoupe2D {};

// The sequences are joined end to end in project order; coordinates come out
// rounded to 32 bits and every other field of the points is cleared.
TEST_F(Assemblage, JointLesSequencesEnSimplePrecision) {
    TypeSequence a = Sequence({{40.1, 30.3}, {40.1, 80.7}, {90.2, 80.7}});
    a.Points[2].Drapeaux = PointArret;
    a.Points[2].Vitesse = 4;
    a.Points[2].Rapide = true;
    a.Points[2].Z = 12;
    a.Points[2].DemiSaignee = 0.3f;
    DefinirProjet({a, Sequence({{120, 50}, {150.05, 50}})});
    TrajetAssemble2D.Selection = 1;
    PointsBruts.ReDim(7);

    AssemblageSequencesTransfPourDecoupe();

    const double f301 = static_cast<float>(40.1), f303 = static_cast<float>(30.3);
    const double f807 = static_cast<float>(80.7), f902 = static_cast<float>(90.2);
    const double f15005 = static_cast<float>(150.05);
    EXPECT_EQ(Releve(TrajetAssemble2D),
              (std::vector<Attendu>{{f301, f303}, {f301, f807}, {f902, f807}, {120, 50}, {f15005, 50}}));
    for (const TypePoint& p : TrajetAssemble2D.Points) {
        TypePoint zero;
        zero.X = p.X;
        zero.Y = p.Y;
        EXPECT_EQ(p, zero);
    }
    EXPECT_EQ(TrajetAssemble2D.Xmin, 40.1f);
    EXPECT_EQ(TrajetAssemble2D.Xmax, 150.05f);
    EXPECT_EQ(TrajetAssemble2D.Ymin, 30.3f);
    EXPECT_EQ(TrajetAssemble2D.Ymax, 80.7f);
    EXPECT_EQ(TrajetAssemble2D.Selection, 1);
    EXPECT_TRUE(PointsBruts.empty());
}

// Thinning runs on the whole joined path (a join is a segment like any
// other) and only from 4 points on.
TEST_F(Assemblage, AmincitAPartirDeQuatrePoints) {
    struct Cas {
        const char* nom;
        std::vector<TypeSequence> projet;
        std::vector<Attendu> attendu;
    } cas[] = {
        {"point aligne au raccord",
         {Sequence({{0, 0}, {5, 0}}), Sequence({{10, 0}, {10, 5}})},
         {{0, 0}, {10, 0}, {10, 5}}},
        {"trois points alignes restent", {Sequence({{0, 0}, {5, 0}, {10, 0}})}, {{0, 0}, {5, 0}, {10, 0}}},
        {"un seul point", {Sequence({{7, 8}})}, {{7, 8}}},
    };
    for (const auto& c : cas) {
        Tableau<TypeSequence, 1> projet;
        for (const auto& s : c.projet) projet.push_back(s);
        const TypeSequence t = AssemblerSequences2D(projet, projet.Count(), 0.02f);
        EXPECT_EQ(Releve(t), c.attendu) << c.nom;
        EXPECT_EQ(t.Xmax, static_cast<float>(c.attendu.back().x)) << c.nom;
    }
}

}  // namespace
}  // namespace korvane
