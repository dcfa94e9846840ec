// The spar record and the dialog's opener as the insertion command uses them.

#include <gtest/gtest.h>

#include "design4x/insertion_longeron.h"

using namespace korvane;

namespace {

TEST(InsertionLongeron, LaRemplacanteFermeSansValiderNiEcrire) {
    InstallerOuvreurDialogueLongeronsCPX(nullptr);
    InsertionLongeron = {3, 20, 10, 2};
    const int avant = DialogueLongeronsFerme().ouvertures;
    EXPECT_FALSE(ChoisirInsertionLongeron());
    EXPECT_EQ(DialogueLongeronsFerme().ouvertures, avant + 1);
    // Only the kind is reset by the caller; the sizes of the last validation stay.
    EXPECT_EQ(InsertionLongeron, (TypeInsertionLongeron{0, 20, 10, 2}));
}

TEST(InsertionLongeron, UnDialogueInstalleRepondValide) {
    struct Valide final : OuvreurDialogueLongeronsCPX {
        bool AfficherModal() override {
            vuAlOuverture = InsertionLongeron.TypeTrajet;
            InsertionLongeron = {TrajetSortieEnX, 30, 8, 4};
            return true;
        }
        int16_t vuAlOuverture = -1;
    } dialogue;
    InsertionLongeron = {2, 1, 1, 1};
    EXPECT_EQ(InstallerOuvreurDialogueLongeronsCPX(&dialogue), nullptr);
    EXPECT_TRUE(ChoisirInsertionLongeron());
    EXPECT_EQ(dialogue.vuAlOuverture, 0);
    EXPECT_EQ(InsertionLongeron, (TypeInsertionLongeron{4, 30, 8, 4}));
    EXPECT_EQ(InstallerOuvreurDialogueLongeronsCPX(nullptr), &dialogue);
    EXPECT_EQ(&DialogueLongeronsCPX(), static_cast<OuvreurDialogueLongeronsCPX*>(&DialogueLongeronsFerme()));
}

}  // namespace
