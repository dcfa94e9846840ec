// Editing the working image: crop, straightening, mirrors, quarter turns; and
// the zone drawn with the pointer.

#include <gtest/gtest.h>

#include <numbers>

#include "vectorisation/edition_image.h"

namespace korvane {
namespace {

// Each pixel tells where it was: blue and green the low bytes of x and y,
// red their high bits.
ImageBitmap ImageCoordonnees(int32_t w, int32_t h) {
    ImageBitmap b{w, h, std::vector<uint8_t>(static_cast<std::size_t>(4 * w * h))};
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = &b.Octets[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = static_cast<uint8_t>(x & 255);
            p[1] = static_cast<uint8_t>(y & 255);
            p[2] = static_cast<uint8_t>((x >> 8) | ((y >> 8) << 4));
            p[3] = 0;
        }
    return b;
}

// Where pixel (x, y) of b came from.
std::pair<int, int> Origine(const ImageBitmap& b, int32_t x, int32_t y) {
    const uint8_t* p = &b.Octets[static_cast<std::size_t>((y * b.Largeur + x) * 4)];
    return {p[0] | ((p[2] & 15) << 8), p[1] | ((p[2] >> 4) << 8)};
}

bool Noir(const ImageBitmap& b, int32_t x, int32_t y) {
    const uint8_t* p = &b.Octets[static_cast<std::size_t>((y * b.Largeur + x) * 4)];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

TEST(EditionImage, RecadrageALEchelleDeLAffichage) {
    // 1000 pixels wide shown 500 wide: E = 2.
    const ImageBitmap image = ImageCoordonnees(1000, 300);
    const auto r = RecadrerImageBitmap(image, 100, 50, 200, 120, 2.0f);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Largeur, 200);
    EXPECT_EQ(r->Hauteur, 140);
    EXPECT_EQ(Origine(*r, 0, 0), std::make_pair(200, 100));
    EXPECT_EQ(Origine(*r, 199, 139), std::make_pair(399, 239));
    // Reaching past the image: clamped to it.
    const auto bord = RecadrerImageBitmap(image, 450, 100, 600, 200, 2.0f);
    ASSERT_TRUE(bord);
    EXPECT_EQ(bord->Largeur, 100);
    EXPECT_EQ(bord->Hauteur, 100);
    EXPECT_EQ(Origine(*bord, 99, 99), std::make_pair(999, 299));
    const auto gauche = RecadrerImageBitmap(image, -10, -5, 10, 5, 1.0f);
    ASSERT_TRUE(gauche);
    EXPECT_EQ(Origine(*gauche, 0, 0), std::make_pair(0, 0));
    EXPECT_EQ(gauche->Largeur, 10);
    // Wholly outside: nothing.
    EXPECT_FALSE(RecadrerImageBitmap(image, 600, 10, 700, 50, 2.0f));
    // Half to even: 1.5 x 3 = 4.5 gives 4, 2.5 x 3 = 7.5 gives 8.
    const auto arrondi = RecadrerImageBitmap(image, 3, 5, 8, 10, 1.5f);
    ASSERT_TRUE(arrondi);
    EXPECT_EQ(Origine(*arrondi, 0, 0), std::make_pair(4, 8));
    EXPECT_EQ(arrondi->Largeur, 8);  // 5 x 1.5 = 7.5
}

TEST(EditionImage, AngleDeLHorizon) {
    const double pi = std::numbers::pi;
    struct Cas {
        float xA, yA, xB, yB;
        double angle;
    };
    const Cas cas[] = {
        {10, 20, 110, 120, -pi / 4},     // falls to the right by 45 degrees
        {110, 120, 10, 20, -pi / 4},     // drawn the other way: the same turn
        {5, 5, 5, 50, -pi / 2},          // vertical, downwards
        {5, 50, 5, 5, -3 * pi / 2},      // vertical, upwards
        {7, 7, 7, 7, -pi / 2},           // a press released in place: downwards
        {0, 10, 100, 10, 0},             // already level
    };
    for (const Cas& c : cas) EXPECT_NEAR(AngleRedressement(c.xA, c.yA, c.xB, c.yB), c.angle, 1e-6) << c.xA;
}

TEST(EditionImage, QuartsDeTourEtMiroirs) {
    const ImageBitmap image = ImageCoordonnees(7, 4);
    const ImageBitmap gauche = QuartDeTourImageBitmap(image, 0);
    const ImageBitmap droite = QuartDeTourImageBitmap(image, 1);
    for (const ImageBitmap* r : {&gauche, &droite}) {
        EXPECT_EQ(r->Largeur, 4);
        EXPECT_EQ(r->Hauteur, 7);
    }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(Origine(gauche, y, 6 - x), std::make_pair(x, y));  // (x, y) to (y, W - x)
            EXPECT_EQ(Origine(droite, 3 - y, x), std::make_pair(x, y));  // (x, y) to (H - y, x)
        }
    // A turn and its reverse, a mirror twice: the image back.
    EXPECT_EQ(QuartDeTourImageBitmap(gauche, 1), image);
    EXPECT_EQ(QuartDeTourImageBitmap(droite, 0), image);
    for (int16_t i : {0, 1}) {
        ImageBitmap m = image;
        MiroirImageBitmap(m, i);
        EXPECT_NE(m, image);
        EXPECT_EQ(Origine(m, 0, 0), i == 0 ? std::make_pair(6, 0) : std::make_pair(0, 3));
        MiroirImageBitmap(m, i);
        EXPECT_EQ(m, image);
    }
    // Two quarter turns either way: a half turn, both mirrors.
    ImageBitmap demi = image;
    MiroirImageBitmap(demi, 0);
    MiroirImageBitmap(demi, 1);
    EXPECT_EQ(QuartDeTourImageBitmap(gauche, 0), demi);
    EXPECT_EQ(QuartDeTourImageBitmap(droite, 1), demi);
}

TEST(EditionImage, RedressementTourneAutourDuCentreEtGardeLaTaille) {
    // A square turned by a vertical line drawn downwards: the quarter turn.
    const ImageBitmap carre = ImageCoordonnees(9, 9);
    EXPECT_EQ(TournerImageBitmap(carre, AngleRedressement(4, 0, 4, 8)), QuartDeTourImageBitmap(carre, 0));
    EXPECT_EQ(TournerImageBitmap(carre, AngleRedressement(4, 8, 4, 0)), QuartDeTourImageBitmap(carre, 1));
    // A wide image keeps its size: what leaves the frame is lost, the rest is black.
    const ImageBitmap large = ImageCoordonnees(10, 4);
    const ImageBitmap r = TournerImageBitmap(large, AngleRedressement(0, 0, 0, 1));
    EXPECT_EQ(r.Largeur, 10);
    EXPECT_EQ(r.Hauteur, 4);
    EXPECT_TRUE(Noir(r, 0, 0));
    EXPECT_TRUE(Noir(r, 9, 3));
    // About the centre (5, 2): what lies right of it comes from below it,
    // as in a counter-clockwise turn on the screen.
    EXPECT_EQ(Origine(r, 5, 2), std::make_pair(4, 2));
    EXPECT_EQ(Origine(r, 6, 2), std::make_pair(4, 3));
    EXPECT_TRUE(Noir(r, 7, 2));  // from below the image
    EXPECT_EQ(Origine(r, 5, 1), std::make_pair(5, 2));
    // 45 degrees: the corners are black, the centre stays.
    const ImageBitmap d = TournerImageBitmap(carre, AngleRedressement(10, 20, 110, 120));
    EXPECT_TRUE(Noir(d, 0, 0) && Noir(d, 8, 8));
    EXPECT_EQ(Origine(d, 4, 4), std::make_pair(4, 4));
}

struct Pointeur {
    EtatZone zone;
    bool valide = true;
    ReponseZone Appui(float x, float y, int b = 1) {
        return EvenementZone(zone, EvenementPointeur::Appui, b, x, y, valide);
    }
    ReponseZone Bouge(float x, float y, int b = 1) {
        return EvenementZone(zone, EvenementPointeur::Deplacement, b, x, y, valide);
    }
    ReponseZone Lache(float x, float y, int b = 1) {
        return EvenementZone(zone, EvenementPointeur::Relachement, b, x, y, valide);
    }
    void Zone(int16_t g, int16_t h, int16_t d, int16_t b) {
        EXPECT_EQ(zone.Gauche, g);
        EXPECT_EQ(zone.Haut, h);
        EXPECT_EQ(zone.Droite, d);
        EXPECT_EQ(zone.Bas, b);
    }
};

TEST(ZoneAuPointeur, TireeDepuisLAppui) {
    Pointeur p;
    const ReponseZone survol = p.Bouge(30, 30, 0);
    EXPECT_EQ(survol.Curseur, CurseurZone::Croix);
    EXPECT_TRUE(survol.Guides && survol.EffacerMarques);
    const ReponseZone appui = p.Appui(50.4f, 39.6f);
    EXPECT_TRUE(appui.PlacerForme && appui.EffacerMarques);
    p.Zone(50, 40, 50, 40);
    p.Bouge(20, 70);
    p.Zone(20, 40, 50, 70);
    p.Bouge(60, 30);
    p.Zone(50, 30, 60, 40);
    EXPECT_TRUE(p.Lache(60, 30).ActiverRecadrer);
    EXPECT_TRUE(p.zone.Selectionnee);
    // 2 pixels against 3.
    for (auto [d, choisie] : {std::pair{2, false}, {3, true}}) {
        Pointeur q;
        q.Appui(10, 10);
        q.Bouge(10.0f + d, 13);
        EXPECT_EQ(q.Lache(10.0f + d, 13).ActiverRecadrer, choisie) << d;
        EXPECT_EQ(q.zone.Selectionnee, choisie) << d;
    }
    // The display not finished: the press is ignored, a selected zone stays.
    p.valide = false;
    p.Appui(5, 5);
    p.Bouge(8, 8);
    p.Zone(50, 30, 60, 40);
    p.Lache(8, 8);
    EXPECT_TRUE(p.zone.Selectionnee);
}

TEST(ZoneAuPointeur, BordsSurvolesEtTires) {
    Pointeur p;
    p.Appui(100, 100);
    p.Bouge(200, 180);
    p.Lache(200, 180);
    struct Cas {
        float x, y;
        int16_t bord;
        CurseurZone curseur;
    };
    const Cas cas[] = {
        {10, 96, BordHaut, CurseurZone::FlecheVerticale},      // 4 above the top, far to the left
        {10, 95, BordAucun, CurseurZone::Croix},               // 5 above
        {150, 184, BordBas, CurseurZone::FlecheVerticale},
        {96, 300, BordGauche, CurseurZone::FlecheHorizontale},  // whatever the height
        {205, 150, BordAucun, CurseurZone::Croix},
        {204, 150, BordDroit, CurseurZone::FlecheHorizontale},
        {101, 101, BordHaut, CurseurZone::FlecheVerticale},    // the corner: the top wins
    };
    for (const Cas& c : cas) {
        const ReponseZone r = p.Bouge(c.x, c.y, 0);
        EXPECT_EQ(p.zone.BordSurvole, c.bord) << c.x << ", " << c.y;
        EXPECT_EQ(r.Curseur, c.curseur) << c.x << ", " << c.y;
        EXPECT_FALSE(r.Guides);
    }
    // A press on the top edge drags it alone; the edge does not change on the way.
    p.Appui(101, 101);
    p.Zone(100, 100, 200, 180);
    p.Bouge(20, 120);
    p.Bouge(150, 130.4f);
    p.Zone(100, 130, 200, 180);
    EXPECT_EQ(p.zone.BordSurvole, BordHaut);
    EXPECT_TRUE(p.Lache(150, 130).ActiverRecadrer);
    // Past the opposite edge: the edges change places at the release.
    p.Bouge(150, 180, 0);
    EXPECT_EQ(p.zone.BordSurvole, BordBas);
    p.Appui(150, 180);
    p.Bouge(150, 110);
    p.Lache(150, 110);
    p.Zone(100, 110, 200, 130);
    EXPECT_TRUE(p.zone.Selectionnee);
    // An edge drag that leaves a side under 3 pixels: unselected.
    p.Bouge(199, 150, 0);
    EXPECT_EQ(p.zone.BordSurvole, BordDroit);
    p.Appui(199, 150);
    p.Bouge(102, 150);
    EXPECT_FALSE(p.Lache(102, 150).ActiverRecadrer);
    EXPECT_FALSE(p.zone.Selectionnee);
    // Unselected (as after a crop): a press on the old edge starts a new zone.
    p.Appui(102, 150);
    p.Zone(102, 150, 102, 150);
    // The right button does nothing.
    EXPECT_EQ(p.Appui(5, 5, 2), ReponseZone{});
    p.Zone(102, 150, 102, 150);
}

}  // namespace
}  // namespace korvane
