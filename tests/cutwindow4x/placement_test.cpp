// The block placement of the cutting window without its controls: typed
// values, the Z1 and Z2 rules, the mirror, the automatic Z and X/Y, the memo.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/etat.h"
#include "cutwindow4x/fenetre_d4x.h"
#include "cutwindow4x/placement_d4x.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "../cut4x/panneau_d4x.h"

namespace korvane {
namespace {

class PlacementD4X : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirSeparateurDecimal(".");
        TraduireMessages({});
    }
    void TearDown() override { DefinirSeparateurDecimal("."); }
};

TEST_F(PlacementD4X, SaisieRefuseCeQuiNEstPasUnNombreEtCeQuUnSimpleNePeutTenir) {
    EXPECT_EQ(LireSaisieD4X("12,5"), 12.5);
    EXPECT_EQ(LireSaisieD4X("12."), 12.0);
    EXPECT_FALSE(LireSaisieD4X("abc"));
    EXPECT_FALSE(LireSaisieD4X(""));
    // Beyond the 32-bit range: the cut would not be finite.
    EXPECT_FALSE(LireSaisieD4X("1" + std::string(40, '0')));
    EXPECT_FALSE(LireSaisieD4X("1" + std::string(400, '0')));
    EXPECT_EQ(LireSaisieD4X("1" + std::string(37, '0')), 1e37);
}

// W = 500, P = 50, d = 300: W - d = 200.
struct CasZ {
    int boite;  // 3 Z1, 2 Z2
    double v;
    double offset;
    const char* z1;
    const char* z2;
    const char* message;  // start of the message, "" none
};

TEST_F(PlacementD4X, Z1EtZ2DansEtHorsDuPlateau) {
    const std::vector<CasZ> cas = {
        {3, 50, 50, "50.0", "150.0", ""},
        {3, 200, 200, "200.0", "0.0", ""},
        {3, 205, 200, "200.0", "0.0", "Le positionnement du bloc en Z1=205.0mm n'est pas possible, cela dépasse"},
        {3, 12.3456, 12.3456, "12.346", "187.654", ""},
        {2, 150, 50, "50.0", "150.0", ""},
        {2, 200, 0, "0.0", "200.0", ""},
        {2, 250, 0, "0.0", "200.0", "Le positionnement du bloc en Z2=250.0mm n'est pas possible, cela dépasse"},
    };
    for (const CasZ& c : cas) {
        SCOPED_TRACE(std::to_string(c.boite) + " " + std::to_string(c.v));
        const PlacementZD4X p = c.boite == 3 ? SaisirZ1D4X(c.v, 500, 50, 300) : SaisirZ2D4X(c.v, 500, 50, 300);
        EXPECT_DOUBLE_EQ(p.OffsetBlocZ, c.offset);
        EXPECT_EQ(p.txtPositionBloc3, c.z1);
        EXPECT_EQ(p.txtPositionBloc2, c.z2);
        EXPECT_FLOAT_EQ(p.ZFaceS, static_cast<float>(50 + c.offset));
        EXPECT_FLOAT_EQ(p.ZFaceE, p.ZFaceS + 300);
        EXPECT_EQ(p.Message.rfind(c.message, 0), 0u) << p.Message;
        if (*c.message) {
            EXPECT_NE(p.Message.find("\r\nLa valeur sera limitéé au maximum possible."), std::string::npos);
        }
    }
    // The typed value in the message follows the user's separator.
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(SaisirZ1D4X(205.5, 500, 50, 300).Message.rfind("Le positionnement du bloc en Z1=205,5mm", 0), 0u);
    EXPECT_EQ(SaisirZ1D4X(205.5, 500, 50, 300).txtPositionBloc3, "200.0");
}

