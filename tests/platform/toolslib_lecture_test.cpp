#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "compteur_tas.h"
#include "platform/toolslib/toolslib.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::CheminDonneesTest;
using test::DossierTemporaire;

struct Lecture {
    int32_t resultat = 0;
    std::vector<TypePointImport> points;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::string commentaire;
    AvisDessin avis;
};

Lecture Lire(const std::string& chemin) {
    Lecture l;
    l.resultat = LireFichier(l.points, chemin, l.xMin, l.xMax, l.yMin, l.yMax, l.commentaire, l.avis);
    return l;
}

// The polylines as the consumers split them: where the tag changes.
std::vector<std::vector<TypePointImport>> Polylignes(const std::vector<TypePointImport>& p) {
    std::vector<std::vector<TypePointImport>> r;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i == 0 || p[i].CodeSequence != p[i - 1].CodeSequence) r.emplace_back();
        r.back().push_back(p[i]);
    }
    return r;
}

std::vector<std::pair<float, float>> XY(const std::vector<TypePointImport>& p) {
    std::vector<std::pair<float, float>> r;
    for (const auto& q : p) r.emplace_back(q.X, q.Y);
    return r;
}

void ExpectProche(const TypePointImport& p, double x, double y, double tol = 1e-4) {
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
}

// Distance from (x, y) to the polyline.
double DistanceMiniA(const std::vector<TypePointImport>& p, double x, double y) {
    double d = std::hypot(p[0].X - x, p[0].Y - y);
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double ax = p[i - 1].X, ay = p[i - 1].Y, dx = p[i].X - ax, dy = p[i].Y - ay;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(ax + t * dx - x, ay + t * dy - y));
    }
    return d;
}

TEST(ToolslibLecture, RectangleDxfFermeDansLOrdreDuDessin) {
    const Lecture l = Lire(CheminDonneesTest("toolslib/rectangle.dxf"));
    ASSERT_EQ(l.resultat, 5);
    const std::vector<std::pair<float, float>> attendu{{10, 5}, {0, 5}, {0, 0}, {10, 0}, {10, 5}};
    EXPECT_EQ(XY(l.points), attendu);
    EXPECT_EQ(Polylignes(l.points).size(), 1u);
    EXPECT_EQ(l.xMin, 0);
    EXPECT_EQ(l.xMax, 10);
    EXPECT_EQ(l.yMin, 0);
    EXPECT_EQ(l.yMax, 5);
    EXPECT_EQ(l.commentaire, "Rectangle 10 x 5");

    // The same file with the lone CR line ends of older Mac programs.
    DossierTemporaire d;
    std::string cr = DossierTemporaire::lire(CheminDonneesTest("toolslib/rectangle.dxf"));
    cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
    const Lecture m = Lire(d.ecrire("mac.dxf", cr));
    EXPECT_EQ(m.points, l.points);
    EXPECT_EQ(m.commentaire, l.commentaire);
}

TEST(ToolslibLecture, DxfLignesArcsCercleSplineBombeEllipse) {
    const Lecture l = Lire(CheminDonneesTest("toolslib/arcs_spline.dxf"));
    ASSERT_GT(l.resultat, 0);
    const auto polys = Polylignes(l.points);
    ASSERT_EQ(polys.size(), 5u);

    // Three lines and an arc drawn in scattered directions: one closed "D".
    const auto& d = polys[0];
    ExpectProche(d.front(), 0, 0);
    ExpectProche(d.back(), 0, 0);
    ExpectProche(d[1], 10, 0);
    EXPECT_LT(DistanceMiniA(d, 15, 5), 1e-4);
    EXPECT_LT(DistanceMiniA(d, 0, 10), 1e-4);
    for (const auto& p : d) {
        if (p.X > 10.0001) {
            EXPECT_NEAR(std::hypot(p.X - 10, p.Y - 5), 5, 1e-4);
        }
    }

    // The circle: closed, every point on it, chords within the tolerance.
    const auto& c = polys[1];
    EXPECT_EQ(c.front(), c.back());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(std::hypot(c[i].X - 50, c[i].Y - 50), 10, 1e-4);
        if (i > 0) {
            const double mx = (c[i].X + c[i - 1].X) / 2 - 50, my = (c[i].Y + c[i - 1].Y) / 2 - 50;
            EXPECT_GT(std::hypot(mx, my), 10 - 0.006);
        }
    }

    // The spline is the cubic Bezier of its four control points.
    const auto& s = polys[2];
    ExpectProche(s.front(), 100, 0);
    ExpectProche(s.back(), 130, 0);
    for (const auto& p : s) {
        double meilleur = 1e30;
        for (int i = 0; i <= 2000; ++i) {
            const double t = i / 2000.0, u = 1 - t;
            const double x = 100 * u * u * u + 3 * 100 * u * u * t + 3 * 130 * u * t * t + 130 * t * t * t;
            const double y = 3 * 30 * u * u * t + 3 * 30 * u * t * t;
            meilleur = std::min(meilleur, std::hypot(p.X - x, p.Y - y));
        }
        EXPECT_LT(meilleur, 0.02);
    }
    EXPECT_LT(DistanceMiniA(s, 115, 22.5), 0.01);

    // A bulge of 1 is a half circle, counter-clockwise: below the chord.
    const auto& b = polys[3];
    ExpectProche(b.front(), 200, 0);
    ExpectProche(b.back(), 220, 0);
    EXPECT_LT(DistanceMiniA(b, 210, -10), 1e-3);

    // Half an ellipse of axes 20 and 10.
    const auto& e = polys[4];
    ExpectProche(e.front(), 320, 0);
    ExpectProche(e.back(), 280, 0);
    EXPECT_LT(DistanceMiniA(e, 300, 10), 0.006);
    EXPECT_LT(DistanceMiniA(e, 280.0 + 20 - 20 * std::cos(0.1), 10 * std::sin(0.1)), 0.006);
}

