/*
 * Checks ParcourirBibliotheque, which walks a folder into a flat list of nodes, each with its
 * shown text, its key (the path it is opened by) and its parent's key. It also checks
 * EstExtensionBibliotheque, which decides which files are listed. Each test writes files under a
 * temporary folder, walks it and compares the node list in order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/bibliotheque.h"
#include "support/dossier_temporaire.h"

namespace korvane {

namespace fs = std::filesystem;

TEST(Bibliotheque, DossiersDAbordPuisFichiersFiltres) {
    test::DossierTemporaire d;
    const std::string racine = (d.chemin() / "Bibliotheque").string();
    d.ecrire("Bibliotheque/Mes Decoupes/aile.DXF", "");
    d.ecrire("Bibliotheque/Mes Decoupes/notes.doc", "");
    d.ecrire("Bibliotheque/cercle.dxf", "");
    d.ecrire("Bibliotheque/B/profil.dat", "");
    d.ecrire("Bibliotheque/a/vide/x.txt.bak", "");
    d.ecrire("Bibliotheque/Projet.KVX", "");
    fs::create_symlink(racine, racine + "/boucle");  // must not be walked

    const ArbreBibliotheque a = ParcourirBibliotheque(racine);
    ASSERT_TRUE(a.complet);
    std::vector<std::string> vu;
    // Each node becomes "text<parent folder name"; the root has no parent, so its entry ends in
    // "<".
    for (const auto& n : a.noeuds) vu.push_back(n.texte + "<" + (n.parent.empty() ? "" : fs::path(n.parent).filename().string()));
    // Expected order: the root, then each folder (a, B, Mes Decoupes, compared without case), each
    // followed at once by its own contents, and only then the root's files. notes.doc and
    // x.txt.bak are not listed, yet the folder vide, which holds only the latter, still is.
    EXPECT_EQ(vu, (std::vector<std::string>{"Bibliotheque<", "a<Bibliotheque", "vide<a", "B<Bibliotheque",
                                            "profil.dat<B", "Mes Decoupes<Bibliotheque", "aile.DXF<Mes Decoupes",
                                            "cercle.dxf<Bibliotheque", "Projet.KVX<Bibliotheque"}));
    EXPECT_EQ(a.noeuds[0].cle, racine);
    EXPECT_EQ(a.noeuds[6].cle, racine + "/Mes Decoupes/aile.DXF");
    EXPECT_EQ(a.noeuds[6].parent, racine + "/Mes Decoupes");
}

TEST(Bibliotheque, DossierDonneAvecSeparateurFinal) {
    // The keys stay the paths the files are opened by, and the nodes hang under the root.
    test::DossierTemporaire d;
    const std::string racine = (d.chemin() / "Bibliotheque").string();
    d.ecrire("Bibliotheque/Profils/clark.dat", "");
    const ArbreBibliotheque a = ParcourirBibliotheque(racine + "/");
    ASSERT_TRUE(a.complet);
    ASSERT_EQ(a.noeuds.size(), 3u);
    EXPECT_EQ(a.noeuds[0].cle, racine + "/");
    EXPECT_EQ(a.noeuds[1].cle, racine + "/Profils");
    EXPECT_EQ(a.noeuds[1].parent, racine + "/");
    EXPECT_EQ(a.noeuds[2].cle, racine + "/Profils/clark.dat");
}

TEST(Bibliotheque, DossierAbsentNeDonneQueLaRacine) {
    // A missing folder gives an incomplete tree holding the root node alone, named after the last
    // part of the path.
    const ArbreBibliotheque a = ParcourirBibliotheque("/nonexistent/korvane/Bibliotheque");
    EXPECT_FALSE(a.complet);
    ASSERT_EQ(a.noeuds.size(), 1u);
    EXPECT_EQ(a.noeuds[0].texte, "Bibliotheque");
}

TEST(Bibliotheque, Extensions) {
    for (const char* e : {"kvx", "DAT", "dxf", "plt", "Eps", "wvo", "cpx", "kv", "txt"}) EXPECT_TRUE(EstExtensionBibliotheque(e)) << e;
    for (const char* e : {"", "doc", "kvxx", "bak"}) EXPECT_FALSE(EstExtensionBibliotheque(e)) << e;
}

}  // namespace korvane