TEST_F(PlacementD4X, CentreQuandLaConceptionPrendToutLePlateau) {
    // The option's own handler: no overflow check, the centred row with d = W.
    const AlignementZD4X a = AlignerBlocZD4X(2, 300, 10, 300, 120, false);
    EXPECT_EQ(a.OffsetBlocZ, 0);
    EXPECT_EQ(a.ZFaceS, 10.0f);
    EXPECT_EQ(a.txtPositionBloc3, "0.0");
    EXPECT_EQ(a.txtPositionBloc2, "0.0");
    // A typed distance that no longer fits is applied as it stands by the
    // handler, and refused by the activation's check.
    EXPECT_TRUE(AlignerBlocZD4X(3, 300, 10, 200, 150, false).applique);
    EXPECT_TRUE(AlignerBlocZD4X(3, 300, 10, 200, 150).debordement);
}

TEST_F(PlacementD4X, MiroirAllerRetourParAlignement) {
    // Edges exchange, centred stays.
    EXPECT_EQ(MiroirPlacementZD4X(0, 500, 50, 200, 0).Alignement, 1);
    EXPECT_EQ(MiroirPlacementZD4X(1, 500, 50, 200, 300).Alignement, 0);
    EXPECT_EQ(MiroirPlacementZD4X(2, 500, 50, 200, 150).Alignement, -1);
    EXPECT_FALSE(MiroirPlacementZD4X(2, 500, 50, 200, 150).Placement);
    // Distance: Z1 = 50 on W - d = 300 gives 250, and back 50.
    const MiroirZD4X aller = MiroirPlacementZD4X(3, 500, 50, 200, 50);
    ASSERT_TRUE(aller.Placement);
    EXPECT_EQ(aller.Alignement, -1);
    EXPECT_DOUBLE_EQ(aller.Placement->OffsetBlocZ, 250);
    EXPECT_EQ(aller.Placement->txtPositionBloc3, "250.0");
    EXPECT_EQ(aller.Placement->txtPositionBloc2, "50.0");
    EXPECT_FLOAT_EQ(aller.Placement->ZFaceS, 300);
    EXPECT_FLOAT_EQ(aller.Placement->ZFaceE, 500);
    const MiroirZD4X retour = MiroirPlacementZD4X(3, 500, 50, 200, aller.Placement->OffsetBlocZ);
    EXPECT_DOUBLE_EQ(retour.Placement->OffsetBlocZ, 50);
    EXPECT_EQ(retour.Placement->txtPositionBloc3, "50.0");
}

// Carriage paths whose vertical travels differ by |z - best|: side 1 spans
// 10, side 2 spans 10 + |z - best|; the first and last points (parking)
// reach far and must not count.
struct Chariots {
    float P = 0;
    int best = 0;
    std::vector<float> vus;
    int echecA = -1;
    int pointsA = -1;
    TypeConception4X t;
    const TypeConception4X* operator()(float zFaceS) {
        vus.push_back(zFaceS);
        const int z = static_cast<int>(zFaceS - P);
        if (z == echecA) return nullptr;
        const int n = z == pointsA ? 1 : 4;
        t.NombrePointsE = t.NombrePointsS = n;
        t.PointsE.ReDim(n);
        t.PointsS.ReDim(n);
        const double ecart = z > best ? z - best : best - z;
        const double yS[4] = {-1000, 0, 10, 5000};
        const double yE[4] = {-1000, 0, 10 + ecart, 5000};
        for (int i = 1; i <= n; ++i) {
            t.PointsS[i].Y = yS[i - 1];
            t.PointsE[i].Y = yE[i - 1];
        }
        return &t;
    }
};

TEST_F(PlacementD4X, PlacementAutoZChercheDansLePlateauSeulement) {
    struct Cas {
        float W, d;
        int best;
        int candidats, z;
    };
    const std::vector<Cas> cas = {
        {600.4f, 0, 250, 601, 250},     // 601 candidates 0..600
        {600.4f, 300, 1000, 301, 300},  // the best inside the plate: its edge, never beyond
        {500, 300, 50, 201, 50},
        {200, 300, 0, 1, 0},            // wider than the plate: 0 alone
    };
    for (const Cas& c : cas) {
        Chariots ch;
        ch.P = 40;
        ch.best = c.best;
        const ResultatPlacementAutoZD4X r =
            ChercherPlacementAutoZD4X(c.W, 40, c.d, [&](float z) { return ch(z); });
        EXPECT_TRUE(r.Reussi);
        EXPECT_EQ(r.Candidats, c.candidats);
        EXPECT_EQ(r.Z, c.z);
        EXPECT_EQ(ch.vus.front(), 40.0f);
        EXPECT_EQ(ch.vus.back(), 40.0f + static_cast<float>(c.candidats - 1));
    }
}