// Points along a cubic B-spline given by its knots and control points (x y ...).
std::vector<TypePointImport> PointsBSpline(const std::vector<double>& u, const std::vector<double>& xy, int n) {
    const std::size_t p = 3, nc = xy.size() / 2;
    std::vector<TypePointImport> r;
    for (int i = 0; i <= n; ++i) {
        const double t = u[p] + (u[nc] - u[p]) * i / n;
        std::size_t s = p;
        while (s + 1 < nc && t >= u[s + 1]) ++s;
        double x[4], y[4];
        for (std::size_t j = 0; j <= p; ++j) x[j] = xy[2 * (s - p + j)], y[j] = xy[2 * (s - p + j) + 1];
        for (std::size_t k = 1; k <= p; ++k)
            for (std::size_t j = p; j >= k; --j) {
                const std::size_t m = s - p + j;
                const double a = (t - u[m]) / (u[m + p - k + 1] - u[m]);
                x[j] = (1 - a) * x[j - 1] + a * x[j];
                y[j] = (1 - a) * y[j - 1] + a * y[j];
            }
        TypePointImport q;
        q.X = static_cast<float>(x[p]);
        q.Y = static_cast<float>(y[p]);
        r.push_back(q);
    }
    return r;
}

// A SPLINE given only by fit points, written by an independent DXF writer
// (spline_points_ajustes.py): the curve read is the cubic B-spline that
// interpolates them, with the end tangents of the file or, without them,
// estimated from the points near each end, as the writer's own library
// builds it.
TEST(ToolslibLecture, DxfSplineParPointsDePassage) {
    const Lecture l = Lire(CheminDonneesTest("toolslib/spline_points_ajustes.dxf"));
    ASSERT_GT(l.resultat, 0);
    const auto polys = Polylignes(l.points);
    ASSERT_EQ(polys.size(), 2u);
    std::ifstream f(CheminDonneesTest("toolslib/spline_points_ajustes.txt"));
    for (const auto& lue : polys) {
        std::vector<double> v[2];
        for (auto& liste : v) {
            std::string ligne;
            ASSERT_TRUE(std::getline(f, ligne));
            std::istringstream nombres(ligne);
            nombres.imbue(std::locale::classic());
            for (double x; nombres >> x;) liste.push_back(x);
        }
        const std::vector<TypePointImport> attendue = PointsBSpline(v[0], v[1], 4000);
        EXPECT_EQ(XY({lue.front(), lue.back()}), XY({attendue.front(), attendue.back()}));
        double ecart = 0;
        for (const auto& p : lue) ecart = std::max(ecart, DistanceMiniA(attendue, p.X, p.Y));
        for (const auto& p : attendue) ecart = std::max(ecart, DistanceMiniA(lue, p.X, p.Y));
        EXPECT_LT(ecart, 0.01) << attendue.front().X;
    }
}

TEST(ToolslibLecture, DatSeligEtLednicerDonnentLeMemeProfil) {
    const std::vector<std::pair<float, float>> attendu{
        {1.0f, 0.00126f}, {0.5f, 0.06f}, {0.0f, 0.0f}, {0.5f, -0.04f}, {1.0f, -0.00126f}};
    const Lecture s = Lire(CheminDonneesTest("toolslib/selig.dat"));
    ASSERT_EQ(s.resultat, 5);
    EXPECT_EQ(XY(s.points), attendu);
    EXPECT_EQ(s.commentaire, "Profil essai E-notation");
    EXPECT_EQ(Polylignes(s.points).size(), 1u);
    EXPECT_EQ(s.xMin, 0.0f);
    EXPECT_EQ(s.xMax, 1.0f);
    EXPECT_EQ(s.yMin, -0.04f);
    EXPECT_EQ(s.yMax, 0.06f);

    const Lecture l = Lire(CheminDonneesTest("toolslib/lednicer.dat"));
    ASSERT_EQ(l.resultat, 5);
    EXPECT_EQ(XY(l.points), attendu);
    EXPECT_EQ(l.commentaire, "Profil Lednicer");
}

