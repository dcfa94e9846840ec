#include "design2d/bibliotheque2d.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "messages/messages.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::DossierTemporaire;

// The program's own services.
bool Copier(const std::string& source, const std::string& destination) {
    return CopierFichier(source, destination, true);
}
IssueCorbeille Corbeille(const std::string& chemin) { return EnvoyerDansCorbeille(chemin); }

class Bibliotheque2D : public ::testing::Test {
protected:
    void SetUp() override {
        // The trash lives in the user's data folder: this test's own.
        std::filesystem::create_directories(donnees.chemin() / "data");
        setenv("XDG_DATA_HOME", (donnees.chemin() / "data").c_str(), 1);
        std::filesystem::create_directories(bib.chemin() / "Mes Decoupes");
        depart.ecrire("a.dxf", "A");
        depart.ecrire("b.txt", "B");
    }

    DossierTemporaire donnees, bib, depart;
    DialoguesDeTest dialogues;
};

TEST_F(Bibliotheque2D, CopieDUnEtDePlusieursFichiers) {
    const std::string dest = (bib.chemin() / "Mes Decoupes").string();
    dialogues->fichiers = {depart / "a.dxf", dest};
    EXPECT_TRUE(ImporterDansBibliotheque(bib.chemin().string(), depart.chemin().string(), Copier));
    EXPECT_EQ(DossierTemporaire::lire(dest + "/a.dxf"), "A");
    // The files chosen from the documents folder, the destination from the library folder.
    ASSERT_EQ(dialogues->demandes.size(), 2u);
    EXPECT_EQ(dialogues->demandes[0].dossierInitial, depart.chemin().string());
    EXPECT_EQ(dialogues->demandes[1].dossierInitial, bib.chemin().string());
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, MessagesEtTitres[1][51]);

    // Several at once; the one already there is replaced after the question.
    depart.ecrire("a.dxf", "A2");
    dialogues->Effacer();
    dialogues->fichiers = {depart.chemin().string() + std::string("\0a.dxf\0b.txt", 12), dest};
    dialogues->reponses = {vbYes};
    EXPECT_TRUE(ImporterDansBibliotheque(bib.chemin().string(), depart.chemin().string(), Copier));
    EXPECT_EQ(DossierTemporaire::lire(dest + "/a.dxf"), "A2");
    EXPECT_EQ(DossierTemporaire::lire(dest + "/b.txt"), "B");
    ASSERT_EQ(dialogues->boites.size(), 2u);
    EXPECT_EQ(dialogues->boites[0].prompt, TexteAjoute("copie_remplacer_fichier") + "\r\n" + dest + "/a.dxf");
}

TEST_F(Bibliotheque2D, RemplacementRefuseEtEchecsSignales) {
    const std::string dest = bib.chemin().string();
    bib.ecrire("a.dxf", "ancien");
    bib.ecrire("b.txt", "ancien");

    // The command names the failures instead of claiming success.
    dialogues->Effacer();
    dialogues->fichiers = {depart / "absent.dat", dest};
    EXPECT_FALSE(ImporterDansBibliotheque(dest, "", Copier));
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, TexteAjoute("copie_echouee") + "\r\nabsent.dat");

    // A library folder closed to writes: the copy names its target and the reason.
    dialogues->Effacer();
    std::filesystem::permissions(dest, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    dialogues->fichiers = {depart / "b.txt", dest};
    dialogues->reponses = {vbYes};
    EXPECT_FALSE(ImporterDansBibliotheque(dest, "", Copier));
    std::filesystem::permissions(dest, std::filesystem::perms::owner_all);
    ASSERT_EQ(dialogues->boites.size(), 2u);
    EXPECT_EQ(dialogues->boites[1].prompt,
              TexteAjoute("copie_echouee") + "\r\n" + dest + "/b.txt (permission refusée)");

    // Every replacement refused: "Copie annulée", not a copy claimed.
    dialogues->Effacer();
    dialogues->fichiers = {depart / "a.dxf", dest};
    dialogues->reponses = {vbNo};
    EXPECT_FALSE(ImporterDansBibliotheque(dest, "", Copier));
    ASSERT_EQ(dialogues->boites.size(), 2u);
    EXPECT_EQ(dialogues->boites[1].prompt, MessagesEtTitres[1][50]);
    EXPECT_EQ(DossierTemporaire::lire(dest + "/a.dxf"), "ancien");

    // A cancelled destination: "Copie annulée", nothing copied.
    dialogues->Effacer();
    dialogues->fichiers = {depart / "b.txt", ""};
    EXPECT_FALSE(ImporterDansBibliotheque(dest, "", Copier));
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, MessagesEtTitres[1][50]);
}

TEST_F(Bibliotheque2D, SuppressionApresQuestionJamaisLaBibliotheque) {
    const std::string dxf = bib.ecrire("cercle.dxf", "C");
    const std::string racine = bib.chemin().string();

    EXPECT_FALSE(SupprimerEntreeBibliotheque("", racine, Corbeille));
    EXPECT_EQ(dialogues->boites.back().prompt, Messages[205]);

    dialogues->Effacer();
    EXPECT_FALSE(SupprimerEntreeBibliotheque(racine + "/", racine, Corbeille));
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, TexteAjoute("e2d_dossier_bibliotheque"));
    EXPECT_TRUE(std::filesystem::exists(dxf));

    // Declined at the question that names it: the file stays, and nothing
    // more is said (a declined question is not a failure).
    dialogues->Effacer();
    dialogues->reponses = {vbNo};
    EXPECT_FALSE(SupprimerEntreeBibliotheque(dxf, racine, Corbeille));
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_NE(dialogues->boites[0].prompt.find("cercle.dxf"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dxf));

    // A move that failed: 207.
    dialogues->Effacer();
    EXPECT_FALSE(SupprimerEntreeBibliotheque(dxf, racine, [](const std::string&) { return IssueCorbeille::Echec; }));
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, Messages[207]);

    dialogues->Effacer();
    dialogues->reponses = {vbYes};
    EXPECT_TRUE(SupprimerEntreeBibliotheque(dxf, racine, Corbeille));
    EXPECT_EQ(dialogues->boites.back().prompt, Messages[206]);
    EXPECT_FALSE(std::filesystem::exists(dxf));
}

}  // namespace
}  // namespace korvane
