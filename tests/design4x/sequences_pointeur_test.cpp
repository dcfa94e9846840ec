// Pointer work in the sequence editor: frames and clicks in both panes, the
// press modes, the point search and the drags of the lower pane; the enabled
// buttons and the counters that follow the selection.

#include <gtest/gtest.h>

#include <algorithm>

#include "design4x/sequences_pointeur.h"
#include "design4x/sequences_vue.h"
#include "sequences_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Gathers the Selection flags of items 1 to n of a 1-based Tableau into a 0-based vector, so the
// picks of a whole pane compare in one expectation.
std::vector<int16_t> ValeursSelection(const Tableau<TypeSequence, 1>& s, int32_t n) {
    std::vector<int16_t> r;
    for (int i = 1; i <= n; ++i) r.push_back(s[i].Selection);
    return r;
}

}  // namespace

// The upper pane picks by containment: a box is toggled when the frame from the recorded start
// point to the release point lies strictly inside it, or when it lies strictly inside the frame. A
// frame exactly on the large box's edges therefore selects only the small box.
TEST(SequencesPointeur, CadresEtClicsDuVoletDuHaut) {
    // A large box holding a small one, and a third box apart (pane twips).
    const TypeSequence grand = Seq({{0, 0}, {1000, 1000}});
    const TypeSequence petit = Seq({{200, 200}, {400, 400}});
    const TypeSequence autre = Seq({{2000, 0}, {2500, 300}});
    struct Cas {
        const char* nom;
        float xa, ya, xb, yb;
        std::vector<int16_t> selections;
        int32_t courante;
    };
    // Each case gives the start corner (xa, ya), the release corner (xb, yb), the expected flags
    // of the three boxes and the expected current item. That item is the last box picked, or 1
    // when the frame straddles and picks nothing.
    const std::vector<Cas> cas = {
        {"clic dans les deux boites", 300, 300, 300, 300, {1, 1, 0}, 2},
        // A frame drawn backwards around the small box also lies inside the large one.
        {"cadre tire a l'envers autour du petit", 450, 450, 150, 150, {1, 1, 0}, 2},
        {"cadre a cheval", 500, 500, 1500, 1500, {0, 0, 0}, 1},
        {"cadre sur le bord", 0, 0, 1000, 1000, {0, 1, 0}, 2},
        {"cadre autour de tout", -1, -1, 3000, 3000, {1, 1, 1}, 3},
        {"cadre dans le grand seul", 500, 500, 600, 600, {1, 0, 0}, 1},
    };
    // Each case starts from a fresh state, so no selection carries over from the previous case.
    for (const Cas& c : cas) {
        EtatSequencesCPX e = Etat({grand, petit, autre});
        e.XDebutCadreInitial = c.xa;
        e.YDebutCadreInitial = c.ya;
        BasculerCadreInitial(e, c.xb, c.yb);
        EXPECT_EQ(ValeursSelection(e.SequencesInitiales, 3), c.selections) << c.nom;
        EXPECT_EQ(e.SequenceInitialeCourante, c.courante) << c.nom;
    }
    // A second click toggles back.
    EtatSequencesCPX e = Etat({grand, petit, autre});
    // The same start and release point make a click. The second pass flips both boxes back to 0,
    // which shows the call toggles rather than sets.
    for (int fois = 0; fois < 2; ++fois) {
        e.XDebutCadreInitial = e.YDebutCadreInitial = 300;
        BasculerCadreInitial(e, 300, 300);
    }
    EXPECT_EQ(ValeursSelection(e.SequencesInitiales, 3), (std::vector<int16_t>{0, 0, 0}));
}

