// The vectorised contours after the vectorisation: their fitted preview, their
// scaling to the machine, their DXF points, the question before closing, and
// the spline curve's export.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/nombres.h"
#include "core/sequences.h"
#include "vectorisation/contours_vectorises.h"
#include "vectorisation/export_courbe.h"

namespace korvane {
namespace {

TypeSequence Sequence(const std::vector<std::pair<double, double>>& points) {
    TypeSequence s;
    s.NombrePoints = static_cast<int32_t>(points.size());
    s.Points.ReDim(s.NombrePoints);
    for (int32_t i = 1; i <= s.NombrePoints; ++i) {
        s.Points[i].X = points[static_cast<std::size_t>(i - 1)].first;
        s.Points[i].Y = points[static_cast<std::size_t>(i - 1)].second;
    }
    CalculerEncombrementSequence(s);
    return s;
}

Tableau<TypeSequence, 1> Liste(const std::vector<TypeSequence>& s) {
    Tableau<TypeSequence, 1> t;
    for (const auto& q : s) t.push_back(q);
    return t;
}

// A rectangle contour from (x, y), w x h, closed.
TypeSequence Rectangle(double x, double y, double w, double h) {
    return Sequence({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}});
}

TEST(MiseAEchelleVectorisation, RemplitLaCourseLaPlusContraignanteSansDeplacer) {
    struct Cas {
        double largeur, hauteur;
        int32_t courseX, courseY;
        float largeurAttendue, hauteurAttendue;
    };
    const Cas cas[] = {
        {200, 100, 1000, 600, 986, 493},  // twice as wide as high: the width rule
        {200, 100, 1000, 300, 572, 286},  // the height rule
        {300, 0, 1000, 2000, 986, 0},     // flat: the width rule whatever the machine
        {300, 0, 500, 20, 486, 0},
        {0, 50, 1000, 600, 0, 586},       // a vertical line: the height rule
    };
    for (const Cas& c : cas) {
        // The drawing away from the origin: the origin stays where it is.
        auto l = Liste({Sequence({{10, 20}, {10 + c.largeur, 20 + c.hauteur}, {10, 20}})});
        bool fait = false;
        ASSERT_TRUE(MettreAEchelleVectorisation(l, 1, c.courseX, c.courseY, fait));
        EXPECT_TRUE(fait);
        EXPECT_FLOAT_EQ(l[1].Largeur, c.largeurAttendue) << c.largeur << " x " << c.hauteur;
        EXPECT_FLOAT_EQ(l[1].Hauteur, c.hauteurAttendue) << c.largeur << " x " << c.hauteur;
        // No translation: the first point is only multiplied.
        const double s = c.largeur != 0 ? c.largeurAttendue / c.largeur : c.hauteurAttendue / c.hauteur;
        EXPECT_NEAR(l[1].Points[1].X, 10 * s, 1e-3);
        EXPECT_NEAR(l[1].Points[1].Y, 20 * s, 1e-3);
        // The boxes follow the points.
        EXPECT_FLOAT_EQ(l[1].Xmin, static_cast<float>(l[1].Points[1].X));
    }
}

TEST(MiseAEchelleVectorisation, UneSeuleFoisEtLEtendueDeToutesLesSequences) {
    auto l = Liste({Rectangle(0, 0, 100, 20), Rectangle(50, 40, 100, 10)});
    bool fait = false;
    ASSERT_TRUE(MettreAEchelleVectorisation(l, 2, 1000, 600, fait));
    // Overall 150 x 50 on 1000 x 600: the width rule, s = 986 / 150.
    EXPECT_NEAR(l[2].Xmax, 986.0, 1e-3);
    const auto apres = l;
    EXPECT_FALSE(MettreAEchelleVectorisation(l, 2, 1000, 600, fait));
    EXPECT_EQ(l, apres);
    // All contours at one point: nothing to fit, the scale stays 1.
    auto point = Liste({Sequence({{5, 7}}), Sequence({{5, 7}})});
    bool p = false;
    ASSERT_TRUE(MettreAEchelleVectorisation(point, 2, 1000, 600, p));
    EXPECT_EQ(point[2].Points[1].X, 5);
    EXPECT_EQ(point[2].Points[1].Y, 7);
}

TEST(AjustementVectorisation, CentreGardeLesProportionsEtLaMarge) {
    // 100 x 50 into 300 x 200 with a margin of 8: the width constrains, s = 2.84.
    const auto l = Liste({Rectangle(10, 10, 100, 50)});
    const auto a = AjusterVectorisation(l, 1, 300, 200, 8);
    ASSERT_EQ(a.Count(), 1);
    EXPECT_NEAR(a[1].Xmin, 8, 1e-4);
    EXPECT_NEAR(a[1].Xmax, 292, 1e-4);
    EXPECT_NEAR((a[1].Ymin + a[1].Ymax) / 2, 100, 1e-4);
    EXPECT_NEAR(a[1].Hauteur, 50 * 2.84, 1e-3);
    // The same contours in millimetres look the same.
    auto mm = l;
    bool fait = false;
    MettreAEchelleVectorisation(mm, 1, 1000, 600, fait);
    const auto b = AjusterVectorisation(mm, 1, 300, 200, 8);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(b[1].Points[j].X, a[1].Points[j].X, 1e-3);
        EXPECT_NEAR(b[1].Points[j].Y, a[1].Points[j].Y, 1e-3);
    }
    // One point: scale 1, the middle of the surface.
    const auto c = AjusterVectorisation(Liste({Sequence({{40, 60}})}), 1, 300, 201, 8);
    EXPECT_EQ(c[1].Points[1].X, 150);
    EXPECT_EQ(c[1].Points[1].Y, 100.5);
    // A vertical line fits the height.
    const auto d = AjusterVectorisation(Liste({Sequence({{3, 0}, {3, 10}, {3, 0}})}), 1, 300, 200, 8);
    EXPECT_NEAR(d[1].Hauteur, 184, 1e-4);
}