TEST_F(PlacementD4X, PlacementAutoZEgaliteGardeLePlusPetitEtEchecArrete) {
    // Every candidate costs the same: the first wins.
    TypeConception4X plat;
    plat.NombrePointsE = plat.NombrePointsS = 3;
    plat.PointsE.ReDim(3);
    plat.PointsS.ReDim(3);
    ResultatPlacementAutoZD4X r = ChercherPlacementAutoZD4X(100, 0, 50, [&](float) { return &plat; });
    EXPECT_TRUE(r.Reussi);
    EXPECT_EQ(r.Z, 0);
    EXPECT_EQ(r.Candidats, 51);

    Chariots ch;
    ch.best = 20;
    ch.echecA = 3;
    r = ChercherPlacementAutoZD4X(100, 0, 50, [&](float z) { return ch(z); });
    EXPECT_FALSE(r.Reussi);
    EXPECT_FALSE(r.PointsInsuffisants);
    EXPECT_EQ(r.Candidats, 4);

    Chariots peu;
    peu.pointsA = 2;
    r = ChercherPlacementAutoZD4X(100, 0, 50, [&](float z) { return peu(z); });
    EXPECT_FALSE(r.Reussi);
    EXPECT_TRUE(r.PointsInsuffisants);
    EXPECT_EQ(r.Candidats, 3);
}

TEST_F(PlacementD4X, PlacementAutoZSurLaDecoupeArreteAuPremierEchecEtRendLaFace) {
    DialoguesDeTest d;
    TypeConception4X k;
    k.NombrePointsE = k.NombrePointsS = 3;
    k.PointsE.ReDim(3);
    k.PointsS.ReDim(3);
    const double xy[3][2] = {{100, 0}, {0, 5}, {100, 0}};
    for (int i = 1; i <= 3; ++i) {
        k.PointsE[i].X = k.PointsS[i].X = xy[i - 1][0];
        k.PointsE[i].Y = k.PointsS[i].Y = xy[i - 1][1];
    }
    test::DefinirBlocDeBase(k);
    k.Ecartement = 300;
    CalculerDimensionsProfilsCPX(k);
    ConceptionCourante = k;
    test::PreparerDecoupeD4X();
    // A guillotine angle of 0 is refused by the computation, with its message.
    OptionsDecoupeD4X o;
    o.chkGuillotine = 1;
    o.txtGuillotine = {"50", "0"};
    PlacementAutoZDecoupeD4X p = PlacementAutoZSurDecoupeD4X(o);
    EXPECT_FALSE(p.Resultat.Reussi);
    EXPECT_EQ(p.Resultat.Candidats, 1);
    EXPECT_EQ(p.Echec.Statut, StatutCalculD4X::Refuse);
    EXPECT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(ZFaceSaumonD4X, 100.0f);
    EXPECT_EQ(ZFaceEmplantureD4X, 700.0f);
    // A sound cut: every millimetre of free plate (900 - 300) is tried.
    o = {};
    p = PlacementAutoZSurDecoupeD4X(o);
    EXPECT_TRUE(p.Resultat.Reussi);
    EXPECT_EQ(p.Resultat.Candidats, 601);
    EXPECT_EQ(ZFaceSaumonD4X, 100.0f);
    EXPECT_EQ(d->boites.size(), 1u);
}

