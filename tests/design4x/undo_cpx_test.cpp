// The undo history of the design window: recording into a growing and a full
// buffer, stepping, what a restore puts back, and the dispatch of the editing.

#include <vector>

#include "design4x/undo_cpx.h"
#include "edition_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

class UndoCPX : public EditionTest {
protected:
    void SetUp() override {
        EditionTest::SetUp();
        Charger(Conception({{0, 0}, {100, 0}, {50, 10}}, {{0, 0}, {80, 0}, {40, 8}}));
    }
    // Records state number n (told apart by its span).
    void Enregistrer(int n) {
        ConceptionCourante.Ecartement = static_cast<float>(n);
        MemoPourUndo(fenetre);
    }
    int Etat() const { return static_cast<int>(ConceptionCourante.Ecartement); }
    int Entree(int i) const { return static_cast<int>(BufferUndoCPX[i].Conception.Ecartement); }
    bool Arriere() const { return fenetre.ControleActif("cmdUndoCPX", 0); }
    bool Avant() const { return fenetre.ControleActif("cmdUndoCPX", 1); }
    void Pas(int16_t k) { edition().Executer(CommandeCPX::cmdUndoCPX, k); }
};

}  // namespace

TEST_F(UndoCPX, TroisEtatsDeuxPasEnArriereUnEnregistrement) {
    Enregistrer(1);
    EXPECT_FALSE(Arriere());
    EXPECT_FALSE(Avant());
    Enregistrer(2);
    EXPECT_TRUE(Arriere());
    Enregistrer(3);
    EXPECT_EQ(PositionUndoCPX, 3);
    Pas(0);
    Pas(0);
    EXPECT_EQ(PositionUndoCPX, 1);
    EXPECT_EQ(Etat(), 1);
    EXPECT_FALSE(Arriere());
    EXPECT_TRUE(Avant());
    // The forward history is dropped.
    Enregistrer(4);
    EXPECT_EQ(BufferUndoCPX.UBound(), 2);
    EXPECT_EQ(Entree(1), 1);
    EXPECT_EQ(Entree(2), 4);
    EXPECT_EQ(PositionUndoCPX, 2);
    EXPECT_FALSE(Avant());
    EXPECT_TRUE(Arriere());
    // Forward at the end, back at the start: the entry is put back again, no move.
    ConceptionCourante.Ecartement = 99;
    Pas(1);
    EXPECT_EQ(PositionUndoCPX, 2);
    EXPECT_EQ(Etat(), 4);
    Pas(0);
    ConceptionCourante.Ecartement = 99;
    Pas(0);
    EXPECT_EQ(PositionUndoCPX, 1);
    EXPECT_EQ(Etat(), 1);
}

// A step changes the design, never the file it is bound to: after a save-as
// between two states, undo and redo leave the design bound to its new file.
TEST_F(UndoCPX, UnPasGardeLeFichierDuProjet) {
    ConceptionCourante.CheminFichier = "/p/a.kvx";
    Enregistrer(1);
    Enregistrer(2);
    ConceptionCourante.CheminFichier = "/p/copie.kvx";
    Pas(0);
    EXPECT_EQ(Etat(), 1);
    EXPECT_EQ(ConceptionCourante.CheminFichier, "/p/copie.kvx");
    Pas(1);
    EXPECT_EQ(Etat(), 2);
    EXPECT_EQ(ConceptionCourante.CheminFichier, "/p/copie.kvx");
}

TEST_F(UndoCPX, QuaranteCinqEtatsGardentLesQuaranteDerniers) {
    for (int n = 1; n <= 45; ++n) Enregistrer(n);
    EXPECT_EQ(BufferUndoCPX.UBound(), 40);
    EXPECT_EQ(PositionUndoCPX, 40);
    EXPECT_EQ(Entree(1), 6);
    EXPECT_EQ(Entree(40), 45);
    for (int i = 0; i < 39; ++i) Pas(0);
    EXPECT_EQ(PositionUndoCPX, 1);
    EXPECT_EQ(Etat(), 6);
    EXPECT_FALSE(Arriere());
    EXPECT_TRUE(Avant());
}

