// The display lists of the cutting view: the whole view of a small cut, the
// show options, the guillotine drawing, the view without a design, the wire,
// and the failure of a view that cannot be painted.

#include <cmath>
#include <limits>

#include "aides_vue_d4x.h"

namespace korvane::test {
namespace {

namespace c = couleursD4X;
using S = StyleTraitD4X;

class DessinD4XTest : public EnvironnementVueD4X {
protected:
    void SetUp() override {
        EnvironnementVueD4X::SetUp();
        // A breakpoint on the root only: both cut paths show it.
        ConceptionCourante.PointsE[2].Drapeaux = PointArret;
    }
    const EcransD4X& e = ImageD4X;
};

// Segments a..b of an array in a colour and style.
void AttendreSegments(const std::vector<ElementDessinD4X>& v, const TableauPlanD4X& t, int a, int b, int32_t couleur,
                      S style, const char* nom) {
    for (int i = a; i <= b; ++i)
        EXPECT_TRUE(Contient(v, Seg(t[i], t[i + 1], couleur, style))) << nom << " segment " << i;
}

TEST_F(DessinD4XTest, VueDUnePetiteDecoupe) {
    CalculerEtCadrer();
    // The cut: 5 approach points, the 3 of the design, 5 return points.
    ASSERT_EQ(TrajetD4X.NombrePointsE, 11);
    ASSERT_EQ(TrajetApprocheD4X.NombrePoints, 5);
    ASSERT_EQ(TrajetRetourD4X.NombrePoints, 5);
    ASSERT_EQ(TrajetD4X.PointsE[6].Drapeaux & PointArret, PointArret);
    ASSERT_EQ(TrajetD4X.PointsS[6].Drapeaux & PointArret, 0);
    reglages.hscParcourir = 6;
    const ListeDessinD4X l = Liste();
    ASSERT_TRUE(l.Dessiner);
    ASSERT_FALSE(l.Echec);
    const auto& v = l.Vue;

    // Scenery: the frames dotted in the order 1-2, 2-3 of each, then 3-4, 4-5.
    const std::vector<ElementDessinD4X> cadres(v.begin(), v.begin() + 8);
    EXPECT_EQ(cadres, (std::vector<ElementDessinD4X>{
                          Seg(e.EcranCadre1[1], e.EcranCadre1[2], c::Cadres, S::Pointille),
                          Seg(e.EcranCadre1[2], e.EcranCadre1[3], c::Cadres, S::Pointille),
                          Seg(e.EcranCadre2[1], e.EcranCadre2[2], c::Cadres, S::Pointille),
                          Seg(e.EcranCadre2[2], e.EcranCadre2[3], c::Cadres, S::Pointille),
                          Seg(e.EcranCadre1[3], e.EcranCadre1[4], c::Cadres, S::Pointille),
                          Seg(e.EcranCadre1[4], e.EcranCadre1[5], c::Cadres, S::Pointille),
                          Seg(e.EcranCadre2[3], e.EcranCadre2[4], c::Cadres, S::Pointille),
                          Seg(e.EcranCadre2[4], e.EcranCadre2[5], c::Cadres, S::Pointille)}));
    EXPECT_EQ(v[8], Seg(e.EcranPlateau[1], e.EcranPlateau[2], c::Plateau));
    EXPECT_EQ(v[11], Seg(e.EcranPlateau[4], e.EcranPlateau[1], c::Plateau));
    // The figures in the plate's colour, strokes 1-2 .. 13-14.
    for (int j = 1; j <= 13; j += 2)
        EXPECT_EQ(v[static_cast<std::size_t>(11 + (j + 1) / 2)], Seg(e.EcranChiffres[j], e.EcranChiffres[j + 1], c::Plateau));
    // The block: two outlines and four edges.
    EXPECT_EQ(Filtrer(v, FormeD4X::Segment, c::Bloc).size(), 12U);
    EXPECT_TRUE(Contient(v, Seg(e.EcranBlocE[3], e.EcranBlocS[3], c::Bloc)));

    // The cut paths: approach 1..A-1, cut A..N-R, return N-R+1..N-1.
    for (const auto* t : {&e.EcranTrajetE, &e.EcranTrajetS}) {
        AttendreSegments(v, *t, 1, 4, c::Approche, S::TiretPoint, "approche");
        AttendreSegments(v, *t, 5, 6, c::Noir, S::Plein, "decoupe");
        AttendreSegments(v, *t, 7, 10, c::Retour, S::TiretPoint, "retour");
        // A mark at every point but the last; the root's breakpoint on both faces.
        for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Contient(v, Rond((*t)[i], 30, c::Noir))) << i;
        EXPECT_TRUE(Contient(v, Rond((*t)[6], 60, c::PointArret)));
    }
    EXPECT_EQ(Filtrer(v, FormeD4X::Cercle, c::Noir).size(), 20U);
    AttendreSegments(v, e.EcranProfilE, 1, 2, c::Rouge, S::Plein, "profil E");
    AttendreSegments(v, e.EcranProfilS, 1, 2, c::Bleu, S::Plein, "profil S");

