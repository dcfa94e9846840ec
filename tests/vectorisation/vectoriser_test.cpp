// Vectorising pictures into closed polygons.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "aides_vecto.h"
#include "core/etat.h"
#include "support/pages_vectorisation.h"
#include "vectorisation/vectoriser.h"

namespace korvane {
namespace {

using test::DoubleAire;
using test::ImageDessin;
using test::ImagePaves;
using test::Pave;

using Points = std::vector<std::pair<double, double>>;

Points PointsDe(const TypeSequence& s) {
    Points p;
    for (int i = 1; i <= s.NombrePoints; ++i) p.emplace_back(s.Points[i].X, s.Points[i].Y);
    return p;
}

class Vectoriser : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiserEtatVectorisation();
        PointsBruts.Erase();
    }
    void TearDown() override {
        ReinitialiserEtatVectorisation();
        PointsBruts.Erase();
    }
    static ResultatVectorisation Lancer(const ImageBitmap& image, int32_t lissage = LissageVectoDefaut,
                                        int16_t option = InterieurEffacer) {
        return VectoriserImage(image, 100, option, lissage);
    }
};

// Exact polygons of small pictures: the pixel (2, 2) of a 4 x 4 picture, a
// 20 x 20 square whose lowest left pixel is (3, 4), and a step shape whose
// two leftmost points share their X (the one met first in the traced order,
// the top one, starts the sequence). Every sequence starts at its leftmost
// point and runs clockwise with Y up.
TEST_F(Vectoriser, PolygonesExactsDePetitesImages) {
    struct Cas {
        const char* nom;
        ImageBitmap image;
        int32_t lissage;
        Points attendu;
    };
    const std::vector<Cas> cas = {
        {"un pixel", ImagePaves(4, 4, {{2, 2, 2, 2}}), 10, {{2, 3}}},
        {"un pixel, lissage 100", ImagePaves(4, 4, {{2, 2, 2, 2}}), 100, {{2, 3}}},
        // At 1 the limit 0.361 lets no chord pass one unit-distant corner:
        // each edge is its own line and the square collapses on its right side.
        {"un pixel, lissage 1", ImagePaves(4, 4, {{2, 2, 2, 2}}), 1, {{3, 2}, {3, 3}, {3, 2}, {3, 2}}},
        {"carré", ImagePaves(30, 30, {{3, 4, 22, 23}}), 10, {{3, 4}, {3, 24}, {23, 24}, {23, 4}, {3, 4}}},
        {"carré, lissage 1", ImagePaves(30, 30, {{3, 4, 22, 23}}), 1,
         {{3, 4}, {3, 24}, {23, 24}, {23, 4}, {3, 4}}},
        {"marche", ImagePaves(40, 30, {{12, 2, 31, 11}, {2, 12, 31, 21}}), 10,
         {{2, 22}, {32, 22}, {32, 2}, {12, 2}, {12, 12}, {2, 12}, {2, 22}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ResultatVectorisation r = Lancer(c.image, c.lissage);
        ASSERT_EQ(r.Statut, StatutVectorisation::Terminee);
        EXPECT_FALSE(r.VariancesNulles);
        ASSERT_EQ(NbSequencesVecto, 1);
        const TypeSequence& s = SequencesVecto[1];
        EXPECT_EQ(PointsDe(s), c.attendu);
        EXPECT_EQ(SequencesVectoAffichage[1].Points.Count(), s.NombrePoints);
        EXPECT_EQ(s.Xmin, s.Points[1].X);
    }
}

// Blobs with holes and objects in them, every option and a few smoothings:
// every sequence is closed, starts at its leftmost point and runs clockwise;
// the work array is left empty; more smoothing leaves fewer points.
TEST_F(Vectoriser, ChaqueSequenceEstFermeeCommenceAGaucheEtTourneDansLeSensHoraire) {
    std::mt19937 alea(7);
    ImageBitmap image = test::ImageUnie(160, 120, 255, 255, 255);
    for (int i = 0; i < 40; ++i) {
        const int cx = std::uniform_int_distribution<int>(5, 155)(alea);
        const int cy = std::uniform_int_distribution<int>(5, 115)(alea);
        const int rx = std::uniform_int_distribution<int>(1, 18)(alea);
        const int ry = std::uniform_int_distribution<int>(1, 18)(alea);
        const bool trou = i % 3 == 0;
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                if (x < 1 || x > 160 || y < 1 || y > 120) continue;
                const double u = double(x - cx) / rx, v = double(y - cy) / ry;
                const double d = u * u + v * v;
                if (d <= 1 && !(trou && d < 0.3)) test::Colorier(image, y, x, 20, 20, 20);
            }
    }
    for (int16_t option : {InterieurEffacer, InterieurInverser}) {
        int64_t pointsAvant = INT64_MAX;
        for (int32_t lissage : {1, 10, 100}) {
            SCOPED_TRACE(testing::Message() << "option " << option << ", lissage " << lissage);
            PointsBruts.ReDim(3);
            ASSERT_EQ(Lancer(image, lissage, option).Statut, StatutVectorisation::Terminee);
            EXPECT_TRUE(PointsBruts.empty());
            EXPECT_GT(NbSequencesVecto, 10);
            EXPECT_EQ(NbSequencesVecto, NbContours);
            int64_t points = 0;
            for (int i = 1; i <= NbSequencesVecto; ++i) {
                const TypeSequence& s = SequencesVecto[i];
                const int n = s.NombrePoints;
                points += n;
                ASSERT_GE(n, 1);
                EXPECT_EQ(s.Xmin, static_cast<float>(s.Points[1].X)) << i;
                if (n == 1) continue;
                EXPECT_EQ(s.Points[n], s.Points[1]) << i;
                if (s.Largeur >= 3 && s.Hauteur >= 3) EXPECT_LT(DoubleAire(s.Points, 1, n), 0) << i;
            }
            EXPECT_LT(points, pointsAvant);
            pointsAvant = points;
        }
    }
}

TEST_F(Vectoriser, SansContourLesSequencesPrecedentesRestent) {
    ASSERT_EQ(Lancer(ImagePaves(4, 4, {{2, 2, 2, 2}})).Statut, StatutVectorisation::Terminee);
    const Tableau<TypeSequence, 1> avant = SequencesVecto;
    PointsBruts.ReDim(2);
    EXPECT_EQ(Lancer(ImagePaves(4, 4, {})).Statut, StatutVectorisation::AucunContour);
    EXPECT_EQ(SequencesVecto, avant);
    EXPECT_EQ(NbSequencesVecto, 1);
    EXPECT_EQ(PointsBruts.Count(), 3);
}

// 40,000 separate pixels: the 32,768th contour interrupts, and the earlier
// result stays.
TEST_F(Vectoriser, Plus32767ContoursInterrompentEtGardentLeResultatPrecedent) {
    ASSERT_EQ(Lancer(ImagePaves(4, 4, {{2, 2, 2, 2}})).Statut, StatutVectorisation::Terminee);
    const Tableau<TypeSequence, 1> avant = SequencesVecto;
    ImageBitmap points = test::ImageUnie(400, 400, 255, 255, 255);
    for (int y = 1; y <= 400; y += 2)
        for (int x = 1; x <= 400; x += 2) test::Colorier(points, y, x, 0, 0, 0);
    const ResultatVectorisation r = Lancer(points);
    EXPECT_EQ(r.Statut, StatutVectorisation::Interrompue);
    EXPECT_EQ(r.Erreur, ErreurVectorisation::TropDeContours);
    EXPECT_EQ(NbContours, 32767);
    EXPECT_EQ(SequencesVecto, avant);
    EXPECT_EQ(NbSequencesVecto, 1);

    ImageBitmap illisible = test::ImageUnie(3, 3, 0, 0, 0);
    illisible.Hauteur = 4;
    const ResultatVectorisation r2 = Lancer(illisible);
    EXPECT_EQ(r2.Statut, StatutVectorisation::Interrompue);
    EXPECT_EQ(r2.Erreur, ErreurVectorisation::ImageIllisible);
    EXPECT_EQ(SequencesVecto, avant);
}

// A fingerprint of the vectorised sequences: their count, their points and
// a hash of every coordinate's bits.
struct Empreinte {
    int32_t sequences = 0;
    int64_t points = 0;
    uint64_t hachage = 1469598103934665603ULL;
    bool operator==(const Empreinte&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Empreinte& e) {
    return o << "{" << e.sequences << ", " << e.points << ", " << e.hachage << "ULL}";
}
Empreinte EmpreinteVectorisation() {
    Empreinte e;
    e.sequences = NbSequencesVecto;
    auto melanger = [&](uint64_t v) {
        for (int k = 0; k < 8; ++k, v >>= 8) e.hachage = (e.hachage ^ (v & 0xFF)) * 1099511628211ULL;
    };
    for (int32_t i = 1; i <= NbSequencesVecto; ++i) {
        const TypeSequence& s = SequencesVecto[i];
        e.points += s.NombrePoints;
        melanger(static_cast<uint64_t>(s.NombrePoints));
        for (int32_t k = 1; k <= s.NombrePoints; ++k) {
            melanger(std::bit_cast<uint64_t>(s.Points[k].X));
            melanger(std::bit_cast<uint64_t>(s.Points[k].Y));
        }
    }
    return e;
}

// Pages whose contours were recorded once and must not change: blobs with
// holes in colours on both sides of the threshold (some exactly on it) and a
// field of coloured noise, with each interior option and three smoothings.
TEST_F(Vectoriser, LesContoursDePagesConnuesNeChangentPas) {
    std::mt19937 alea(2026);
    ImageBitmap taches = test::ImageUnie(300, 200, 230, 240, 250);
    for (int i = 0; i < 60; ++i) {
        const int cx = std::uniform_int_distribution<int>(1, 300)(alea);
        const int cy = std::uniform_int_distribution<int>(1, 200)(alea);
        const int rx = std::uniform_int_distribution<int>(1, 30)(alea);
        const int ry = std::uniform_int_distribution<int>(1, 30)(alea);
        const uint8_t gris = static_cast<uint8_t>(std::uniform_int_distribution<int>(60, 140)(alea));
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                if (x < 1 || x > 300 || y < 1 || y > 200) continue;
                const double u = double(x - cx) / rx, v = double(y - cy) / ry;
                const double d = u * u + v * v;
                if (d <= 1 && !(i % 4 == 0 && d < 0.25)) test::Colorier(taches, y, x, gris, 100, 255 - gris);
            }
    }
    ImageBitmap bruit = test::ImageUnie(120, 80, 0, 0, 0);
    for (uint8_t& o : bruit.Octets) o = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 180)(alea));
    struct Cas {
        const char* nom;
        const ImageBitmap& image;
        int16_t option;
        int32_t lissage;
        Empreinte attendue;
    };
    const std::vector<Cas> cas = {
        {"taches", taches, InterieurEffacer, 10, {21, 162, 15617303227952439771ULL}},
        {"taches", taches, InterieurInverser, 1, {22, 759, 16221269402953843563ULL}},
        {"taches", taches, InterieurInverser, 100, {22, 120, 5592578615547039843ULL}},
        {"bruit", bruit, InterieurEffacer, 10, {277, 1649, 15059432080298858391ULL}},
        {"bruit", bruit, InterieurInverser, 10, {551, 2223, 9715493720896773218ULL}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nom << ", option " << c.option << ", lissage " << c.lissage);
        ASSERT_EQ(Lancer(c.image, c.lissage, c.option).Statut, StatutVectorisation::Terminee);
        EXPECT_EQ(EmpreinteVectorisation(), c.attendue);
    }
}