// A full buffer looks at its size, not the position: the entries stepped over survive.
TEST_F(UndoCPX, UnBufferPleinReculeA35PuisEnregistre) {
    for (int n = 1; n <= 39; ++n) Enregistrer(n);
    fenetre.DefinirValeurControle("optSelection", 2, 1);
    Enregistrer(40);
    for (int i = 0; i < 5; ++i) Pas(0);
    EXPECT_EQ(PositionUndoCPX, 35);
    // Recorded in the stop-point kind: the option field keeps what entry 40 held.
    fenetre.DefinirValeurControle("optSelection", 3, 1);
    Enregistrer(100);
    EXPECT_EQ(BufferUndoCPX[40].OptionSelection, 2);
    EXPECT_EQ(BufferUndoCPX[39].OptionSelection, 2);
    EXPECT_EQ(BufferUndoCPX[38].OptionSelection, 0);
    EXPECT_EQ(BufferUndoCPX.UBound(), 40);
    EXPECT_EQ(PositionUndoCPX, 40);
    EXPECT_EQ(Entree(1), 2);
    EXPECT_EQ(Entree(39), 40);
    EXPECT_EQ(Entree(40), 100);
    EXPECT_FALSE(Avant());
    Pas(0);
    EXPECT_EQ(Etat(), 40);
}

// Nothing recorded yet (a project opened from the cutting window enables the
// buttons): a step has no entry to put back and does nothing.
TEST_F(UndoCPX, UnPasAvantToutEnregistrementNeFaitRien) {
    const TypeConception4X avant = ConceptionCourante;
    fenetre.Effacer();
    Pas(0);
    Pas(1);
    EXPECT_EQ(ConceptionCourante, avant);
    EXPECT_EQ(PositionUndoCPX, 0);
    EXPECT_TRUE(fenetre.appels.empty());
}

TEST_F(UndoCPX, LaRestaurationCocheSansDecocherEtRemetLesCompteursAuPoint1) {
    // Recorded in the synchronisation kind, root profile hidden, tip points hidden.
    fenetre.DefinirValeurControle("optSelection", 2, 1);
    fenetre.DefinirValeurControle("chkAfficherProfil", 0, 0);
    fenetre.DefinirValeurControle("chkAfficherPoints", 1, 0);
    Enregistrer(1);
    EXPECT_EQ(BufferUndoCPX[1].OptionSelection, 2);
    EXPECT_EQ(BufferUndoCPX[1].ProfilEAffiche, 0);
    EXPECT_EQ(BufferUndoCPX[1].ProfilSAffiche, -1);
    // Back in the tools kind, everything shown, counters elsewhere.
    fenetre.DefinirValeurControle("optSelection", 0, 1);
    fenetre.DefinirValeurControle("chkAfficherProfil", 0, 1);
    fenetre.DefinirValeurControle("chkAfficherPoints", 1, 1);
    Enregistrer(2);
    IndexPointE = IndexPointS = 3;
    fenetre.Effacer();
    Pas(0);

    EXPECT_EQ(fenetre.ValeurControle("optSelection", 2), 1);
    EXPECT_EQ(MasqueSelection, PointSynchro);  // the option's Click ran
    EXPECT_EQ(fenetre.ValeurControle("chkAfficherProfil", 0), 1);
    EXPECT_EQ(fenetre.ValeurControle("chkAfficherPoints", 1), 1);
    EXPECT_EQ(IndexPointE, 1);
    EXPECT_EQ(IndexPointS, 1);
    // In this order: design and dimensions, the option, the true boxes, view, counters.
    const std::vector<std::string> attendus = {"ActualiserAffichageCPX",
                                               "Valeur optSelection 2 1",
                                               "AfficheCompteurs",  // the option's Click
                                               "Valeur chkAfficherProfil 1 1",
                                               "Valeur chkAfficherPoints 0 1",
                                               "CalculerCoordonneesPerspectiveCPX 0",
                                               "InitialiserScrollbarsSuivantNbPoints",
                                               "AfficheCompteurs"};
    std::vector<std::string> vus;
    for (const std::string& a : fenetre.appels)
        if (a.rfind("Actif", 0) != 0) vus.push_back(a);
    EXPECT_EQ(vus, attendus);
}

