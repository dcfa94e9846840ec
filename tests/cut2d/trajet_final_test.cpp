#include <gtest/gtest.h>

#include <vector>

#include "aides_decoupe.h"
#include "core/decalage.h"
#include "cut2d/depassements.h"
#include "cut2d/trajet_final.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {
namespace {

using test::Attendu;
using test::C;
using test::R;
using test::Releve;
using test::Sequence;
using Points = std::vector<Attendu>;

OptionsDecoupe2D Options(int decalage, bool approcheRapide = true, bool retourRapide = true,
                         const char* mode = "Normal") {
    OptionsDecoupe2D o;
    for (int i = 1; i <= 3; ++i) o.optDecalage[i] = i == decalage;
    o.optApproche[0] = !approcheRapide;
    o.optApproche[1] = approcheRapide;
    o.optRetour[0] = !retourRapide;
    o.optRetour[1] = retourRapide;
    o.ModeNormalExpert = mode;
    return o;
}

std::vector<float> Vitesses(const TypeSequence& s) {
    std::vector<float> v;
    for (const TypePoint& p : s.Points) v.push_back(p.Vitesse);
    return v;
}

TEST(CalculerDemiSaignee2D, CoteEtMode) {
    struct Cas {
        int decalage;
        const char* mode;
        float saigneeUtilisee, attendu;
    } cas[] = {
        {1, "Normal", 0.5f, -1},  {3, "Normal", 0.5f, 1},  {2, "Normal", 0.5f, 0},
        {1, "Expert", 0.5f, -0.25f}, {3, "Expert", -0.5f, 0.25f}, {0, "Expert", 0.5f, 0},
        {1, "Autre", 0.5f, -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CalculerDemiSaignee2D(Options(c.decalage, true, true, c.mode), c.saigneeUtilisee, 2),
                  c.attendu)
            << c.decalage << " " << c.mode;
    EXPECT_EQ(CalculerDemiSaignee2D(Options(3), 0, -3), 1.5f);
}

// Speeds: rapid points at the rapid speed, the others at the speed in use in
// "Expert" mode and at the machine's default speed in any other.
TEST(AffecterVitesses2D, SelonRapideEtMode) {
    TypeSequence t = Sequence({{0, 0}, {1, 0}, {2, 0}});
    t.Points[2].Rapide = true;
    AffecterVitesses2D(t, {"Normal", 3, 5}, 20);
    EXPECT_EQ(Vitesses(t), (std::vector<float>{5, 20, 5}));
    AffecterVitesses2D(t, {"Expert", 3, 5}, 20);
    EXPECT_EQ(Vitesses(t), (std::vector<float>{3, 20, 3}));
    AffecterVitesses2D(t, {"expert", 3, 5}, 20);
    EXPECT_EQ(Vitesses(t), (std::vector<float>{5, 20, 5}));
}

// Points 1..e of the entry, 2..m of the offset path and 2..s of the exit,
// each with its whole record.
TEST(AssemblerTrajetFinal2D, SauteLesPremiersPointsDuDecaleEtDeLaSortie) {
    TypeSequence entree = Sequence({{0, 0}, {0, 30}, {39, 30}});
    entree.Points[1].Rapide = true;
    TypeSequence decale = Sequence({{39, 30}, {39, 81}, {91, 81}});
    decale.Points[2].Drapeaux = CoteHaut;
    decale.Points[2].Vitesse = 5;
    const TypeSequence sortie = Sequence({{91, 81}, {0, 81}, {0, 0}});
    const TypeSequence f = AssemblerTrajetFinal2D(entree, decale, sortie);
    EXPECT_EQ(f.NombrePoints, 3 + 3 + 3 - 2);
    EXPECT_EQ(f.Points.Count(), f.NombrePoints);
    EXPECT_EQ(Releve(f), (Points{{0, 0, R}, {0, 30}, {39, 30}, {39, 81, C, CoteHaut}, {91, 81},
                                 {0, 81}, {0, 0}}));
    EXPECT_EQ(f.Points[4], decale.Points[2]);
}

class TrajetFinal : public test::EtatDecoupe2D {
protected:
    // The example outline: a 50 x 50 square run clockwise.
    static void ProjetCarre() {
        DefinirProjet({Sequence({{40, 30}, {40, 80}, {90, 80}, {90, 30}, {40, 30}})});
    }
};

// The whole chain on the example machine: Normal mode (kerf 2, speed 5,
// rapid 20), offset to the left, rapid approach and return, shapes 0.
TEST_F(TrajetFinal, DeboutEnBout) {
    DialoguesDeTest d;
    ProjetCarre();
    const OptionsDecoupe2D o = Options(1);
    ASSERT_TRUE(PreparerTrajetAssemble2D(o));
    EXPECT_EQ(Releve(TrajetAssemble2D), (Points{{40, 30}, {40, 80}, {90, 80}, {90, 30}, {40, 30}}));
    EXPECT_EQ(Releve(TrajetEntree2D), (Points{{0, 0}, {0, 30}, {40, 30}}));
    EXPECT_EQ(Releve(TrajetSortie2D), (Points{{40, 30}, {0, 30}, {0, 0}}));

    ASSERT_TRUE(CalculerTrajetFinal2D(o));
    EXPECT_EQ(DemiSaignee2D, -1);
    // The square run clockwise grows by 1 mm on its left, outwards.
    EXPECT_EQ(Releve(TrajetDecale2D), (Points{{39, 30}, {39, 81}, {91, 81}, {91, 29}, {40, 29}}));
    EXPECT_EQ(Releve(PartieEntree2D), (Points{{0, 0, R}, {0, 30, R}, {10, 30, C}, {39, 30, C}}));
    EXPECT_EQ(Releve(PartieSortie2D), (Points{{40, 29, C}, {10, 29, R}, {0, 29, R}, {0, 0, R}}));
    EXPECT_EQ(Releve(TrajetFinal2D),
              (Points{{0, 0, R}, {0, 30, R}, {10, 30, C}, {39, 30, C}, {39, 81, C}, {91, 81, C},
                      {91, 29, C}, {40, 29, C}, {10, 29, R}, {0, 29, R}, {0, 0, R}}));
    EXPECT_EQ(Vitesses(TrajetFinal2D), (std::vector<float>{20, 20, 5, 5, 5, 5, 5, 5, 20, 20, 20}));
    for (const TypePoint& p : TrajetFinal2D.Points) {
        EXPECT_EQ(p.Z, 0);
        EXPECT_EQ(p.Duree, 0);
    }
    EXPECT_TRUE(d->boites.empty());
}

// Expert mode takes the kerf and speed in use; a cutting-speed approach and
// return leave no rapid point.
TEST_F(TrajetFinal, ExpertADroiteSansRapide) {
    DialoguesDeTest d;
    ProjetCarre();
    SaigneeUtilisee = -3;
    VitesseUtilisee = 3;
    const OptionsDecoupe2D o = Options(3, false, false, "Expert");
    ASSERT_TRUE(PreparerTrajetAssemble2D(o));
    ASSERT_TRUE(CalculerTrajetFinal2D(o));
    EXPECT_EQ(DemiSaignee2D, 1.5f);
    EXPECT_EQ(Releve(TrajetFinal2D),
              (Points{{0, 0}, {0, 30}, {41.5, 30}, {41.5, 78.5}, {88.5, 78.5}, {88.5, 31.5},
                      {40, 31.5}, {10, 31.5}, {0, 31.5}, {0, 0}}));
    EXPECT_EQ(Vitesses(TrajetFinal2D), std::vector<float>(10, 3));
    EXPECT_TRUE(d->boites.empty());
}

// A project that leaves the zone is truncated and the user told once per
// clipping; "Sans décalage" then re-clips the clipped copy without putting
// its corner twice.
TEST_F(TrajetFinal, SansDecalageSurUnProjetTronque) {
    DialoguesDeTest d;
    DefinirProjet({Sequence({{40, 30}, {0, 30}, {40, -20}, {80, 30}})});
    const OptionsDecoupe2D o = Options(2);
    ASSERT_TRUE(PreparerTrajetAssemble2D(o));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][17]);
    EXPECT_EQ(d->boites[0].titre, "Dépassement des courses");
    EXPECT_FALSE(DepassementDecoupe2D);
    EXPECT_EQ(Releve(TrajetAssemble2D),
              (Points{{40, 30}, {20, 30, C, CoteGauche}, {20, 5, C, CoteBas}, {60, 5, C, CoteBas},
                      {80, 30}}));