// The pages of the benchmark and long straight edges, whose contours were
// recorded once and must not change to the last bit: bars of 4,000 to 65,536
// pixels (the widest picture the window takes; along such an edge the chord
// checks add up rounding errors of the 32-bit floats), the page of 50 bars,
// a tall bar, a bar with notches, a large disc, bands at shallow slopes and
// at 45 degrees, with three smoothings.
TEST_F(Vectoriser, LesContoursDesPagesDuBancEtDesLonguesBarresNeChangentPas) {
    using test::Masque;
    auto barreVerticale = [] {
        Masque m(9, 16000);
        m.Remplir(2, 0, 6, 15999);
        return m;
    };
    auto barreEntaillee = [] {
        Masque m = test::Barre(8000);
        std::mt19937 alea(73);
        for (int i = 0; i < 60; ++i) {
            const int x = std::uniform_int_distribution<int>(1, 7990)(alea);
            const int l = std::uniform_int_distribution<int>(1, 8)(alea);
            for (int c = x; c < x + l; ++c) m.at(c, 2) = 0;
        }
        return m;
    };
    auto disque = [] {
        Masque m(3100, 3100);
        for (int y = 0; y < 3100; ++y)
            for (int x = 0; x < 3100; ++x) {
                const double dx = x + 0.5 - 1550, dy = y + 0.5 - 1550;
                if (dx * dx + dy * dy <= 1500.0 * 1500.0) m.at(x, y) = 1;
            }
        return m;
    };
    // A band 6 pixels across, rising pente pixels a column.
    auto bande = [](int largeur, double pente) {
        const int hauteur = static_cast<int>(largeur * pente) + 12;
        Masque m(largeur, hauteur);
        for (int x = 0; x < largeur; ++x) {
            const int y = static_cast<int>(std::floor(x * pente)) + 3;
            m.Remplir(x, y, x, y + 5);
        }
        return m;
    };
    struct Cas {
        const char* nom;
        std::function<Masque()> page;
        std::vector<std::pair<int32_t, Empreinte>> attendues;  // by smoothing
    };
    const std::vector<Cas> cas = {
        {"taches 4000", [] { return test::Taches(4000); }, {{10, {1985, 31077, 1890426614598602858ULL}}}},
        {"rectangles 4000",
         [] { return test::Rectangles(4000); },
         {{10, {7, 139, 8887524857252662083ULL}}, {100, {7, 139, 8705084834001974746ULL}}}},
        {"barre 4000", [] { return test::Barre(4000); }, {{10, {1, 5, 2287301427343139070ULL}}}},
        {"barre 8000", [] { return test::Barre(8000); }, {{10, {1, 5, 1147498569201460348ULL}}}},
        {"barre 16000",
         [] { return test::Barre(16000); },
         {{1, {1, 5, 15961150260488531023ULL}},
          {10, {1, 5, 2440564515939951267ULL}},
          {100, {1, 5, 6665028323070608605ULL}}}},
        {"barre 65536",
         [] { return test::Barre(65536); },
         {{1, {1, 5, 14412560781798339343ULL}}, {10, {1, 5, 13526801266344840647ULL}}}},
        {"page de 50 barres", test::PageDeBarres, {{10, {50, 250, 13240892395183036431ULL}}}},
        {"barre verticale 16000", barreVerticale, {{10, {1, 5, 8387436818055166070ULL}}}},
        {"barre entaillée",
         barreEntaillee,
         {{1, {1, 237, 10016793678016615191ULL}},
          {10, {1, 149, 10107995619543090882ULL}},
          {100, {1, 41, 10370816977771564784ULL}}}},
        {"disque",
         disque,
         {{1, {1, 7028, 3866126305593137541ULL}},
          {10, {1, 840, 18370490500974232516ULL}},
          {100, {1, 137, 16297517891506722943ULL}}}},
        {"bande 1/200",
         [&] { return bande(8000, 1.0 / 200); },
         {{1, {1, 160, 2126839147685359310ULL}},
          {10, {1, 160, 18287912416409825639ULL}},
          {100, {1, 84, 17372596813276325731ULL}}}},
        {"bande 45°",
         [&] { return bande(3000, 1.0); },
         {{10, {1, 803, 15831518734295244116ULL}}, {100, {1, 87, 10027809308822935790ULL}}}},
    };
    for (const Cas& c : cas) {
        const ImageBitmap image = test::ImageDe(c.page());
        for (const auto& [lissage, attendue] : c.attendues) {
            SCOPED_TRACE(testing::Message() << c.nom << ", lissage " << lissage);
            ASSERT_EQ(Lancer(image, lissage).Statut, StatutVectorisation::Terminee);
            EXPECT_EQ(EmpreinteVectorisation(), attendue);
        }
    }
}

