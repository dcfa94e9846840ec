#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/ini/profil.h"
#include "platform/text/texte.h"
#include "support/dossier_temporaire.h"

namespace korvane {

TEST(Texte, Windows1252AllerRetour) {
    // Accents, the euro sign and the typographic quotes of the upper block.
    const std::string utf8 = "Mousse bleue \xC3\xA9\xC3\xA8\xC3\xA0 \xE2\x82\xAC \xE2\x80\x99 \xC5\x93";
    const std::string octets = Utf8VersWindows1252(utf8);
    EXPECT_EQ(octets, "Mousse bleue \xE9\xE8\xE0 \x80 \x92 \x9C");
    EXPECT_EQ(Windows1252VersUtf8(octets), utf8);
    // Every byte round-trips, the unassigned ones included.
    std::string tous;
    for (int i = 0; i < 256; ++i) tous += static_cast<char>(i);
    EXPECT_EQ(Utf8VersWindows1252(Windows1252VersUtf8(tous)), tous);
}

TEST(Texte, CaracteresSansEquivalentDeviennentPointInterrogation) {
    EXPECT_EQ(Utf8VersWindows1252("a\xE4\xB8\xADz"), "a?z");        // CJK
    EXPECT_EQ(Utf8VersWindows1252("a\xF0\x9F\x98\x80z"), "a?z");    // emoji
    EXPECT_EQ(Utf8VersWindows1252("a\xFFz\xC3"), "a?z?");           // malformed
    // Overlong forms are malformed too: they must not smuggle in a line break or "=".
    EXPECT_EQ(Utf8VersWindows1252("a\xE0\x80\x8Az"), "a???z");
    EXPECT_EQ(Utf8VersWindows1252("a\xF0\x80\x80\xBDz"), "a????z");
}

TEST(Texte, LignesCRLFEtLF) {
    using V = std::vector<std::string>;
    EXPECT_EQ(DecouperLignes("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(DecouperLignes("a\nb"), (V{"a", "b"}));
    EXPECT_EQ(DecouperLignes("a\r\n\r\nb\r"), (V{"a", "", "b\r"}));
    EXPECT_EQ(JoindreLignesCRLF({"x", ""}), "x\r\n\r\n");
}

TEST(Texte, SauvegardeAtomique) {
    test::DossierTemporaire dossier;
    const std::string chemin = dossier.ecrire("projet.kvx", "ancien");
    EXPECT_TRUE(EcrireFichierAtomique(chemin, "nouveau"));
    EXPECT_EQ(test::DossierTemporaire::lire(chemin), "nouveau");
    // Nothing left behind.
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dossier.chemin())) (void)e, ++n;
    EXPECT_EQ(n, 1);

    // A save into a folder that does not exist fails with a reason and writes nothing.
    ErreurFichier err;
    EXPECT_FALSE(EcrireFichierAtomique(dossier / "absent/projet.kvx", "x", &err));
    EXPECT_NE(err.numero, 0);

    // A save over a file in a read-only folder fails and leaves the old file intact.
    if (geteuid() != 0) {
        std::filesystem::permissions(dossier.chemin(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
        EXPECT_FALSE(EcrireFichierAtomique(chemin, "perdu"));
        std::filesystem::permissions(dossier.chemin(), std::filesystem::perms::owner_all);
        EXPECT_EQ(test::DossierTemporaire::lire(chemin), "nouveau");
    }
}

// A file the user made read-only is not replaced, by a save nor by a settings
// write, whoever runs the program; it is written again once made writable.
TEST(Texte, UnFichierEnLectureSeuleNEstPasRemplace) {
    namespace fs = std::filesystem;
    test::DossierTemporaire dossier;
    const std::string ini = dossier.ecrire("Korvane.ini", "[Parametres]\r\nSaigneeMaxiSoft=6\r\n");
    const std::string projet = dossier.ecrire("projet.kvx", "ancien");
    for (const std::string& f : {ini, projet})
        fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ErreurFichier err;
    EXPECT_FALSE(EcrireFichierAtomique(projet, "perdu", &err));
    EXPECT_EQ(err.numero, 75);  // path/file access error
    EXPECT_EQ(test::DossierTemporaire::lire(projet), "ancien");
    EXPECT_EQ(EcrireChaineProfil("Parametres", "SaigneeMaxiSoft", "9", ini), 0);
    EXPECT_EQ(test::DossierTemporaire::lire(ini), "[Parametres]\r\nSaigneeMaxiSoft=6\r\n");
    EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    int n = 0;
    for (auto& e : fs::directory_iterator(dossier.chemin())) (void)e, ++n;
    EXPECT_EQ(n, 2);  // no temporary file left

    fs::permissions(ini, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_NE(EcrireChaineProfil("Parametres", "SaigneeMaxiSoft", "9", ini), 0);
    EXPECT_EQ(LireChaineProfil("Parametres", "SaigneeMaxiSoft", "", ini), "9");
}

TEST(Texte, LectureIntrouvable) {
    std::string s;
    ErreurFichier err;
    EXPECT_FALSE(LireOctetsFichier("/nonexistent/korvane/x.ini", s, &err));
    EXPECT_NE(err.numero, 0);
    EXPECT_FALSE(err.description.empty());
}

}  // namespace korvane
