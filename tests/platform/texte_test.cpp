#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include <filesystem>

#include "platform/ini/profil.h"
#include "platform/text/texte.h"
#include "support/dossier_temporaire.h"
#include "support/non_fichiers.h"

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

// A save through a symbolic link replaces the file the link leads to and keeps
// the link: relative and absolute links, a chain of links, a link to a file
// not yet made. Every writer goes through here (projects, settings, exports,
// G-code, library copies).
TEST(Texte, SauvegardeParUnLien) {
    namespace fs = std::filesystem;
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, std::string>> liens;  // link, what it points to
        const char* vise;                                         // the file that gets the bytes
        bool existe;
    };
    const Cas cas[] = {
        {"relatif", {{"lien.kvx", "reel/projet.kvx"}}, "reel/projet.kvx", true},
        {"absolu", {{"lien.kvx", "@/reel/projet.kvx"}}, "reel/projet.kvx", true},
        {"chaine", {{"a.kvx", "b.kvx"}, {"b.kvx", "reel/projet.kvx"}}, "reel/projet.kvx", true},
        {"remonte", {{"reel/lien.kvx", "../autre/projet.kvx"}}, "autre/projet.kvx", true},
        {"vers rien", {{"lien.kvx", "reel/nouveau.kvx"}}, "reel/nouveau.kvx", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::DossierTemporaire dossier;
        fs::create_directories(dossier.chemin() / "reel");
        fs::create_directories(dossier.chemin() / "autre");
        if (c.existe) dossier.ecrire(c.vise, "ancien");
        for (const auto& [lien, vers] : c.liens) {
            const std::string cible = vers.front() == '@' ? dossier.chemin().string() + vers.substr(1) : vers;
            fs::create_symlink(cible, dossier.chemin() / lien);
        }
        const std::string entree = dossier / c.liens.front().first;
        ASSERT_TRUE(EcrireFichierAtomique(entree, "nouveau"));
        EXPECT_EQ(test::DossierTemporaire::lire(dossier / c.vise), "nouveau");
        for (const auto& [lien, vers] : c.liens) {
            EXPECT_TRUE(fs::is_symlink(dossier.chemin() / lien)) << lien;
        }
        // No temporary file left anywhere.
        for (auto& e : fs::recursive_directory_iterator(dossier.chemin()))
            EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    }

    // A loop of links is refused with a reason and creates nothing.
    test::DossierTemporaire dossier;
    fs::create_symlink("b.kvx", dossier.chemin() / "a.kvx");
    fs::create_symlink("a.kvx", dossier.chemin() / "b.kvx");
    ErreurFichier err;
    EXPECT_FALSE(EcrireFichierAtomique(dossier / "a.kvx", "x", &err));
    EXPECT_NE(err.numero, 0);
    EXPECT_EQ(DernierEchecEcriture().chemin, dossier / "a.kvx");
}