// On a straight edge every chord of a growing run holds: the fit's work, the
// points it measures against a chord one by one, stays within twice the
// points of the contours, whatever the length of the edges.
TEST_F(Vectoriser, LeTravailDeLAjustementSuitLaLongueurDesContours) {
    auto barreVerticale = [] {
        test::Masque m(9, 16000);
        m.Remplir(2, 0, 6, 15999);
        return m;
    };
    const std::vector<std::pair<const char*, std::function<test::Masque()>>> pages = {
        {"barre 4000", [] { return test::Barre(4000); }},
        {"barre 16000", [] { return test::Barre(16000); }},
        {"page de 50 barres", test::PageDeBarres},
        {"barre verticale 16000", barreVerticale},
        {"rectangles 4000", [] { return test::Rectangles(4000); }},
    };
    for (const auto& [nom, page] : pages)
        for (int32_t lissage : {1, 10, 100}) {
            SCOPED_TRACE(testing::Message() << nom << ", lissage " << lissage);
            const int64_t avant = DistancesVerifieesAjustement;
            ASSERT_EQ(Lancer(test::ImageDe(page()), lissage).Statut, StatutVectorisation::Terminee);
            int64_t points = 0;
            for (int32_t i = 1; i <= NbContours; ++i) points += Contours[i].NombreSommets;
            EXPECT_LE(DistancesVerifieesAjustement - avant, 2 * points);
        }
}

