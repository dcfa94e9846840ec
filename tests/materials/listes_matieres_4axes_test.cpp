// The material lists of the 4-axis windows, refilled when the machine table changes.

#include <gtest/gtest.h>

#include "core/nombres.h"
#include "machine/services_matieres.h"
#include "materials/etat.h"
#include "materials/listes_matieres_4axes.h"

namespace korvane {
namespace {

// Fixture that registers recorded lists for both 4-axis windows and a base of two materials of the
// "(Defaut)" machine; TearDown unregisters the lists, empties the base and restores the "."
// separator so no later test inherits them.
struct ListesMatieres4Axes : ::testing::Test {
    void SetUp() override {
        InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, &decoupe);
        InstallerListeMatieres4Axes(FenetreMatieres4Axes::Matieres, &matieres);
        MatieresMachine.ReDim(-1);
        MatieresMachine.push_back({"Par defaut", 65, 4, 1, 2, "(Defaut)"});
        // Depron at index 1 is the entry the tests put in use by name only.
        MatieresMachine.push_back({"Depron", 30, 4.5f, 1.2f, 1.75f, "(Defaut)"});
    }
    void TearDown() override {
        InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, nullptr);
        InstallerListeMatieres4Axes(FenetreMatieres4Axes::Matieres, nullptr);
        MatieresMachine.ReDim(-1);
        MatiereUtilisee = TypeMatiere{};
        DefinirSeparateurDecimal(".");
    }
    ListeMatieres4AxesEnregistree decoupe, matieres;
};

TEST_F(ListesMatieres4Axes, LesDeuxListesMontrentLaMatiereEnUsage) {
    // With "," as separator the entries show 4,5 and 1,75, while whole values such as 4 and 1 show
    // with no decimals, as the expected strings check.
    DefinirSeparateurDecimal(",");
    MatiereUtilisee.Nom = "Depron";
    RemplirCombosMatieres4Axes();
    const std::vector<std::string> entrees = {"Par defaut, 4mm/s, 65%, S(V) 1mm, S(V/2) 2mm",
                                              "Depron, 4,5mm/s, 30%, S(V) 1,2mm, S(V/2) 1,75mm"};
    // Both lists get the same entries and select index 1, where Depron was matched by name; the
    // material in use then becomes that full entry.
    for (const auto* l : {&decoupe, &matieres}) {
        EXPECT_EQ(l->entrees, entrees);
        EXPECT_EQ(l->selection, 1);
    }
    EXPECT_EQ(MatiereUtilisee, MatieresMachine[1]);

    // A material the new machine does not have: its default material.
    MatiereUtilisee = TypeMatiere{"XPS", 50, 6, 1, 1, "Autre"};
    // XPS of machine "Autre" is not in the base, so the refill selects index 0 and puts the
    // default material in use; the Matieres list has now been filled twice.
    RemplirCombosMatieres4Axes();
    EXPECT_EQ(decoupe.selection, 0);
    EXPECT_EQ(MatiereUtilisee, MatieresMachine[0]);
    EXPECT_EQ(matieres.remplissages, 2);
}

TEST_F(ListesMatieres4Axes, LesServicesDeLaMachineMenentAuxListes) {
    // Reaches the lists through the machine's material services rather than directly; the services
    // are unhooked at the end.
    BrancherServicesMatieres();
    MatiereUtilisee.Nom = "Depron";
    Matieres().RemplirCombosMatieres4Axes();
    EXPECT_EQ(decoupe.selection, 1);
    InstallerServicesMatieres(nullptr);
}

}  // namespace
}  // namespace korvane