// The option field is written only in the first three kinds: recorded in the
// stop-point kind, a new entry keeps its 0 and restoring ticks option 0.
TEST_F(UndoCPX, LOptionNEstEcriteQuePourLesTroisPremiersTypes) {
    fenetre.DefinirValeurControle("optSelection", 3, 1);
    Enregistrer(1);
    EXPECT_EQ(BufferUndoCPX[1].OptionSelection, 0);
    fenetre.DefinirValeurControle("optSelection", 1, 1);
    Enregistrer(2);
    fenetre.DefinirValeurControle("optSelection", 3, 1);
    Pas(0);
    Pas(1);  // entry 2 holds 1
    EXPECT_EQ(fenetre.ValeurControle("optSelection", 1), 1);
    Pas(0);
    EXPECT_EQ(fenetre.ValeurControle("optSelection", 0), 1);
}

TEST_F(UndoCPX, DesNombresDePointsDifferentsCoupentFilSurfaceEtPointsDArret) {
    ConceptionCourante.NombrePointsS = 2;
    Enregistrer(1);
    ConceptionCourante.NombrePointsS = 3;
    Enregistrer(2);
    Pas(0);
    EXPECT_FALSE(fenetre.ControleActif("chkFil"));
    EXPECT_FALSE(fenetre.ControleActif("chkSurface"));
    EXPECT_FALSE(fenetre.ControleActif("optSelection", 3));
    Pas(1);
    EXPECT_TRUE(fenetre.ControleActif("optSelection", 3));
}

// Every point flag comes back with the points.
TEST_F(UndoCPX, LesMarquesReviennentAvecLesPoints) {
    ConceptionCourante.PointsE[2].Drapeaux = PointArret + PointCorde;
    ConceptionCourante.PointsS[2].Drapeaux = PointArret;
    Enregistrer(1);
    ConceptionCourante.PointsE[2].Drapeaux = 0;
    ConceptionCourante.PointsS[2].Drapeaux = 0;
    Enregistrer(2);
    Pas(0);
    EXPECT_EQ(ConceptionCourante.PointsE[2].Drapeaux, PointArret + PointCorde);
    EXPECT_EQ(ConceptionCourante.PointsS[2].Drapeaux, PointArret);
}

TEST_F(UndoCPX, LaRemiseAZeroDuChargementDeLaFenetre) {
    Enregistrer(1);
    Enregistrer(2);
    edition().ReinitialiserUndo();
    EXPECT_EQ(BufferUndoCPX.UBound(), 1);
    EXPECT_EQ(PositionUndoCPX, 0);
    EXPECT_EQ(BufferUndoCPX[1], TypeUndoCPX{});
    edition().MemoPourUndo();
    EXPECT_EQ(PositionUndoCPX, 1);
}

// A command that is not built yet still reaches the recording stand-in.
// Every command and box is the editing's own: none reaches the recording stand-in.
TEST_F(UndoCPX, RienNePasseParLaRemplacante) {
    CommandesEditionEnregistrees().appels.clear();
    edition().Executer(CommandeCPX::cmdLisser, 0);
    edition().Saisie("txtEcartementIntermediaire", 0, "15");
    edition().Saisie("txtInconnue", 0, "15");
    EXPECT_TRUE(CommandesEditionEnregistrees().appels.empty());
    EXPECT_FALSE(edition().SortieAppliquee("txtInconnue", 0, "15"));
}