TEST(ToolslibLecture, DatSansTitreEtAccentsDuTitre) {
    DossierTemporaire d;
    const Lecture l = Lire(d.ecrire("brut.DAT", "1 0\n0,5;0.1\n0 0\n"));
    ASSERT_EQ(l.resultat, 3);
    EXPECT_EQ(l.commentaire, "");
    ExpectProche(l.points[1], 0.5, 0.1);
    // The title is Windows-1252 in the file, UTF-8 for the program.
    const Lecture t = Lire(d.ecrire("titre.dat", "A\xE9rofoil\r\n1 0\r\n0 0\r\n"));
    EXPECT_EQ(t.commentaire, "A\xC3\xA9rofoil");
}

// The same profile as editors and old programs save it: line ends of any
// system, a byte-order mark, tabs and trailing blanks read alike.
TEST(ToolslibLecture, DatFinsDeLigneEtEditeurs) {
    DossierTemporaire d;
    const std::vector<std::pair<float, float>> attendu{
        {1.0f, 0.00126f}, {0.5f, 0.06f}, {0.0f, 0.0f}, {0.5f, -0.04f}, {1.0f, -0.00126f}};
    const std::vector<std::string> donnees{"1 0.00126", "0.5 0.06", "0 0", "0.5 -0.04", "1 -0.00126"};
    auto joindre = [&](const std::string& titre, const std::vector<std::string>& fins) {
        std::string t = titre.empty() ? "" : titre + fins[0];
        for (std::size_t i = 0; i < donnees.size(); ++i) t += donnees[i] + fins[(i + 1) % fins.size()];
        return t;
    };
    const std::vector<std::tuple<const char*, std::string, const char*>> cas{
        {"CR seuls", joindre("Profil", {"\r"}), "Profil"},
        {"CR seuls sans titre", joindre("", {"\r"}), ""},
        {"fins melangees", joindre("Profil", {"\r\n", "\r", "\n"}), "Profil"},
        {"marque d'ordre", "\xEF\xBB\xBF" + joindre("Profil", {"\r\n"}), "Profil"},
        {"marque d'ordre sans titre", "\xEF\xBB\xBF" + joindre("", {"\n"}), ""},
        {"tabulations et blancs en fin", "Profil \t\r\n1\t0.00126 \t\r\n0.5\t0.06\r\n0 0\t\r\n"
                                         "0.5 -0.04   \r\n1 -0.00126\r\n   \r\n\t\r\n",
         "Profil"},
        {"Lednicer en CR seuls",
         "Profil\r3. 3.\r\r0 0\r0.5 0.06\r1 0.00126\r\r0 0\r0.5 -0.04\r1 -0.00126\r", "Profil"},
    };
    for (const auto& [nom, texte, titre] : cas) {
        SCOPED_TRACE(nom);
        const Lecture l = Lire(d.ecrire("profil.dat", texte));
        ASSERT_EQ(l.resultat, 5);
        EXPECT_EQ(XY(l.points), attendu);
        EXPECT_EQ(l.commentaire, titre);
    }
}

TEST(ToolslibLecture, PltEnUnitesTraceur) {
    const Lecture l = Lire(CheminDonneesTest("toolslib/dessin.plt"));
    ASSERT_EQ(l.resultat, 9);
    const auto polys = Polylignes(l.points);
    ASSERT_EQ(polys.size(), 2u);
    const std::vector<std::pair<float, float>> carre{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_EQ(XY(polys[0]), carre);
    const std::vector<std::pair<float, float>> triangle{{25, 0}, {30, 0}, {30, 5}, {25, 0}};
    EXPECT_EQ(XY(polys[1]), triangle);
}

TEST(ToolslibLecture, EpsCheminsPeintsSansLeCadreDeDecoupe) {
    const Lecture l = Lire(CheminDonneesTest("toolslib/dessin.eps"));
    ASSERT_GT(l.resultat, 0);
    const auto polys = Polylignes(l.points);
    ASSERT_EQ(polys.size(), 2u);
    const auto& t = polys[0];
    ASSERT_EQ(t.size(), 4u);
    ExpectProche(t[0], 0, 0);
    ExpectProche(t[1], 10, 0);
    ExpectProche(t[2], 0, 10);
    ExpectProche(t[3], 0, 0);
    const auto& c = polys[1];
    ExpectProche(c.front(), 20, 0);
    ExpectProche(c[c.size() - 2], 30, 0);
    ExpectProche(c.back(), 31, 1);
    EXPECT_LT(DistanceMiniA(c, 25, 7.5), 0.01);  // the curve's middle
    EXPECT_LT(l.xMax, 31.001f);

    // The same PostScript behind the binary header of a DOS EPS (with a
    // preview before it) reads the same.
    DossierTemporaire d;
    const std::string ps = DossierTemporaire::lire(CheminDonneesTest("toolslib/dessin.eps"));
    std::string dos = "\xC5\xD0\xD3\xC6";
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) dos += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    u32(30 + 7);  // PostScript after the header and a 7-byte preview
    u32(static_cast<std::uint32_t>(ps.size()));
    u32(0); u32(0); u32(30); u32(7);
    dos += std::string(2, '\xFF') + "preview" + ps;
    const Lecture b = Lire(d.ecrire("dos.eps", dos));
    EXPECT_EQ(b.points, l.points);
}

