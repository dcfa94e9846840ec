#include "design2d/saisie_outils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "aide_sequences.h"
#include "core/nombres.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {
namespace {

using test::Projet;
using test::Seq;
using Textes = std::array<std::string, 2>;

// One control of the band in a line: "visible", "cache" or "-" (left as it
// is), then "actif"/"grise"/"-", the text in quotes or "-", and "@twips" when placed.
std::string Decrire(const ControleBandeau& c) {
    std::string s = c.Visible ? (*c.Visible ? "visible" : "cache") : "-";
    s += c.Actif ? (*c.Actif ? " actif" : " grise") : " -";
    s += c.Texte ? " \"" + *c.Texte + "\"" : " -";
    if (c.GaucheTwips) s += " @" + std::to_string(*c.GaucheTwips);
    return s;
}

class Bandeau : public ::testing::Test {
protected:
    void SetUp() override {
        Langue = "Francais";
        TraduireTextes2D();
        DefinirSeparateurDecimal(".");
    }
    void TearDown() override { DefinirSeparateurDecimal("."); }
};

TEST_F(Bandeau, ChaqueOutilActifOuGrise) {
    const std::string cache = "cache - -";
    const std::string tourner = "\"" + Textes2D[3] + "\"";
    struct Cas {
        int16_t outil;
        bool actif, selection;
        std::vector<std::string> attendu;  // lblMetre, lblMesures 0, txtMesures 0, lblMesures 1, txtMesures 1
    };
    const Cas cas[] = {
        {0, false, false,
         {cache, "visible grise \"X (mm) :\"", "visible grise \"0.00\"", "visible grise \"Y (mm) :\"",
          "visible grise \"0.00\""}},
        {0, true, true,
         {cache, "visible actif \"X (mm) :\"", "visible actif \"0.00\"", "visible actif \"Y (mm) :\"",
          "visible actif \"0.00\""}},
        {1, true, true,
         {cache, "visible actif " + tourner, "visible actif \"0.00\"", "cache grise \"\"", "cache grise \"\""}},
        {1, false, false,
         {cache, "visible grise " + tourner, "visible grise \"0.00\"", "cache grise \"\"", "cache grise \"\""}},
        // The hint needs a selection and the active variant; its greying is left alone.
        {2, true, true,
         {"visible - \"" + Textes2D[4] + "\" @4500", "visible actif \"X (%) :\"", "visible actif \"100.00\"",
          "visible actif \"Y (%) :\"", "visible actif \"100.00\""}},
        {2, true, false,
         {cache, "visible actif \"X (%) :\"", "visible actif \"100.00\"", "visible actif \"Y (%) :\"",
          "visible actif \"100.00\""}},
        {2, false, true,
         {cache, "visible grise \"X (%) :\"", "visible grise \"100.00\"", "visible grise \"Y (%) :\"",
          "visible grise \"100.00\""}},
        {4, true, false, {"visible actif \"0.0 mm\" @165", cache, cache, cache, cache}},
        {4, false, false, {"visible grise \"0.0 mm\" @165", cache, cache, cache, cache}},
        // Only the active split places its prompt.
        {5, true, false, {"visible actif \"" + Textes2D[1] + "\" @165", cache, cache, cache, cache}},
        {5, false, false, {"visible grise \"" + Textes2D[1] + "\"", cache, cache, cache, cache}},
        {6, true, false, {"visible actif \"" + Textes2D[2] + "\" @165", cache, cache, cache, cache}},
        {6, false, true, {"visible grise \"" + Textes2D[2] + "\" @165", cache, cache, cache, cache}},
    };
    for (const Cas& c : cas) {
        const auto b = BandeauSaisieOutil(c.outil, c.actif, c.selection);
        ASSERT_TRUE(b) << c.outil;
        const std::vector<std::string> lu = {Decrire(b->lblMetre), Decrire(b->lblMesures[0]),
                                             Decrire(b->txtMesures[0]), Decrire(b->lblMesures[1]),
                                             Decrire(b->txtMesures[1])};
        EXPECT_EQ(lu, c.attendu) << "outil " << c.outil << (c.actif ? " actif" : " grise");
    }
    for (int16_t sans : {int16_t(3), int16_t(7), int16_t(-1)})
        for (bool actif : {false, true}) EXPECT_FALSE(BandeauSaisieOutil(sans, actif, true)) << sans;
}

TEST_F(Bandeau, LesValeursPrennentLeSeparateurDeLUtilisateur) {
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(*BandeauSaisieOutil(0, true, true)->txtMesures[1].Texte, "0,00");
    EXPECT_EQ(*BandeauSaisieOutil(2, false, false)->txtMesures[0].Texte, "100,00");
}

// A selected square 0..10 x 0..10 and an unselected one at 100.
class Saisie : public Bandeau {
protected:
    Tableau<TypeSequence, 1> projet = Projet({Seq({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
                                              Seq({{100, 0}, {110, 10}}, false)});
    const Tableau<TypeSequence, 1> depart = projet;
    BoiteSelection boite{0, 10, 0, 10};
    float dx = 0, dy = 0, angle = 0, ex = 1, ey = 1;
    DialoguesDeTest d;

    const TypePoint& P(int j) const { return projet[1].Points[j]; }
};

TEST_F(Saisie, LeDeplacementTapeEstLeNouveauTotal) {
    auto r = DeplacerSelectionNumerique(projet, 2, 0, {"10", "0.00"}, dx, dy);
    ASSERT_TRUE(r.Acceptee);
    EXPECT_EQ(r.Textes, (Textes{"10.00", "0.00"}));
    EXPECT_EQ(P(3).X, 20);
    EXPECT_EQ(P(3).Y, 10);
    EXPECT_EQ(projet[1].Xmin, 10);  // box recomputed
    // 15 next: 5 mm further.
    r = DeplacerSelectionNumerique(projet, 2, 0, {"15", "0.00"}, dx, dy);
    EXPECT_EQ(P(1).X, 15);
    EXPECT_EQ(dx, 15.0f);
    EXPECT_EQ(projet[2], depart[2]);  // the unselected sequence stays

    // The Y box moves only Y, and box 0 is read back into its accumulator as
    // shown (a drag left 3.456, the box shows 3.46).
    dx = 3.456f;
    r = DeplacerSelectionNumerique(projet, 2, 1, {"3.46", "-2,5"}, dx, dy);
    ASSERT_TRUE(r.Acceptee);
    EXPECT_EQ(P(1).X, 15);
    EXPECT_EQ(P(1).Y, -2.5);
    EXPECT_EQ(dx, 3.46f);
    EXPECT_EQ(dy, -2.5f);
    EXPECT_EQ(r.Textes, (Textes{"3.46", "-2.50"}));
}

TEST_F(Saisie, LaRotationTourneAutourDuCentreDeLaSelection) {
    // Two selected sequences: the centre is that of their common box (5, 5).
    projet = Projet({Seq({{0, 0}, {2, 0}}, true), Seq({{8, 10}, {10, 10}}, true)});
    auto r = TournerSelectionNumerique(projet, 2, 0, {"90", ""}, boite, angle);
    ASSERT_TRUE(r.Acceptee);
    EXPECT_EQ(r.Textes[0], "90.00");
    EXPECT_NEAR(projet[1].Points[1].X, 10, 1e-6);
    EXPECT_NEAR(projet[1].Points[1].Y, 0, 1e-6);
    EXPECT_NEAR(projet[2].Points[2].X, 0, 1e-6);
    EXPECT_NEAR(projet[2].Points[2].Y, 10, 1e-6);
    EXPECT_NEAR(projet[2].Xmin, 0, 1e-6);
    // 90 again turns nothing more (the points only pass through 32 bits);
    // 0 turns back.
    const auto apres90 = projet;
    TournerSelectionNumerique(projet, 2, 0, {"90", ""}, boite, angle);
    EXPECT_EQ(projet[1].Points[1].X, static_cast<float>(apres90[1].Points[1].X));
    EXPECT_EQ(projet[1].Points[1].Y, static_cast<float>(apres90[1].Points[1].Y));
    TournerSelectionNumerique(projet, 2, 0, {"0", ""}, boite, angle);
    EXPECT_NEAR(projet[1].Points[2].X, 2, 1e-5);
    EXPECT_NEAR(projet[1].Points[2].Y, 0, 1e-5);
    EXPECT_EQ(angle, 0.0f);
}

TEST_F(Saisie, LaRotationAfficheDesDegresEntiers) {
    const struct {
        const char* tape;
        const char* montre;
    } cas[] = {{"45", "45.00"}, {"370", "10.00"}, {"-30", "330.00"}, {"12.4", "12.00"}, {"-400", "-40.00"},
               {"-180", "180.00"}};
    for (const auto& c : cas) {
        angle = 0;
        const auto r = TournerSelectionNumerique(projet, 2, 0, {c.tape, "kept"}, boite, angle);
        ASSERT_TRUE(r.Acceptee) << c.tape;
        EXPECT_EQ(r.Textes, (Textes{c.montre, "kept"})) << c.tape;
        // The accumulator keeps the typed angle itself.
        EXPECT_EQ(angle, static_cast<float>(std::stod(c.tape) * 3.14159265358979 / 180)) << c.tape;
    }
}

TEST_F(Saisie, LEtirementDonneUnRapportSurLesDeuxAxes) {
    auto r = EtirerSelectionNumerique(projet, 2, 0, {"50", "100.00"}, boite, ex, ey);
    ASSERT_TRUE(r.Acceptee);
    EXPECT_EQ(r.Textes, (Textes{"50.00", "100.00"}));
    EXPECT_EQ(P(1).X, 2.5);
    EXPECT_EQ(P(2).X, 7.5);
    EXPECT_EQ(P(3).Y, 10);
    EXPECT_EQ(ex, 0.5f);
    // Back to 100: the ratio 1 / 0.5 restores the width.
    EtirerSelectionNumerique(projet, 2, 0, {"100", "100.00"}, {2.5, 7.5, 0, 10}, ex, ey);
    EXPECT_EQ(P(1).X, 0);
    EXPECT_EQ(P(2).X, 10);

    // A negative percentage mirrors about the box's middle line; the next
    // ratio works from the negative total.
    r = EtirerSelectionNumerique(projet, 2, 1, {"100.00", "-100"}, boite, ex, ey);
    EXPECT_EQ(P(1).Y, 10);
    EXPECT_EQ(P(3).Y, 0);
    EXPECT_EQ(ey, -1.0f);
    EXPECT_EQ(r.Textes[1], "-100.00");
    EtirerSelectionNumerique(projet, 2, 1, {"100.00", "200"}, boite, ex, ey);
    EXPECT_EQ(P(1).Y, -5);
    EXPECT_EQ(P(3).Y, 15);
    EXPECT_EQ(projet[2], depart[2]);
}

TEST_F(Saisie, SansSelectionSeulsLesTotauxChangent) {
    projet[1].Selection = 0;
    const auto avant = projet;
    EXPECT_TRUE(DeplacerSelectionNumerique(projet, 2, 0, {"7", "1"}, dx, dy).Acceptee);
    EXPECT_TRUE(EtirerSelectionNumerique(projet, 2, 0, {"30", "100"}, boite, ex, ey).Acceptee);
    EXPECT_TRUE(projet == avant);
    EXPECT_EQ(dx, 7.0f);
    EXPECT_EQ(dy, 1.0f);
    EXPECT_EQ(ex, 0.3f);
}

TEST_F(Saisie, UnRefusNeChangeRien) {
    const std::string tresGrand = "4" + std::string(39, '0');      // beyond a 32-bit float
    const std::string tresGrandPourCent = "4" + std::string(41, '0');
    const std::string horsDouble(400, '9');  // beyond a double: never read as 0
    const struct {
        int outil;
        int16_t index;
        Textes textes;
    } cas[] = {
        {0, 0, {"1-2", "0"}},   {0, 1, {"0", "1.2.3"}},  {0, 0, {"-", "0"}},       {0, 0, {"", "0"}},
        {0, 0, {"12a", "0"}},   {0, 1, {"0", tresGrand}}, {0, 0, {"0", tresGrand}},  // the other box too
        {0, 0, {horsDouble, "0"}}, {0, 1, {horsDouble, "0"}},  // typed, or in the other box
        {1, 0, {"1-2", ""}},    {1, 0, {"abc", ""}},     {1, 0, {"3000000000", ""}},  // no whole degrees
        {1, 0, {horsDouble, ""}},
        {2, 0, {"1.2.3", "100"}}, {2, 1, {"100", "-"}},
        // A percentage of 0, typed or shown in the other box, and one beyond range.
        {2, 0, {"0", "100"}},   {2, 0, {"50", "0.00"}},   {2, 1, {"0.00", "50"}}, {2, 0, {tresGrandPourCent, "100"}},
    };
    for (const auto& c : cas) {
        d->boites.clear();
        projet = depart;
        dx = 1, dy = 2, angle = 0.5f, ex = 0.25f, ey = 4;
        SaisieOutil r;
        if (c.outil == 0) r = DeplacerSelectionNumerique(projet, 2, c.index, c.textes, dx, dy);
        if (c.outil == 1) r = TournerSelectionNumerique(projet, 2, c.index, c.textes, boite, angle);
        if (c.outil == 2) r = EtirerSelectionNumerique(projet, 2, c.index, c.textes, boite, ex, ey);
        const std::string quoi = std::to_string(c.outil) + " " + c.textes[0] + " / " + c.textes[1];
        EXPECT_FALSE(r.Acceptee) << quoi;
        ASSERT_EQ(d->boites.size(), 1u) << quoi;
        EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][15]);
        EXPECT_EQ(d->boites[0].titre, MessagesEtTitres[2][15]);
        EXPECT_EQ(d->boites[0].boutons, int(vbCritical));
        EXPECT_TRUE(projet == depart) << quoi;
        EXPECT_EQ(std::vector<float>({dx, dy, angle, ex, ey}), std::vector<float>({1, 2, 0.5f, 0.25f, 4})) << quoi;
    }
}

// Values a single holds whose result would take a selected point beyond what
// a single holds: refused like a text that is no number, the points and the
// totals as the last value taken left them.
TEST_F(Saisie, UnResultatHorsDesFloatsEstRefuse) {
    const std::string e38 = "3" + std::string(38, '0');  // 3e38
    auto refuse = [&](const std::string& quoi, const std::function<SaisieOutil()>& saisie) {
        d->boites.clear();
        const auto avant = projet;
        const std::vector<float> totaux{dx, dy, angle, ex, ey};
        EXPECT_FALSE(saisie().Acceptee) << quoi;
        ASSERT_EQ(d->boites.size(), 1u) << quoi;
        EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][15]) << quoi;
        EXPECT_TRUE(projet == avant) << quoi;
        EXPECT_EQ(std::vector<float>({dx, dy, angle, ex, ey}), totaux) << quoi;
    };
    // Moved by 3e38, then, the totals back to 0 (selected again), by 3e38 more.
    ASSERT_TRUE(DeplacerSelectionNumerique(projet, 2, 0, {e38, "0"}, dx, dy).Acceptee);
    dx = 0;
    refuse("deplacer", [&] { return DeplacerSelectionNumerique(projet, 2, 0, {e38, "0"}, dx, dy); });
    // A metre stretched to 3.4e38 %: 1.7e39 on either side of its middle.
    projet = Projet({Seq({{0, 0}, {1000, 0}}, true)});
    refuse("etirer", [&] {
        return EtirerSelectionNumerique(projet, 1, 0, {"34" + std::string(37, '0'), "100"}, {0, 1000, 0, 0}, ex, ey);
    });
    // A square of 3e38 a side turned by 45°: a corner 3.6e38 high.
    projet = Projet({Seq({{0, 0}, {3e38, 0}, {3e38, 3e38}, {0, 3e38}}, true)});
    refuse("tourner", [&] { return TournerSelectionNumerique(projet, 1, 0, {"45", ""}, {0, 3e38f, 0, 3e38f}, angle); });
}