// Cases 1 and 2 probe the one-point tolerance. (5040, 4960) is about 56.6 twips from the point in
// a straight line yet is picked, so the 50-twip margin is taken per axis; 5050 misses, so the
// margin is strict. Cases 3 and 4 probe the line's box: x 0 lies on its edge and misses, x 1 hits.
TEST(SequencesPointeur, UnPointDansLeVoletDuBas) {
    // A one-point item is picked within 50 twips of its point; a longer one
    // needs the click strictly inside its box.
    const TypeSequence point = Seq({{5000, 5000}});
    const TypeSequence ligne = Seq({{0, 0}, {1000, 1000}});
    struct Cas {
        float x, y;
        std::vector<int16_t> selections;
    };
    for (const Cas& c : {Cas{5040, 4960, {1, 0}}, Cas{5050, 5000, {0, 0}}, Cas{0, 500, {0, 0}},
                         Cas{1, 500, {0, 1}}}) {
        // Start and release are set to the same point, so each case is a plain click.
        EtatSequencesCPX e = Etat({}, {point, ligne});
        e.XDebutClicFinal = c.x;
        e.YDebutClicFinal = c.y;
        BasculerCadreFinal(e, c.x, c.y);
        EXPECT_EQ(ValeursSelection(e.SequencesFinales, 2), c.selections) << c.x << " " << c.y;
    }
    // A frame passing 40 twips beside the point still picks it.
    EtatSequencesCPX e = Etat({}, {point, ligne});
    // The frame's left edge at 5040 is 40 twips right of the point, and y 5000 lies between 4000
    // and 6000. The point's 50-twip widening reaches into the frame.
    e.XDebutClicFinal = 5040;
    e.YDebutClicFinal = 4000;
    BasculerCadreFinal(e, 6000, 6000);
    EXPECT_EQ(ValeursSelection(e.SequencesFinales, 2), (std::vector<int16_t>{1, 0}));
    EXPECT_EQ(e.SequenceFinaleCourante, 1);
}

// The press mode comes from the key mask and the number of final items. Ctrl alone moves sequences
// only when there are at least two items. Alt, with or without Ctrl, moves a point even with one
// item. Any mask that includes Shift gives no mode.
TEST(SequencesPointeur, ModesDePression) {
    struct Cas {
        int touches;
        int32_t finales;
        int16_t mode;
    };
    // 1 Shift, 2 Ctrl, 4 Alt (Alt also stands for AltGr).
    for (const Cas& c : {Cas{0, 1, ModeSourisCadre}, Cas{2, 1, ModeSourisAucun}, Cas{2, 2, ModeSourisDeplacerSequences},
                         Cas{4, 1, ModeSourisDeplacerPoint}, Cas{6, 1, ModeSourisDeplacerPoint},
                         Cas{1, 2, ModeSourisAucun}, Cas{3, 2, ModeSourisAucun}, Cas{5, 2, ModeSourisAucun},
                         Cas{7, 2, ModeSourisAucun}}) {
        EXPECT_EQ(ModePressionFinale(c.finales, c.touches), c.mode) << c.touches << " " << c.finales;
    }
    // The point search is wanted for masks 4 and 6 only: Alt alone or Alt with Ctrl, never with
    // Shift.
    for (int t = 0; t < 8; ++t) EXPECT_EQ(ToucheRecherchePoint(t), t == 4 || t == 6) << t;
    // The press keeps its start points by mode.
    EtatSequencesCPX e = Etat({}, {Seq({{0, 0}, {1, 1}}), Seq({{2, 2}, {3, 3}})});
    // A Ctrl press with two items enters the sequence drag. Both the stroke start and the previous
    // stroke point take the press position, so the first move's step is measured from it.
    AppuyerFinal(e, 2, 100, 200);
    EXPECT_EQ(e.ModeSourisFinal, ModeSourisDeplacerSequences);
    EXPECT_EQ(std::vector<float>({e.XDebutTraitFinal, e.YDebutTraitFinal, e.XPrecedentTraitFinal, e.YPrecedentTraitFinal}),
              std::vector<float>({100, 200, 100, 200}));
    // A press without keys enters frame mode and records only the click start, which the release
    // later uses as the frame's first corner.
    AppuyerFinal(e, 0, 300, 400);
    EXPECT_EQ(e.ModeSourisFinal, ModeSourisCadre);
    EXPECT_EQ(std::vector<float>({e.XDebutClicFinal, e.YDebutClicFinal}), std::vector<float>({300, 400}));
}