// Every point on the circle, and no chord farther from it than the reader's
// tolerance.
void ExpectSurCercle(const std::vector<TypePointImport>& p, std::size_t debut, std::size_t fin, double cx,
                     double cy, double r) {
    for (std::size_t i = debut; i < fin; ++i) {
        EXPECT_NEAR(std::hypot(p[i].X - cx, p[i].Y - cy), r, 1e-4) << i;
        if (i > debut) {
            const double mx = (p[i].X + p[i - 1].X) / 2 - cx, my = (p[i].Y + p[i - 1].Y) / 2 - cy;
            EXPECT_GT(std::hypot(mx, my), r - 0.0051) << i;
        }
    }
}

// The unit a DXF header declares is reported as it stands; the coordinates
// are read as millimetres whatever it says.
TEST(ToolslibLecture, DxfUniteDeclareeRapportee) {
    const Lecture l = Lire(CheminDonneesTest("toolslib/carre_pouces.dxf"));
    ASSERT_EQ(l.resultat, 5);
    EXPECT_EQ(l.xMin, 0);
    EXPECT_EQ(l.xMax, 2);
    EXPECT_EQ(l.yMax, 2);
    EXPECT_EQ(l.avis.UniteDeclaree, 1);

    DossierTemporaire d;
    const std::vector<std::pair<std::string, int>> entetes{
        {"", 0},
        {"9\n$INSUNITS\n70\n0\n", 0},
        {"9\n$INSUNITS\n70\n4\n", 4},
        {"9\n$INSUNITS\n70\n6\n", 6},
        {"9\n$insunits\n70\n1\n", 1},
        // $MEASUREMENT alone: imperial says inches, metric millimetres.
        {"9\n$MEASUREMENT\n70\n0\n", 1},
        {"9\n$MEASUREMENT\n70\n1\n", 4},
        {"9\n$MEASUREMENT\n70\n0\n9\n$INSUNITS\n70\n4\n", 4},
    };
    for (const auto& [entete, unite] : entetes) {
        SCOPED_TRACE(entete);
        const Lecture e = Lire(d.ecrire("entete.dxf", "0\nSECTION\n2\nHEADER\n" + entete +
                                                          "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                                                          "0\nLINE\n10\n0\n20\n0\n11\n2\n21\n0\n0\nENDSEC\n0\nEOF\n"));
        ASSERT_EQ(e.resultat, 2);
        EXPECT_EQ(e.xMax, 2);
        EXPECT_EQ(e.avis.UniteDeclaree, unite);
    }
}

// arc, arcn and arct under the current transformation, each after a line
// from the current point to its start.
TEST(ToolslibLecture, EpsArcsEnPoints) {
    const Lecture l = Lire(CheminDonneesTest("toolslib/arcs.eps"));
    ASSERT_GT(l.resultat, 0);
    EXPECT_FALSE(l.avis.PartiesOmises);
    const auto polys = Polylignes(l.points);
    ASSERT_EQ(polys.size(), 4u);

    const auto& rectangle = polys[0];
    ASSERT_EQ(rectangle.size(), 5u);
    ExpectProche(rectangle[0], 10, 0);
    ExpectProche(rectangle[2], 110, 60);

    // The circle begun on itself: closed, with no line of its own.
    const auto& cercle = polys[1];
    ExpectProche(cercle.front(), 75, 30);
    ExpectProche(cercle.back(), 75, 30);
    ExpectSurCercle(cercle, 0, cercle.size(), 60, 30, 15);
    for (const auto& [x, y] : {std::pair{60.0, 45.0}, {45.0, 30.0}, {60.0, 15.0}})
        EXPECT_LT(DistanceMiniA(cercle, x, y), 0.0051);

    // Clockwise from 180 to 0 degrees: over the top.
    const auto& demi = polys[2];
    ExpectProche(demi[0], 130, 20);
    ExpectProche(demi[1], 140, 20);
    ExpectProche(demi.back(), 160, 20);
    ExpectSurCercle(demi, 1, demi.size(), 150, 20, 10);
    EXPECT_LT(DistanceMiniA(demi, 150, 30), 0.0051);

    // The corner: a line to the first tangent point, a quarter turn, the line on.
    const auto& coin = polys[3];
    ExpectProche(coin[0], 10, 80);
    ExpectProche(coin[1], 40, 80);
    ExpectProche(coin[coin.size() - 2], 50, 90);
    ExpectProche(coin.back(), 50, 120);
    ExpectSurCercle(coin, 1, coin.size() - 1, 40, 90, 10);
    EXPECT_LT(DistanceMiniA(coin, 47.0710678, 82.9289322), 0.0051);  // the middle of the quarter
}

// The angles of arc and arcn brought within a turn in the arc's direction,
// the tangent points that arcto leaves, and an arc stretched into an ellipse
// whose chords keep within the tolerance of the ellipse.
TEST(ToolslibLecture, EpsArcsCasParticuliers) {
    DossierTemporaire d;
    const std::string mm = "%!PS\n72 25.4 div dup scale\n";
    struct Cas {
        const char* ps;
        std::pair<double, double> premier, dernier, passe, evite;
    };
    const std::vector<Cas> cas{
        // Counter-clockwise from 90 round to 0: three quarters.
        {"0 0 10 90 0 arc stroke", {0, 10}, {10, 0}, {-10, 0}, {7.07, 7.07}},
        // Clockwise from 0 round to 90: three quarters.
        {"0 0 10 0 90 arcn stroke", {10, 0}, {0, 10}, {0, -10}, {7.07, 7.07}},
        // More than a turn: one turn and the rest, ending where it should.
        {"0 0 10 0 450 arc stroke", {10, 0}, {0, 10}, {0, -10}, {100, 100}},
        // arcto: its first tangent point taken back from the stack.
        {"0 80 moveto 40 80 40 120 10 arcto pop pop lineto stroke", {0, 80}, {30, 80}, {40, 90}, {40, 80}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ps);
        const Lecture l = Lire(d.ecrire("arc.eps", mm + c.ps + "\n"));
        ASSERT_GT(l.resultat, 0);
        EXPECT_FALSE(l.avis.PartiesOmises);
        ExpectProche(l.points.front(), c.premier.first, c.premier.second);
        ExpectProche(l.points.back(), c.dernier.first, c.dernier.second);
        EXPECT_LT(DistanceMiniA(l.points, c.passe.first, c.passe.second), 0.0051);
        EXPECT_GT(DistanceMiniA(l.points, c.evite.first, c.evite.second), 1);
    }

    // Scaled 2 by 1: the ellipse of half axes 20 and 10. The chords' gap,
    // measured in the circle's space, stays within the tolerance over the
    // longer axis.
    const Lecture e = Lire(d.ecrire("ellipse.eps", mm + "2 1 scale 0 0 10 0 360 arc stroke\n"));
    ASSERT_GT(e.resultat, 0);
    for (std::size_t i = 0; i < e.points.size(); ++i) {
        const auto& p = e.points[i];
        EXPECT_NEAR(std::hypot(p.X / 20, p.Y / 10), 1, 1e-5);
        if (i > 0) {
            const auto& q = e.points[i - 1];
            EXPECT_GT(std::hypot((p.X + q.X) / 40, (p.Y + q.Y) / 20), 1 - 0.0051 / 20) << i;
        }
    }
}

// What the reader does not run: a procedure of the file that draws, an
// unknown operator inside a path, an operator left without its operands or
// its current point. The rest is read and the read says part was left out;
// what only sets the pen, the colour or the text, or a path only clipped,
// leaves nothing out. A procedure that only renames an operator is run as it.
TEST(ToolslibLecture, EpsPartiesNonLuesSignalees) {
    DossierTemporaire d;
    const std::string trait = "0 0 moveto 10 0 lineto stroke\n";
    struct Cas {
        std::string ps;
        bool omises;
        std::size_t polylignes;
    };
    const std::vector<Cas> cas{
        {"/ci {0 360 arc} bind def\n" + trait + "50 50 10 ci stroke\n", true, 1},
        {"/ci {0 360 arc} bind def\n50 50 10 ci\n" + trait, true, 1},
        {"true {20 0 moveto 30 0 lineto} if\n" + trait, true, 1},
        {"0 0 moveto (A) true charpath stroke\n" + trait, true, 1},
        {"0 0 moveto 10 0 lineto 1 1 foo lineto stroke\n", true, 1},
        {"40 80 40 120 10 arct\n" + trait, true, 1},
        {"0 0 moveto 10 0 lineto 0.5 setlinewidth 0 0 1 setrgbcolor [2 1] 0 setdash stroke\n", false, 1},
        {"/languagelevel where {pop languagelevel} {1} ifelse 2 lt {/x 1 def} if\n"
         "/Helvetica findfont 12 scalefont setfont 5 5 moveto (texte) show\n" + trait, false, 1},
        {"0 0 moveto foo 9 0 lineto 9 9 lineto closepath clip newpath\n" + trait, false, 1},
        {"0 0 5 5 rectstroke 10 10 5 5 rectfill\n", false, 2},
        {"/M {moveto} bind def /L2 {lineto} def /ST {stroke} def\n0 0 M 10 0 L2 ST 20 0 M 30 0 L2 ST\n", false, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ps);
        const Lecture l = Lire(d.ecrire("omis.eps", "%!PS\n" + c.ps));
        ASSERT_GT(l.resultat, 0);
        EXPECT_EQ(l.avis.PartiesOmises, c.omises);
        EXPECT_EQ(Polylignes(l.points).size(), c.polylignes);
    }
}

// Every file that cannot give a drawing fails with the one code and leaves
// the caller's points as they were.
TEST(ToolslibLecture, FichiersIllisiblesDonnentLeCodeDEchec) {
    DossierTemporaire d;
    const std::vector<std::pair<std::string, std::string>> cas{
        {"vide.dxf", ""},
        {"vide.dat", ""},
        {"vide.plt", ""},
        {"vide.eps", ""},
        {"titre_seul.dat", "NACA 0012\r\n"},
        {"un_point.dat", "Titre\r\n1 0\r\n"},
        {"nan.dat", "Titre\r\nnan nan\r\ninf 0\r\n"},
        {"sans_entite.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"},
        {"texte_seul.dxf", "0\nSECTION\n2\nENTITIES\n0\nTEXT\n10\n0\n20\n0\n1\nabc\n0\nENDSEC\n0\nEOF\n"},
        {"compte_enorme.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n999999999\n10\n0\n20\n0\n10\n1\n20\n1\n0\nENDSEC\n0\nEOF\n"},
        // dxflib would size arrays by these counts (gigabytes) before the line.
        {"hachure_enorme.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nHATCH\n91\n2000000000\n92\n1\n93\n2000000000\n72\n1\n"
         "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n"},
        {"repere_enorme.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nLEADER\n76\n2000000000\n10\n0\n20\n0\n"
         "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n"},
        {"compte_negatif.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n71\n3\n72\n-5\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n"},
        {"code_illisible.dxf", "0\nSECTION\n2\nENTITIES\nxx\nLINE\n0\nEOF\n"},
        {"coordonnee_infinie.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1e300\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n"},
        {"binaire.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)},
        {"pas_postscript.eps", "%PDF-1.4\n0 0 moveto 10 10 lineto stroke\n"},
        {"sans_chemin.eps", "%!PS\n/Helvetica findfont 12 scalefont setfont (a) show\n"},
        {"decoupe_seule.eps", "%!PS\n0 0 moveto 9 0 lineto 9 9 lineto closepath clip newpath\n"},
        {"sans_trait.plt", "IN;SP1;PU100,100;PU200,200;"},
        {"inconnu.plt", "\x01\x02\x03 binary"},
        {"dessin.svg", "<svg/>"},
    };
    for (const auto& [nom, contenu] : cas) {
        SCOPED_TRACE(nom);
        std::vector<TypePointImport> points(2);
        points[0].X = 42;
        float a = 7, b = 7, c = 7, e = 7;
        std::string commentaire = "inchangé";
        EXPECT_EQ(LireFichier(points, d.ecrire(nom, contenu), a, b, c, e, commentaire), EchecOutils);
        EXPECT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].X, 42);
        EXPECT_EQ(a, 7);
        EXPECT_EQ(commentaire, "inchangé");
    }
    EXPECT_EQ(Lire(d / "absent.dxf").resultat, EchecOutils);
}

// Consecutive polylines always differ; with two or more the first and last
// tags differ, even when the count wraps around the tags' cycle.
TEST(ToolslibLecture, EtiquettesDesPolylignes) {
    DossierTemporaire d;
    for (int n : {1, 2, 3, 3843, 3844, 3845, 7687}) {
        SCOPED_TRACE(n);
        std::string dxf = "0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < n; ++i) {
            const std::string x = std::to_string(i * 10);
            dxf += "0\nLINE\n10\n" + x + "\n20\n0\n11\n" + x + "\n21\n5\n";
        }
        dxf += "0\nENDSEC\n0\nEOF\n";
        const Lecture l = Lire(d.ecrire("lignes.dxf", dxf));
        ASSERT_EQ(l.resultat, 2 * n);
        const auto polys = Polylignes(l.points);
        ASSERT_EQ(static_cast<int>(polys.size()), n);
        if (n >= 2) {
            EXPECT_NE(l.points.front().CodeSequence, l.points.back().CodeSequence);
        }
        for (const auto& p : l.points) EXPECT_EQ(p.Code, (std::array<char, 2>{' ', ' '}));
    }
}

