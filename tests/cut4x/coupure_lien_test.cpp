// The link lost during a 4-axis run or a cleaning: whenever the board answers
// again within the link's bound, its heat ends off and its motion stopped; a
// board that came back later gets the stop before anything else; a launch is
// refused while the board still runs a stream.

#include <gtest/gtest.h>

#include <tuple>

#include "carte_d4x.h"
#include "cut4x/decoupe_carte_d4x.h"
#include "cut4x/nettoyage_d4x.h"
#include "machine/manuel.h"
#include "machine/memoires_qtr5x.h"
#include "machine/mouvements.h"

namespace korvane {
namespace {

using test::CarteD4X;
using Liste = std::vector<std::string>;

// Where the outage begins, and the command that meets it.
struct Moment {
    const char* nom;
    bool nettoyage;         // the cleaning, else the cut
    bool (*atteint)();      // the outage begins at the first event pass where this holds
    bool poursuivre;        // a breakpoint: Continue once the outage has begun
};

const Moment moments[] = {
    {"prechauffe", false, [] { return LotEnCoursD4X == 1 && IndexSalveAtteinte == 1; }, false},
    {"mi-lot", false, [] { return LotEnCoursD4X == 1 && IndexSalveAtteinte >= 3; }, false},
    {"point d'arret", false, [] { return EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret; }, true},
    {"nettoyage", true, [] { return EtapeRunD4X == EtapeDecoupeD4X::Nettoyage && IndexSalveAtteinte >= 2; }, false},
};

class CoupureLienD4X : public CarteD4X, public ::testing::WithParamInterface<std::tuple<Moment, int>> {};

// k exchanges in a row fail from that moment on: the run ends (reported), and
// the board, back at once, no longer heats nor moves.
TEST_P(CoupureLienD4X, ChauffeCoupeeEtMouvementArrete) {
    const auto& [moment, k] = GetParam();
    bool coupe = false;
    evenement = [&] {
        if (coupe || !moment.atteint()) return;
        coupe = true;
        carte->EchouerEnvois(k, QTR5X_ErreurEnvoi);
        if (moment.poursuivre) cmdPoursuivreD4X_Click();
    };
    if (moment.nettoyage)
        cmdNettoyageFil_Click(options);
    else
        cmdDecouperD4X_Click(options, false);

    ASSERT_TRUE(coupe);
    EXPECT_FALSE(DecoupeD4XEnCours);
    // Whatever the run still sends after the stop, the wire stays cold and still.
    carte.horloge.AvancerSecondes(30);
    carte->Synchroniser();
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_FALSE(carte->EnMarche());
    EXPECT_FALSE(ArretDuQTR5X());
}

INSTANTIATE_TEST_SUITE_P(Decoupe, CoupureLienD4X,
                         ::testing::Combine(::testing::ValuesIn(moments), ::testing::Range(3, 21)),
                         [](const ::testing::TestParamInfo<std::tuple<Moment, int>>& i) {
                             return test::NomDeCas(std::get<0>(i.param).nom) + "_" +
                                    std::to_string(std::get<1>(i.param));
                         });

// The board unplugged during a cut and plugged back once the run gave up:
// whatever command comes next, its first exchanges are the stop, and the
// board is cold and still before the command goes on.
struct Reprise {
    const char* nom;
    std::function<void(CarteD4X&)> commande;
};

const Reprise reprises[] = {
    {"rafraichissement du lien", [](CarteD4X&) { RafraichirUsb("D4X"); }},
    {"decoupe", [](CarteD4X& t) { cmdDecouperD4X_Click(t.options, false); }},
    {"nettoyage", [](CarteD4X& t) { cmdNettoyageFil_Click(t.options); }},
    {"mouvement manuel", [](CarteD4X&) { ExecuterMouvementManuel({320, 0, 320, 0}, {2, 2, 2}, LectureFinManu::Fixe); }},
    {"essai de chauffe",
     [](CarteD4X&) {
         AllumerChauffeManuelle(20);
         CouperChauffeManuelle();
     }},
};

class RepriseApresDebranchement : public CarteD4X, public ::testing::WithParamInterface<Reprise> {};

TEST_P(RepriseApresDebranchement, LArretDAbord) {
    bool debranchee = false;
    evenement = [&] {
        if (!debranchee && LotEnCoursD4X == 1 && IndexSalveAtteinte >= 3) {
            debranchee = true;
            carte->Debrancher();
        }
    };
    cmdDecouperD4X_Click(options, false);
    ASSERT_TRUE(debranchee);
    // Unplugged, the board ran on with the wire hot.
    carte->Synchroniser();
    ASSERT_TRUE(carte->ChauffeActive());

    carte->Rebrancher();
    espion.envois.clear();
    espion.reponses.clear();
    d->boites.clear();
    evenement = [] {
        if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret) cmdPoursuivreD4X_Click();
    };
    GetParam().commande(*this);
    const Liste c = Commandes();
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(Liste(c.begin(), c.begin() + 2), (Liste{"S0,0", "P0,0"})) << ::testing::PrintToString(c);
    // The board confirmed both: its motion stopped, its heat off.
    EXPECT_TRUE(espion.reponses[0][2] & EtatMouvementArrete);
    EXPECT_EQ(espion.reponses[1][2], 0);
    EXPECT_FALSE(ArretDuQTR5X());
}

INSTANTIATE_TEST_SUITE_P(Decoupe, RepriseApresDebranchement, ::testing::ValuesIn(reprises),
                         [](const ::testing::TestParamInfo<Reprise>& i) { return test::NomDeCas(i.param.nom); });

// A board still running a stream (left by an earlier program, or one that
// never confirmed the stop) gets no cut and no cleaning: the status poll, the
// refusal, nothing that moves or heats.
using LancementD4X = CarteD4X;

TEST_F(LancementD4X, RefuseQuandLaCarteBouge) {
    TypeMouvement montee;
    CalculerMouvement(montee, 6, 8, 6, 0, 9600, 0, 9600);
    for (bool nettoyage : {false, true}) {
        SCOPED_TRACE(nettoyage);
        EnvoiBytes('B', 0, 0);
        EnvoiBytes('B', 1, 0);
        RemplirBufferMouvement(montee);
        ASSERT_EQ(EnvoyerBufferQTR5X(), QTR5X_OK);
        EnvoiBytes('D', 128, 0);
        EnvoiBytes('B', 128, 0);
        carte.horloge.AvancerSecondes(0.5);
        espion.envois.clear();
        espion.reponses.clear();
        d->boites.clear();
        if (nettoyage)
            cmdNettoyageFil_Click(options);
        else
            cmdDecouperD4X_Click(options, false);
        ASSERT_FALSE(d->boites.empty());  // the cut's summary comes first
        EXPECT_EQ(d->boites.back().prompt, TexteAjoute("lien_carte_en_mouvement"));
        EXPECT_EQ(d->boites.back().titre, TitreAjoute("lien_carte_en_mouvement"));
        EXPECT_EQ(Commandes(), Liste{"I0,0"});
        EXPECT_FALSE(DecoupeD4XEnCours);
        EnvoiBytes('S', 0, 0);
    }
}

}  // namespace
}  // namespace korvane
