// The projection of the cutting view, its fit and the picture mapping.

#include <set>

#include "aides_vue_d4x.h"

namespace korvane::test {
namespace {

using PerspectiveD4X = EnvironnementVueD4X;

// The two views the angle bars give by their ends: a front view and a view
// from above, around the middle of the travel (no design) or of the carriage
// paths (with one).
TEST_F(PerspectiveD4X, VueDeFaceEtVueDeDessus) {
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    struct Cas {
        bool design;
        int16_t omega, alpha;
        double cx, cy;  // expected centre of rotation
        bool dessus;    // (z - cz, x - cx) instead of (x - cx, y - cy)
    };
    const double cxDesign = (TrajetMachineD4X.Xmin + TrajetMachineD4X.Xmax) / 2;
    const double cyDesign = (TrajetMachineD4X.Ymin + TrajetMachineD4X.Ymax) / 2;
    ASSERT_NE(cxDesign, 500);
    for (const Cas& c : std::vector<Cas>{{false, 90, 180, 500, 250, false},
                                         {false, 180, 270, 500, 250, true},
                                         {true, 90, 180, cxDesign, cyDesign, false},
                                         {true, 180, 270, cxDesign, cyDesign, true}}) {
        SCOPED_TRACE(testing::Message() << "design " << c.design << " omega " << c.omega << " alpha " << c.alpha);
        ProjetD4XCharge = c.design;
        reglages.hscOmegaD4X = c.omega;
        reglages.vscAlphaD4X = c.alpha;
        const RepereD4X r = RepereVueD4X(SceneD4XCourante(), reglages);
        EXPECT_EQ(r.cx, float(c.cx));
        EXPECT_EQ(r.cy, float(c.cy));
        EXPECT_EQ(r.cz, 500);
        for (const TypePoint3D& p : std::vector<TypePoint3D>{{0, 0, 0}, {130, 27.5, 700}, {-20, 13, 950}}) {
            const PointPlanD4X q = ProjeterPointD4X(p.X, p.Y, p.Z, r);
            const double ex = c.dessus ? p.Z - 500 : p.X - r.cx;
            const double ey = c.dessus ? p.X - r.cx : p.Y - r.cy;
            EXPECT_NEAR(q.X, ex, 1e-9);
            EXPECT_NEAR(q.Y, ey, 1e-9);
        }
    }
    // The projection fills the arrays with the same values: the far end of
    // the side-1 frame (1000, 0, 0) seen from the front, without a design.
    ProjetD4XCharge = false;
    reglages.hscOmegaD4X = 90;
    reglages.vscAlphaD4X = 180;
    ASSERT_TRUE(CalculerPerspectiveD4X(reglages, false, false, false));
    EXPECT_NEAR(ProjectionD4X.PerspectiveCadre1[3].X, 500, 1e-9);
    EXPECT_NEAR(ProjectionD4X.PerspectiveCadre1[3].Y, -250, 1e-9);
}

TEST(CadrageD4X, CasDeLaListe) {
    struct Cas {
        const char* nom;
        std::vector<PointPlanD4X> liste;
        float cx, cy, zoom;
    };
    const float W = 9000, H = 6000;
    for (const Cas& c : std::vector<Cas>{
             {"un point", {{3, 4}}, 3, 4, 1.0F},
             {"points egaux", {{3, 4}, {3, 4}, {3, 4}}, 3, 4, 1.0F},
             {"segment vertical", {{2, 0}, {2, 10}, {2, 5}}, 2, 5, (H - 360) / 10},
             {"segment horizontal", {{0, 1}, {100, 1}}, 50, 1, (W - 360) / 100},
             {"le plus petit rapport", {{-50, 0}, {50, 10}, {0, 5}}, 0, 5, (W - 360) / 100.0F},
             {"hauteur limitante", {{0, 0}, {10, 100}}, 5, 50, (H - 360) / 100.0F},
             // A point that is outside only before its rounding to 32 bits does not widen.
             {"arrondi avant comparaison", {{1, 0}, {1 + 1e-12, 10}}, 1, 5, (H - 360) / 10},
         }) {
        SCOPED_TRACE(c.nom);
        EtatVueD4X v;
        ASSERT_TRUE(CadrerVueD4X(c.liste, W, H, v));
        EXPECT_EQ(v.CentreVueX, c.cx);
        EXPECT_EQ(v.CentreVueY, c.cy);
        EXPECT_EQ(v.ZoomVue, c.zoom);
        EXPECT_EQ(v.DemiLargeurVue, 4500);
        EXPECT_EQ(v.DemiHauteurVue, 3000);
    }
}

// A picture not larger than the margin (a small or minimised window) keeps
// the view as it was instead of a zero or negative zoom; so does an empty list.
TEST(CadrageD4X, ImageTropPetiteOuListeVideGardeLaVue) {
    const EtatVueD4X avant{10, 20, 3.5F, 4500, 3000, true};
    for (const auto& [w, h] : std::vector<std::pair<float, float>>{{360, 6000}, {9000, 360}, {0, 0}, {200, 9000}}) {
        EtatVueD4X v = avant;
        EXPECT_FALSE(CadrerVueD4X({{0, 0}, {10, 10}}, w, h, v)) << w << " x " << h;
        EXPECT_EQ(v, avant);
    }
    EtatVueD4X v = avant;
    EXPECT_FALSE(CadrerVueD4X({}, 9000, 6000, v));
    EXPECT_EQ(v, avant);
    EXPECT_TRUE(CadrerVueD4X({{0, 0}, {10, 10}}, 375, 375, v));
    EXPECT_EQ(v.ZoomVue, 1.5F);
}

// Which points enter the fit, for every set of flags, with a design and
// without one but with the guillotine tool: each group of the scene lies in
// its own X range of a front view.
TEST_F(PerspectiveD4X, PointsRetenusPourLeCadrage) {
    MachineCourante.CourseX = 0;  // the scenery at X <= 0, the centre of rotation at 0
    CreerContourTableD4X();
    const auto remplir = [](Tableau<TypePoint, 1>& t, double x) {
        t.ReDim(3);
        for (int i = 1; i <= 3; ++i) t[i].X = x + i;
    };
    remplir(TrajetMachineD4X.PointsE, 1000);
    remplir(TrajetMachineD4X.PointsS, 1100);
    TrajetMachineD4X.NombrePointsE = TrajetMachineD4X.NombrePointsS = 3;
    TrajetMachineD4X.Xmin = TrajetMachineD4X.Xmax = 0;
    for (int i = 1; i <= 5; ++i) {
        ConceptionD4X.Bloc.FaceBlocE[i].X = 2000;
        ConceptionD4X.Bloc.FaceBlocS[i].X = 2100;
    }
    remplir(ConceptionD4X.PointsE, 2200);
    remplir(ConceptionD4X.PointsS, 2300);
    ConceptionD4X.NombrePointsE = ConceptionD4X.NombrePointsS = 3;
    remplir(TrajetD4X.PointsE, 3000);
    remplir(TrajetD4X.PointsS, 4000);
    TrajetD4X.NombrePointsE = TrajetD4X.NombrePointsS = 3;
    CoteDessousEmplantureD4X[1].X = CoteDessousEmplantureD4X[2].X = 5000;
    CoteDessousSaumonD4X[1].X = CoteDessousSaumonD4X[2].X = 5000;

    const auto groupe = [](double x) -> std::string {
        if (x < 500) return "decor";
        if (x < 1500) return "chariots";
        if (x < 3000) return "bloc";
        if (x < 4000) return "E";
        if (x < 5000) return "S";
        return "cotes";
    };
    struct Cas {
        bool design;
        bool f1, f2, f3;
        std::set<std::string> groupes;
    };
    for (const Cas& c : std::vector<Cas>{
             {true, false, false, false, {}},
             {true, true, false, false, {"bloc", "E", "S"}},
             {true, false, true, false, {"chariots", "bloc", "E", "S"}},
             {true, false, false, true, {"decor", "chariots", "bloc", "E", "S"}},
             {true, true, true, true, {"decor", "chariots", "bloc", "E", "S"}},
             {false, false, false, false, {}},
             {false, true, false, false, {}},
             {false, false, true, false, {"chariots", "E", "S"}},
             {false, false, false, true, {"decor", "S"}},
             {false, true, false, true, {"decor", "S"}},
             {false, true, true, true, {"decor", "chariots", "E", "S"}},
         }) {
        SCOPED_TRACE(testing::Message() << "design " << c.design << " flags " << c.f1 << c.f2 << c.f3);
        ProjetD4XCharge = c.design;
        reglages.chkGuillotine = c.design ? 0 : 1;
        PerspectivesD4X proj;
        std::set<std::string> vus;
        for (const PointPlanD4X& p : ProjeterVueD4X(SceneD4XCourante(), reglages, c.f1, c.f2, c.f3, proj))
            vus.insert(groupe(p.X));
        EXPECT_EQ(vus, c.groupes);
        // Every element that exists is projected, fitted or not.
        EXPECT_EQ(proj.PerspectiveTrajetE.UBound(), 3);
        EXPECT_EQ(proj.PerspectiveChariot1.UBound(), 3);
        EXPECT_EQ(proj.PerspectiveProfilE.UBound(), c.design ? 3 : 0);
    }
}

// Three false flags keep the zoom, the centre and the half sizes; only the
// points move (here, the view turns).
TEST_F(PerspectiveD4X, SansCadrageLaVueEstGardee) {
    CalculerEtCadrer();
    const EtatVueD4X avant = VueD4X;
    const EcransD4X ecranAvant = ImageD4X;
    reglages.hscOmegaD4X = 120;
    reglages.LargeurVue = 300 * 15;  // a resize the fit would take into account
    ASSERT_TRUE(CalculerPerspectiveD4X(reglages, false, false, false));
    EXPECT_EQ(VueD4X, avant);
    EXPECT_NE(ImageD4X.EcranTrajetE, ecranAvant.EcranTrajetE);
    EXPECT_NE(ImageD4X.EcranCadre1, ecranAvant.EcranCadre1);
}

TEST_F(PerspectiveD4X, HorsDeLOngletDeDecoupeRienNeChange) {
    CalculerEtCadrer();
    const EtatVueD4X vue = VueD4X;
    const PerspectivesD4X proj = ProjectionD4X;
    const EcransD4X ecran = ImageD4X;
    OngletActif = "C4X";
    reglages.hscOmegaD4X = 45;
    EXPECT_FALSE(CalculerPerspectiveD4X(reglages, true, true, true));
    EXPECT_EQ(VueD4X, vue);
    EXPECT_EQ(ProjectionD4X, proj);
    EXPECT_EQ(ImageD4X, ecran);
    EXPECT_FALSE(Liste().Dessiner);
}

// The picture mapping, and what it prepares by the state of the window.
TEST_F(PerspectiveD4X, PreparationDeLImage) {
    CalculerEtCadrer();
    VueD4X = {10, 20, 2.5F, 4000, 2500, true};
    PreparerDessinD4X(reglages);
    const PointPlanD4X& p = ProjectionD4X.PerspectiveTrajetE[3];
    EXPECT_EQ(ImageD4X.EcranTrajetE[3].X, (p.X - 10) * 2.5 + 4000);
    EXPECT_EQ(ImageD4X.EcranTrajetE[3].Y, 6000 - ((p.Y - 20) * 2.5 + 2500));
    EXPECT_EQ(ImageD4X.EcranCoteDepouilleS[2].X, (ProjectionD4X.PerspectiveCoteDepouilleS[2].X - 10) * 2.5 + 4000);
    EXPECT_EQ(ImageD4X.EcranChiffres.UBound(), 14);
    EXPECT_EQ(ImageD4X.EcranTrajetE.UBound(), 11);
    EXPECT_EQ(ImageD4X.EcranProfilS.UBound(), 3);

    // No design, no guillotine: the scenery alone; the rest keeps what it held.
    ReinitialiserEtatVueD4X();
    CreerContourTableD4X();
    ProjetD4XCharge = false;
    ASSERT_TRUE(CalculerPerspectiveD4X(reglages, false, false, true));
    EXPECT_TRUE(VueD4X.DessinD4XPret);
    EXPECT_EQ(ImageD4X.EcranPlateau.UBound(), 8);
    EXPECT_EQ(ImageD4X.EcranTrajetE.UBound(), 0);
    EXPECT_EQ(ImageD4X.EcranChariot1.UBound(), 0);
    EXPECT_GT(VueD4X.ZoomVue, 0);
}

}  // namespace
}  // namespace korvane::test
