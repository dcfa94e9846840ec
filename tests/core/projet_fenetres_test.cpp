#include <gtest/gtest.h>

#include "core/fenetres_conception.h"

namespace korvane {

// Without windows the logic sees what freshly created windows show.
TEST(FenetresConception, RemplacantsEtCreationAuPremierUsage) {
    ReinitialiserFenetresConception();
    EXPECT_EQ(FenetreCPX().ValeurBarre(BarreCPX::hscOmega), 120);
    EXPECT_EQ(FenetreCPX().ValeurBarre(BarreCPX::vscAlpha), 217);
    EXPECT_EQ(FenetreKV2D().BoutonChoisi(Groupe2D::optEntrerBloc), 0);
    EXPECT_EQ(FenetreKV2D().BoutonChoisi(Groupe2D::optApproche), 1);
    EXPECT_EQ(FenetreKV2D().BoutonChoisi(Groupe2D::optRetour), 1);
    FenetreD4X().ChoisirBouton(GroupeD4X::optTypeDecalageFilD4X, 2);  // no such button
    EXPECT_EQ(FenetreD4X().BoutonChoisi(GroupeD4X::optTypeDecalageFilD4X), 0);

    // A creator makes the window once, on first use; an installed window comes first.
    int creations = 0;
    ConteneurKRVNMemoire cree, installe;
    DefinirCreateurConteneurKRVN([&] {
        ++creations;
        return &cree;
    });
    Conteneur4X().AfficherOnglet(1);
    Conteneur4X().AfficherOnglet(1);
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(cree.OngletAffiche(), 1);
    EXPECT_EQ(InstallerConteneurKRVN(&installe), nullptr);
    EXPECT_EQ(&Conteneur4X(), &installe);
    EXPECT_EQ(InstallerConteneurKRVN(nullptr), &installe);
    EXPECT_EQ(&Conteneur4X(), &cree);
    ReinitialiserFenetresConception();
    EXPECT_EQ(Conteneur4X().OngletAffiche(), 0);
}

}  // namespace korvane