    ASSERT_TRUE(CalculerTrajetFinal2D(o));
    EXPECT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(Releve(TrajetDecale2D), Releve(TrajetAssemble2D));
    for (int i = 1; i < TrajetFinal2D.NombrePoints; ++i) {
        const TypePoint& a = TrajetFinal2D.Points[i];
        const TypePoint& b = TrajetFinal2D.Points[i + 1];
        EXPECT_FALSE(a.X == b.X && a.Y == b.Y) << "point " << i << " repeated";
    }
    EXPECT_EQ(TrajetFinal2D.NombrePoints, 4 + 5 + 4 - 2);
}

// Paths that end on a corner of the zone: no crossing is put next to their
// own end, so no side of the chain finds two merged points or a segment of
// zero length.
TEST_F(TrajetFinal, FinSurUnCoinDeLaZone) {
    struct Cas {
        TypeMachine machine;
        TypeSequence projet;
    };
    TypeMachine petite = MachineCourante;
    petite.MargeOrigineBloc = 10;
    petite.CourseX = 520;
    petite.CourseY = 260;
    const Cas cas[] = {
        {petite, Sequence({{15.4, 6.3}, {520, 5}})},
        {MachineCourante, Sequence({{2, 20}, {624, 41}, {247, 331}})},
    };
    for (const Cas& c : cas) {
        MachineCourante = c.machine;
        for (int decalage = 1; decalage <= 3; ++decalage) {
            DialoguesDeTest d;
            DefinirProjet({c.projet});
            ASSERT_TRUE(PreparerTrajetAssemble2D(Options(decalage)));
            ASSERT_TRUE(CalculerTrajetFinal2D(Options(decalage))) << decalage;
            for (const auto& b : d->boites) EXPECT_NE(b.prompt, MessagesEtTitres[1][1]) << decalage;
            for (int i = 1; i < TrajetFinal2D.NombrePoints; ++i)
                EXPECT_FALSE(PointsConfondus(TrajetFinal2D.Points[i], TrajetFinal2D.Points[i + 1]))
                    << "option " << decalage << ", point " << i;
        }
    }
}

