/*
 * Tests how the entry and exit paths of a 2D cut are built. CreationTrajetsEntreeSortie lays out
 * the preview shapes 0, 1 and 2, going from the rest corner to the first cut point D1 and back
 * from the last point Dm. AjusterExtremitesDecalage builds the same shapes and marks each point
 * rapid (R) or cutting (C). Each case compares the recorded points of the produced sequence with
 * an expected list. The bottom frame rests at Y 0 and the top frame at the table height, and that
 * rest corner is the first point of every entry and the last point of every exit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "aides_decoupe.h"
#include "cut2d/depassements.h"
#include "cut2d/entree_sortie.h"

namespace korvane {
namespace {

using test::Attendu;
using test::C;
using test::PointXY;
using test::R;
using test::Releve;
using Points = std::vector<Attendu>;

// Block 100 x 80 on a 600 x 300 table, rest position at the bottom:
// h = H = 90, XR = XD = 130, XL = 10.
Cadre2D CadreBas() { return {100, 80, 20, 10, 600, 300, false}; }
// A 304 x 256 table with its rest position at the top.
Cadre2D CadreHaut() { return {100, 80, 20, 10, 304, 256, true}; }

// Replaces only the block's width and height. In the cases, 590 x 295 gives XR = 20 + 590 + 10 =
// 620, which is held to CourseX 600. It also gives h = 295 + 10 = 305, which the preview keeps but
// AjusterExtremitesDecalage caps at CourseY 300.
Cadre2D Avec(Cadre2D c, float blocX, float blocY) {
    c.BlocX = blocX;
    c.BlocY = blocY;
    return c;
}

// Every entry ends at D1 (40, 30) and every exit starts at Dm (60, 50), whatever the shape.
const TypePoint D1 = PointXY(40, 30);
const TypePoint Dm = PointXY(60, 50);

// Each case uses one shape for both halves, so a single call checks the entry and the exit
// together.
TEST(CreationTrajetsEntreeSortie, FormesDApercu) {
    struct Cas {
        const char* nom;
        Cadre2D cadre;
        int forme;
        Points entree, sortie;
    } cas[] = {
        {"bas 0", CadreBas(), 0, {{0, 0}, {0, 30}, {40, 30}}, {{60, 50}, {0, 50}, {0, 0}}},
        {"bas 1", CadreBas(), 1, {{0, 0}, {0, 90}, {40, 90}, {40, 30}},
         {{60, 50}, {60, 90}, {0, 90}, {0, 0}}},
        {"bas 2", CadreBas(), 2, {{0, 0}, {0, 90}, {130, 90}, {130, 30}, {40, 30}},
         {{60, 50}, {130, 50}, {130, 90}, {0, 90}, {0, 0}}},
        {"bas 2, bloc plus large et plus haut que les courses", Avec(CadreBas(), 590, 295), 2,
         {{0, 0}, {0, 305}, {600, 305}, {600, 30}, {40, 30}},
         {{60, 50}, {600, 50}, {600, 305}, {0, 305}, {0, 0}}},
        {"haut 0", CadreHaut(), 0, {{0, 256}, {0, 30}, {40, 30}}, {{60, 50}, {0, 50}, {0, 256}}},
        {"haut 1", CadreHaut(), 1, {{0, 256}, {40, 256}, {40, 30}}, {{60, 50}, {60, 256}, {0, 256}}},
        {"haut 2", CadreHaut(), 2, {{0, 256}, {130, 256}, {130, 30}, {40, 30}},
         {{60, 50}, {130, 50}, {130, 256}, {0, 256}}},
    };
    // The case name is streamed into each failure, so the message shows which of the seven cases
    // broke.
    for (const auto& c : cas) {
        TypeSequence entree, sortie;
        CreationTrajetsEntreeSortie(D1, Dm, c.cadre, c.forme, c.forme, entree, sortie);
        EXPECT_EQ(Releve(entree), c.entree) << c.nom;
        EXPECT_EQ(Releve(sortie), c.sortie) << c.nom;
    }
}

// An entry shape of -1 leaves the given entry untouched. Exit shape 1 still turns the one-point
// exit into four points, so the exit is rebuilt rather than appended to.
TEST(CreationTrajetsEntreeSortie, SansOptionChoisieLeTrajetReste) {
    TypeSequence entree = test::Sequence({{1, 2}}), sortie = test::Sequence({{3, 4}});
    CreationTrajetsEntreeSortie(D1, Dm, CadreBas(), -1, 1, entree, sortie);
    EXPECT_EQ(Releve(entree), (Points{{1, 2}}));
    EXPECT_EQ(Releve(sortie).size(), 4u);
}

// Checks one half per call; the other half is given shape 0 and no rapid moves.
struct CasPartie {
    const char* nom;
    Cadre2D cadre;
    int forme;
    bool rapide;  // approach for an entry, return for an exit
    Points attendu;
};

TEST(AjusterExtremitesDecalage, PartieEntree) {
    // XL is MargeOrigineBloc minus MargeFilBloc. The expected X is computed from the float values
    // so that it matches the single-precision test.
    const float mob41 = 4.1f, mfb01 = 0.1f;
    Cadre2D xlJuste = CadreBas();  // 0.1 + 4.0 <= 4.1 holds in 32 bits, not in 64
    xlJuste.MargeOrigineBloc = mob41;
    xlJuste.MargeFilBloc = mfb01;
    // With the default margins, XL = 20 - 10 = 10 and the entry gains a break at X 10. Here 10 + 4
    // > 12, so the break is dropped and (0, 30) becomes a cutting point.
    Cadre2D xlCourte = CadreBas();
    xlCourte.MargeOrigineBloc = 12;  // 10 + 4 > 12

    // In the top frame, h = BlocY + 10. BlocY 242 gives h = 252 = 256 - 4, which still leaves a
    // rapid leg and a break at (40, 252). BlocY 243 gives h = 253, and 253 + 4 > 256 removes that
    // break. With a cutting approach, the first move stops at 255.9 in shape 0.
    const CasPartie cas[] = {
        {"bas 0 rapide", CadreBas(), 0, R, {{0, 0, R}, {0, 30, R}, {10, 30, C}, {40, 30, C}}},
        {"bas 0 rapide, XL juste en simple precision", xlJuste, 0, R,
         {{0, 0, R}, {0, 30, R}, {double(mob41) - double(mfb01), 30, C}, {40, 30, C}}},
        {"bas 0 rapide, XL trop court", xlCourte, 0, R, {{0, 0, R}, {0, 30, C}, {40, 30, C}}},
        {"bas 0 decoupe", CadreBas(), 0, C, {{0, 0, C}, {0, 30, C}, {40, 30, C}}},
        {"bas 1", CadreBas(), 1, R, {{0, 0, R}, {0, 90, R}, {40, 90, C}, {40, 30, C}}},
        {"bas 1 bloc trop haut", Avec(CadreBas(), 100, 295), 1, R,
         {{0, 0, R}, {0, 300, C}, {40, 300, C}, {40, 30, C}}},
        {"bas 2", CadreBas(), 2, R, {{0, 0, R}, {0, 90, R}, {130, 90, R}, {130, 30, C}, {40, 30, C}}},
        {"bas 2 bloc trop large et trop haut", Avec(CadreBas(), 590, 295), 2, R,
         {{0, 0, R}, {0, 300, C}, {600, 300, C}, {600, 30, C}, {40, 30, C}}},
        {"bas 2 bloc trop large", Avec(CadreBas(), 590, 80), 2, R,
         {{0, 0, R}, {0, 90, R}, {600, 90, C}, {600, 30, C}, {40, 30, C}}},
        {"haut 0 rapide", CadreHaut(), 0, R, {{0, 256, R}, {0, 90, C}, {0, 30, C}, {40, 30, C}}},
        {"haut 0 decoupe", CadreHaut(), 0, C, {{0, 256, C}, {0, 255.9, C}, {0, 30, C}, {40, 30, C}}},
        {"haut 0 rapide, h + 4 > CourseY", Avec(CadreHaut(), 100, 243), 0, R,
         {{0, 256, C}, {0, 255.9, C}, {0, 30, C}, {40, 30, C}}},
        {"haut 1 rapide, h = CourseY - 4", Avec(CadreHaut(), 100, 242), 1, R,
         {{0, 256, R}, {40, 256, R}, {40, 252, C}, {40, 30, C}}},
        {"haut 1 rapide, h = 253", Avec(CadreHaut(), 100, 243), 1, R,
         {{0, 256, R}, {40, 256, C}, {40, 30, C}}},
        {"haut 1 rapide, h > CourseY", Avec(CadreHaut(), 100, 247), 1, R,
         {{0, 256, C}, {40, 256, C}, {40, 30, C}}},
        {"haut 1 decoupe", CadreHaut(), 1, C, {{0, 256, C}, {40, 256, C}, {40, 30, C}}},
        {"haut 2", CadreHaut(), 2, R, {{0, 256, R}, {130, 256, R}, {130, 30, C}, {40, 30, C}}},
        {"haut 2 bloc trop haut", Avec(CadreHaut(), 100, 247), 2, R,
         {{0, 256, C}, {130, 256, R}, {130, 30, C}, {40, 30, C}}},
        {"haut 2 bloc trop large", Avec(CadreHaut(), 290, 80), 2, R,
         {{0, 256, R}, {304, 256, R}, {304, 90, C}, {304, 30, C}, {40, 30, C}}},
        {"haut 2 bloc trop large, h + 4 = CourseY", Avec(CadreHaut(), 290, 242), 2, R,
         {{0, 256, R}, {304, 256, C}, {304, 30, C}, {40, 30, C}}},
        {"haut 2 bloc trop large, decoupe", Avec(CadreHaut(), 290, 80), 2, C,
         {{0, 256, C}, {304, 256, C}, {304, 30, C}, {40, 30, C}}},
    };
    // Only the entry is compared; the exit is built with shape 0 and no rapid return.
    for (const auto& c : cas) {
        TypeSequence entree, sortie;
        AjusterExtremitesDecalage(D1, Dm, c.cadre, c.forme, 0, c.rapide, false, entree, sortie);
        EXPECT_EQ(Releve(entree), c.attendu) << c.nom;
    }
}

// The exit keeps the break at XL even when it cuts, except in the top frame's cutting case "haut 0
// decoupe". With MargeOrigineBloc 12 the break disappears, as it does in the entry.
TEST(AjusterExtremitesDecalage, PartieSortie) {
    Cadre2D xlCourte = CadreBas();
    xlCourte.MargeOrigineBloc = 12;
    const CasPartie cas[] = {
        {"bas 0 rapide", CadreBas(), 0, R, {{60, 50, C}, {10, 50, R}, {0, 50, R}, {0, 0, R}}},
        {"bas 0 decoupe garde XL", CadreBas(), 0, C, {{60, 50, C}, {10, 50, C}, {0, 50, C}, {0, 0, C}}},
        {"bas 0 XL trop court", xlCourte, 0, R, {{60, 50, C}, {0, 50, R}, {0, 0, R}}},
        {"bas 1", CadreBas(), 1, R, {{60, 50, C}, {60, 90, R}, {0, 90, R}, {0, 0, R}}},
        {"bas 1 bloc trop haut", Avec(CadreBas(), 100, 295), 1, R,
         {{60, 50, C}, {60, 300, C}, {0, 300, R}, {0, 0, R}}},
        {"bas 2", CadreBas(), 2, R, {{60, 50, C}, {130, 50, R}, {130, 90, R}, {0, 90, R}, {0, 0, R}}},
        {"bas 2 bloc trop large", Avec(CadreBas(), 590, 80), 2, R,
         {{60, 50, C}, {600, 50, C}, {600, 90, R}, {0, 90, R}, {0, 0, R}}},
        {"bas 2 bloc trop large et trop haut", Avec(CadreBas(), 590, 295), 2, R,
         {{60, 50, C}, {600, 50, C}, {600, 300, C}, {0, 300, R}, {0, 0, R}}},
        {"haut 0 rapide", CadreHaut(), 0, R, {{60, 50, C}, {10, 50, R}, {0, 50, R}, {0, 256, R}}},
        {"haut 0 decoupe", CadreHaut(), 0, C, {{60, 50, C}, {0, 50, C}, {0, 256, C}}},
        {"haut 1 rapide", CadreHaut(), 1, R, {{60, 50, C}, {60, 90, R}, {60, 256, R}, {0, 256, R}}},
        {"haut 1 rapide, h = CourseY", Avec(CadreHaut(), 100, 246), 1, R,
         {{60, 50, C}, {60, 256, C}, {0, 256, C}}},
        {"haut 2", CadreHaut(), 2, R, {{60, 50, C}, {130, 50, R}, {130, 256, R}, {0, 256, R}}},
        {"haut 2 bloc trop haut", Avec(CadreHaut(), 100, 247), 2, R,
         {{60, 50, C}, {130, 50, R}, {130, 256, C}, {0, 256, R}}},
        {"haut 2 bloc trop large", Avec(CadreHaut(), 290, 80), 2, R,
         {{60, 50, C}, {304, 50, C}, {304, 90, R}, {304, 256, R}, {0, 256, R}}},
        {"haut 2 bloc trop large, h + 4 = CourseY", Avec(CadreHaut(), 290, 242), 2, R,
         {{60, 50, C}, {304, 50, C}, {304, 256, R}, {0, 256, R}}},
        {"haut 2 bloc trop large, decoupe", Avec(CadreHaut(), 290, 80), 2, C,
         {{60, 50, C}, {304, 50, C}, {304, 256, C}, {0, 256, C}}},
    };
    // This mirrors the entry test: the entry is fixed at shape 0 without a rapid approach, and
    // only the exit is compared.
    for (const auto& c : cas) {
        TypeSequence entree, sortie;
        AjusterExtremitesDecalage(D1, Dm, c.cadre, 0, c.forme, false, c.rapide, entree, sortie);
        EXPECT_EQ(Releve(sortie), c.attendu) << c.nom;
    }
}

// Only X, Y and Rapide are set; with no shape chosen a part stays as it was.
TEST(AjusterExtremitesDecalage, PointsNeufsEtFormeAbsente) {
    // The side, speed and Z given to D1 must not reach the path's final point.
    TypePoint d1 = PointXY(40, 30, CoteGauche);
    d1.Vitesse = 5;
    d1.Z = 3;
    TypeSequence entree, sortie = test::Sequence({{1, 2}});
    AjusterExtremitesDecalage(d1, Dm, CadreBas(), 2, -1, true, true, entree, sortie);
    // A default TypePoint with only X and Y set is the expected point. The test therefore requires
    // every other field to stay at its default.
    TypePoint fin;
    fin.X = 40;
    fin.Y = 30;
    // The entry's end point is read at index NombrePoints.
    EXPECT_EQ(entree.Points[entree.NombrePoints], fin);
    // An exit shape of -1 keeps the exit's single original point.
    EXPECT_EQ(Releve(sortie), (Points{{1, 2}}));
}

}  // namespace
}  // namespace korvane
