// The point counters without the window: bars for a point count, the point a
// pair of bars addresses, switching a selection kind on a point, the tools the
// selection enables, the row colours, the synchronisation pairs, the status
// bar's texts and the tool set's lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/etat.h"
#include "core/nombres.h"
#include "design4x/activation_cpx.h"
#include "design4x/compteurs_cpx.h"
#include "design4x/etat.h"

using namespace korvane;

namespace {

TypeConception4X Conception(int32_t nE, int32_t nS) {
    TypeConception4X c;
    c.NombrePointsE = nE;
    c.NombrePointsS = nS;
    c.PointsE.ReDim(nE);
    c.PointsS.ReDim(nS);
    return c;
}

std::map<std::string, bool> EnTable(const std::vector<EtatControle>& v) {
    std::map<std::string, bool> m;
    for (const EtatControle& e : v) m[e.nom] = e.actif;
    return m;
}

}  // namespace

TEST(CompteursCPX, BarresSuivantLeNombreDePoints) {
    struct Cas {
        int32_t n, max0, max1;
        bool bloc;
        int32_t gauche0;
    };
    for (const Cas& c : {Cas{5, 5, 0, false, 2640}, Cas{1000, 1000, 0, false, 2640}, Cas{1001, 1000, 1, true, 2760},
                         Cas{2000, 1000, 1, true, 2760}, Cas{2500, 1000, 2, true, 2760}, Cas{40000, 1000, 39, true, 2760}}) {
        const BarresCompteur b = BarresPourNombrePoints(c.n);
        EXPECT_EQ(b.max0, c.max0) << c.n;
        EXPECT_EQ(b.max1, c.max1) << c.n;
        EXPECT_EQ(b.blocVisible, c.bloc) << c.n;
        EXPECT_EQ(b.gauche0, c.gauche0) << c.n;
    }
    // The point bar's bound: the last block's size only while the block bar stands at its bound.
    EXPECT_EQ(MaxBarrePoint(1001, 1, 1), 1);
    EXPECT_EQ(MaxBarrePoint(2500, 2, 2), 500);
    EXPECT_EQ(MaxBarrePoint(2500, 1, 2), 1000);
    EXPECT_EQ(MaxBarrePoint(1000, 0, 0), 1000);
    EXPECT_EQ(PointDesBarres(1, 300), 1300);
    // Sides above 32,767 points stay reachable.
    EXPECT_EQ(PointDesBarres(39, 1000), 40000);
}

TEST(CompteursCPX, BarresPourUnPointChoisi) {
    struct Cas {
        int32_t i, n, bloc, point, max0;
    };
    for (const Cas& c : {Cas{1500, 2500, 1, 500, 1000}, Cas{2000, 2500, 1, 1000, 1000}, Cas{2001, 2500, 2, 1, 500},
                         Cas{1001, 1001, 1, 1, 1}, Cas{7, 10, 0, 7, 10}, Cas{1000, 1000, 0, 1000, 1000}}) {
        const PositionBarres p = BarresPourPoint(c.i, c.n);
        EXPECT_EQ(p.bloc, c.bloc) << c.i;
        EXPECT_EQ(p.point, c.point) << c.i;
        EXPECT_EQ(p.max0, c.max0) << c.i;
        EXPECT_EQ(PointDesBarres(p.bloc, p.point), c.i);
    }
}

TEST(CompteursCPX, LignesDuCompteur) {
    // Row r of label index, its point; rows 0, 1 need a point >= 1, rows 3, 4 one <= n.
    EXPECT_EQ(LigneDuLabel(3), 3);
    EXPECT_EQ(LigneDuLabel(8), 3);
    EXPECT_EQ(PointDeLigne(0, 1), -1);
    EXPECT_FALSE(LigneAgit(0, -1, 5));
    EXPECT_FALSE(LigneAgit(1, 0, 5));
    EXPECT_TRUE(LigneAgit(1, 1, 5));
    EXPECT_TRUE(LigneAgit(3, 5, 5));
    EXPECT_FALSE(LigneAgit(4, 6, 5));
    EXPECT_TRUE(LigneAgit(2, 1, 5));
}

