/*
 * Checks the project view's selection rules: which sequences a left press selects or toggles and
 * what it starts, toggling by a rubber band, the pointer angle, rotation and its cancellation, and
 * moving with the earlier offset undone. It also checks the preview links of a moved selection and
 * the actions on a key release. Each test builds a small project with the test helpers, calls the
 * selection functions directly and compares flags, selection bits and coordinates.
 */
#include "design2d/selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aide_sequences.h"
#include "core/sequences.h"

namespace korvane {
namespace {

using test::Projet;
using test::Selections;
using test::Seq;

// Bounding box of the sequences whose Selection has bit 1 set, scanning indices 1..n; the first
// selected one seeds all four bounds. With nothing selected the box stays as default-constructed.
// For Trois({1, 0, 1}) it is 0..60 x 0..60, so a press at (25, 5) on the unselected sequence 2
// counts as inside the box.
BoiteSelection BoiteDe(const Tableau<TypeSequence, 1>& t, int32_t n) {
    BoiteSelection b;
    bool premiere = true;
    for (int32_t i = 1; i <= n; ++i) {
        if (!(t[i].Selection & 1)) continue;
        b.Xmin = premiere ? t[i].Xmin : std::min(b.Xmin, t[i].Xmin);
        b.Xmax = premiere ? t[i].Xmax : std::max(b.Xmax, t[i].Xmax);
        b.Ymin = premiere ? t[i].Ymin : std::min(b.Ymin, t[i].Ymin);
        b.Ymax = premiere ? t[i].Ymax : std::max(b.Ymax, t[i].Ymax);
        premiere = false;
    }
    return b;
}

// Three sequences: 1 on 0..10, 2 on 20..30 (both 0..10 high), 3 on 50..60 x 50..60.
Tableau<TypeSequence, 1> Trois(const std::vector<int>& selection) {
    // Needs at least three flags; any non-zero entry marks that sequence selected.
    return Projet({Seq({{0, 0}, {10, 10}}, selection[0] != 0), Seq({{20, 0}, {30, 10}}, selection[1] != 0),
                   Seq({{50, 50}, {60, 60}}, selection[2] != 0)});
}

TEST(AppuiGauche, ReglesDeSelection) {
    // From the cases, shift is a modifier mask where 1, 2 and 4 are the shift, ctrl and alt cases;
    // outil 0, 1 and 2 are the move, rotate and stretch cases; sous is the index of the sequence
    // under the pointer, 0 for none.
    struct Cas {
        const char* quoi;
        std::vector<int> avant;
        int16_t shift, outil;
        float x, y;
        int32_t sous;
        std::string actions;  // letters: C rubber band, D move, T rotate, S selection changed, R redraw
        std::vector<int> apres;
    };
    const std::vector<Cas> cas = {
        {"rien de choisi, deplacer sur une sequence", {0, 0, 0}, 0, 0, 25, 5, 2, "DSR", {0, 1, 0}},
        {"rien de choisi, tourner sur une sequence", {0, 0, 0}, 0, 1, 25, 5, 2, "SR", {0, 1, 0}},
        {"rien de choisi, dans le vide", {0, 0, 0}, 0, 0, 40, 40, 0, "C", {0, 0, 0}},
        // Inside the box the whole selection works, even on an unselected sequence in it.
        {"dans la boite, deplacer", {1, 0, 1}, 0, 0, 25, 5, 2, "D", {1, 0, 1}},
        {"dans la boite, tourner", {1, 0, 1}, 0, 1, 25, 5, 2, "T", {1, 0, 1}},
        {"dans la boite, etirer", {1, 0, 1}, 0, 2, 25, 5, 2, "", {1, 0, 1}},
        {"hors de la boite, dans le vide", {1, 0, 0}, 0, 0, 40, 40, 0, "CSR", {0, 0, 0}},
        {"hors de la boite, sur une sequence", {1, 0, 0}, 0, 0, 55, 55, 3, "DSR", {0, 0, 1}},
        {"hors de la boite, sur une sequence, tourner", {1, 0, 0}, 0, 1, 55, 55, 3, "SR", {0, 0, 1}},
        // Ctrl toggles the sequence under the pointer, inside the box too.
        {"ctrl sur une choisie", {1, 0, 0}, 2, 0, 5, 5, 1, "SR", {0, 0, 0}},
        {"ctrl sur une autre", {1, 0, 0}, 2, 0, 25, 5, 2, "DSR", {1, 1, 0}},
        {"ctrl dans le vide", {1, 0, 0}, 2, 0, 40, 40, 0, "C", {1, 0, 0}},
        {"shift", {1, 0, 0}, 1, 0, 25, 5, 2, "", {1, 0, 0}},
        {"alt", {0, 0, 0}, 4, 0, 25, 5, 2, "", {0, 0, 0}},
        {"shift et ctrl", {1, 0, 0}, 3, 0, 25, 5, 2, "", {1, 0, 0}},
    };
    for (const Cas& c : cas) {
        Tableau<TypeSequence, 1> t = Trois(c.avant);
        int32_t nbSel = 0;
        // The selected count is derived from the same flags, so it agrees with the box passed
        // below.
        for (int s : c.avant) nbSel += s;
        // nbSel is passed by reference and must come back equal to the number of sequences
        // selected afterwards.
        const ResultatAppui r = AppuiGaucheProjet(t, 3, nbSel, c.shift, c.outil, c.x, c.y, BoiteDe(t, 3), c.sous, false);
        std::string actions;
        if (r.Cadre) actions += 'C';
        if (r.Deplacer) actions += 'D';
        if (r.Tourner) actions += 'T';
        if (r.SelectionChangee) actions += 'S';
        if (r.Redessiner) actions += 'R';
        EXPECT_EQ(actions, c.actions) << c.quoi;
        EXPECT_EQ(Selections(t, 3), c.apres) << c.quoi;
        int32_t compte = 0;
        for (int s : c.apres) compte += s;
        EXPECT_EQ(nbSel, compte) << c.quoi;
        // None of these cases reaches the empty project or a stretch; both are checked separately
        // below.
        EXPECT_FALSE(r.ProjetVide || r.Etirer) << c.quoi;
    }

    Tableau<TypeSequence, 1> vide;
    int32_t zero = 0;
    // With zero sequences the press only reports the empty project, whatever the pointer.
    EXPECT_TRUE(AppuiGaucheProjet(vide, 0, zero, 0, 0, 1, 1, {}, 0, false).ProjetVide);
    Tableau<TypeSequence, 1> t = Trois({1, 0, 0});
    int32_t un = 1;
    // With the last argument true and the stretch tool on the selected sequence 1, the press
    // starts a stretch and leaves the selection as it was.
    const ResultatAppui r = AppuiGaucheProjet(t, 3, un, 0, 2, 10, 10, BoiteDe(t, 3), 1, true);
    EXPECT_TRUE(r.Etirer);
    EXPECT_FALSE(r.Deplacer || r.SelectionChangee || r.Redessiner);
}

TEST(Cadre, BasculeParInclusionStricteDansUnSensOuDansLAutre) {
    Tableau<TypeSequence, 1> t = Projet({
        Seq({{0, 0}, {10, 10}}),            // inside the band
        Seq({{0, 0}, {10, 10}}, true),      // inside, already selected: deselected
        Seq({{-100, -100}, {100, 100}}),    // surrounds the band
        Seq({{-3, 0}, {10, 10}}),           // crosses its edge
        Seq({{16, 5}}),                     // one point, 4 mm past the right edge
        Seq({{5, 17}}),                     // one point, 6 mm above
        Seq({{-2, -2}, {5, 5}}),            // Xmin on the band's left edge: not strictly inside
    });
    int32_t nbSel = 1;
    // The band runs from (12, 11) to (-2, -1), corners given in either order. Sequence 1 is
    // toggled on, 2 off, and 3 on because its box surrounds the band. The one-point sequence 5, 4
    // mm outside, is toggled too, but sequence 6, 6 mm outside, is not. The return counts those 4
    // toggles, and nbSel goes 1 + 1 - 1 + 1 + 1 = 3.
    EXPECT_EQ(BasculerParCadre(t, 7, nbSel, 12, 11, -2, -1), 4);
    EXPECT_EQ(Selections(t, 7), (std::vector<int>{1, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(nbSel, 3);
}

TEST(AnglePointeur, QuadrantsEtAxes) {
    const double pi = 3.14159265358979;
    struct Cas {
        float dx, dy;
        double angle;
    };
    // The angle runs in (0, 2π]: the +X axis gives 2π rather than 0, and a zero offset gives π/2.
    // The float result must match the cast exactly.
    const std::vector<Cas> cas = {
        {1, 0, 2 * pi},   {1, 1, pi / 4},      {0, 1, pi / 2},          {-1, 1, 3 * pi / 4},
        {-1, 0, pi},      {-1, -1, 5 * pi / 4}, {0, -1, 3 * pi / 2},    {1, -1, 2 * pi - pi / 4},
        {0, 0, pi / 2},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AnglePointeur2D(c.dx, c.dy), static_cast<float>(c.angle)) << c.dx << "," << c.dy;
}

TEST(Rotation, AngleAfficheEtPointsTournesEnPlace) {
    // Selection: the segment (10, 0)-(10, 5) and the centre of the box (-10..10, -5..5) at 0.
    Tableau<TypeSequence, 1> t = Projet({Seq({{10, 0}, {10, 5}}, true), Seq({{-10, -5}, {-10, -5}}, true),
                                         Seq({{3, 3}})});
    const BoiteSelection b{-10, 10, -5, 5};
    float angleOutil = 0;
    // The centre is the box's middle, (0, 0); the pointer at (10, 0) fixes the start angle.
    Rotation2D r = CommencerRotation(t, 3, b, 10, 0, angleOutil);
    EXPECT_EQ(r.CentreRotationX, 0);
    // A quarter turn counter-clockwise.
    TournerVersPointeur(r, t, 3, 0, 10, angleOutil);
    EXPECT_EQ(DegresAffiches(angleOutil), 90);
    EXPECT_NEAR(t[1].Points[1].X, 0, 1e-5);
    EXPECT_NEAR(t[1].Points[1].Y, 10, 1e-5);
    EXPECT_EQ(t[3].Points[1].X, 3);  // not selected
    // On to a half turn, and back to the start.
    TournerVersPointeur(r, t, 3, -10, 0, angleOutil);
    EXPECT_EQ(DegresAffiches(angleOutil), 180);
    TournerVersPointeur(r, t, 3, 10, 0, angleOutil);
    EXPECT_EQ(DegresAffiches(angleOutil), 0);
    // Back at the start pointer, the segment's end returns to (10, 5) after the 90 and 180 degree
    // turns, so the turns do not drift.
    EXPECT_NEAR(t[1].Points[2].Y, 5, 1e-5);
    // Across the +X axis, a little below it: -6 degrees shows as 354.
    TournerVersPointeur(r, t, 3, 10, 1, angleOutil);
    // atan(1/10) is about 5.7 degrees, so the displayed value is rounded.
    EXPECT_EQ(DegresAffiches(angleOutil), 6);
    TournerVersPointeur(r, t, 3, 10, -1, angleOutil);
    EXPECT_EQ(DegresAffiches(angleOutil), 354);
}

TEST(Rotation, UnGlisserTermineHorsDeLaVueEstRepris) {
    Tableau<TypeSequence, 1> t = Projet({Seq({{10, 0}, {10, 5}}, true), Seq({{3, 3}})});
    const Tableau<TypeSequence, 1> avant = t;
    float angleOutil = 0.25f;
    // The box 10..10 x 0..5 has its centre at (10, 2.5); the pointer starts right of it at (20,
    // 2.5), and the drag ends straight above, a quarter turn. Cancelling must restore both the
    // points and the tool angle 0.25.
    Rotation2D r = CommencerRotation(t, 2, {10, 10, 0, 5}, 20, 2.5f, angleOutil);
    TournerVersPointeur(r, t, 2, 10, 20, angleOutil);
    ASSERT_NE(t, avant);
    AnnulerRotation(r, t, angleOutil);
    EXPECT_EQ(t, avant);
    EXPECT_EQ(angleOutil, 0.25f);
}

TEST(Deplacement, LAncienDecalageEstReprisAvantLeNouveau) {
    float decalX = 0, decalY = 0, accX = 5, accY = 5;
    // The offset from (0, 0) to (3, 4) is added to the running totals 5, 5, giving 8, 9. The next
    // call first takes off that 3, 4 and then adds 1, 1, giving 6, 6.
    DeplacementVersPointeur(3, 4, 0, 0, decalX, decalY, accX, accY);
    EXPECT_EQ(accX, 8);
    EXPECT_EQ(accY, 9);
    DeplacementVersPointeur(1, 1, 0, 0, decalX, decalY, accX, accY);
    EXPECT_EQ(accX, 6);
    EXPECT_EQ(accY, 6);

    Tableau<TypeSequence, 1> t = Projet({Seq({{0, 0}, {1, 1}}, true), Seq({{5, 5}})});
    // Only the selected sequence moves: its point (1, 1) goes to X 1.1, and its stored Ymin 0
    // follows to -2.
    DeplacerSelection(t, 2, 0.1, -2);
    EXPECT_EQ(t[1].Points[2].X, 1.1);
    EXPECT_EQ(t[1].Ymin, -2);
    EXPECT_EQ(t[2].Points[1].X, 5);
}

TEST(ApercuSelection, LiensVersLesVoisinesNonChoisies) {
    const Tableau<TypeSequence, 1> t = Projet({Seq({{0, 0}, {1, 0}}), Seq({{2, 0}, {3, 0}}, true),
                                               Seq({{4, 0}}, true), Seq({{6, 0}, {7, 0}})});
    const auto plus100 = [](const TypePoint& p) { return std::make_pair(p.X + 100, p.Y); };
    // Selected points go through plus100 and unselected ones stay. The five traces are the link
    // from sequence 1's end, sequence 2, the link from 2 to 3, a cross for the one-point sequence
    // 3, and the link to sequence 4's start.
    const std::vector<TraceApercu> traces = TracesApercuSelection(t, 4, plus100);
    using P = std::vector<std::pair<double, double>>;
    ASSERT_EQ(traces.size(), 5u);
    EXPECT_EQ(traces[0].Points, (P{{1, 0}, {102, 0}}));    // from the unselected neighbour
    EXPECT_EQ(traces[1].Points, (P{{102, 0}, {103, 0}}));
    EXPECT_EQ(traces[2].Points, (P{{103, 0}, {104, 0}}));  // between two selected, both moved
    EXPECT_TRUE(traces[3].Croix);
    EXPECT_EQ(traces[4].Points, (P{{104, 0}, {6, 0}}));    // to the unselected follower
}

TEST(Clavier, ActionsAuRelachement) {
    struct Cas {
        int16_t touche, outil;
        bool mesure;
        int32_t nombre;
        ActionTouche action;
    };
    const std::vector<Cas> cas = {
        {17, 0, false, 3, ActionTouche::RetablirPointeur}, {17, 4, false, 3, ActionTouche::Rien},
        {27, 4, true, 3, ActionTouche::AbandonnerMesure},  {27, 4, false, 3, ActionTouche::Deselectionner},
        {27, 0, true, 3, ActionTouche::Deselectionner},    {27, 0, false, 0, ActionTouche::Rien},
        {46, 1, false, 2, ActionTouche::Supprimer},        {46, 1, false, 0, ActionTouche::Rien},
        {65, 0, false, 2, ActionTouche::Rien},
    };
    // Per the cases, 17 restores the pointer only with outil 0. 27 abandons the measure only with
    // mesure and outil 4, and otherwise deselects when nombre is non-zero. 46 deletes only when
    // nombre is non-zero, and 65 does nothing.
    for (const Cas& c : cas)
        EXPECT_EQ(ActionToucheRelachee(c.touche, c.outil, c.mesure, c.nombre), c.action) << c.touche << "/" << c.outil;
}

}  // namespace
}  // namespace korvane
