// The spar record and the dialog's opener as the insertion command uses them.

#include <gtest/gtest.h>

#include "core/nombres.h"
#include "design4x/insertion_longeron.h"

using namespace korvane;

namespace {

// With no opener installed, ChoisirInsertionLongeron falls back to the closed dialog, which only
// counts its openings and answers false. Installing nullptr here makes sure that fallback is the
// one used.
TEST(InsertionLongeron, LaRemplacanteFermeSansValiderNiEcrire) {
    InstallerOuvreurDialogueLongeronsCPX(nullptr);
    InsertionLongeron = {3, 20, 10, 2};
    // The closed dialog is shared by every test, so its count is read first and only the increase
    // of one is checked.
    const int avant = DialogueLongeronsFerme().ouvertures;
    EXPECT_FALSE(ChoisirInsertionLongeron());
    EXPECT_EQ(DialogueLongeronsFerme().ouvertures, avant + 1);
    // Only the kind is reset by the caller; the sizes of the last validation stay.
    EXPECT_EQ(InsertionLongeron, (TypeInsertionLongeron{0, 20, 10, 2}));
}

// An installed opener's AfficherModal is called with the global record as the caller left it, and
// whatever it writes there becomes the choice when it returns true.
TEST(InsertionLongeron, UnDialogueInstalleRepondValide) {
    struct Valide final : OuvreurDialogueLongeronsCPX {
        bool AfficherModal() override {
            vuAlOuverture = InsertionLongeron.TypeTrajet;
            InsertionLongeron = {TrajetSortieEnX, 30, 8, 4};
            return true;
        }
        int16_t vuAlOuverture = -1;
    } dialogue;
    // The kind is set to 2 here, yet the dialog records 0 when it opens. The kind is therefore
    // cleared before the dialog shows, while the sizes 1, 1, 1 are left for the dialog to replace.
    InsertionLongeron = {2, 1, 1, 1};
    // Installing returns the opener it replaces. The first test left none, hence nullptr.
    EXPECT_EQ(InstallerOuvreurDialogueLongeronsCPX(&dialogue), nullptr);
    EXPECT_TRUE(ChoisirInsertionLongeron());
    EXPECT_EQ(dialogue.vuAlOuverture, 0);
    EXPECT_EQ(InsertionLongeron, (TypeInsertionLongeron{4, 30, 8, 4}));
    // Uninstalling hands back the installed dialog, after which DialogueLongeronsCPX resolves to
    // the closed fallback again.
    EXPECT_EQ(InstallerOuvreurDialogueLongeronsCPX(nullptr), &dialogue);
    EXPECT_EQ(&DialogueLongeronsCPX(), static_cast<OuvreurDialogueLongeronsCPX*>(&DialogueLongeronsFerme()));
}

// The angle follows from the height h and the distance d as 2 atan(h / 2d), and d follows from the
// angle as h / (2 tan(angle / 2)). For example, h 10 and d 5 give 2 atan 1 = 90 degrees.
TEST(InsertionLongeron, LienEntreDistanceEtAngle) {
    // The decimal separator is global state. Setting it to a dot here makes the expected texts use
    // dots, and it is put back to a dot at the end for the tests that follow.
    DefinirSeparateurDecimal(".");
    using I = LienDistanceAngle::Issue;
    struct Cas {
        int16_t boite;
        const char* texte;
        const char* h;
        I issue;
        bool distanceNulle;
        const char* distance;
        const char* angle;
    };
    // Each case gives the box being edited, its text, the height text, the expected outcome and
    // the two formatted texts. Refused entries leave both texts empty.
    const Cas cas[] = {
        // The opening values: h 10, d 5 give 90 degrees.
        {BoiteLongeronD, "5", "10", I::Lie, false, "5.0", "90.0"},
        {BoiteLongeronAngle, "60", "10", I::Lie, false, "8.66", "60.0"},  // 10 / (2 tan 30)
        {BoiteLongeronD, "0", "10", I::Lie, true, "1.0", "157.38"},       // 2 atan 5
        {BoiteLongeronD, "2,", "10", I::Lie, false, "2.0", "136.397"},    // a trailing separator reads 2.0
        {BoiteLongeronAngle, "90", "1O", I::Lie, false, "0.5", "90.0"},   // h reads what it can: 1
        {BoiteLongeronD, "abc", "10", I::NombreInvalide, false, "", ""},
        {BoiteLongeronAngle, "", "10", I::NombreInvalide, false, "", ""},
        {BoiteLongeronAngle, "1.2.3", "10", I::NombreInvalide, false, "", ""},
        // Angles that give no distance, or a zero or negative one, are refused.
        {BoiteLongeronAngle, "0", "10", I::AngleHorsLimites, false, "", ""},
        {BoiteLongeronAngle, "180", "10", I::AngleHorsLimites, false, "", ""},
        {BoiteLongeronAngle, "250", "10", I::AngleHorsLimites, false, "", ""},
        {BoiteLongeronAngle, "-30", "10", I::AngleHorsLimites, false, "", ""},
        {BoiteLongeronAngle, "179.9", "10", I::Lie, false, "0.004", "179.9"},
    };
    for (const Cas& k : cas) {
        const LienDistanceAngle l = LierDistanceAngle(k.boite, k.texte, k.h);
        // The box number and its text name the failing case in the output.
        const std::string nom = std::to_string(k.boite) + " '" + k.texte + "'";
        EXPECT_EQ(l.issue, k.issue) << nom;
        EXPECT_EQ(l.distanceNulle, k.distanceNulle) << nom;
        EXPECT_EQ(l.texteDistance, k.distance) << nom;
        EXPECT_EQ(l.texteAngle, k.angle) << nom;
    }
    // With a comma separator the same angle 60 and h 10 give the distance written with a comma.
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(LierDistanceAngle(BoiteLongeronAngle, "60", "10").texteDistance, "8,66");
    DefinirSeparateurDecimal(".");
}

// The three texts fill the record's three sizes in order after the kind. An option of -1 keeps the
// caller's kind. For kinds 0 to 4, an empty, zero or unreadable size becomes 1 and zerosRemplaces
// is set, while kind 5 keeps its zeros. "12,5" reads as 12.5 even with a dot separator.
TEST(InsertionLongeron, Validation) {
    DefinirSeparateurDecimal(".");
    struct Cas {
        std::array<std::string, 3> textes;
        int16_t option, typeAvant;
        TypeInsertionLongeron attendu;
        bool zeros, attendre;
    };
    const Cas cas[] = {
        {{"10.0", "10.0", "5.0"}, 0, 0, {0, 10, 10, 5}, false, false},
        {{"", "8", "2"}, 2, 0, {2, 1, 8, 2}, true, false},           // an empty box is 0, made 1
        {{"0", "0", "0"}, 3, 0, {3, 1, 1, 1}, true, false},
        {{"30", "8", "4"}, 4, 0, {4, 30, 8, 4}, false, true},        // the exit path waits
        {{"0", "", "0"}, 5, 0, {5, 0, 0, 0}, false, false},          // any profile: zeros stay, no message
        {{"12,5", "x", "3"}, -1, 1, {1, 12.5f, 1, 3}, true, false},  // no option: the caller's kind
    };
    for (const Cas& k : cas) {
        const ValidationLongeron v = ValiderTypeInsertionLongeron(k.textes, k.option, k.typeAvant);
        EXPECT_EQ(v.choix, k.attendu) << k.option;
        EXPECT_EQ(v.zerosRemplaces, k.zeros) << k.option;
        EXPECT_EQ(v.attendre, k.attendre) << k.option;
    }
}

}  // namespace