// A path too long for the browser is said once for the whole search, not once
// per candidate; a cut of the same path computed afterwards says nothing, and
// once the message is forgotten (an entry into the tab) it is said again.
TEST_F(PlacementD4X, PlacementAutoZDitUneFoisUnParcoursTropLong) {
    DialoguesDeTest d;
    const int n = 32760;
    TypeConception4X k;
    k.NombrePointsE = k.NombrePointsS = n;
    k.PointsE.ReDim(n);
    k.PointsS.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        k.PointsE[i].X = k.PointsS[i].X = i * 0.005;
        k.PointsE[i].Y = k.PointsS[i].Y = std::sin(i * 0.001);
    }
    test::DefinirBlocDeBase(k);
    k.Ecartement = 300;
    CalculerDimensionsProfilsCPX(k);
    ConceptionCourante = k;
    test::PreparerDecoupeD4X();
    MachineCourante.EcartementUtile = 302;  // three candidates
    const PlacementAutoZDecoupeD4X p = PlacementAutoZSurDecoupeD4X({});
    EXPECT_TRUE(p.Resultat.Reussi);
    EXPECT_EQ(p.Resultat.Candidats, 3);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[128]);
    ASSERT_EQ(CalculerDecoupeD4X({}).Statut, StatutCalculD4X::Calcule);
    EXPECT_EQ(d->boites.size(), 1u);
    OublierAvisParcoursD4X();
    ASSERT_EQ(CalculerDecoupeD4X({}).Statut, StatutCalculD4X::Calcule);
    EXPECT_EQ(d->boites.size(), 2u);
}

