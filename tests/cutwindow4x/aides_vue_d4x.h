#pragma once
// The setting of the cutting-view tests: the small wing panel of the cut
// tests computed by the cut itself, its machine's scenery, the sine tables,
// and the view's controls with a 600 x 400 pixel picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../cut4x/aides_d4x.h"
#include "core/nombres.h"
#include "core/tables_trigo.h"
#include "cutwindow4x/contour_table_d4x.h"
#include "cutwindow4x/dessin_d4x.h"
#include "cutwindow4x/etat.h"
#include "cutwindow4x/perspective_d4x.h"

namespace korvane::test {

class EnvironnementVueD4X : public EnvironnementD4X {
protected:
    void SetUp() override {
        EnvironnementD4X::SetUp();
        DefinirSeparateurDecimal(".");
        CalculerTablesTrigo();
        ReinitialiserEtatVueD4X();
        MachineCourante.EcartementPlateauY2 = 50;
        MachineCourante.VmaxSansAccXY = 12;
        MachineCourante.LongueurMaxiFil = 1001;
        CreerContourTableD4X();
        reglages.LargeurVue = 600 * 15;
        reglages.HauteurVue = 400 * 15;
    }
    void TearDown() override {
        ReinitialiserEtatVueD4X();
        EnvironnementD4X::TearDown();
    }

    // The cut, then the view fitted on the table.
    void CalculerEtCadrer() {
        ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
        ASSERT_TRUE(CalculerPerspectiveD4X(reglages, false, false, true));
    }
    ListeDessinD4X Liste() const {
        return ListeDessinDecoupeD4X(SceneD4XCourante(), reglages, ImageD4X, TraitsD4X{});
    }

    ReglagesVueD4X reglages;
};

// The strokes of a list with a given form and colour.
inline std::vector<ElementDessinD4X> Filtrer(const std::vector<ElementDessinD4X>& v, FormeD4X forme,
                                             int32_t couleur) {
    std::vector<ElementDessinD4X> r;
    std::copy_if(v.begin(), v.end(), std::back_inserter(r),
                 [&](const ElementDessinD4X& e) { return e.Forme == forme && e.Couleur == couleur; });
    return r;
}

inline bool Contient(const std::vector<ElementDessinD4X>& v, const ElementDessinD4X& e) {
    return std::find(v.begin(), v.end(), e) != v.end();
}

inline ElementDessinD4X Seg(const PointPlanD4X& a, const PointPlanD4X& b, int32_t couleur,
                            StyleTraitD4X style = StyleTraitD4X::Plein, int16_t largeur = 1) {
    return {FormeD4X::Segment, a.X, a.Y, b.X, b.Y, 0, couleur, style, largeur};
}
inline ElementDessinD4X Rond(const PointPlanD4X& c, double r, int32_t couleur, FormeD4X f = FormeD4X::Cercle) {
    return {f, c.X, c.Y, c.X, c.Y, r, couleur, StyleTraitD4X::Plein, 1};
}

}  // namespace korvane::test
