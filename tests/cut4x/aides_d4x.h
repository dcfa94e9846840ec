#pragma once
// The setting of the 4-axis cut tests: a small wing panel on its block, the
// machine, the material and the face positions, and a recording cutting window.

#include <gtest/gtest.h>

#include "../core/geometrie_aides.h"
#include "core/conception4x.h"
#include "cut4x/decoupe_d4x.h"
#include "messages/messages.h"
#include "panneau_d4x.h"
#include "platform/ui/dialogues.h"

namespace korvane::test {

// Root (0,0) (100,0) (0,10), tip (0,0) (50,0) (0,5) on the block of DefinirBlocDeBase.
inline TypeConception4X ConceptionDeBase() {
    TypeConception4X k;
    k.PointsE = Points({Pt(0, 0), Pt(100, 0), Pt(0, 10)});
    k.PointsS = Points({Pt(0, 0), Pt(50, 0), Pt(0, 5)});
    k.NombrePointsE = k.NombrePointsS = 3;
    DefinirBlocDeBase(k);
    return k;
}

class EnvironnementD4X : public ::testing::Test {
protected:
    void SetUp() override {
        Langue = "Francais";
        TraduireMessages(NomsAxesGcode{});
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        ReinitialiserEtatDecoupeD4X();
        InstallerFenetreDecoupeD4X(&fenetre);

        PreparerDecoupeD4X();
        ConceptionCourante = ConceptionDeBase();

        options.optCoteD4X = 0;
        options.optCoteDecalageFilD4X = 2;
        options.optEntrerBloc = 0;
        options.optBFapproche = 0;
        options.optSortirBloc = 0;
        options.optBFretour = 0;
        options.optSortieBA = 0;
    }
    void TearDown() override {
        InstallerFenetreDecoupeD4X(nullptr);
        ReinitialiserEtatDecoupeD4X();
    }

    StatutCalculD4X Calculer() {
        const ResultatCalculD4X r = CalculerDecoupeD4X(options);
        EXPECT_NE(r.Statut, StatutCalculD4X::Plantage) << r.Procedure << ": " << r.Description;
        return r.Statut;
    }

    DialoguesDeTest dialogues;
    FenetreDecoupeD4XMemoire fenetre;
    OptionsDecoupeD4X options;
};

// X, Y and Rapide of a point, for tables of expected paths.
struct Attendu {
    double x;
    double y;
    bool rapide;
};

inline void VerifierPoints(const Tableau<TypePoint, 1>& pts, const std::vector<Attendu>& attendus,
                           double tolerance = 1e-9, const char* nom = "") {
    ASSERT_EQ(pts.UBound(), static_cast<int>(attendus.size())) << nom;
    for (int i = 1; i <= pts.UBound(); ++i) {
        const Attendu& a = attendus[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(pts[i].X, a.x, tolerance) << nom << " point " << i;
        EXPECT_NEAR(pts[i].Y, a.y, tolerance) << nom << " point " << i;
        EXPECT_EQ(pts[i].Rapide, a.rapide) << nom << " point " << i;
    }
}

}  // namespace korvane::test