// A stretch value whose factor or result no single holds, in X or in Y, is
// refused with the input error; nothing moves and the totals keep what the
// last value taken (200 %) left, so that 50 % typed next halves the size the
// selection had before it, as it would have.
TEST_F(Saisie, UnEtirementQuUnSingleNeTientPasLaisseLesTotaux) {
    const struct {
        float cote;  // of the selected square, before 200 %
        std::string valeur;
    } cas[] = {
        {10, "35" + std::string(37, '0')},       // 3.5e38 %: the box could not show it
        {10, "0." + std::string(38, '0') + "1"},  // 1e-39 %: no way back to 100 %
        {1000, "5" + std::string(37, '0')},      // 5e37 %: a box 5e38 wide, its points within
    };
    auto essai = [&](int16_t index, float cote, const std::string& valeur) {
        projet = Projet({Seq({{0, 0}, {cote, 0}, {cote, cote}, {0, cote}}, true)});
        ex = ey = 1;
        Textes t{"100", "100"};
        t[index] = "200";
        ASSERT_TRUE(EtirerSelectionNumerique(projet, 1, index, t, {0, cote, 0, cote}, ex, ey).Acceptee);
        const auto avant = projet;
        const float exAvant = ex, eyAvant = ey;
        const BoiteSelection apres200{projet[1].Xmin, projet[1].Xmax, projet[1].Ymin, projet[1].Ymax};
        d->boites.clear();
        t[index] = valeur;
        EXPECT_FALSE(EtirerSelectionNumerique(projet, 1, index, t, apres200, ex, ey).Acceptee);
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][15]);
        EXPECT_TRUE(projet == avant);
        EXPECT_EQ(ex, exAvant);
        EXPECT_EQ(ey, eyAvant);
        t[index] = "50";
        ASSERT_TRUE(EtirerSelectionNumerique(projet, 1, index, t, apres200, ex, ey).Acceptee);
        EXPECT_EQ(index == 0 ? projet[1].Largeur : projet[1].Hauteur, cote / 2);
        EXPECT_EQ(index == 0 ? projet[1].Hauteur : projet[1].Largeur, cote);
        EXPECT_EQ(index == 0 ? ex : ey, 0.5f);
    };
    for (int16_t index : {int16_t(0), int16_t(1)})
        for (const auto& c : cas) {
            SCOPED_TRACE((index == 0 ? "X " : "Y ") + c.valeur);
            essai(index, c.cote, c.valeur);
        }
}

TEST_F(Saisie, LaSortieSansTabRemontreLesTotaux) {
    const Textes tape{"12", "34"};
    EXPECT_EQ(TextesAccumulateurs(0, tape, 1.5f, -2, 0, 1, 1), (Textes{"1.50", "-2.00"}));
    EXPECT_EQ(TextesAccumulateurs(1, tape, 0, 0, static_cast<float>(-30 * 3.14159265358979 / 180), 1, 1),
              (Textes{"330.00", "34"}));
    EXPECT_EQ(TextesAccumulateurs(2, tape, 0, 0, 0, 0.5f, -1.25f), (Textes{"50.00", "-125.00"}));
    for (int16_t outil : {int16_t(4), int16_t(5), int16_t(6)}) EXPECT_FALSE(TextesAccumulateurs(outil, tape, 0, 0, 0, 1, 1));
}

}  // namespace
}  // namespace korvane
