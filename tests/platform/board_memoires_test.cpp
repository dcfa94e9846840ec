// The software board's three table memories and their file.

#include <gtest/gtest.h>

#include "board_outils.h"
#include "platform/board/carte_logicielle.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using namespace korvane::test;

TamponQTR5X PaquetTable(uint8_t sousCommande, uint8_t memoire, uint8_t graine) {
    TamponQTR5X t = Commande('T', sousCommande, memoire);
    for (int k = 4; k <= 33; ++k) t[k] = uint8_t(graine + k);
    return t;
}

TEST(BoardMemoires, CarteNeuveTableParDefautEnMemoire0) {
    CarteDeTest carte;
    TamponQTR5X r = Envoyer('T', 3, 0);
    TamponQTR5X attendu{};
    const uint8_t entete[28] = {'(', 'D', 'e', 'f', 'a', 'u', 't', ')', 5, 9, 6, 10, 16, 0, 0, 129,
                                1, 131, 3, 130, 66, 132, 68, 5, 6, 204, 1, 0x04};
    std::copy(entete, entete + 28, attendu.begin() + 4);
    EXPECT_EQ(r, attendu);
    Envoyer('T', 7, 0);
    // Memories 1 and 2 are blank: a name of spaces.
    r = Envoyer('T', 3, 2);
    for (int k = 4; k <= 11; ++k) EXPECT_EQ(r[k], ' ');
    EXPECT_EQ(carte->MemoireActive(), 0);
    EXPECT_EQ(carte->PasParMm(CarteLogicielle::X1), 320);
}

TEST(BoardMemoires, EcritureLectureActivationEtPersistance) {
    test::DossierTemporaire dossier;
    const auto fichier = dossier.chemin() / NomFichierMemoiresQTR5X;
    MemoireTableCarte ecrite;
    {
        CarteDeTest carte(fichier);
        Envoyer(PaquetTable(4, 1, 10));
        Envoyer(PaquetTable(6, 1, 20));
        Envoyer(PaquetTable(8, 1, 30));
        ecrite = carte->Memoire(1);
        for (int k = 0; k < 30; ++k) {
            EXPECT_EQ(ecrite.entete[k], uint8_t(10 + k + 4));
            EXPECT_EQ(ecrite.origines[k], uint8_t(30 + k + 4));
        }
        // 'T' 3 gives back bytes 4..31 of the header, and nothing of 32, 33.
        TamponQTR5X r = Envoyer('T', 3, 1);
        for (int k = 4; k <= 31; ++k) EXPECT_EQ(r[k], uint8_t(10 + k));
        EXPECT_EQ(r[32], 0);
        EXPECT_EQ(carte->Memoire(0), MemoireParDefautCarte());
        Envoyer('T', 1, 1);
        EXPECT_EQ(carte->MemoireActive(), 1);
        // A memory number out of range changes nothing.
        Envoyer(PaquetTable(4, 3, 99));
        EXPECT_EQ(carte->Memoire(1), ecrite);
    }
    {
        CarteDeTest carte(fichier);  // a restart
        EXPECT_EQ(carte->Memoire(1), ecrite);
        EXPECT_EQ(carte->Memoire(0), MemoireParDefautCarte());
        EXPECT_EQ(carte->MemoireActive(), 1);
    }
    // A broken file gives a fresh board, and is replaced whole at the next write.
    std::string contenu = test::DossierTemporaire::lire(fichier.string());
    dossier.ecrire(NomFichierMemoiresQTR5X, contenu.substr(0, contenu.size() / 2));
    {
        CarteDeTest carte(fichier);
        EXPECT_EQ(carte->Memoire(1), MemoireVideCarte());
        EXPECT_EQ(carte->MemoireActive(), 0);
        Envoyer(PaquetTable(4, 2, 50));
    }
    CarteDeTest carte;  // the program's board gets its file once the data folder is known
    EXPECT_EQ(carte->Memoire(2), MemoireVideCarte());
    carte->UtiliserFichierMemoires(fichier);
    EXPECT_EQ(carte->Memoire(2).entete[0], 54);
    EXPECT_FALSE(std::filesystem::exists(fichier.string() + ".tmp"));
}

TEST(BoardMemoires, ActivationSuitLesReglagesDeLaTable) {
    CarteDeTest carte;
    carte.horloge.DefinirPasParEchange(0);
    // Memory 2: 1600 steps/mm, 10 kHz, switches on, motors off after 3 s.
    TamponQTR5X entete = Commande('T', 4, 2);
    MemoireTableCarte m = MemoireParDefautCarte();
    std::copy(m.entete.begin(), m.entete.end(), entete.begin() + 4);
    entete[27] = 1;
    entete[30] = 3;
    entete[31] = 0x01;
    Envoyer(entete);
    TamponQTR5X reglages = Commande('T', 6, 2);
    for (int a = 0; a < 4; ++a) {
        reglages[4 + 2 * a] = 1600 & 0xFF;
        reglages[5 + 2 * a] = 1600 >> 8;
    }
    Envoyer(reglages);
    EXPECT_EQ(Envoyer('O', 0)[2], 0);
    Envoyer('T', 1, 2);
    EXPECT_EQ(Envoyer('O', 0)[2], 0x02);
    EXPECT_EQ(carte->DelaiMoteurs(), 3);
    // The carriages have not moved: 10 mm are now 16000 steps.
    EXPECT_EQ(carte->Position(CarteLogicielle::Y1), 16000);
    // 10 kHz: 1000 ticks take 100 ms.
    Envoyer('B', 0);
    Envoyer('B', 1);
    EnvoyerRecord(Mouvement(1000, {0, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    carte.horloge.Avancer(99'000'000);
    EXPECT_EQ(Envoyer('I')[12], 0);
    carte.horloge.Avancer(1'000'000);
    EXPECT_EQ(Envoyer('I')[12], 0x82);
}

}  // namespace
}  // namespace korvane