TEST(CompteursCPX, BasculerUnPointEtSesPointsDArret) {
    TypeConception4X c = Conception(4, 3);
    BasculerSelectionPoint(c, 0, 2, SelectionOutils);
    EXPECT_EQ(c.PointsE[2].Drapeaux, SelectionOutils);
    EXPECT_EQ(c.PointsS[2].Drapeaux, 0);
    BasculerSelectionPoint(c, 0, 2, SelectionOutils);
    EXPECT_EQ(c.PointsE[2].Drapeaux, 0);

    // Stop points go in pairs of the same number, from either side.
    BasculerSelectionPoint(c, 1, 3, PointArret);
    EXPECT_EQ(c.PointsS[3].Drapeaux, PointArret);
    EXPECT_EQ(c.PointsE[3].Drapeaux, PointArret);
    BasculerSelectionPoint(c, 0, 3, PointArret);
    EXPECT_EQ(c.PointsS[3].Drapeaux, 0);
    EXPECT_EQ(c.PointsE[3].Drapeaux, 0);
    // A partner already carrying the bit keeps it when the point takes it.
    c.PointsS[1].Drapeaux = PointArret | SelectionOutils;
    BasculerSelectionPoint(c, 0, 1, PointArret);
    EXPECT_EQ(c.PointsS[1].Drapeaux, PointArret | SelectionOutils);

    // The root's point 4 has no tip partner: only the root point switches.
    BasculerSelectionPoint(c, 0, 4, PointArret);
    EXPECT_EQ(c.PointsE[4].Drapeaux, PointArret);
    // Points that do not exist are left alone.
    const TypeConception4X avant = c;
    BasculerSelectionPoint(c, 0, 0, SelectionOutils);
    BasculerSelectionPoint(c, 1, 4, SelectionOutils);
    BasculerSelectionPoint(c, 0, 5, PointArret);
    EXPECT_EQ(c, avant);
}