TEST(ToolslibLecture, DxfExtrusionInverseeEtBlocsInseres) {
    DossierTemporaire d;
    // An arc seen from below (extrusion -Z): its X are mirrored.
    const Lecture arc = Lire(d.ecrire("miroir.dxf",
        "0\nSECTION\n2\nENTITIES\n0\nARC\n10\n10\n20\n0\n40\n5\n50\n0\n51\n90\n210\n0\n220\n0\n230\n-1\n"
        "0\nENDSEC\n0\nEOF\n"));
    ASSERT_GT(arc.resultat, 0);
    ExpectProche(arc.points.front(), -15, 0);
    ExpectProche(arc.points.back(), -10, 5);
    // A block of one line inserted twice, moved, scaled and turned.
    const Lecture bloc = Lire(d.ecrire("bloc.dxf",
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\ntrait\n70\n0\n10\n1\n20\n0\n"
        "0\nLINE\n10\n1\n20\n0\n11\n2\n21\n0\n0\nENDBLK\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nINSERT\n2\ntrait\n10\n100\n20\n0\n"
        "0\nINSERT\n2\nTRAIT\n10\n0\n20\n50\n41\n3\n42\n3\n50\n90\n"
        "0\nENDSEC\n0\nEOF\n"));
    ASSERT_EQ(bloc.resultat, 4);
    ExpectProche(bloc.points[0], 100, 0);
    ExpectProche(bloc.points[1], 101, 0);
    ExpectProche(bloc.points[2], 0, 50);
    ExpectProche(bloc.points[3], 0, 53);
}