    // The dimensions: the line and two arrowheads, and the labels.
    const PointPlanD4X a = e.EcranCoteDepouilleE[1], b = e.EcranCoteDepouilleE[2];
    const auto rouges = Filtrer(v, FormeD4X::Segment, c::Rouge);
    for (const ElementDessinD4X& s : {Seg(a, b, c::Rouge), Seg(a, {a.X - 50, a.Y + 100}, c::Rouge),
                                      Seg({a.X - 50, a.Y + 100}, {a.X + 50, a.Y + 100}, c::Rouge),
                                      Seg({a.X + 50, a.Y + 100}, a, c::Rouge), Seg(b, {b.X - 50, b.Y - 100}, c::Rouge),
                                      Seg({b.X - 50, b.Y - 100}, {b.X + 50, b.Y - 100}, c::Rouge),
                                      Seg({b.X + 50, b.Y - 100}, b, c::Rouge)})
        EXPECT_TRUE(Contient(rouges, s));
    EXPECT_EQ(Filtrer(v, FormeD4X::Segment, c::Bleu).size(), 2U + 7U);
    // Lowest cut point 15, half a kerf below it, the block bottom at 5.
    EXPECT_EQ(l.Etiquettes[0], (EtiquetteD4X{ActionEtiquetteD4X::Afficher, "9.5 mm", a.X + 100, (a.Y + b.Y) / 2 - 100}));
    const PointPlanD4X as = e.EcranCoteDepouilleS[1], bs = e.EcranCoteDepouilleS[2];
    EXPECT_EQ(l.Etiquettes[1],
              (EtiquetteD4X{ActionEtiquetteD4X::Afficher, "9.5 mm", as.X + 100, (as.Y + bs.Y) / 2 - 100}));

    // The carriage paths, shifted one pixel left and up: rapid by the side-2
    // flag, 3 pixels where this carriage's axis is over its limit (the
    // side-2 carriage runs 125 mm in 10 s over the cut, more than 12 mm/s;
    // the rapid climb at exactly 15 mm/s is not over).
    const auto chariot = [&](const TableauPlanD4X& t, int i, int32_t couleur, S style, int16_t largeur) {
        return ElementDessinD4X{FormeD4X::Segment, t[i].X - 15, t[i].Y - 15, t[i + 1].X - 15, t[i + 1].Y - 15, 0,
                                couleur, style, largeur};
    };
    for (int i = 1; i <= 10; ++i) {
        const S style = i == 1 || i == 10 ? S::TiretPointPoint : S::Pointille;
        EXPECT_TRUE(Contient(v, chariot(e.EcranChariot2, i, c::Chariot2, style, i == 5 || i == 6 ? 3 : 1))) << i;
        EXPECT_TRUE(Contient(v, chariot(e.EcranChariot1, i, c::Chariot1, style, 1))) << i;
    }
    EXPECT_EQ(Filtrer(v, FormeD4X::Cercle, c::PointChariot).size(), 20U);
    for (const auto* t : {&e.EcranChariot2, &e.EcranChariot1}) {
        EXPECT_TRUE(Contient(v, Rond((*t)[10], 30, c::PointChariot)));
        EXPECT_TRUE(Contient(v, Rond((*t)[6], 60, c::PointArret)));
    }
    EXPECT_EQ(Filtrer(v, FormeD4X::Cercle, c::PointArret).size(), 4U);

