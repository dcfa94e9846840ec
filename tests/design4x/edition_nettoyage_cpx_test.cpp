// The clean-up, smoothing and synchronisation commands through the editing's
// dispatch: their questions and messages, their snapshots and the window's
// refresh, on the recording window.

#include <cmath>
#include <string>
#include <vector>

#include "design4x/undo_cpx.h"
#include "edition_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

class EditionNettoyageCPX : public EditionTest {
protected:
    void SetUp() override {
        EditionTest::SetUp();
        DistNettoyage = 0.020f;
    }
    // The window's calls that tell the frame, a snapshot written "Memo".
    std::vector<std::string> Cadre() const {
        std::vector<std::string> r;
        for (const std::string& a : fenetre.appels) {
            if (a == "Actif cmdUndoCPX 1 0") r.push_back("Memo");
            else if (a.rfind("Actif cmdUndoCPX", 0) != 0 && a != "AfficheCompteurs") r.push_back(a);
        }
        return r;
    }
    void Lancer(CommandeCPX c) {
        fenetre.Effacer();
        const std::vector<int> reponses = dialogues->reponses;
        dialogues->Effacer();
        dialogues->reponses = reponses;
        edition().Executer(c, 0);
    }
};

TypePoint Pt(double x, double y, int16_t drapeaux = 0) {
    return TypePoint{.X = x, .Y = y, .Drapeaux = drapeaux};
}

}  // namespace

TEST_F(EditionNettoyageCPX, NettoyageQuestionSeulementAvecNombresEgaux) {
    // The root can spare points 2 and 4, the tip point 3: with the pairs
    // kept, a pair goes only when both sides can spare it, so none goes.
    const TypeConception4X base = Conception({{0, 0}, {10, 0}, {20.3, 0}, {30.3, 10}, {40.3, 20}, {40.4, 30}},
                                             {{0, 0}, {10, 3}, {20, 3}, {30, 3}, {40, 9}, {40.1, 20}});
    struct Cas {
        const char* nom;
        int nS;  // tip points kept from the base
        std::vector<int> reponses;
        bool question;
        int nE, nSApres;
    };
    for (const Cas& c : {Cas{"equal, Yes", 6, {vbYes}, true, 6, 6}, Cas{"equal, No", 6, {vbNo}, true, 4, 5},
                         Cas{"unequal", 5, {}, false, 4, 4}}) {
        TypeConception4X k = base;
        k.PointsS.ReDimPreserve(c.nS);
        k.NombrePointsS = c.nS;
        for (int i = 1; i <= k.NombrePointsE; ++i) k.PointsE[i].Vitesse = static_cast<float>(i);
        for (int i = 1; i <= k.NombrePointsS; ++i) k.PointsS[i].Vitesse = static_cast<float>(i);
        Charger(k);
        dialogues->reponses = c.reponses;
        Lancer(CommandeCPX::cmdNettoyage);

        const TypeConception4X& r = ConceptionCourante;
        ASSERT_EQ(dialogues->boites.size(), c.question ? 1u : 0u) << c.nom;
        if (c.question) {
            EXPECT_EQ(dialogues->boites[0].prompt, Messages[26]);
            EXPECT_EQ(dialogues->boites[0].boutons, vbYesNo + vbQuestion);
            EXPECT_EQ(dialogues->boites[0].titre, Titres[26]);
        }
        EXPECT_EQ(r.NombrePointsE, c.nE) << c.nom;
        EXPECT_EQ(r.NombrePointsS, c.nSApres) << c.nom;
        EXPECT_EQ(r.PointsE.Count(), c.nE) << c.nom;
        EXPECT_EQ(r.PointsS.Count(), c.nSApres) << c.nom;
        if (c.reponses == std::vector<int>{vbYes}) {
            // Kept in pairs: both points of each pair had the same number before.
            for (int i = 1; i <= c.nE; ++i) EXPECT_EQ(r.PointsE[i].Vitesse, r.PointsS[i].Vitesse) << i;
        } else {
            // Point 2 went; each kept point has its record, in single precision.
            EXPECT_EQ(r.PointsE[2].Vitesse, 3) << c.nom;
            EXPECT_EQ(r.PointsE[2].X, static_cast<double>(20.3f)) << c.nom;
        }
        EXPECT_EQ(Cadre(), (std::vector<std::string>{"Memo", "InitialiserScrollbarsSuivantNbPoints",
                                                     "CalculerCoordonneesPerspectiveCPX 1", "Memo"}))
            << c.nom;
    }
}

TEST_F(EditionNettoyageCPX, LissageDeLaSeuleEmplantureCoupeFilEtSurface) {
    TypeConception4X k = Conception({}, {});
    for (int i = 0; i < 9; ++i) {
        k.PointsE.push_back(Pt(50 * std::cos(i * 0.6), 50 * std::sin(i * 0.6), i >= 2 && i <= 4 ? SelectionOutils : 0));
        k.PointsS.push_back(Pt(50 * std::cos(i * 0.6), 50 * std::sin(i * 0.6)));
    }
    k.NombrePointsE = k.NombrePointsS = 9;
    Charger(k);
    Lancer(CommandeCPX::cmdLisser);
    const TypeConception4X& r = ConceptionCourante;
    EXPECT_GT(r.NombrePointsE, 9);
    EXPECT_EQ(r.PointsE[r.NombrePointsE].Z, 0);
    EXPECT_EQ(r.PointsE[4].Z, 250);  // an added point: the root's Z
    EXPECT_EQ(r.NombrePointsS, 9);
    EXPECT_EQ(EcranE.Count(), r.NombrePointsE);
    EXPECT_TRUE(dialogues->boites.empty());
    // The zoom and origin stay: no refit.
    EXPECT_EQ(Cadre(), (std::vector<std::string>{"Memo", "Actif chkFil 0 0", "Actif chkSurface 0 0",
                                                 "CalculerCoordonneesPerspectiveCPX 0",
                                                 "InitialiserScrollbarsSuivantNbPoints", "Memo"}));
}