// The fit alone on closed contours of whole pixels recorded once: polygons
// drawn as staircases of unit steps, some with long sides along the axes,
// others at any slope, near the origin or far from it (the rounding of the
// 32-bit floats grows with the coordinates), for each smoothing.
TEST_F(Vectoriser, LAjustementDeContoursEnEscalierNeChangePas) {
    std::mt19937 alea(9);
    auto entier = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    std::vector<std::vector<PointContour>> contours;
    for (int i = 0; i < 120; ++i) {
        const int ox = i % 3 == 0 ? entier(0, 50) : entier(0, 60000);
        const int oy = i % 4 == 0 ? entier(0, 50) : entier(0, 60000);
        std::vector<std::pair<int, int>> sommets;
        if (i % 2 == 0) {
            const int w = entier(2, 3000), h = entier(2, 3000);
            sommets = {{ox, oy}, {ox + w, oy}, {ox + w, oy + h}, {ox, oy + h}};
        } else {
            const int n = entier(3, 7);
            const int r = entier(20, 2500);
            for (int k = 0; k < n; ++k) {
                const double a = 6.283185307179586 * k / n;
                sommets.emplace_back(ox + r + static_cast<int>(r * std::cos(a)) + entier(-3, 3),
                                     oy + r + static_cast<int>(r * std::sin(a)) + entier(-3, 3));
            }
        }
        std::vector<PointContour> c;
        for (std::size_t k = 0; k < sommets.size(); ++k) {
            const auto [x0, y0] = sommets[k];
            const auto [x1, y1] = sommets[(k + 1) % sommets.size()];
            const int ax = std::abs(x1 - x0), ay = std::abs(y1 - y0);
            const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
            int x = x0, y = y0;
            c.push_back({static_cast<float>(x), static_cast<float>(y)});
            // Unit steps that stay nearest the side.
            for (int fx = 0, fy = 0; fx < ax || fy < ay;) {
                if (fy >= ay || (fx < ax && int64_t{2 * fx + 1} * ay <= int64_t{2 * fy + 1} * ax)) {
                    ++fx;
                    x += sx;
                } else {
                    ++fy;
                    y += sy;
                }
                if (fx < ax || fy < ay) c.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        }
        c.push_back(c.front());
        contours.push_back(std::move(c));
    }
    const std::vector<std::pair<int32_t, uint64_t>> attendus = {{1, 5026692131662768246ULL},
                                                                {10, 139825366225104838ULL},
                                                                {30, 6716312864705629096ULL},
                                                                {100, 16913606938911711067ULL}};
    for (const auto& [lissage, attendu] : attendus) {
        uint64_t hachage = 1469598103934665603ULL;
        auto melanger = [&](uint64_t v) {
            for (int k = 0; k < 8; ++k, v >>= 8) hachage = (hachage ^ (v & 0xFF)) * 1099511628211ULL;
        };
        for (const std::vector<PointContour>& c : contours) {
            std::vector<PointContour> points = c;
            int32_t nombre = 0;
            EXPECT_TRUE(SimplifierEtLisserContour(points, ToleranceVectorisation, nombre, lissage));
            melanger(static_cast<uint64_t>(nombre));
            for (int32_t k = 0; k < nombre; ++k)
                melanger(uint64_t{std::bit_cast<uint32_t>(points[static_cast<std::size_t>(k)].X)} << 32 |
                         std::bit_cast<uint32_t>(points[static_cast<std::size_t>(k)].Y));
        }
        EXPECT_EQ(hachage, attendu) << "lissage " << lissage;
    }
}

// The fitting on contours given by hand.
TEST_F(Vectoriser, AjustementDeContoursDonnes) {
    // Fewer than 4 points come back unchanged.
    std::vector<PointContour> court = {{0, 0}, {5, 1}, {0, 0}};
    int32_t nombre = 0;
    EXPECT_TRUE(SimplifierEtLisserContour(court, 1.9f, nombre, 10));
    EXPECT_EQ(nombre, 3);
    EXPECT_EQ(court, (std::vector<PointContour>{{0, 0}, {5, 1}, {0, 0}}));

    // Two runs whose lines are nearly parallel (y = 0.5 and a slope of
    // 0.005 below it) meet 200 pixels away: each vertex is put back on the end
    // point of the run before it.
    std::vector<PointContour> paralleles = {{0, 0},     {10, 1.5f}, {20, 0},
                                            {30, -1.5f}, {40, 0.1f}, {50, 20}};
    EXPECT_TRUE(SimplifierEtLisserContour(paralleles, 1.9f, nombre, 10));
    EXPECT_EQ(nombre, 3);
    EXPECT_EQ(paralleles, (std::vector<PointContour>{{40, 0.1f}, {20, 0}, {40, 0.1f}}));

    // A run with no spread at all (repeated points) is reported.
    std::vector<PointContour> immobile = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    EXPECT_FALSE(SimplifierEtLisserContour(immobile, 1.9f, nombre, 10));
}

}  // namespace
}  // namespace korvane
