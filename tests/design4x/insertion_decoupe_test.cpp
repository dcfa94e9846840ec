// A wing project with a round spar inserted, cut as the cutting window cuts
// it: the wire enters and leaves the spar's housing along the design's line,
// with no kerf offset on those two segments.

#include <cmath>

#include "../cut4x/aides_d4x.h"
#include "core/projet_lecture.h"
#include "design4x/insertion_cpx.h"

using namespace korvane;
using namespace korvane::test;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/design4x/aile_4x.kvx";

class InsertionDecoupe : public EnvironnementD4X {
protected:
    // The cut path's root points with a variable kerf offset, or none.
    Tableau<TypePoint, 1> Couper(float saignee) {
        SaigneeUtilisee = saignee;
        SaigneeVsur2Utilisee = saignee;
        EXPECT_EQ(Calculer(), StatutCalculD4X::Calcule);
        return TrajetD4X.PointsE;
    }
};

}  // namespace

TEST_F(InsertionDecoupe, LEntreeEtLaSortieDuLongeronNeSontPasDecalees) {
    ASSERT_EQ(LireProjet4Axes(kAile), 1);
    ConceptionPresente = true;
    ASSERT_TRUE(InsererFormeCPX(ConceptionCourante, 4, 4, TrajetLongeronRondParLeBas, 4, 0, 3));
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    PreparerDecoupeD4X();
    options.optCoteDecalageFilD4X = 0;
    options.optTypeDecalageFilD4X = 1;

    const Tableau<TypePoint, 1> sans = Couper(0);
    const Tableau<TypePoint, 1> avec = Couper(1.5F);
    ASSERT_EQ(avec.Count(), sans.Count());
    // The housing's first and last points carry the no-offset joint.
    int premier = 0;
    int dernier = 0;
    for (int i = 1; i <= avec.UBound(); ++i)
        if ((avec[i].Drapeaux & 17) == 17) (premier ? dernier : premier) = i;
    ASSERT_GT(premier, 1);
    // The variable offset gives each design point two cut points: the end of
    // the segment arriving and the start of the one leaving.
    ASSERT_EQ(dernier, premier + 2 * 30);
    // Both segments are vertical and stay on their line.
    for (int i : {premier - 1, premier, dernier + 1, dernier + 2})
        EXPECT_NEAR(avec[i].X, sans[i].X, 1e-9) << i;
    // Elsewhere the kerf does move the wire.
    EXPECT_GT(std::hypot(avec[premier + 30].X - sans[premier + 30].X, avec[premier + 30].Y - sans[premier + 30].Y), 0.5);
}