TEST(CompteursCPX, OutilsActivesParLaSelection) {
    // (nE, nS) -> the controls that differ from the column's rule are named.
    struct Cas {
        int32_t nE, nS;
        bool inserer, supprimer, symetrie, mesurer, pressePapiers, decaler, renumeroter, etirer;
    };
    const Cas table[] = {
        {0, 0, false, false, true, false, false, false, true, false},   // nothing selected
        {1, 0, false, true, false, false, true, false, false, false},   // one point
        {0, 1, false, true, false, false, true, false, false, false},
        {1, 1, false, true, false, true, true, false, false, false},    // one on each side
        {2, 0, true, true, true, true, true, true, false, true},        // 2 or 3
        {3, 0, true, true, true, false, true, true, false, true},       // a count of 3: no measure
        {2, 3, true, true, true, false, true, true, false, true},
        {2, 2, true, true, true, true, true, true, false, true},
        {2, 5, true, true, true, false, true, true, true, true},         // 4 or more
        {4, 0, true, true, true, false, true, true, true, true},
    };
    for (const Cas& c : table) {
        auto m = EnTable(ActivationParSelection(true, true, c.nE, c.nS, false));
        const std::string cas = std::to_string(c.nE) + " and " + std::to_string(c.nS);
        EXPECT_EQ(m["cmdInsererPoint"], c.inserer) << cas;
        EXPECT_EQ(m["cmdIntersection"], c.inserer) << cas;
        EXPECT_EQ(m["cmdSupprimer"], c.supprimer) << cas;
        EXPECT_EQ(m["cmdSymetrie_1"], c.symetrie) << cas;
        EXPECT_EQ(m["cmdInverserSelection"], c.symetrie) << cas;
        EXPECT_EQ(m["cmdMesurerCPX"], c.mesurer) << cas;
        EXPECT_EQ(m["cmdColler"], c.pressePapiers) << cas;
        EXPECT_EQ(m["txtDeplacer_0"], c.pressePapiers) << cas;
        EXPECT_EQ(m["txtDecaler"], c.decaler) << cas;
        EXPECT_EQ(m["txtTourner"], c.decaler) << cas;
        EXPECT_EQ(m["cmdLisser"], c.decaler) << cas;
        EXPECT_EQ(m["cmdRenumeroter"], c.renumeroter) << cas;
        EXPECT_EQ(m["txtEtirer_1"], c.etirer) << cas;
        // Equal counts: wires, surface, intermediate profile, 3D and stop points on.
        EXPECT_TRUE(m["chkFil"] && m["chkSurface"] && m["chkProfilIntermediaire"] && m["cmdVisu3DOpenGL"] &&
                    m["optSelection_3"]);
    }

    // The insertion box: on for one point each side in the tools kind; else
    // off when unticked, untouched while ticked (it ends the mode).
    auto insertion = [](int32_t nE, int32_t nS, bool coche, bool outils = true) {
        const auto v = ActivationParSelection(true, outils, nE, nS, coche);
        const auto it = std::find_if(v.begin(), v.end(), [](const EtatControle& e) { return e.nom == "chkInsertionProfils"; });
        return it == v.end() ? std::string("untouched") : it->actif ? "on" : "off";
    };
    EXPECT_EQ(insertion(1, 1, false), "on");
    EXPECT_EQ(insertion(0, 0, false), "off");
    EXPECT_EQ(insertion(0, 0, true), "untouched");
    EXPECT_EQ(insertion(5, 5, true), "untouched");
    EXPECT_EQ(insertion(1, 1, false, false), "off");
    EXPECT_EQ(insertion(1, 1, true, false), "untouched");

    // Any other kind: the whole table off, whatever the counts.
    for (const EtatControle& e : ActivationParSelection(true, false, 1, 1, true))
        if (e.nom != "chkFil" && e.nom != "chkSurface" && e.nom != "chkProfilIntermediaire" &&
            e.nom != "cmdVisu3DOpenGL" && e.nom != "optSelection_3")
            EXPECT_FALSE(e.actif) << e.nom;
    // Unequal counts: the five controls off.
    auto m = EnTable(ActivationParSelection(false, true, 0, 0, false));
    for (const char* nom : {"chkFil", "chkSurface", "chkProfilIntermediaire", "cmdVisu3DOpenGL", "optSelection_3"})
        EXPECT_FALSE(m[nom]) << nom;
}

TEST(CompteursCPX, CouleursDesLignes) {
    // The chosen kind's colours for a point carrying its bit, the default otherwise.
    EXPECT_EQ(CouleursLignePoint(SelectionOutils, 0, false), (CouleursLigne{0x0AB000, TexteBlanc}));
    EXPECT_EQ(CouleursLignePoint(PointSynchro, 2, false), (CouleursLigne{0xA9CF00, TexteNoir}));
    EXPECT_EQ(CouleursLignePoint(PointSynchro, 0, false), CouleursLigne{});
    // The chord check overrides the kind: the chord colours, or the default.
    EXPECT_EQ(CouleursLignePoint(SelectionOutils | PointCorde, 0, true), (CouleursLigne{0x11EFFF, TexteNoir}));
    EXPECT_EQ(CouleursLignePoint(SelectionOutils, 0, true), CouleursLigne{});
    EXPECT_EQ(CouleursSelection(PointArret).fond, 0x31A6FF);
    EXPECT_EQ(CouleursSelection(JonctionSansDecalage).texte, TexteBlanc);
}

