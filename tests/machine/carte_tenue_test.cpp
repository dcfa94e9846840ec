// The marks of what holds the board: which commands they refuse, what the
// refusal names, and that a mark goes with whatever set it.

#include <gtest/gtest.h>

#include "machine/carte_tenue.h"
#include "machine/manuel.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {
namespace {

// Every case in this fixture changes shared state, so the destructor clears all marks and the
// manual-heat flag. A failing check then cannot leave a held board for the next test.
struct CarteTenueTest : ::testing::Test {
    ~CarteTenueTest() override {
        ReinitialiserCarteTenue();
        ChauffeManuelleActive = false;
    }
    // The test dialogs record each box instead of showing it, so the tests can count refusals and
    // read their text.
    DialoguesDeTest d;
};

// Each kind of hold is tried alone. A refusal shows its box without waiting, and the box names the
// kind that holds the board.
TEST_F(CarteTenueTest, UnRefusNommeCeQuiTientLaCarteSansAttendre) {
    const struct {
        TenueCarte tenue;
        const char* cle;
        bool decoupe;
    } cas[] = {
        {TenueCarte::Decoupe, "decoupe_en_cours", true},
        {TenueCarte::DecoupeArretee, "carte_tenue_decoupe_arretee", false},
        {TenueCarte::Nettoyage, "carte_tenue_nettoyage", true},
        {TenueCarte::RechercheOrigine, "carte_tenue_origine", false},
        {TenueCarte::RetourOrigine, "carte_tenue_retour_origine", false},
        {TenueCarte::Rangement, "carte_tenue_rangement", false},
        {TenueCarte::DeplacementManuel, "carte_tenue_deplacement", false},
        {TenueCarte::ChauffeManuelle, "carte_tenue_chauffe", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cle);
        // The boxes are counted per case, so the list is emptied before each one.
        d.fake.Effacer();
        {
            // The mark lasts only as long as this object, which is why the checks after the block
            // expect a free board.
            TenirCarte tenue(c.tenue);
            EXPECT_TRUE(CarteTenue());
            EXPECT_TRUE(RefuserCarteTenue());
            // Only a cut or a cleaning counts as a cut here. Those two cases refuse twice, once
            // for the general check and once for the cut check, hence two boxes.
            EXPECT_EQ(RefuserPendantDecoupe(), c.decoupe);
            EXPECT_EQ(DecoupeTientLaCarte(), c.decoupe);
        }
        EXPECT_FALSE(CarteTenue());
        EXPECT_FALSE(RefuserCarteTenue());
        EXPECT_FALSE(RefuserPendantDecoupe());
        ASSERT_EQ(d.fake.boites.size(), c.decoupe ? 2u : 1u);
        for (const auto& b : d.fake.boites) {
            EXPECT_TRUE(b.sansAttendre);
            EXPECT_EQ(b.prompt, TexteAjoute(c.cle));
            EXPECT_EQ(b.titre, TitreAjoute(c.cle));
        }
    }
}

// The raised manual-heat flag alone makes the board held by the heat, even with no scoped mark.
TEST_F(CarteTenueTest, LaChauffeDUneFenetreNeRefusePasSesPropresMouvements) {
    ChauffeManuelleActive = true;
    EXPECT_TRUE(CarteTenuePar(TenueCarte::ChauffeManuelle));
    // The spared list lets the window that owns the heat move without refusing itself.
    EXPECT_FALSE(RefuserCarteTenue({TenueCarte::ChauffeManuelle}));
    {
        // A cut started meanwhile is named first, whatever is spared.
        TenirCarte decoupe(TenueCarte::Decoupe);
        EXPECT_TRUE(RefuserCarteTenue({TenueCarte::ChauffeManuelle}));
        ASSERT_EQ(d.fake.boites.size(), 1u);
        EXPECT_EQ(d.fake.boites[0].prompt, TexteAjoute("decoupe_en_cours"));
    }
    // With nothing spared, the same heat refuses and is named.
    EXPECT_TRUE(RefuserCarteTenue());
    EXPECT_EQ(d.fake.boites.back().prompt, TexteAjoute("carte_tenue_chauffe"));
    ChauffeManuelleActive = false;
    // Once the flag is down, the heat mark follows only the explicit set and clear.
    MarquerCarteTenue(TenueCarte::ChauffeManuelle, true);
    EXPECT_TRUE(CarteTenue());
    MarquerCarteTenue(TenueCarte::ChauffeManuelle, false);
    EXPECT_FALSE(CarteTenue());
}

// A scoped mark restores the state it found on entry. An inner mark of the same kind must
// therefore not clear a mark set before it, whether that mark was set by hand or by an outer
// scope.
TEST_F(CarteTenueTest, UneMarqueImbriqueeRendCeQuElleATrouve) {
    MarquerCarteTenue(TenueCarte::DeplacementManuel, true);
    {
        TenirCarte interieure(TenueCarte::DeplacementManuel);
    }
    EXPECT_TRUE(CarteTenuePar(TenueCarte::DeplacementManuel));
    MarquerCarteTenue(TenueCarte::DeplacementManuel, false);
    {
        TenirCarte exterieure(TenueCarte::RechercheOrigine);
        {
            TenirCarte interieure(TenueCarte::RechercheOrigine);
        }
        EXPECT_TRUE(CarteTenuePar(TenueCarte::RechercheOrigine));
    }
    EXPECT_FALSE(CarteTenue());
}

}  // namespace
}  // namespace korvane
