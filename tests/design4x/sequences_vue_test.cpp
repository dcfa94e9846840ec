// The fit of a list into its pane and the primitives of both panes: segment
// colours by side and selection, direction marks, crosses, links and frames.

#include <gtest/gtest.h>

#include <algorithm>

#include "design4x/sequences_vue.h"
#include "sequences_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

using G = PrimitiveSequences::Genre;

int Compter(const std::vector<PrimitiveSequences>& p, G genre, int32_t couleur) {
    return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const PrimitiveSequences& x) {
        return x.genre == genre && x.couleur == couleur;
    }));
}

const PrimitiveSequences* Premier(const std::vector<PrimitiveSequences>& p, G genre, int32_t couleur) {
    for (const PrimitiveSequences& x : p)
        if (x.genre == genre && x.couleur == couleur) return &x;
    return nullptr;
}

}  // namespace

TEST(SequencesVue, AjustementDansLeVolet) {
    // A pane of 12000 x 6000 twips, margin 250.
    struct Cas {
        const char* nom;
        std::vector<TypeSequence> liste;
        float echelle;
        std::vector<std::pair<double, double>> ecran;  // the first two pane points
    };
    const std::vector<Cas> cas = {
        {"confondus", {Seq({{5, 5}, {5, 5}})}, 1, {{6000, 3000}, {6000, 3000}}},
        {"vertical", {Seq({{0, 0}, {0, 10}})}, 550, {{6000, 5750}, {6000, 250}}},
        {"horizontal", {Seq({{0, 0}}), Seq({{100, 0}})}, 115, {{250, 3000}, {11750, 3000}}},
        {"plus large", {Seq({{0, 0}, {100, 10}})}, 115, {{250, 3575}, {11750, 2425}}},
        {"plus haut", {Seq({{10, 0}, {0, 55}})}, 100, {{6500, 5750}, {5500, 250}}},
    };
    for (const Cas& c : cas) {
        EtatSequencesCPX e = Etat(c.liste);
        CalculerVueSequencesInitiales(e);
        EXPECT_FLOAT_EQ(e.EchelleInitiale, c.echelle) << c.nom;
        std::vector<std::pair<double, double>> ecran;
        for (int i = 1; i <= e.NbSequencesInitiales && ecran.size() < 2; ++i)
            for (int j = 1; j <= e.SequencesInitialesEcran[i].NombrePoints && ecran.size() < 2; ++j)
                ecran.emplace_back(e.SequencesInitialesEcran[i].Points[j].X, e.SequencesInitialesEcran[i].Points[j].Y);
        EXPECT_EQ(ecran, c.ecran) << c.nom;
    }
    // The pane copy carries its boxes in twips.
    EtatSequencesCPX e = Etat({Seq({{0, 0}, {100, 10}})});
    CalculerVueSequencesInitiales(e);
    EXPECT_FLOAT_EQ(e.SequencesInitialesEcran[1].Xmin, 250);
    EXPECT_FLOAT_EQ(e.SequencesInitialesEcran[1].Ymax, 3575);
    EXPECT_FLOAT_EQ(e.XCentreInitial, 50);
    // An empty final list is not fitted.
    EtatSequencesCPX vide = Etat({});
    vide.EchelleFinale = 7;
    CalculerVueSequencesFinales(vide);
    EXPECT_EQ(vide.EchelleFinale, 7);
}