// The search keeps its choice over designs of every size and each offset: the
// working arrays of the cut keep their storage from one candidate to the next
// and must never carry a point over. Each row's Z was found by computing every
// candidate from fresh arrays.
TEST_F(PlacementD4X, PlacementAutoZGardeSonChoixSurUneTableDeConceptions) {
    DialoguesDeTest d;
    struct Cas {
        int points;
        double cordeS, decalageS, diedre;  // tip chord, sweep and height over the root
        int16_t cote, type;                // wire offset side and kind
        float plateau;                     // carriage plane 1 to the plate
        int32_t z;
    };
    const Cas cas[] = {
        {40, 200, 30, 0, 1, 1, 640, 41},    {40, 150, 60, 20, 0, 0, 760, 52},
        {400, 250, 10, -15, 1, 0, 0, 29},   {400, 120, 80, 35, 0, 1, 680, 54},
        {3000, 180, 40, 10, 2, 0, 760, 74}, {3000, 220, 5, -30, 1, 1, 360, 51},
    };
    for (const Cas& c : cas) {
        TypeConception4X k;
        k.NombrePointsE = k.NombrePointsS = c.points;
        k.PointsE.ReDim(c.points);
        k.PointsS.ReDim(c.points);
        for (int i = 1; i <= c.points; ++i) {
            const double a = 2 * 3.14159265358979 * (i - 1) / c.points;
            k.PointsE[i].X = 300 * (1 + std::cos(a)) / 2;
            k.PointsE[i].Y = 300 * 0.09 * std::sin(a) + 20;
            k.PointsS[i].X = c.decalageS + c.cordeS * (1 + std::cos(a)) / 2;
            k.PointsS[i].Y = c.cordeS * 0.12 * std::sin(a + 0.3) + 20 + c.diedre;
        }
        test::DefinirBlocDeBase(k);
        k.Ecartement = 300;
        CalculerDimensionsProfilsCPX(k);
        ConceptionCourante = k;
        test::PreparerDecoupeD4X();
        MachineCourante.EcartementY1Plateau = c.plateau;
        MachineCourante.EcartementUtile = 420;
        OptionsDecoupeD4X o;
        o.optCoteDecalageFilD4X = c.cote;
        o.optTypeDecalageFilD4X = c.type;
        const PlacementAutoZDecoupeD4X p = PlacementAutoZSurDecoupeD4X(o);
        SCOPED_TRACE(c.points);
        ASSERT_TRUE(p.Resultat.Reussi);
        EXPECT_EQ(p.Resultat.Candidats, 121);
        EXPECT_EQ(p.Resultat.Z, c.z);
        // The cut at the chosen face is the same computed alone or after the
        // whole search.
        ZFaceSaumonD4X = MachineCourante.EcartementY1Plateau + static_cast<float>(p.Resultat.Z);
        ASSERT_EQ(CalculerDecoupeD4X(o).Statut, StatutCalculD4X::Calcule);
        const TypeConception4X apresRecherche = TrajetMachineD4X;
        ASSERT_EQ(CalculerDecoupeD4X(o).Statut, StatutCalculD4X::Calcule);
        EXPECT_EQ(TrajetMachineD4X.PointsE, apresRecherche.PointsE);
        EXPECT_EQ(TrajetMachineD4X.PointsS, apresRecherche.PointsS);
    }
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(PlacementD4X, CoutSurLesPointsInterieursDepuisLePoint2) {
    TypeConception4X t;
    t.NombrePointsE = t.NombrePointsS = 2;
    t.PointsE.ReDim(2);
    t.PointsS.ReDim(2);
    t.PointsE[1].Y = -50;
    t.PointsE[2].Y = 7;
    // Two points: the range 2..1 is empty, both spans are 0.
    EXPECT_EQ(CoutPlacementZD4X(t), 0.0);
    t.NombrePointsS = 1;
    EXPECT_FALSE(CoutPlacementZD4X(t));
}

TEST_F(PlacementD4X, PlacementAutoXYArrondiVersMoinsLInfini) {
    EXPECT_DOUBLE_EQ(OffsetAutoD4X(10, -0.3f), 11);
    EXPECT_DOUBLE_EQ(OffsetAutoD4X(10, -3.2f), 14);
    EXPECT_DOUBLE_EQ(OffsetAutoD4X(0, -3.0f), 3);
    EXPECT_DOUBLE_EQ(OffsetAutoD4X(10, 0.0f), 10);
    EXPECT_DOUBLE_EQ(OffsetAutoD4X(10, 4.5f), 10);
}

TEST_F(PlacementD4X, MemoDuBlocDesDeuxCotes) {
    TypeConception4X c;
    c.Ecartement = 600;
    c.Bloc.Epaisseur = 40;
    c.CordeS = 200;
    c.CordeE = 300;
    c.Bloc.MargeBaS = 10;
    c.Bloc.MargeBfS = 12;
    c.Bloc.MargeBaE = 15;
    c.Bloc.MargeBfE = 8;
    c.Fleche = 50.5f;
    c.Bloc.FaceBlocE[1].X = 0;
    c.Bloc.FaceBlocE[3].X = 323.125;
    c.Bloc.FaceBlocS[1].X = -2;
    c.Bloc.FaceBlocS[3].X = 300;
    const std::string fin =
        "\r\n\r\n(Les côtés 1 et 2 sont indiqués sur la représentation graphique.)\r\n\r\n"
        "Longueur totale avant dressage = 325.13 mm";
    EXPECT_EQ(TexteMemoBlocD4X(c, false),
              "Largeur (écartement) = 600.0 mm\r\nEpaisseur = 40.0 mm\r\nLongueur du côté 1 = 222.0 mm\r\n"
              "Longueur du côté 2 = 323.0 mm\r\nFlèche du côté 1 = 55.5 mm" +
                  fin);
    EXPECT_EQ(TexteMemoBlocD4X(c, true),
              "Largeur (écartement) = 600.0 mm\r\nEpaisseur = 40.0 mm\r\nLongueur du côté 1 = 323.0 mm\r\n"
              "Longueur du côté 2 = 222.0 mm\r\nFlèche du côté 2 = 55.5 mm" +
                  fin);
    DefinirSeparateurDecimal(",");
    EXPECT_NE(TexteMemoBlocD4X(c, false).find("Flèche du côté 1 = 55,5 mm"), std::string::npos);
}

}  // namespace
}  // namespace korvane
