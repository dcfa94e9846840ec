#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/echec_ecriture.h"
#include "messages/messages.h"
#include "support/dossier_temporaire.h"

namespace korvane {

// A failed save names the path and the system's reason, in the user's
// language: a folder made read-only, a full disk (a link to the full device),
// a folder that does not exist. A path other than the one that failed gets no
// reason, nor does a save that succeeded after the failure.
TEST(EchecEcriture, LeCheminEtLaRaisonDuSystemeDansLesDeuxLangues) {
    namespace fs = std::filesystem;
    test::DossierTemporaire dossier;
    fs::create_directories(dossier.chemin() / "fige");
    fs::permissions(dossier.chemin() / "fige", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_symlink("/dev/full", dossier.chemin() / "plein.kvx");
    struct Cas {
        std::string chemin;
        const char* francais;
        const char* anglais;
    };
    const Cas cas[] = {
        {dossier / "fige/projet.kvx", "permission refusée", "permission denied"},
        {dossier / "plein.kvx", "disque plein", "disk full"},
        {dossier / "absent/projet.kvx", "dossier introuvable", "folder not found"},
    };
    for (const bool anglais : {false, true}) {
        if (anglais) TraduireMessages_En({});
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.chemin);
            ASSERT_FALSE(EcrireFichierAtomique(c.chemin, std::string(5000, 'x')));
            EXPECT_EQ(LigneEchecEcriture(c.chemin),
                      "\r\n" + c.chemin + " (" + (anglais ? c.anglais : c.francais) + ")");
            EXPECT_EQ(LigneEchecEcriture(dossier / "autre.kvx"), "\r\n" + dossier / "autre.kvx");
        }
    }
    TraduireMessages({});
    ErreurFichier seul;
    seul.systeme = EROFS;
    EXPECT_EQ(RaisonEchecEcriture(seul), "système de fichiers en lecture seule");
    ASSERT_TRUE(EcrireFichierAtomique(dossier / "bon.kvx", "x"));
    EXPECT_EQ(LigneEchecEcriture(dossier / "absent/projet.kvx"), "\r\n" + dossier / "absent/projet.kvx");
    fs::permissions(dossier.chemin() / "fige", fs::perms::owner_all);
}

}  // namespace korvane