TEST(AjustementVectorisation, TailleDeLaSurface) {
    struct Cas {
        int32_t la, ha, lz, hz, li, hi, l, h;
    };
    const Cas cas[] = {
        {100, 50, 560, 445, 100, 50, 560, 280},    // smaller: the zone's width, the picture's proportions
        {50, 100, 560, 445, 50, 100, 222, 445},    // taller: the zone's height (222.5 to even)
        {560, 300, 560, 445, 2000, 1000, 560, 300},  // as wide as the zone: not strictly smaller
        {600, 700, 560, 445, 600, 700, 600, 700},  // larger (zoomed): the display's size
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TailleSurfaceVectorisation(c.la, c.ha, c.lz, c.hz, c.li, c.hi), (TailleAffichage{c.l, c.h}))
            << c.la << " x " << c.ha;
}

TEST(FichierVectorisation, UnePolylignePourChaqueContourAuDelaDeCent) {
    Tableau<TypeSequence, 1> l;
    for (int i = 0; i < 130; ++i) l.push_back(Rectangle(i * 3.5, 1, 2, 2));
    const auto p = PointsDXFVectorisation(l, 130);
    ASSERT_EQ(p.size(), 130u * 5);
    std::set<std::array<char, 2>> tags;
    for (std::size_t i = 0; i < p.size(); ++i) {
        tags.insert(p[i].CodeSequence);
        EXPECT_EQ(p[i].Code, (std::array<char, 2>{'\0', '\0'}));
        if (i % 5 != 0) {
            EXPECT_EQ(p[i].CodeSequence, p[i - 1].CodeSequence);
        } else if (i > 0) {
            EXPECT_NE(p[i].CodeSequence, p[i - 1].CodeSequence);
        }
    }
    EXPECT_EQ(tags.size(), 130u);
    EXPECT_EQ(p[5].X, 3.5f);
}