// An offset that crosses the zone's border is truncated with its own message.
TEST_F(TrajetFinal, DecalageQuiDepasse) {
    DialoguesDeTest d;
    DefinirProjet({Sequence({{20.5, 50}, {20.5, 100}, {60, 100}})});
    const OptionsDecoupe2D o = Options(1);
    ASSERT_TRUE(PreparerTrajetAssemble2D(o));
    EXPECT_TRUE(d->boites.empty());
    ASSERT_TRUE(CalculerTrajetFinal2D(o));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][52]);
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbInformation);
    EXPECT_FALSE(DepassementDecoupe2D);
    EXPECT_EQ(Releve(TrajetDecale2D), (Points{{20, 101, C, CoteGauche}, {60, 101}}));
    EXPECT_EQ(Releve(TrajetFinal2D).front(), (Attendu{0, 0, R}));
}

// A dense outline whose point lies just inside the border: the crossing the
// clipping puts beside it must not make the offset refuse the cut.
TEST_F(TrajetFinal, CroisementPresDUnPointDuProjet) {
    DialoguesDeTest d;
    DefinirProjet({Sequence({{40, 30}, {40, 80}, {10, 80}, {20.004f, 86}, {90, 86}, {90, 30},
                             {40, 30}})});
    ASSERT_TRUE(PreparerTrajetAssemble2D(Options(1)));
    ASSERT_TRUE(CalculerTrajetFinal2D(Options(1)));
    ASSERT_FALSE(d->boites.empty());
    for (const auto& b : d->boites) EXPECT_NE(b.prompt, MessagesEtTitres[1][1]);
    EXPECT_GT(TrajetFinal2D.NombrePoints, 0);
}