// The reasons a save fails, as the system gives them, with the path given:
// a full disk (a link to the full device), a folder made read-only, a folder
// that does not exist. The old file stays whole.
TEST(Texte, RaisonsDUnEchecDEcriture) {
    namespace fs = std::filesystem;
    test::DossierTemporaire dossier;
    fs::create_symlink("/dev/full", dossier.chemin() / "plein.kvx");
    fs::create_directories(dossier.chemin() / "fige");
    const std::string ancien = dossier.ecrire("fige/projet.kvx", "ancien");
    fs::permissions(dossier.chemin() / "fige", fs::perms::owner_read | fs::perms::owner_exec |
                                                   fs::perms::group_read | fs::perms::others_read);
    struct Cas {
        std::string chemin;
        int systeme;
    };
    const Cas cas[] = {
        {dossier / "plein.kvx", ENOSPC},
        {ancien, EACCES},
        {dossier / "fige/nouveau.kvx", EACCES},
        {dossier / "absent/projet.kvx", ENOENT},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        ErreurFichier err;
        EXPECT_FALSE(EcrireFichierAtomique(c.chemin, std::string(10000, 'x'), &err));
        EXPECT_EQ(err.systeme, c.systeme);
        EXPECT_EQ(DernierEchecEcriture().chemin, c.chemin);
        EXPECT_EQ(DernierEchecEcriture().erreur.systeme, c.systeme);
    }
    EXPECT_TRUE(fs::is_symlink(dossier.chemin() / "plein.kvx"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    fs::permissions(dossier.chemin() / "fige", fs::perms::owner_all);
    EXPECT_EQ(test::DossierTemporaire::lire(ancien), "ancien");
    EXPECT_FALSE(fs::exists(dossier.chemin() / "fige/nouveau.kvx"));
}

TEST(Texte, LectureIntrouvable) {
    std::string s;
    ErreurFichier err;
    EXPECT_FALSE(LireOctetsFichier("/nonexistent/korvane/x.ini", s, &err));
    EXPECT_NE(err.numero, 0);
    EXPECT_FALSE(err.description.empty());
}

// Only a regular file is read: a pipe with no writer, a link to a device that
// never runs dry and a folder named like a file are refused at once, by the
// byte read and by the INI files alike (a write, which reads the file first,
// included), and are left as they were. So is a file past the bound; a link
// to a regular file is followed.
TEST(Texte, SeulUnFichierOrdinaireEstLu) {
    namespace fs = std::filesystem;
    test::DossierTemporaire dossier;
    for (const test::NonFichier n : test::kNonFichiers) {
        SCOPED_TRACE(test::NomNonFichier(n));
        const fs::path chemin = dossier.chemin() / (std::string("x") + std::to_string(static_cast<int>(n)) + ".ini");
        ASSERT_TRUE(test::CreerNonFichier(n, chemin));
        test::GardeBlocage garde(std::string("la lecture de ") + test::NomNonFichier(n));
        std::string octets = "avant";
        ErreurFichier err;
        EXPECT_FALSE(LireOctetsFichier(chemin, octets, &err));
        EXPECT_EQ(octets, "avant");
        EXPECT_EQ(err.numero, 75);
        EXPECT_EQ(err.description, "Path/File access error");
        EXPECT_FALSE(VerifierFichierALire(chemin));
        EXPECT_FALSE(LireFichierTexte1252(chemin, octets));
        EXPECT_EQ(LireChaineProfil("TypeProjet", "Onglet", "defaut", chemin), "defaut");
        EXPECT_FALSE(ProfilLu(chemin).Lu());
        EXPECT_TRUE(NomsSectionsProfil(chemin).empty());
        EXPECT_EQ(EcrireChaineProfil("TypeProjet", "Onglet", "C4X", chemin), 0);
        EXPECT_EQ(ViderSectionProfil("TypeProjet", chemin), 0);
        EXPECT_TRUE(test::NonFichierIntact(n, chemin));
    }

    // Past the bound (a sparse file: no disk taken), by a byte.
    const fs::path gros = dossier.chemin() / "gros.kvx";
    dossier.ecrire("gros.kvx", "");
    fs::resize_file(gros, TailleFichierLuMaxi + 1);
    std::string octets = "avant";
    ErreurFichier err;
    EXPECT_FALSE(LireOctetsFichier(gros, octets, &err));
    EXPECT_EQ(octets, "avant");
    EXPECT_EQ(err.systeme, EFBIG);
    EXPECT_FALSE(VerifierFichierALire(gros));
    EXPECT_TRUE(VerifierFichierALire(gros, TailleFichierLuMaxi + 1));
    EXPECT_EQ(fs::file_size(gros), TailleFichierLuMaxi + 1);

    // A link to a regular file reads that file.
    fs::create_symlink(dossier.ecrire("vrai.ini", "[A]\r\nb=c\r\n"), dossier.chemin() / "lien.ini");
    EXPECT_TRUE(LireOctetsFichier(dossier / "lien.ini", octets));
    EXPECT_EQ(octets, "[A]\r\nb=c\r\n");
    EXPECT_EQ(LireChaineProfil("a", "B", "", dossier / "lien.ini"), "c");
}

}  // namespace korvane