TEST(SequencesVue, VoletDuHaut) {
    EtatSequencesCPX e = Etat({Seq({{1000, 1000}, {2000, 1000}, {2000, 2000}}, true),
                               Seq({{3000, 3000}, {3000, 3000}, {4000, 3000}}), Seq({{5000, 5000}})});
    e.SequenceInitialeCourante = 1;
    // Side "E": red unselected, green 2 pixels selected; frame 50 twips around the current one.
    std::vector<PrimitiveSequences> p = TracerSequencesInitiales(e, "E", false);
    ASSERT_EQ(Compter(p, G::Polyligne, CouleurSequenceSelectionnee), 1);
    EXPECT_EQ(Premier(p, G::Polyligne, CouleurSequenceSelectionnee)->largeur, 2);
    EXPECT_EQ(Premier(p, G::Polyligne, CouleurSequenceSelectionnee)->points.size(), 6u);
    EXPECT_EQ(Compter(p, G::Polyligne, CouleurCoteEmplanture), 1);
    EXPECT_EQ(Premier(p, G::Polyligne, CouleurCoteEmplanture)->largeur, 1);
    const PrimitiveSequences* cadre = Premier(p, G::CadrePointille, CouleurCadreCourant);
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(std::vector<double>({cadre->x1, cadre->y1, cadre->x2, cadre->y2}),
              std::vector<double>({950, 950, 2050, 2050}));
    EXPECT_EQ(Compter(p, G::Cercle, CouleurCoteEmplanture), 0);

    // Direction marks in the side colour, also on the selected sequence; none
    // where the first two points coincide or for one point.
    p = TracerSequencesInitiales(e, "S", true);
    EXPECT_EQ(Compter(p, G::Polyligne, CouleurCoteSaumon), 2);  // sequence 2 and the stroke of 1
    ASSERT_EQ(Compter(p, G::Cercle, CouleurCoteSaumon), 1);
    const PrimitiveSequences* cercle = Premier(p, G::Cercle, CouleurCoteSaumon);
    EXPECT_EQ(std::vector<double>({cercle->x1, cercle->y1, cercle->rayon}), std::vector<double>({1000, 1000, 60}));
    EXPECT_EQ(cercle->largeur, 2);
    bool trait = false;
    for (const PrimitiveSequences& x : p)
        if (x.couleur == CouleurCoteSaumon && x.points == std::vector<double>{1000, 1000, 1200, 1000})
            trait = x.largeur == 2;
    EXPECT_TRUE(trait);
    // Another side draws only the selected segments and the frame.
    p = TracerSequencesInitiales(e, "X", true);
    EXPECT_EQ(p.size(), 2u);
}

TEST(SequencesVue, VoletDuBasLiensCroixEtCadre) {
    // Item 2 starts where item 1 ends (no link); item 3, one point, lies
    // straight below item 2's end (a vertical link).
    EtatSequencesCPX e = Etat({}, {Seq({{1000, 1000}, {2000, 1000}}), Seq({{2000, 1000}, {3000, 1500}}, true),
                                   Seq({{3000, 2000}})});
    e.SequenceFinaleCourante = 3;
    std::vector<PrimitiveSequences> p = TracerSequencesFinales(e, "E", false);
    ASSERT_EQ(Compter(p, G::Polyligne, CouleurLiaison), 1);
    EXPECT_EQ(Premier(p, G::Polyligne, CouleurLiaison)->points, (std::vector<double>{3000, 1500, 3000, 2000}));
    // The cross of the one-point item: two red lines 120 twips across.
    std::vector<std::vector<double>> croix;
    for (const PrimitiveSequences& x : p)
        if (x.couleur == CouleurCoteEmplanture && x.points.size() == 4 && x.points[0] == 2940) croix.push_back(x.points);
    EXPECT_EQ(croix, (std::vector<std::vector<double>>{{2940, 1940, 3060, 2060}, {2940, 2060, 3060, 1940}}));
    const PrimitiveSequences* cadre = Premier(p, G::CadrePointille, CouleurCadreCourant);
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(std::vector<double>({cadre->x1, cadre->y1, cadre->x2, cadre->y2}),
              std::vector<double>({2900, 1900, 3100, 2100}));
    // The selected item in green; the current multi-point item framed 50 wide.
    EXPECT_EQ(Compter(p, G::Polyligne, CouleurSequenceSelectionnee), 1);
    e.SequenceFinaleCourante = 2;
    p = TracerSequencesFinales(e, "E", false);
    cadre = Premier(p, G::CadrePointille, CouleurCadreCourant);
    EXPECT_EQ(std::vector<double>({cadre->x1, cadre->y1, cadre->x2, cadre->y2}),
              std::vector<double>({1950, 950, 3050, 1550}));
    // A selected one-point item: green cross 2 pixels wide.
    e.SequencesFinales[3].Selection = 1;
    p = TracerSequencesFinales(e, "E", false);
    EXPECT_EQ(Compter(p, G::Polyligne, CouleurSequenceSelectionnee), 3);
    // An empty list draws nothing.
    EXPECT_TRUE(TracerSequencesFinales(Etat({}), "E", true).empty());
}