TEST(SequencesPointeur, RechercheEtDeplacementDUnPoint) {
    // Item 2 has two points within 50 twips of the pointer: both marked, the last wins.
    EtatSequencesCPX e = Etat({}, {Seq({{0, 0}, {100, 0}}), Seq({{1000, 1000}, {1040, 1030}, {2000, 1000}})});
    // The scale is set directly so the release converts 100 pane twips into 10 millimetres.
    e.EchelleFinale = 10;
    std::vector<PointTrouve> t = ChercherPointsSurvoles(e, 1020, 1010);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(e.SequencePointSurvole, 2);
    EXPECT_EQ(e.PointSurvole, 2);
    // Outside every widened box: nothing, and the remembered point is cleared.
    EXPECT_TRUE(ChercherPointsSurvoles(e, 5000, 5000).empty());
    EXPECT_EQ(e.SequencePointSurvole, 0);
    // Searching again at the first position restores the remembered point that the empty search
    // cleared, so the Alt press below has a point to drag.
    ChercherPointsSurvoles(e, 1020, 1010);

    // Alt drag: the pane copy follows; the release moves the millimetres once.
    AppuyerFinal(e, 4, 1040, 1030);
    ASSERT_EQ(e.ModeSourisFinal, ModeSourisDeplacerPoint);
    // While the remembered point is valid, each move puts the pointer position into the pane copy
    // and leaves the millimetre list alone.
    EXPECT_TRUE(DeplacerPointEcran(e, 1060, 1030));
    EXPECT_TRUE(DeplacerPointEcran(e, 1140, 1130));
    EXPECT_DOUBLE_EQ(e.SequencesFinalesEcran[2].Points[2].X, 1140);
    EXPECT_DOUBLE_EQ(e.SequencesFinales[2].Points[2].X, 1040);
    // The release applies the whole offset from the press (1040, 1030) to (1140, 1130), +100 twips
    // on each axis. At scale 10 that gives X + 10 and Y - 10, and the box is refitted: Ymax
    // becomes 1020, above the other points' 1000.
    RelacherDeplacementPoint(e, 1140, 1130);
    EXPECT_DOUBLE_EQ(e.SequencesFinales[2].Points[2].X, 1050);  // + 100 / 10
    EXPECT_DOUBLE_EQ(e.SequencesFinales[2].Points[2].Y, 1020);  // - 100 / 10: Y upwards in mm
    EXPECT_FLOAT_EQ(e.SequencesFinales[2].Ymax, 1020);
}

// PointSurvoleValide checks that the remembered item number is within the list and the point
// number within that item.
TEST(SequencesPointeur, PointSurvoleDUneListeQuiAChange) {
    // The search found point 3 of item 2; then the list shrank (a deletion or
    // an undo): the remembered indices name no point any more.
    EtatSequencesCPX e = Etat({}, {Seq({{0, 0}, {10, 0}}), Seq({{20, 0}, {30, 0}, {40, 0}})});
    e.SequencePointSurvole = 2;
    e.PointSurvole = 3;
    EXPECT_TRUE(PointSurvoleValide(e));
    // One item left: item 2 no longer exists.
    e.NbSequencesFinales = 1;
    EXPECT_FALSE(PointSurvoleValide(e));
    e.NbSequencesFinales = 2;
    // Item 2 is back but with two points, so point 3 is gone.
    e.SequencesFinales[2] = Seq({{20, 0}, {30, 0}});
    EXPECT_FALSE(PointSurvoleValide(e));

    // A copy is taken before the press, to show that the drag and release change nothing.
    const EtatSequencesCPX avant = e;
    // An Alt press at a stale remembered point: the move reports false and the release leaves both
    // lists equal to the copy.
    AppuyerFinal(e, 4, 0, 0);
    EXPECT_FALSE(DeplacerPointEcran(e, 100, 100));
    RelacherDeplacementPoint(e, 100, 100);
    EXPECT_EQ(e.SequencesFinales, avant.SequencesFinales);
    EXPECT_EQ(e.SequencesFinalesEcran, avant.SequencesFinalesEcran);
}

