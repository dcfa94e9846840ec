/*
 * Checks the path helpers: splitting a path into folder, file name and extension, adding or
 * removing a final separator, and telling folders from files. Each splitting case is run once with
 * Windows separators and once with "/".
 */
#include "core/chemins.h"

#include <gtest/gtest.h>

#include <string>

#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

// Every case is checked as written on Windows and with "/" in place of "\".
std::string Barres(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

struct Cas {
    std::string entree;
    std::string attendu;
};

// Runs f on every case twice, as written and with each backslash turned into "/", so one table
// covers both separators.
void VerifierDeuxFormes(std::string (*f)(const std::string&), const std::vector<Cas>& cas) {
    for (const auto& c : cas) {
        EXPECT_EQ(f(c.entree), c.attendu) << c.entree;
        EXPECT_EQ(f(Barres(c.entree)), Barres(c.attendu)) << Barres(c.entree);
    }
}

TEST(Chemins, NomFichierDossierExtension) {
    // A bare name with no separator yields an empty file name, and so does a path ending in a
    // separator.
    VerifierDeuxFormes(ExtraireNomFichier, {{"C:\\Bibliotheque\\aile.dxf", "aile.dxf"},
                                            {"C:\\Bibliotheque\\", ""},
                                            {"aile.dxf", ""}});
    // The extension is taken after the last dot of the file name only: a dot in a folder name
    // gives none, and the case is kept as written.
    VerifierDeuxFormes(ExtraireExtension, {{"C:\\a\\profil.E.dat", "dat"},
                                           {"C:\\a\\Makefile", ""},
                                           {"C:\\a.b\\fichier", ""},
                                           {"C:\\a\\PROFIL.DAT", "DAT"}});
    // The folder part keeps its final separator, and a bare name has no folder.
    VerifierDeuxFormes(ExtraireDossier, {{"C:\\a\\b.txt", "C:\\a\\"}, {"b.txt", ""}, {"", ""}});
    EXPECT_EQ(ExtraireNomSansExtension("profil.E.dat"), "profil.E");
    EXPECT_EQ(ExtraireNomSansExtension("profil"), "profil");
    // A path written on Windows splits on this system too.
    EXPECT_EQ(ExtraireNomFichier("/home/u/C:\\Travail\\aile.dxf"), "aile.dxf");
    EXPECT_EQ(ExtraireDossier("/home/u/Travail\\aile.dxf"), "/home/u/Travail\\");
}

TEST(Chemins, BarresFinalesEtNormalisation) {
    EXPECT_EQ(AjouterBarreFinale(""), "");
    EXPECT_EQ(AjouterBarreFinale("/home/u"), "/home/u/");
    EXPECT_EQ(AjouterBarreFinale("/home/u/"), "/home/u/");
    EXPECT_EQ(AjouterBarreFinale("C:\\Travail\\"), "C:\\Travail\\");
    EXPECT_EQ(RetirerBarreFinale("C:\\Travail\\"), "C:\\Travail");
    EXPECT_EQ(RetirerBarreFinale("/home/u//"), "/home/u/");  // one separator only
    EXPECT_EQ(RetirerBarreFinale("/home/u"), "/home/u");

    EXPECT_TRUE(EstRacineLecteur("/"));
    EXPECT_TRUE(EstRacineLecteur("\\"));
    EXPECT_FALSE(EstRacineLecteur("/home"));
    EXPECT_FALSE(EstRacineLecteur(""));

    // An empty path becomes the root "/", a bare root is kept and a final separator is dropped.
    VerifierDeuxFormes(NormaliserCheminDossier,
                       {{"", "/"}, {"\\", "\\"}, {"C:\\Travail\\", "C:\\Travail"}, {"C:\\Travail", "C:\\Travail"}});
}

TEST(Chemins, DossierExistant) {
    test::DossierTemporaire dt;
    const std::string fichier = dt.ecrire("a.txt", "x");
    EXPECT_TRUE(EstDossierExistant(dt.chemin().string()));
    // A final separator does not stop a folder from being found; a file, a missing entry or an
    // empty path are never folders.
    EXPECT_TRUE(EstDossierExistant(dt.chemin().string() + "/"));
    EXPECT_FALSE(EstDossierExistant(fichier));
    EXPECT_FALSE(EstDossierExistant(dt / "absent"));
    EXPECT_FALSE(EstDossierExistant(""));
}

}  // namespace
}  // namespace korvane