TEST_F(EditionNettoyageCPX, SynchronisationReussie) {
    struct Cas {
        int reponse;
        int paires;
    };
    // Root 0, 10, 20, 30, 40 and tip 0, 5, 10 on a line: five pairs, of
    // which the synchronous clean-up keeps the two ends.
    for (const Cas c : {Cas{vbNo, 5}, Cas{vbYes, 2}}) {
        TypeConception4X k = Conception({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, {{0, 0}, {5, 0}, {10, 0}});
        k.PointsE[2].Drapeaux = SelectionOutils;
        Charger(k);
        fenetre.DefinirValeurControle("chkFil", 0, 0);
        fenetre.DefinirValeurControle("chkSurface", 0, 0);
        MemoPourUndo(fenetre);  // as after the loading
        dialogues->reponses = {c.reponse};
        Lancer(CommandeCPX::cmdSynchroOptimale);

        const TypeConception4X& r = ConceptionCourante;
        EXPECT_EQ(r.NombrePointsE, c.paires);
        EXPECT_EQ(r.NombrePointsS, c.paires);
        EXPECT_EQ(r.PointsE[1].Z, 0);  // every field but X, Y and the flags is 0
        ASSERT_EQ(dialogues->boites.size(), 2u);
        EXPECT_EQ(dialogues->boites[0].prompt, Messages[91]);
        EXPECT_EQ(dialogues->boites[0].boutons, vbYesNo + vbQuestion);
        EXPECT_EQ(dialogues->boites[0].titre, Titres[91]);
        EXPECT_EQ(dialogues->boites[1].prompt, Messages[30]);
        EXPECT_EQ(dialogues->boites[1].boutons, vbInformation);
        EXPECT_EQ(dialogues->boites[1].titre, Titres[30]);
        const std::vector<std::string> cadre = Cadre();
        ASSERT_GE(cadre.size(), 6u);
        EXPECT_EQ(cadre.front(), "Valeur optSelection 2 1");
        EXPECT_EQ(std::vector<std::string>(cadre.end() - 6, cadre.end()),
                  (std::vector<std::string>{"ActualiserAffichageCPX", "CalculerCoordonneesPerspectiveCPX 0",
                                            "InitialiserScrollbarsSuivantNbPoints", "Memo",
                                            "Valeur chkSurface 0 1", "Valeur chkFil 0 1"}));
        EXPECT_EQ(fenetre.ValeurControle("chkFil"), 1);
        EXPECT_EQ(fenetre.ValeurControle("chkSurface"), 1);
        EXPECT_EQ(IndexPointE, 1);
        EXPECT_EQ(EcranS.Count(), c.paires);
        if (c.reponse == vbNo) {
            EXPECT_EQ(r.PointsE[2].Drapeaux, SelectionOutils);  // the selection stays
        }

        // One step back: the design as it was before the command.
        edition().Executer(CommandeCPX::cmdUndoCPX, 0);
        EXPECT_EQ(ConceptionCourante.NombrePointsE, 5);
        EXPECT_EQ(ConceptionCourante.NombrePointsS, 3);
        EXPECT_EQ(ConceptionCourante.PointsE, k.PointsE);
    }
}

TEST_F(EditionNettoyageCPX, EchecsDeSynchronisation) {
    struct Cas {
        TypeConception4X k;
        int message;
    };
    Cas cas[] = {
        {Conception({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 0}, {15, 0}, {30, 0}}), 29},
        {Conception({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 0}, {15, 0}, {15, 0}}), 92},
    };
    cas[0].k.PointsE[2].Drapeaux = PointSynchro;
    cas[1].k.PointsE[3].Drapeaux = PointSynchro;
    cas[1].k.PointsS[2].Drapeaux = PointSynchro;
    for (const Cas& c : cas) {
        Charger(c.k);
        const int32_t position = static_cast<int32_t>(PositionUndoCPX);
        dialogues->reponses = {vbYes};
        Lancer(CommandeCPX::cmdSynchroOptimale);
        ASSERT_EQ(dialogues->boites.size(), 2u);
        EXPECT_EQ(dialogues->boites[0].prompt, Messages[91]);  // the question before any check
        EXPECT_EQ(dialogues->boites[1].prompt, Messages[c.message]);
        EXPECT_EQ(dialogues->boites[1].boutons, vbCritical);
        EXPECT_EQ(dialogues->boites[1].titre, Titres[c.message]);
        // The kind chosen and the end points marked; no snapshot, no refresh.
        EXPECT_EQ(fenetre.ValeurControle("optSelection", 2), 1);
        EXPECT_EQ(static_cast<int32_t>(PositionUndoCPX), position);
        EXPECT_TRUE(fenetre.Appels("Initialiser").empty());
        TypeConception4X attendu = c.k;
        for (Tableau<TypePoint, 1>* t : {&attendu.PointsE, &attendu.PointsS}) {
            (*t)[1].Drapeaux |= PointSynchro;
            (*t)[t->Count()].Drapeaux |= PointSynchro;
        }
        EXPECT_EQ(ConceptionCourante.PointsE, attendu.PointsE);
        EXPECT_EQ(ConceptionCourante.PointsS, attendu.PointsS);
    }
}