TEST(SequencesPointeur, DeplacementDesSequencesSelectionnees) {
    EtatSequencesCPX e = Etat({}, {Seq({{0, 0}, {10, 0}}), Seq({{20, 0}, {30, 5}}, true),
                                   Seq({{40, 0}, {50, 0}}, true)});
    // The fit sets EchelleFinale, so drags of whole multiples of s convert back to whole
    // millimetres.
    CalculerVueSequencesFinales(e);
    const float s = e.EchelleFinale;
    const TypeSequence premierEcran = e.SequencesFinalesEcran[1];
    AppuyerFinal(e, 2, 1000, 1000);
    // Two moves ending 5 s right of and 2 s above the press. The release below uses only the press
    // and release points.
    DeplacerSelectionEcran(e, 1000 + 3 * s, 1000);
    DeplacerSelectionEcran(e, 1000 + 5 * s, 1000 - 2 * s);
    // Only the pane copies of the selected items moved, the millimetres wait.
    EXPECT_EQ(e.SequencesFinalesEcran[1], premierEcran);
    EXPECT_DOUBLE_EQ(e.SequencesFinales[2].Points[1].X, 20);
    // The offset becomes +5 mm in X and, with Y flipped, +2 mm in Y. Item 2's first point goes
    // from (20, 0) to (25, 2), item 3's last from (50, 0) to (55, 0), and unselected item 1 stays.
    // With items 2 and 3 selected the current item is 2.
    RelacherDeplacementSequences(e, 1000 + 5 * s, 1000 - 2 * s);
    EXPECT_NEAR(e.SequencesFinales[2].Points[1].X, 25, 1e-4);
    EXPECT_NEAR(e.SequencesFinales[2].Points[1].Y, 2, 1e-4);
    EXPECT_NEAR(e.SequencesFinales[3].Points[2].X, 55, 1e-4);
    EXPECT_DOUBLE_EQ(e.SequencesFinales[1].Points[2].X, 10);
    EXPECT_NEAR(e.SequencesFinales[3].Xmax, 55, 1e-4);
    EXPECT_EQ(e.SequenceFinaleCourante, 2);
    EXPECT_NEAR(e.XMaxFinal, 55, 1e-4);  // refitted
    // None selected: the last item becomes current.
    e.SequencesFinales[2].Selection = e.SequencesFinales[3].Selection = 0;
    RelacherDeplacementSequences(e, 1000, 1000);
    EXPECT_EQ(e.SequenceFinaleCourante, 3);
}

