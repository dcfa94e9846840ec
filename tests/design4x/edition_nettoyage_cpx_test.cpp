// The clean-up, smoothing and synchronisation commands on ConceptionCourante:
// their questions and messages, their snapshots and the window's refresh.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/fenetres_conception.h"
#include "design4x/commandes_cpx.h"
#include "design4x/edition_nettoyage_cpx.h"
#include "design4x/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

using namespace korvane;

namespace {

// The design window's stand-in, recording what the commands ask of it in
// the editing stand-in's list, so that snapshots and refreshes come in order.
class FenetreEnregistree : public FenetreCPXMemoire {
public:
    void CalculerCoordonneesPerspectiveCPX(bool refit) override {
        Noter(std::string("Perspective ") + (refit ? "refit" : "garde"));
    }
    void InitialiserScrollbarsSuivantNbPoints() override { Noter("Compteurs"); }
    void ActualiserAffichageCPX() override { Noter("ActualiserAffichageCPX"); }
    void DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) override {
        FenetreCPXMemoire::DefinirValeur(c, index, valeur);
        if (c == ControleCPX::optSelection) Noter("optSelection " + std::to_string(index));
    }
    static void Noter(const std::string& s) { CommandesEditionEnregistrees().appels.push_back(s); }
};

TypePoint Pt(double x, double y, int16_t drapeaux = 0) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = drapeaux;
    return p;
}

Tableau<TypePoint, 1> Cote(const std::vector<TypePoint>& pts) {
    Tableau<TypePoint, 1> t;
    for (const TypePoint& p : pts) t.push_back(p);
    return t;
}

class EditionNettoyageCPX : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatDesign4X();
        ReinitialiserFenetresConception();
        InstallerFenetreCPX(&fenetre);
        InstallerRafraichissementCPX([] { FenetreEnregistree::Noter("AfficheCompteurs"); });
        TraduireMessages({});
        DistNettoyage = 0.020f;
        CommandesEditionEnregistrees().appels.clear();
    }
    void TearDown() override {
        InstallerRafraichissementCPX({});
        ReinitialiserFenetresConception();
        CommandesEditionEnregistrees().appels.clear();
    }
    static void Definir(const Tableau<TypePoint, 1>& e, const Tableau<TypePoint, 1>& s) {
        ConceptionCourante.PointsE = e;
        ConceptionCourante.PointsS = s;
        ConceptionCourante.NombrePointsE = e.Count();
        ConceptionCourante.NombrePointsS = s.Count();
    }
    std::vector<std::string>& Appels() { return CommandesEditionEnregistrees().appels; }

    DialoguesDeTest dialogues;
    FenetreEnregistree fenetre;
};

}  // namespace

TEST_F(EditionNettoyageCPX, NettoyageQuestionSeulementAvecNombresEgaux) {
    // The root has two removable points (2 and 4), the tip one (3): a pair
    // goes only when both sides can spare it.
    const Tableau<TypePoint, 1> e =
        Cote({Pt(0, 0), Pt(10, 0), Pt(20.3, 0), Pt(30.3, 10), Pt(40.3, 20), Pt(40.4, 30)});
    const Tableau<TypePoint, 1> s = Cote({Pt(0, 0), Pt(10, 3), Pt(20, 3), Pt(30, 3), Pt(40, 9), Pt(40.1, 20)});
    struct Cas {
        const char* nom;
        Tableau<TypePoint, 1> tip;
        std::vector<int> reponses;
        bool question;
        int nE, nS;
    };
    Tableau<TypePoint, 1> court = s;
    court.ReDimPreserve(5);
    const Cas cas[] = {
        {"equal, Yes", s, {vbYes}, true, 6, 6},
        {"equal, No", s, {vbNo}, true, 4, 5},
        {"unequal", court, {}, false, 4, 4},
    };
    for (const Cas& c : cas) {
        Tableau<TypePoint, 1> tip = c.tip;
        for (int i = 1; i <= tip.Count(); ++i) tip[i].Vitesse = static_cast<float>(i);
        Tableau<TypePoint, 1> racine = e;
        for (int i = 1; i <= racine.Count(); ++i) racine[i].Vitesse = static_cast<float>(i);
        Definir(racine, tip);
        dialogues->Effacer();
        dialogues->reponses = c.reponses;
        Appels().clear();
        cmdNettoyage_Click();

        const TypeConception4X& k = ConceptionCourante;
        ASSERT_EQ(dialogues->boites.size(), c.question ? 1u : 0u) << c.nom;
        if (c.question) {
            EXPECT_EQ(dialogues->boites[0].prompt, Messages[26]);
            EXPECT_EQ(dialogues->boites[0].boutons, vbYesNo + vbQuestion);
            EXPECT_EQ(dialogues->boites[0].titre, Titres[26]);
        }
        EXPECT_EQ(k.NombrePointsE, c.nE) << c.nom;
        EXPECT_EQ(k.NombrePointsS, c.nS) << c.nom;
        EXPECT_EQ(k.PointsE.Count(), c.nE) << c.nom;
        EXPECT_EQ(k.PointsS.Count(), c.nS) << c.nom;
        if (c.nE == c.nS && c.question) {
            // Kept in pairs: both points of each pair had the same number before.
            for (int i = 1; i <= c.nE; ++i) EXPECT_EQ(k.PointsE[i].Vitesse, k.PointsS[i].Vitesse) << i;
        } else {
            EXPECT_EQ(k.PointsE[2].Vitesse, 3) << c.nom;  // point 2 went, each keeps its record
            EXPECT_EQ(k.PointsE[2].X, static_cast<double>(20.3f)) << c.nom;  // in single precision
        }
        EXPECT_EQ(Appels(), (std::vector<std::string>{"MemoPourUndo", "Compteurs", "Perspective refit",
                                                      "AfficheCompteurs", "MemoPourUndo"}))
            << c.nom;
    }
}