// Whatever makes the path impossible to cut, the user is told and nothing is
// left for the run: a good final path from before is emptied too.
TEST_F(TrajetFinal, RefusSansRienLaisser) {
    struct Cas {
        const char* nom;
        TypeSequence projet;
        int decalage;
        bool assembleRefuse;
        std::string message;
    } cas[] = {
        {"projet hors zone", Sequence({{700, 30}, {800, 30}}), 1, true, ""},
        {"projet d'un point", Sequence({{50, 50}}), 1, true, ""},
        {"decalage hors zone", Sequence({{20, 50}, {20, 100}}), 1, false, ""},
        {"points confondus", Sequence({{40, 30}, {40, 30.005}, {90, 80}}), 3, false,
         MessagesEtTitres[1][1]},
    };
    for (const auto& c : cas) {
        ProjetCarre();
        ASSERT_TRUE(PreparerTrajetAssemble2D(Options(1)));
        ASSERT_TRUE(CalculerTrajetFinal2D(Options(1)));

        DialoguesDeTest d;
        DefinirProjet({c.projet});
        EXPECT_EQ(PreparerTrajetAssemble2D(Options(c.decalage)), !c.assembleRefuse) << c.nom;
        EXPECT_FALSE(CalculerTrajetFinal2D(Options(c.decalage))) << c.nom;
        ASSERT_FALSE(d->boites.empty()) << c.nom;
        if (!c.message.empty()) EXPECT_EQ(d->boites.back().prompt, c.message) << c.nom;
        else EXPECT_EQ(d->boites.back().titre, "Découpe impossible") << c.nom;
        EXPECT_EQ(d->boites.size(), c.assembleRefuse ? 2u : 1u) << c.nom;
        EXPECT_EQ(TrajetFinal2D.NombrePoints, 0) << c.nom;
        EXPECT_TRUE(TrajetFinal2D.Points.empty()) << c.nom;
        EXPECT_EQ(TrajetDecale2D.NombrePoints, 0) << c.nom;
        EXPECT_EQ(PartieEntree2D.NombrePoints, 0) << c.nom;
        EXPECT_FALSE(DepassementDecoupe2D) << c.nom;
    }
}

// An empty project leaves nothing from the one before.
TEST_F(TrajetFinal, ProjetVide) {
    DialoguesDeTest d;
    ProjetCarre();
    ASSERT_TRUE(PreparerTrajetAssemble2D(Options(1)));
    ASSERT_TRUE(CalculerTrajetFinal2D(Options(1)));
    DefinirProjet({});
    EXPECT_FALSE(PreparerTrajetAssemble2D(Options(1)));
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(TrajetAssemble2D.NombrePoints, 0);
    EXPECT_EQ(TrajetEntree2D.NombrePoints, 0);
    EXPECT_EQ(TrajetFinal2D.NombrePoints, 0);
}

// No entry or exit shape chosen before any part was built: refused.
TEST_F(TrajetFinal, SansEntreeNiSortie) {
    DialoguesDeTest d;
    ProjetCarre();
    OptionsDecoupe2D o = Options(1);
    o.optEntrerBloc = {};
    ASSERT_TRUE(PreparerTrajetAssemble2D(o));
    EXPECT_FALSE(CalculerTrajetFinal2D(o));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(TrajetFinal2D.NombrePoints, 0);
}

}  // namespace
}  // namespace korvane