TEST(SequencesPointeur, BoutonsActives) {
    using B = BoutonSequences;
    const TypeSequence s = Seq({{0, 0}, {1, 1}});
    const TypeSequence sel = Seq({{0, 0}, {1, 1}}, true);
    struct Cas {
        const char* nom;
        std::vector<TypeSequence> initiales, finales;
        int32_t undo;
        std::vector<B> initialesActifs, finalesActifs;
    };
    // Upper-pane transformations, expected whenever an imported sequence is selected.
    const std::vector<B> transformations = {B::cmdSensSequence, B::cmdRotation90, B::cmdSymetrieSequence};
    // Lower-pane buttons expected whenever at least one final item is selected.
    const std::vector<B> surSelection = {B::cmdInverserFinal,        B::cmdEffacer,           B::cmdOrdreSequence0,
                                         B::cmdOrdreSequence1,       B::cmdRotationSequence0, B::cmdRotationSequence1,
                                         B::cmdTaille0,              B::cmdTaille1,           B::cmdPremierPointSequence0,
                                         B::cmdPremierPointSequence1};
    auto plus = [](std::vector<B> a, const std::vector<B>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Per the cases, the insert buttons need an imported selection and at most one selected final
    // item. cmdQuelquesSequences appears only with an empty final list, and the interval buttons
    // appear with two or more selected items. cmdInsererPointSequence appears only when the two
    // selected items are neighbours.
    const std::vector<Cas> cas = {
        {"rien", {s}, {}, 0, {}, {}},
        {"liste finale vide",
         {sel, s},
         {},
         0,
         plus(transformations, {B::cmdInsererSequence0, B::cmdInsererSequence1, B::cmdQuelquesSequences}),
         {B::cmdInsererSequence0, B::cmdInsererSequence1, B::cmdQuelquesSequences}},
        {"un element final choisi",
         {sel},
         {s, sel},
         1,
         plus(transformations, {B::cmdInsererSequence0, B::cmdInsererSequence1}),
         plus(surSelection, {B::cmdInsererSequence0, B::cmdInsererSequence1})},
        {"deux voisins choisis",
         {s},
         {sel, sel, s},
         2,
         {},
         plus(surSelection, {B::cmdIntervale0, B::cmdIntervale1, B::cmdInsererPointSequence, B::cmdUndoSequencesCPX})},
        {"deux choisis non voisins et une importee",
         {sel},
         {sel, s, sel},
         0,
         transformations,
         plus(surSelection, {B::cmdIntervale0, B::cmdIntervale1})},
        {"aucun element final choisi", {sel}, {s, s}, 3, transformations, {B::cmdUndoSequencesCPX}},
    };
    for (const Cas& c : cas) {
        EtatSequencesCPX e = Etat(c.initiales, c.finales);
        e.NbUndoSequences = c.undo;
        // The selected-item count is rebuilt from the cases' flags so it matches the list the
        // button functions inspect.
        e.NbSequencesFinalesSelectionnees = 0;
        for (const TypeSequence& f : c.finales) e.NbSequencesFinalesSelectionnees += f.Selection;
        // Keeps the buttons marked on, in the order the pane's map yields them. The expectation is
        // sorted before comparison.
        const auto actifs = [](const EtatBoutonsSequences& b) {
            std::vector<B> r;
            for (const auto& [bouton, actif] : b)
                if (actif) r.push_back(bouton);
            return r;
        };
        auto tri = [](std::vector<B> v) {
            std::sort(v.begin(), v.end());
            return v;
        };
        const EtatBoutonsSequences hi = ActiverBoutonsInitiales(e);
        // Every button of a pane is reported, on or off: 6 for the upper pane and 17 for the lower
        // one.
        EXPECT_EQ(hi.size(), 6u);
        EXPECT_EQ(actifs(hi), tri(c.initialesActifs)) << c.nom;
        const EtatBoutonsSequences bas = ActiverBoutonsFinales(e);
        EXPECT_EQ(bas.size(), 17u);
        EXPECT_EQ(actifs(bas), tri(c.finalesActifs)) << c.nom;
    }
}

TEST(SequencesPointeur, CompteursEtNumeros) {
    Tableau<TypeSequence, 1> t;
    for (int i = 0; i < 3; ++i) t.push_back(Seq({{0, 0}}, i == 1));
    auto textes = [](const std::array<LegendeCompteur, 5>& l) {
        std::vector<std::string> r;
        for (const LegendeCompteur& x : l) r.push_back(x.texte);
        return r;
    };
    // The five labels show numbers current - 2 to current + 2 and stay blank outside 1 to the
    // count. With current 1 that gives "", "", 1, 2, 3, and l[3] is number 2, the selected item.
    std::array<LegendeCompteur, 5> l = LegendesCompteur(t, 3, 1);
    EXPECT_EQ(textes(l), (std::vector<std::string>{"", "", "1", "2", "3"}));
    EXPECT_EQ(l[3].fond, CouleurSequenceSelectionnee);
    EXPECT_EQ(l[3].couleurTexte, CouleurSequences(255, 255, 255));
    EXPECT_EQ(l[2].fond, CouleurFaceBouton);
    EXPECT_EQ(l[2].couleurTexte, 0);
    EXPECT_EQ(textes(LegendesCompteur(t, 3, 3)), (std::vector<std::string>{"1", "2", "3", "", ""}));
    EXPECT_EQ(textes(LegendesCompteur(t, 0, 1)), (std::vector<std::string>{"", "", "", "", ""}));

    // Label k toggles the number current + k - 2 when it exists.
    EXPECT_TRUE(BasculerNumero(t, 3, 1, 4));
    EXPECT_EQ(t[3].Selection, 1);
    EXPECT_FALSE(BasculerNumero(t, 3, 1, 1));
    EXPECT_FALSE(BasculerNumero(t, 3, 3, 3));
    // Sets every flag of items 1 to n to the given value, whatever each held before.
    SelectionnerTout(t, 3, false);
    EXPECT_EQ(ValeursSelection(t, 3), (std::vector<int16_t>{0, 0, 0}));
    SelectionnerTout(t, 3, true);
    EXPECT_EQ(ValeursSelection(t, 3), (std::vector<int16_t>{1, 1, 1}));
}
