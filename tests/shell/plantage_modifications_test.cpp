// The crash handler with scripted answers and an end-of-program recorder, and
// the change-log text.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/projet_lecture.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/liste_modifications.h"
#include "shell/plantage.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

// SetUp swaps the end of the program for a recorder and logs every message box, so the journal
// shows boxes and the end in the order they happen; TearDown restores the previous end handler.
class Plantage : public ::testing::Test {
protected:
    void SetUp() override {
        precedente_ = InstallerFinProgramme([this] { journal.push_back("fin"); });
        d->surBoite = [this](const DialoguesScriptes::Boite& b) { journal.push_back("boite " + b.titre); };
        // The rescue file is written into the library folder, so pointing it at the temporary
        // folder keeps it inside the test.
        DossierBibliotheque = dossier.chemin().string();
        OngletActif = "KV2D";
        ConceptionCourante = TypeConception4X{};
        // The design names the user's own project, which the rescue must leave untouched.
        ConceptionCourante.CheminFichier = projetUtilisateur;
        ConceptionCourante.Ecartement = 500;
        for (auto* cote : {&ConceptionCourante.PointsE, &ConceptionCourante.PointsS}) {
            cote->ReDim(3);
            // Both sides get points 1 to 3 with X = 10 * i, so point 3 has X = 30.
            for (int i = 1; i <= 3; ++i) (*cote)[i] = TypePoint{double(10 * i), double(i), 0};
        }
        ConceptionCourante.NombrePointsE = ConceptionCourante.NombrePointsS = 3;
    }
    void TearDown() override {
        InstallerFinProgramme(precedente_);
        ReinitialiserEtatShell();
        ConceptionCourante = TypeConception4X{};
        OngletActif.clear();
    }
    std::string Secours() const { return dossier / "Rescue_Korvane.kvx"; }

    test::DossierTemporaire dossier;
    std::string projetUtilisateur = dossier.ecrire("aile.kvx", "le projet de l'utilisateur");
    DialoguesDeTest d;
    std::vector<std::string> journal;

private:
    std::function<void()> precedente_;
};

TEST_F(Plantage, NonNEcritRienEtTermine) {
    d->reponses = {vbNo};
    GererPlantage(11, "Division par zéro", "DecalageVariable");
    // The box comes before the end, and the end is reached whatever the answer.
    EXPECT_EQ(journal, (std::vector<std::string>{"boite Erreur d'exécution", "fin"}));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].boutons, vbYesNo);
    EXPECT_EQ(d->boites[0].prompt,
              "Malgré tout mes soins, Korvane vient de planter! Les caractéristiques de l'erreur sont les suivantes :\n"
              "N° erreur : 11\nMessage de l'erreur : Division par zéro\nProcédure source de l'erreur : "
              "DecalageVariable\nJe vous invite à me retourner un rapport des circonstances du plantage à "
              "support@korvane.example.com\n\nAvant que le programme ne ferme, voulez-vous créer le fichier "
              "Rescue_Korvane.kvx de sauvegarde du travail en cours dans le dossier Bibliotheque?");
    EXPECT_FALSE(std::filesystem::exists(Secours()));
    // Refusing the rescue leaves the active tab as it was.
    EXPECT_EQ(OngletActif, "KV2D");
}

TEST_F(Plantage, OuiEcritUnProjet4AxesDeLaConceptionCourante) {
    d->reponses = {vbYes};
    GererPlantage(6, "Dépassement de capacité", "CalculerDecoupeD4X");
    EXPECT_EQ(journal, (std::vector<std::string>{"boite Erreur d'exécution", "fin"}));
    // Accepting switches the active tab to C4X and writes the rescue as a 4-axis project that the
    // project reader accepts.
    EXPECT_EQ(OngletActif, "C4X");
    Projet4AxesLu lu;
    std::string erreur;
    ASSERT_TRUE(AnalyserProjet4Axes(Secours(), lu, erreur)) << erreur;
    EXPECT_EQ(lu.Onglet, "C4X");
    EXPECT_EQ(lu.Conception.NombrePointsE, 3);
    EXPECT_EQ(lu.Conception.PointsS[3].X, 30);
    EXPECT_EQ(lu.Conception.Ecartement, 500);
    EXPECT_EQ(test::DossierTemporaire::lire(projetUtilisateur), "le projet de l'utilisateur");
}

TEST_F(Plantage, UnSecoursImpossibleEstDitAvantLaFin) {
    // An earlier rescue stays whole when the new one cannot be written.
    const std::string ancien = dossier.ecrire("Rescue_Korvane.kvx", "secours précédent");
    DossierBibliotheque = dossier / "absent";
    d->reponses = {vbYes};
    GererPlantage(0, "x", "AfficheCompteurs");
    // A rescue that cannot be written adds a second box between the first and the end.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[1], "boite " + TitreAjoute("fichier_non_enregistre"));
    EXPECT_EQ(journal[2], "fin");
    EXPECT_EQ(d->boites[1].prompt,
              TexteAjoute("fichier_non_enregistre") + "\r\n" + dossier / "absent/Rescue_Korvane.kvx" +
                  " (dossier introuvable)");
    EXPECT_EQ(d->boites[1].boutons, vbOKOnly + vbCritical);
    EXPECT_EQ(test::DossierTemporaire::lire(ancien), "secours précédent");
}

TEST(ListeModifications, MiseEnPage) {
    const std::vector<BlocModifications> blocs = {
        {"Version 0.2.0", {"Nouveauté.", "Correction de bugs"}},
        {"De la version 0.0.1 à la version 0.1.9", {"Premier.", "Second."}, true},
    };
    const std::string tirets(91, '-');
    // Each block opens with CR LF, its title and a 91-dash line; lines are joined by CR LF, or by
    // a blank line when the block's third field is true; blocks are separated by a blank line, and
    // the text has no trailing line end.
    EXPECT_EQ(TexteModifications(blocs),
              "\r\nVersion 0.2.0\r\n" + tirets + "\r\nNouveauté.\r\nCorrection de bugs\r\n\r\n" +
                  "De la version 0.0.1 à la version 0.1.9\r\n" + tirets + "\r\nPremier.\r\n\r\nSecond.");
    // Our history starts with this version.
    const std::string texte = TexteModifications();
    // The default text must open with the block of the current program version.
    EXPECT_EQ(texte.rfind("\r\nVersion " + std::string(VersionProgramme()) + "\r\n" + tirets + "\r\n", 0), 0u);
    EXPECT_EQ(TitreModifications(),
              "Prenez le temps de lire les dernières modifications,\r\ncela peut affecter des fonctions que vous avez "
              "l'habitude d'utiliser.");
}

}  // namespace
}  // namespace korvane