TEST(CompteursCPX, TextesEnPointQuelQueSoitLeSeparateur) {
    DefinirSeparateurDecimal(",");
    TypePoint p;
    p.X = 12.345;
    p.Y = -0.5;
    const TextesLigne t = TextesLigneCompteur(p, 1234);
    EXPECT_EQ(t.numero, "1234");
    EXPECT_EQ(t.x, "12.35");
    EXPECT_EQ(t.y, "-0.50");
    // Two root points 12.5 mm apart on one horizontal line, none on the tip.
    TextesMesure m = TextesActualiserMesure(5, 5, 2, 0, true, 10.0f, 22.5f, 3.0f, 3.0f, false, 0, 0, 0, 0);
    EXPECT_EQ(m.barreEtat, "Sélec E: 2 pts - Sélec S: 0 pts - DxE:12.5mm - DyE:0.0mm - DxS:0.0mm - DyS:0.0mm");
    EXPECT_EQ(m.cadreE, "Emplanture - 5 pts");
    EXPECT_EQ(m.cadreS, "Saumon - 5 pts");
    m = TextesActualiserMesure(3, 4, 0, 0, false, 1, 2, 3, 4, false, 1, 2, 3, 4);
    EXPECT_EQ(m.barreEtat, "Sélec E: 0 pts - Sélec S: 0 pts - DxE:0.0mm - DyE:0.0mm - DxS:0.0mm - DyS:0.0mm");
    DefinirSeparateurDecimal(".");
}

TEST(CompteursCPX, PairesDePointsDeSynchronisation) {
    TypeConception4X c = Conception(6, 6);
    for (int i : {1, 3, 5}) c.PointsE[i].Drapeaux = PointSynchro;
    for (int i : {2, 6}) c.PointsS[i].Drapeaux = PointSynchro;
    EXPECT_EQ(PairesSynchro(c), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {3, 6}}));
    c.PointsS[4].Drapeaux = PointSynchro | SelectionOutils;
    EXPECT_EQ(PairesSynchro(c), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_TRUE(PairesSynchro(Conception(0, 0)).empty());
}

TEST(ActivationCPX, ListesDuJeuDOutils) {
    const auto off = EnTable(ControlesDesactiver());
    for (const auto& [nom, actif] : off) EXPECT_FALSE(actif) << nom;
    for (const char* nom : {"vscPointsE_0", "frmPoints_1", "pctProfils", "cmdSauveProfil_3", "cmdDiedre_4",
                            "cmdSelectionAuto_3", "cmdInverserProfilsES", "chkAfficheSensSegments"})
        EXPECT_TRUE(off.count(nom)) << nom;

    // The tools kind: aligner and synchronisation left alone, clean-up on.
    auto on = EnTable(ControlesActiver(false, false, false));
    EXPECT_FALSE(on.count("cmdAligner"));
    EXPECT_FALSE(on.count("cmdSynchroOptimale"));
    EXPECT_TRUE(on["cmdNettoyage"]);
    // Activer alone enables neither the mirror, the clipboard, the delete nor the intermediate profile's buttons.
    for (const char* nom : {"cmdSymetrie_0", "cmdSymetrie_1", "cmdCouper", "cmdCopier", "cmdColler", "cmdSupprimer",
                            "cmdInsererPoint", "cmdSauveProfil_3", "cmdIntermediaireToSaumon", "chkInsertionProfils"})
        EXPECT_FALSE(on.count(nom)) << nom;
    // Every control Activer names is one of the set.
    for (const auto& [nom, actif] : on) EXPECT_TRUE(off.count(nom)) << nom;
    on = EnTable(ControlesActiver(false, true, false));
    EXPECT_TRUE(on["cmdSynchroOptimale"]);
    EXPECT_FALSE(on.count("cmdAligner"));
    // Inserting a profile: the block and the span stay off, the box that ends it on.
    on = EnTable(ControlesActiver(true, false, true));
    EXPECT_TRUE(on["cmdAligner"]);
    EXPECT_TRUE(on["chkInsertionProfils"]);
    for (const char* nom : {"cmdDefinirBloc", "chkVoirBlocCPX", "txtEcartementZ"}) {
        EXPECT_TRUE(on.count(nom));
        EXPECT_FALSE(on[nom]) << nom;
    }
}