TEST_F(EditionNettoyageCPX, LissageDeLaSeuleEmplantureCoupeFilEtSurface) {
    Tableau<TypePoint, 1> e;
    for (int i = 0; i < 9; ++i)
        e.push_back(Pt(50 * std::cos(i * 0.6), 50 * std::sin(i * 0.6), i >= 2 && i <= 4 ? SelectionOutils : 0));
    const Tableau<TypePoint, 1> s = e;
    Definir(e, s);
    for (int i = 1; i <= 9; ++i) ConceptionCourante.PointsS[i].Drapeaux = 0;
    cmdLisser_Click();
    const TypeConception4X& k = ConceptionCourante;
    EXPECT_GT(k.NombrePointsE, 9);
    EXPECT_EQ(k.NombrePointsS, 9);
    EXPECT_EQ(EcranE.Count(), k.NombrePointsE);
    EXPECT_FALSE(fenetre.Actif(ControleCPX::chkFil));
    EXPECT_FALSE(fenetre.Actif(ControleCPX::chkSurface));
    EXPECT_TRUE(dialogues->boites.empty());
    EXPECT_EQ(Appels(),
              (std::vector<std::string>{"MemoPourUndo", "Perspective garde", "Compteurs", "MemoPourUndo"}));
}

TEST_F(EditionNettoyageCPX, SynchronisationReussie) {
    struct Cas {
        int reponse;
        int paires;
    };
    // Root 0, 10, 20, 30, 40 and tip 0, 5, 10 on a line: five pairs, of
    // which the synchronous clean-up keeps the two ends.
    for (const Cas c : {Cas{vbNo, 5}, Cas{vbYes, 2}}) {
        Definir(Cote({Pt(0, 0), Pt(10, 0, SelectionOutils), Pt(20, 0), Pt(30, 0), Pt(40, 0)}),
                Cote({Pt(0, 0), Pt(5, 0), Pt(10, 0)}));
        dialogues->Effacer();
        dialogues->reponses = {c.reponse};
        Appels().clear();
        fenetre.DefinirValeur(ControleCPX::chkFil, 0, 0);
        fenetre.DefinirValeur(ControleCPX::chkSurface, 0, 0);
        Appels().clear();
        cmdSynchroOptimale_Click();

        const TypeConception4X& k = ConceptionCourante;
        EXPECT_EQ(k.NombrePointsE, c.paires);
        EXPECT_EQ(k.NombrePointsS, c.paires);
        ASSERT_EQ(dialogues->boites.size(), 2u);
        EXPECT_EQ(dialogues->boites[0].prompt, Messages[91]);
        EXPECT_EQ(dialogues->boites[0].boutons, vbYesNo + vbQuestion);
        EXPECT_EQ(dialogues->boites[1].prompt, Messages[30]);
        EXPECT_EQ(dialogues->boites[1].boutons, vbInformation);
        EXPECT_EQ(dialogues->boites[1].titre, Titres[30]);
        EXPECT_EQ(Appels(), (std::vector<std::string>{"optSelection 2", "ActualiserAffichageCPX", "Perspective garde",
                                                      "Compteurs", "MemoPourUndo"}));
        EXPECT_EQ(fenetre.Valeur(ControleCPX::chkFil), 1);
        EXPECT_EQ(fenetre.Valeur(ControleCPX::chkSurface), 1);
        EXPECT_EQ(EcranS.Count(), c.paires);
    }
    // The selection made before stays on its point.
    EXPECT_EQ(ConceptionCourante.PointsE[1].Drapeaux, PointSynchro);
}

TEST_F(EditionNettoyageCPX, EchecsDeSynchronisation) {
    struct Cas {
        Tableau<TypePoint, 1> e, s;
        int message;
    };
    const Cas cas[] = {
        {Cote({Pt(0, 0), Pt(10, 0, PointSynchro), Pt(20, 0), Pt(30, 0)}), Cote({Pt(0, 0), Pt(15, 0), Pt(30, 0)}), 29},
        {Cote({Pt(0, 0), Pt(10, 0), Pt(20, 0, PointSynchro), Pt(30, 0)}),
         Cote({Pt(0, 0), Pt(15, 0, PointSynchro), Pt(15, 0)}), 92},
    };
    for (const Cas& c : cas) {
        Definir(c.e, c.s);
        dialogues->Effacer();
        dialogues->reponses = {vbYes};
        Appels().clear();
        cmdSynchroOptimale_Click();
        ASSERT_EQ(dialogues->boites.size(), 2u);
        EXPECT_EQ(dialogues->boites[0].prompt, Messages[91]);  // the question before any check
        EXPECT_EQ(dialogues->boites[1].prompt, Messages[c.message]);
        EXPECT_EQ(dialogues->boites[1].boutons, vbCritical);
        EXPECT_EQ(dialogues->boites[1].titre, Titres[c.message]);
        // The kind chosen and the end points marked; nothing else.
        EXPECT_EQ(Appels(), (std::vector<std::string>{"optSelection 2"}));
        Tableau<TypePoint, 1> e = c.e, s = c.s;
        for (Tableau<TypePoint, 1>* t : {&e, &s}) {
            (*t)[1].Drapeaux |= PointSynchro;
            (*t)[t->Count()].Drapeaux |= PointSynchro;
        }
        EXPECT_EQ(ConceptionCourante.PointsE, e);
        EXPECT_EQ(ConceptionCourante.PointsS, s);
    }
}