TEST(QuestionFermetureVectorisation, SelonLeModeEtCeQuiEstGarde) {
    struct Cas {
        bool spline;
        const char* texte;
        bool sauvee, exportee;
        QuestionFermeture attendue;
    };
    const Cas cas[] = {
        {false, "Contours vectorisés", false, false, QuestionFermeture::VectorisationNonSauvee},
        {false, "Contours vectorisés", true, false, QuestionFermeture::Aucune},
        {false, "Contours vectorisés ", false, false, QuestionFermeture::Aucune},  // exactly that text
        {false, "Image noir et blanc 10 x 10", false, false, QuestionFermeture::Aucune},
        {true, "Contours vectorisés", false, false, QuestionFermeture::CourbeNonExportee},
        {true, "", true, true, QuestionFermeture::Aucune},
        {false, "", true, false, QuestionFermeture::Aucune},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(QuestionAvantFermeture(c.spline, c.texte, c.sauvee, c.exportee), c.attendue) << c.texte;
}

Tableau<TypePointSpline, 0> Courbe(const std::vector<std::pair<double, double>>& p) {
    Tableau<TypePointSpline, 0> t;
    for (const auto& q : p) t.push_back({q.first, q.second});
    return t;
}

TEST(ExportCourbe, NormaliseALaCordeYVersLeHaut) {
    // Pixels, Y down; two points tie for the smallest X: the first is the origin.
    const auto c = Courbe({{50, 100}, {250, 100}, {150, 60}, {50, 140}, {150, 120}});
    const auto dat = NormaliserCourbeExport(c, ChordeExportDAT);
    ASSERT_TRUE(dat);
    EXPECT_DOUBLE_EQ((*dat)[0].X, 0);
    EXPECT_DOUBLE_EQ((*dat)[0].Y, 0);
    EXPECT_DOUBLE_EQ((*dat)[1].X, 1);
    EXPECT_DOUBLE_EQ((*dat)[2].Y, 0.2);   // above on the picture: positive
    EXPECT_DOUBLE_EQ((*dat)[3].Y, -0.2);  // below: negative
    const auto dxf = NormaliserCourbeExport(c, ChordeExportDXF);
    EXPECT_DOUBLE_EQ((*dxf)[1].X, 100);
    // The same curve drawn at another zoom gives the same profile.
    auto zoom = c;
    for (auto& p : zoom) p = {p.X * 1.5, p.Y * 1.5};
    const auto z = NormaliserCourbeExport(zoom, ChordeExportDAT);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR((*z)[i].Y, (*dat)[i].Y, 1e-12);
    // No width.
    EXPECT_FALSE(NormaliserCourbeExport(Courbe({{5, 1}, {5, 9}, {5, 3}}), 1));
    EXPECT_FALSE(NormaliserCourbeExport(Courbe({}), 1));
}

TEST(ExportCourbe, TexteDATQuelQueSoitLeSeparateur) {
    const auto points = Courbe({{0, 0}, {0.5, 0.1234565}, {1, -0.0000001}, {0.25, -0.04}});
    const std::string attendu =
        "profil.dat - généré par Korvane (www.korvane.example.com)\r\n"
        "0.000000      0.000000\r\n"
        "0.500000      0.123457\r\n"
        "1.000000      0.000000\r\n"
        "0.250000      -0.040000\r\n";
    for (const char* separateur : {".", ","}) {
        DefinirSeparateurDecimal(separateur);
        EXPECT_EQ(TexteDATCourbe("profil.dat", points), attendu) << separateur;
    }
    DefinirSeparateurDecimal(".");
    const auto dxf = PointsDXFCourbe(points);
    ASSERT_EQ(dxf.size(), 4u);
    EXPECT_EQ(dxf[1].Y, 0.1234565f);
    for (const auto& p : dxf) EXPECT_EQ(p.CodeSequence, (std::array<char, 2>{'1', ' '}));
}

}  // namespace
}  // namespace korvane
