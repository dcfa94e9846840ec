// The machine scenery of the cutting view.

#include "aides_vue_d4x.h"

namespace korvane::test {
namespace {

// Uses small round numbers so that every expected coordinate can be written by hand: X travel 100,
// Y travel 50, carriages 300 apart, and plate edges at Z = 20 and Z = 300 - 30 = 270.
TypeMachine PetiteMachine() {
    TypeMachine m;
    m.CourseX = 100;
    m.CourseY = 50;
    m.EcartementY1Y2 = 300;
    m.EcartementY1Plateau = 20;
    m.EcartementPlateauY2 = 30;
    return m;
}

// Copies the array into a vector so that a whole point list is compared in one EXPECT_EQ, and a
// mismatch prints every point.
std::vector<TypePoint3D> Points(const Tableau<TypePoint3D, 1>& t) { return t.donnees(); }

TEST(ContourTableD4X, MembresExactsDUnePetiteMachine) {
    const TypeDessinD4X d = CreerContourTableD4X(PetiteMachine());

    // Each frame is a closed rectangle of 5 points, with the first repeated last, around the 100 x
    // 50 travel. Frame 1 lies at Z = 0 and frame 2 at Z = EcartementY1Y2 = 300.
    EXPECT_EQ(d.CadreChariot1.NombrePoints, 5);
    EXPECT_EQ(Points(d.CadreChariot1.Points),
              (std::vector<TypePoint3D>{{0, 50, 0}, {0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}}));
    EXPECT_EQ(d.CadreChariot2.NombrePoints, 5);
    EXPECT_EQ(Points(d.CadreChariot2.Points),
              (std::vector<TypePoint3D>{{0, 50, 300}, {0, 0, 300}, {100, 0, 300}, {100, 50, 300}, {0, 50, 300}}));
    // The plate between its edges z1 = 20 and z2 = 300 - 30, 18 mm thick below Y = 0.
    EXPECT_EQ(Points(d.Plateau), (std::vector<TypePoint3D>{{0, 0, 20},
                                                            {100, 0, 20},
                                                            {100, 0, 270},
                                                            {0, 0, 270},
                                                            {0, -18, 20},
                                                            {100, -18, 20},
                                                            {100, -18, 270},
                                                            {0, -18, 270}}));
    // Digit 1 on edge 1, digit 2 on edge 2, left of the travel.
    EXPECT_EQ(Points(d.ChiffresBords), (std::vector<TypePoint3D>{{-10, 0, 20},
                                                                  {-20, 0, 20},
                                                                  {-15, 0, 20},
                                                                  {-15, 20, 20},
                                                                  {-15, 20, 20},
                                                                  {-20, 13, 20},
                                                                  {-10, 0, 270},
                                                                  {-20, 0, 270},
                                                                  {-20, 0, 270},
                                                                  {-10, 13, 270},
                                                                  {-10, 13, 270},
                                                                  {-15, 20, 270},
                                                                  {-15, 20, 270},
                                                                  {-20, 15, 270}}));
}

TEST(ContourTableD4X, BordLointainCalculeEnSimplePrecision) {
    TypeMachine m = PetiteMachine();
    m.EcartementY1Y2 = 1000.1F;
    m.EcartementPlateauY2 = 0.3F;
    // The far edge is 1000.1F - 0.3F taken in float.
    const float z2 = m.EcartementY1Y2 - m.EcartementPlateauY2;
    // This guards that the chosen values give a different result in double, so the next check
    // tells the two precisions apart.
    ASSERT_NE(double(z2), double(m.EcartementY1Y2) - double(m.EcartementPlateauY2));
    EXPECT_EQ(CreerContourTableD4X(m).Plateau[3].Z, double(z2));
}

TEST(ContourTableD4X, UnNouvelAppelOuUneAutreMachineRefaitTout) {
    // The record and the current machine are globals, so the test starts from a reset state.
    ReinitialiserEtatVueD4X();
    MachineCourante = PetiteMachine();
    CreerContourTableD4X();
    const TypeDessinD4X premier = DessinD4X;
    // A second call on the same machine must give an identical record.
    CreerContourTableD4X();
    EXPECT_EQ(DessinD4X, premier);

    // Whatever the record held before (a longer array, other points), the
    // next machine's scenery is its own and nothing else.
    DessinD4X.ChiffresBords.ReDim(40);
    DessinD4X.Plateau[2].X = 12345;
    DessinD4X.CadreChariot1.NombrePoints = 9;
    MachineCourante.CourseX = 800;
    MachineCourante.EcartementY1Y2 = 600;
    // The stale contents set above must all be replaced by the new machine's scenery. The result
    // must equal the one from the overload that takes the machine directly.
    CreerContourTableD4X();
    EXPECT_EQ(DessinD4X, CreerContourTableD4X(MachineCourante));
    // The figures array is resized back from 40 to its 14 points, so it is not merely overwritten
    // in place.
    EXPECT_EQ(DessinD4X.ChiffresBords.UBound(), 14);
    // Point 3 of frame 2 is (CourseX, 50, EcartementY1Y2), so the new values 800 and 600 show up
    // here.
    EXPECT_EQ(DessinD4X.CadreChariot2.Points[3].X, 800);
    EXPECT_EQ(DessinD4X.CadreChariot2.Points[3].Z, 600);
    // The reset keeps the altered globals out of later tests.
    ReinitialiserEtatVueD4X();
}

using ContourTableVueD4X = EnvironnementVueD4X;

// A machine with no X travel: flat rectangles and a plate of no length,
// which the view projects, fits and draws without a failure.
TEST_F(ContourTableVueD4X, CourseNulleNeFaitRienEchouer) {
    MachineCourante.CourseX = 0;
    CreerContourTableD4X();
    // With CourseX = 0, every X in the frames and the plate collapses to 0.
    EXPECT_EQ(DessinD4X.CadreChariot1.Points[3].X, 0);
    EXPECT_EQ(DessinD4X.Plateau[2].X, 0);

    // With no project loaded, the view is fitted to the scenery alone. That scenery has no X
    // extent here, yet the fit must still succeed with a positive zoom.
    ProjetD4XCharge = false;
    ASSERT_TRUE(CalculerPerspectiveD4X(reglages, false, false, true));
    EXPECT_GT(VueD4X.ZoomVue, 0);
    // The resulting list must be drawable, must not report a failure, and must hold elements.
    const ListeDessinD4X l = Liste();
    EXPECT_TRUE(l.Dessiner);
    EXPECT_FALSE(l.Echec);
    EXPECT_FALSE(l.Vue.empty());
}

}  // namespace
}  // namespace korvane::test