// A few hundred bytes may ask for millions of points through arrays of
// blocks: one block of one line inserted four times as a 1000 x 249 array
// gives its 1,992,000 points (near the reader's cap) at a few dozen bytes each and
// a handful of allocations; an array whose points would pass the cap (a
// circle of 995 points, a million times) is refused before anything is built.
TEST(ToolslibLecture, DxfInsertionsEnReseau) {
    {
        test::CompteurTas tas;
        const Lecture l = Lire(CheminDonneesTest("toolslib/insertion_reseau.dxf"));
        ASSERT_EQ(l.resultat, 1'992'000);
        EXPECT_LT(tas.Allocations(), 1000);
        EXPECT_LT(tas.PicOctets(), 64 * 1'992'000);
        std::size_t traits = 1;
        for (std::size_t i = 1; i < l.points.size(); ++i) traits += l.points[i].CodeSequence != l.points[i - 1].CodeSequence;
        EXPECT_EQ(traits, 996'000u);
        EXPECT_EQ(XY({l.points[0], l.points[1], l.points[2], l.points.back()}),
                  (std::vector<std::pair<float, float>>{{0, 0}, {1, 0}, {2, 0}, {2000 + 1999, 2000 + 496}}));
    }
    test::CompteurTas tas;
    EXPECT_EQ(Lire(CheminDonneesTest("toolslib/insertion_trop_grande.dxf")).resultat, EchecOutils);
    EXPECT_LT(tas.PicOctets(), 1 << 20);
}

// Small files that ask for much work: each is read or refused with its work
// counted before it is done (how long that takes is measured by
// bench_toolslib_dxf, not here).
TEST(ToolslibLecture, DxfFichiersHostiles) {
    DossierTemporaire d;
    const std::string blocs = "0\nSECTION\n2\nBLOCKS\n";
    const std::string entites = "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    const std::string fin = "0\nENDSEC\n0\nEOF\n";
    const auto reseau = [](const char* bloc, int x, int colonnes, int rangees, double pas) {
        return "0\nINSERT\n2\n" + std::string(bloc) + "\n10\n" + std::to_string(x) + "\n20\n0\n70\n" +
               std::to_string(colonnes) + "\n71\n" + std::to_string(rangees) + "\n44\n" + std::to_string(pas) +
               "\n45\n" + std::to_string(pas) + "\n";
    };

    // Two lines from one corner, inserted 400 x 400 times at the same place:
    // 320,000 lines whose ends all meet at three points. Each joins one
    // other, back to its start: polylines of three points.
    {
        test::CompteurTas tas;
        const Lecture l = Lire(d.ecrire("coincidents.dxf",
                                        blocs + "0\nBLOCK\n2\nB\n10\n0\n20\n0\n" +
                                            "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n" +
                                            "0\nLINE\n10\n0\n20\n0\n11\n0\n21\n1\n0\nENDBLK\n" + entites +
                                            reseau("B", 0, 400, 400, 0) + fin));
        ASSERT_EQ(l.resultat, 480'000);
        const auto p = Polylignes(l.points);
        EXPECT_EQ(p.size(), 160'000u);
        EXPECT_EQ(XY(p[0]), (std::vector<std::pair<float, float>>{{0, 0}, {1, 0}, {0, 0}}));
        EXPECT_EQ(XY(p.back()), (std::vector<std::pair<float, float>>{{0, 0}, {0, 1}, {0, 0}}));
        EXPECT_LT(tas.PicOctets(), 80 * 640'000);
    }

    // A megabyte of 1000 x 1000 arrays of an empty block, and one line: the
    // arrays make nothing and cost nothing.
    {
        std::string t = blocs + "0\nBLOCK\n2\nV\n10\n0\n20\n0\n0\nENDBLK\n" + entites;
        const std::string vide = reseau("V", 0, 1000, 1000, 1);
        while (t.size() + vide.size() < (1u << 20) - 100) t += vide;
        t += "0\nLINE\n10\n0\n20\n0\n11\n5\n21\n5\n" + fin;
        EXPECT_EQ(Lire(d.ecrire("blocs_vides.dxf", t)).resultat, 2);
    }

    // A spline of degree 25 on 50,000 control points and no knots: its
    // evaluation would be billions of steps; refused before any.
    {
        std::string t = "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n71\n25\n72\n0\n73\n50000\n";
        for (int i = 0; i < 50000; ++i)
            t += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i * 7919 % 97) + "\n";
        test::CompteurTas tas;
        EXPECT_EQ(Lire(d.ecrire("spline.dxf", t + fin)).resultat, EchecOutils);
        EXPECT_LT(tas.PicOctets(), 16 << 20);
    }

    // Five arrays of a million separate lines: ten million points, refused
    // before they are built.
    {
        std::string t = blocs + "0\nBLOCK\n2\nT\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n0.5\n21\n0\n" +
                        "0\nENDBLK\n" + entites;
        for (int k = 0; k < 5; ++k) t += reseau("T", 2000 * k, 1000, 1000, 1);
        test::CompteurTas tas;
        EXPECT_EQ(Lire(d.ecrire("lignes.dxf", t + fin)).resultat, EchecOutils);
        EXPECT_LT(tas.PicOctets(), 64 << 20);
    }
}

// Lines longer than dxflib's buffer (which would make it loop for ever) are
// cut: a long text or comment does not stop the drawing from being read.
TEST(ToolslibLecture, DxfLignesTresLongues) {
    DossierTemporaire d;
    const std::string ligne = "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n";
    const Lecture texte = Lire(d.ecrire("texte.dxf", "0\nSECTION\n2\nENTITIES\n0\nTEXT\n1\n" +
                                                         std::string(200000, 'x') + "\n" + ligne +
                                                         "0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(texte.resultat, 2);
    const Lecture commentaire = Lire(d.ecrire("commentaire.dxf", "999\n" + std::string(5000, 'c') +
                                                                     "\n0\nSECTION\n2\nENTITIES\n" + ligne +
                                                                     "0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(commentaire.resultat, 2);
    EXPECT_EQ(commentaire.commentaire, std::string(260, 'c'));
}

// Damaged copies of every fixture: each read either fails cleanly or gives
// finite points inside the extents it reports. Never a crash nor a hang.
TEST(ToolslibLecture, FichiersAbimesNePlantentPas) {
    DossierTemporaire d;
    std::mt19937 alea(12345);
    for (const char* nom : {"rectangle.dxf", "arcs_spline.dxf", "selig.dat", "lednicer.dat",
                            "dessin.plt", "dessin.eps"}) {
        const std::string origine = DossierTemporaire::lire(CheminDonneesTest(std::string("toolslib/") + nom));
        const std::string ext = std::string(nom).substr(std::string(nom).find('.'));
        for (int essai = 0; essai < 300; ++essai) {
            std::string s = origine;
            const int nbChangements = 1 + static_cast<int>(alea() % 8);
            for (int k = 0; k < nbChangements && !s.empty(); ++k) {
                const std::size_t i = alea() % s.size();
                switch (alea() % 5) {
                    case 0: s[i] = static_cast<char>(alea() % 256); break;
                    case 1: s.erase(i, 1 + alea() % 20); break;
                    case 2: s.insert(i, s.substr(alea() % s.size(), 1 + alea() % 30)); break;
                    case 3: s.resize(i); break;
                    case 4: s.insert(i, std::string(1000 + alea() % 2000, "0a( \n"[alea() % 5])); break;
                }
            }
            const Lecture l = Lire(d.ecrire("abime" + ext, s));
            if (l.resultat == EchecOutils) {
                continue;
            }
            ASSERT_EQ(l.resultat, static_cast<int32_t>(l.points.size())) << nom << " " << essai;
            ASSERT_GT(l.resultat, 0);
            for (const auto& p : l.points) {
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
                ASSERT_TRUE(p.X >= l.xMin && p.X <= l.xMax && p.Y >= l.yMin && p.Y <= l.yMax);
            }
        }
    }
}

}  // namespace
}  // namespace korvane
