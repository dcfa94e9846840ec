/*
 * Checks that Ouvrir opens a window mode only when an opener is installed for it, that an opener
 * may remove itself while it runs, and that ReinitialiserOuvreurs clears every opener.
 */
#include "shell/ouvreurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

TEST(Ouvreurs, SeulsLesOuvreursInstallesOuvrent) {
    ReinitialiserOuvreurs();
    EXPECT_FALSE(OuvreurInstalle(FenetreMode::Fenetre2D));
    EXPECT_FALSE(Ouvrir(FenetreMode::Fenetre2D));

    std::vector<int> ouverts;
    InstallerOuvreur(FenetreMode::Fenetre2D, [&] { ouverts.push_back(2); });
    // An opener may replace itself while it runs (a window that installs its real opener).
    InstallerOuvreur(FenetreMode::Conteneur4X, [&] {
        ouverts.push_back(4);
        InstallerOuvreur(FenetreMode::Conteneur4X, nullptr);
    });
    EXPECT_TRUE(Ouvrir(FenetreMode::Fenetre2D));
    EXPECT_TRUE(Ouvrir(FenetreMode::Conteneur4X));
    // The Conteneur4X opener removed itself on its first run, so a second Ouvrir returns false.
    EXPECT_FALSE(Ouvrir(FenetreMode::Conteneur4X));
    EXPECT_FALSE(Ouvrir(FenetreMode::ListeModifications));
    EXPECT_EQ(ouverts, (std::vector<int>{2, 4}));

    ReinitialiserOuvreurs();
    EXPECT_FALSE(OuvreurInstalle(FenetreMode::Fenetre2D));
}

}  // namespace
}  // namespace korvane