    // The wire at point 6: 1003.5 mm between the carriages, over the 1001 allowed.
    ASSERT_TRUE(l.AvecFil);
    EXPECT_EQ(l.Fil.Elements, (std::vector<ElementDessinD4X>{
                                  Seg(e.EcranTrajetE[6], e.EcranTrajetS[6], c::Rouge),
                                  Seg(e.EcranTrajetE[6], e.EcranChariot2[6], c::Rouge),
                                  Seg(e.EcranTrajetS[6], e.EcranChariot1[6], c::Rouge),
                                  Rond(e.EcranTrajetE[6], 30, c::BoutFil, FormeD4X::Disque),
                                  Rond(e.EcranTrajetS[6], 30, c::BoutFil, FormeD4X::Disque)}));
    EXPECT_EQ(l.Fil.Remplissage, c::BoutFil);

    // At point 2 the wire is 1000 mm long: black. A limit a hair under the
    // climb's speed makes that segment wide.
    reglages.hscParcourir = 2;
    MachineCourante.VmaxAvecAccXY = 14.99F;
    const ListeDessinD4X l2 = Liste();
    EXPECT_EQ(l2.Fil.Elements.front(), Seg(e.EcranTrajetE[2], e.EcranTrajetS[2], c::Noir));
    EXPECT_TRUE(Contient(l2.Vue, chariot(e.EcranChariot2, 1, c::Chariot2, S::TiretPointPoint, 3)));
    EXPECT_TRUE(Contient(l2.Vue, chariot(e.EcranChariot1, 1, c::Chariot1, S::TiretPointPoint, 3)));
}

// Every show option off: the block outline and the figures (black) only;
// both labels hidden; the overlay cleared with no wire on it.
TEST_F(DessinD4XTest, ToutesLesOptionsDAffichageCoupees) {
    CalculerEtCadrer();
    reglages.chkVoir = {0, 0, 0, 0, 0, 0};
    const ListeDessinD4X l = Liste();
    EXPECT_EQ(l.Vue.size(), 7U + 12U);
    EXPECT_EQ(Filtrer(l.Vue, FormeD4X::Segment, c::Noir).size(), 7U);
    EXPECT_EQ(Filtrer(l.Vue, FormeD4X::Segment, c::Bloc).size(), 12U);
    EXPECT_EQ(l.Etiquettes[0].Action, ActionEtiquetteD4X::Masquer);
    EXPECT_EQ(l.Etiquettes[1].Action, ActionEtiquetteD4X::Masquer);
    EXPECT_TRUE(l.AvecFil);
    EXPECT_TRUE(l.Fil.Dessiner);
    EXPECT_TRUE(l.Fil.Elements.empty());

    // The figures take the frames' colour when the plate is not shown; the
    // dimensions are hidden with the trimming tool, their labels too.
    reglages.chkVoir = {0, 1, 0, 1, 1, 1};
    reglages.chkDresser = 1;
    const ListeDessinD4X l2 = Liste();
    EXPECT_EQ(l2.Vue[8], Seg(e.EcranChiffres[1], e.EcranChiffres[2], c::Cadres));
    EXPECT_EQ(l2.Etiquettes[0].Action, ActionEtiquetteD4X::Masquer);
    EXPECT_EQ(l2.Etiquettes[1].Action, ActionEtiquetteD4X::Masquer);
    // Without the travel frames, the wire stops at the faces.
    reglages.chkVoir = {0, 0, 0, 1, 1, 0};
    EXPECT_EQ(Liste().Fil.Elements.size(), 3U);
}

// The guillotine: the cut in black with its marks, each face its own
// breakpoints, the carriage paths dotted without shift, speed or marks; no
// block, profiles or dimensions, the labels left as they are.
TEST_F(DessinD4XTest, DessinDeLaGuillotine) {
    options.chkGuillotine = 1;
    options.txtGuillotine = {"100", "60"};
    reglages.chkGuillotine = 1;
    CalculerEtCadrer();
    ASSERT_EQ(TrajetD4X.NombrePointsE, 5);
    ASSERT_EQ(TrajetD4X.PointsS[3].Drapeaux & PointArret, PointArret);
    TrajetD4X.PointsS[3].Drapeaux = 0;
    const ListeDessinD4X l = Liste();
    ASSERT_TRUE(l.Dessiner);
    const auto& v = l.Vue;
    EXPECT_TRUE(Filtrer(v, FormeD4X::Segment, c::Bloc).empty());
    EXPECT_TRUE(Filtrer(v, FormeD4X::Segment, c::Rouge).empty());
    EXPECT_TRUE(Filtrer(v, FormeD4X::Cercle, c::PointChariot).empty());
    AttendreSegments(v, e.EcranTrajetE, 1, 4, c::Noir, S::Plein, "E");
    AttendreSegments(v, e.EcranTrajetS, 1, 4, c::Noir, S::Plein, "S");
    AttendreSegments(v, e.EcranChariot2, 1, 4, c::Chariot2, S::Pointille, "chariot 2");
    AttendreSegments(v, e.EcranChariot1, 1, 4, c::Chariot1, S::Pointille, "chariot 1");
    EXPECT_EQ(Filtrer(v, FormeD4X::Cercle, c::PointArret),
              (std::vector<ElementDessinD4X>{Rond(e.EcranTrajetE[3], 60, c::PointArret)}));
    EXPECT_EQ(Filtrer(v, FormeD4X::Cercle, c::Noir).size(), 8U);
    // Segment then marks, point by point.
    const auto premier = std::find(v.begin(), v.end(), Seg(e.EcranTrajetE[1], e.EcranTrajetE[2], c::Noir));
    ASSERT_NE(premier, v.end());
    EXPECT_EQ(*(premier + 1), Rond(e.EcranTrajetE[1], 30, c::Noir));
    EXPECT_EQ(l.Etiquettes[0].Action, ActionEtiquetteD4X::Laisser);
    EXPECT_EQ(l.Etiquettes[1].Action, ActionEtiquetteD4X::Laisser);
    EXPECT_TRUE(l.AvecFil);
    EXPECT_FALSE(l.Fil.Elements.empty());
}

// No design and the guillotine off: the scenery alone; the labels and the
// overlay are left as they are.
TEST_F(DessinD4XTest, SansConceptionNiGuillotine) {
    ProjetD4XCharge = false;
    ASSERT_TRUE(CalculerPerspectiveD4X(reglages, false, false, true));
    const ListeDessinD4X l = Liste();
    EXPECT_TRUE(l.Dessiner);
    EXPECT_EQ(l.Vue.size(), 8U + 4U + 7U);
    EXPECT_FALSE(l.AvecFil);
    EXPECT_EQ(l.Etiquettes[0].Action, ActionEtiquetteD4X::Laisser);
    EXPECT_EQ(l.Etiquettes[1].Action, ActionEtiquetteD4X::Laisser);
    EXPECT_FALSE(ListePositionFilD4X(1, SceneD4XCourante(), reglages, e, {}).Dessiner);
}

// Picture coordinates the surface cannot take make the view fail: message
// 54 once, the view blank, then the refit; a refit whose drawing fails too
// leaves the view blank without saying it again.
TEST_F(DessinD4XTest, EchecDuDessinSignaleUneFois) {
    for (const float zoom : {1e9F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(zoom);
        CalculerEtCadrer();
        const EtatVueD4X cadree = VueD4X;
        VueD4X.ZoomVue = zoom;
        PreparerDessinD4X(reglages);
        ASSERT_TRUE(Liste().Echec);

        // A refit that brings the view back.
        std::vector<ListeDessinD4X> peintes;
        const PeintreD4X peindre = [&](const ListeDessinD4X& l) { peintes.push_back(l); };
        dialogues.fake.boites.clear();
        int recadrages = 0;
        EXPECT_FALSE(DessinerDecoupeD4X(reglages, {}, peindre, [&] {
            ++recadrages;
            VueD4X = cadree;
            PreparerDessinD4X(reglages);
            EXPECT_TRUE(DessinerDecoupeD4X(reglages, {}, peindre, [] { FAIL() << "refit within the refit"; }));
        }));
        EXPECT_EQ(recadrages, 1);
        ASSERT_EQ(dialogues.fake.boites.size(), 1U);
        EXPECT_EQ(dialogues.fake.boites[0].prompt, Messages[54]);
        EXPECT_EQ(dialogues.fake.boites[0].titre, Titres[54]);
        EXPECT_EQ(dialogues.fake.boites[0].boutons, vbOKOnly + vbCritical);
        ASSERT_EQ(peintes.size(), 2U);
        EXPECT_TRUE(peintes[0].Vue.empty());
        EXPECT_EQ(peintes[0].Etiquettes[0].Action, ActionEtiquetteD4X::Masquer);
        EXPECT_FALSE(peintes[0].AvecFil);
        EXPECT_FALSE(peintes[1].Echec);
        EXPECT_FALSE(peintes[1].Vue.empty());

        // A refit that still overflows: one message, the view left blank.
        VueD4X.ZoomVue = zoom;
        PreparerDessinD4X(reglages);
        peintes.clear();
        dialogues.fake.boites.clear();
        EXPECT_FALSE(DessinerDecoupeD4X(reglages, {}, peindre, [&] {
            EXPECT_FALSE(DessinerDecoupeD4X(reglages, {}, peindre, [] { FAIL() << "refit within the refit"; }));
        }));
        EXPECT_EQ(dialogues.fake.boites.size(), 1U);
        ASSERT_EQ(peintes.size(), 2U);
        EXPECT_TRUE(peintes[1].Vue.empty());
        EXPECT_FALSE(peintes[1].Echec);

        // The next user action says it again.
        dialogues.fake.boites.clear();
        DessinerDecoupeD4X(reglages, {}, peindre, {});
        EXPECT_EQ(dialogues.fake.boites.size(), 1U);
    }
}

// A picture smaller than the margin draws nothing and says nothing, so the
// refit cannot loop on it.
TEST_F(DessinD4XTest, ImageTropPetiteNeDessineRien) {
    CalculerEtCadrer();
    const EtatVueD4X avant = VueD4X;
    reglages.LargeurVue = 20 * 15;
    EXPECT_TRUE(CalculerPerspectiveD4X(reglages, false, false, true));
    EXPECT_EQ(VueD4X, avant);
    int peintures = 0;
    EXPECT_TRUE(DessinerDecoupeD4X(reglages, {}, [&](const ListeDessinD4X&) { ++peintures; },
                                   [] { FAIL() << "no refit"; }));
    EXPECT_EQ(peintures, 0);
    EXPECT_TRUE(dialogues.fake.boites.empty());
}

// Point numbers are 32-bit: the wire at point 40,000 of a long path.
TEST_F(DessinD4XTest, FilAuDelaDe32767Points) {
    constexpr int32_t n = 40000;
    for (Tableau<TypePoint, 1>* t : {&TrajetMachineD4X.PointsE, &TrajetMachineD4X.PointsS}) t->ReDim(n);
    for (TableauPlanD4X* t : {&ImageD4X.EcranTrajetE, &ImageD4X.EcranTrajetS, &ImageD4X.EcranChariot2,
                              &ImageD4X.EcranChariot1}) {
        t->ReDim(n);
        for (int32_t i = 1; i <= n; ++i) (*t)[i] = {i * 0.1, 3000};
    }
    TrajetMachineD4X.PointsE[n].Z = 1000;
    const FilD4X f = ListePositionFilD4X(n, SceneD4XCourante(), reglages, e, {});
    ASSERT_EQ(f.Elements.size(), 5U);
    EXPECT_EQ(f.Elements[3], Rond({4000, 3000}, 30, c::BoutFil, FormeD4X::Disque));
    EXPECT_TRUE(ListePositionFilD4X(n + 1, SceneD4XCourante(), reglages, e, {}).Elements.empty());
    EXPECT_EQ(ListeFilEnCoursD4X(n - 1, 0.5F, e, {}).Elements.size(), 3U);
}

// The run's wire at the fraction f of the move from point k to k + 1 of the
// two screen paths, with the wire-end discs.
TEST_F(DessinD4XTest, FilEnCoursDeDecoupe) {
    CalculerEtCadrer();
    const FilD4X f = ListeFilEnCoursD4X(5, 0.25F, e, {});
    ASSERT_TRUE(f.Dessiner);
    const auto milieu = [](const TableauPlanD4X& t) {
        return PointPlanD4X{t[5].X + (t[6].X - t[5].X) * 0.25, t[5].Y + (t[6].Y - t[5].Y) * 0.25};
    };
    const PointPlanD4X p2 = milieu(e.EcranChariot2), p1 = milieu(e.EcranChariot1);
    EXPECT_EQ(f.Elements, (std::vector<ElementDessinD4X>{Seg(p2, p1, c::BoutFil),
                                                          Rond(p2, 30, c::BoutFil, FormeD4X::Disque),
                                                          Rond(p1, 30, c::BoutFil, FormeD4X::Disque)}));
    EXPECT_FALSE(ListeFilEnCoursD4X(11, 0, e, {}).Dessiner);
    EXPECT_FALSE(ListeFilEnCoursD4X(0, 0, e, {}).Dessiner);
}

}  // namespace
}  // namespace korvane::test
