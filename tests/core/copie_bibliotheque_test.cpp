/*
 * Checks copying chosen files into the library folder. FichiersChoisis splits a file dialog's
 * answer into full paths. CopierDansBibliotheque asks about each file already present, copies
 * through the function it is given and ends with a report box. All dialogues go through the
 * scripted DialoguesDeTest.
 */
#include "core/copie_bibliotheque.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::DossierTemporaire;

// The desktop's copy belongs to the windows' layer: a plain one here.
bool Copier(const std::string& source, const std::string& destination) {
    // The error_code overload reports a failed copy by its return value instead of throwing.
    std::error_code ec;
    return std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, ec);
}

TEST(CopieBibliotheque, ReponseDuDialogueAPlusieursFichiers) {
    EXPECT_EQ(FichiersChoisis("/x/a.dxf"), (std::vector<std::string>{"/x/a.dxf"}));
    // Several files come back as the folder, then each name, separated by NUL characters; the
    // length 14 keeps the embedded NULs in the string.
    EXPECT_EQ(FichiersChoisis(std::string("/x\0a.dxf\0b.txt", 14)),
              (std::vector<std::string>{"/x/a.dxf", "/x/b.txt"}));
    EXPECT_TRUE(FichiersChoisis("").empty());
}

// What the closing report says when not everything went in: the files copied,
// those left at the user's word and those that failed, each under its heading.
TEST(CopieBibliotheque, LeBilanDitCeQuiEstCopieLaisseOuEchoue) {
    DossierTemporaire bib, depart;
    const std::string dest = bib.chemin().string();
    depart.ecrire("a.dxf", "nouveau");
    depart.ecrire("b.txt", "B");
    const std::string a = depart / "a.dxf", b = depart / "b.txt", absent = depart / "absent.dat";
    const std::string faite = TexteAjoute("copie_faite"), laissee = TexteAjoute("copie_laissee"),
                      echouee = TexteAjoute("copie_echouee");
    struct Cas {
        const char* quoi;
        std::vector<std::string> fichiers;
        std::vector<int> reponses;
        std::string rapport;
        int icone;
        std::vector<std::string> copies, gardes, echecs;
    };
    // Each case scripts the answer to the question about the existing a.dxf. A missing source
    // lands under the failures and turns the icon to an exclamation, with sections parted by a
    // blank line. A file already in the folder asks nothing and gets message 51.
    const Cas cas[] = {
        {"laisse et copie", {a, b}, {vbNo}, faite + "\r\nb.txt\r\n\r\n" + laissee + "\r\na.dxf", vbInformation,
         {"b.txt"}, {"a.dxf"}, {}},
        {"laisse, echoue et copie", {a, absent, b}, {vbNo},
         faite + "\r\nb.txt\r\n\r\n" + laissee + "\r\na.dxf\r\n\r\n" + echouee + "\r\nabsent.dat", vbExclamation,
         {"b.txt"}, {"a.dxf"}, {"absent.dat"}},
        {"remplace et echoue", {absent, a}, {vbYes}, faite + "\r\na.dxf\r\n\r\n" + echouee + "\r\nabsent.dat",
         vbExclamation, {"a.dxf"}, {}, {"absent.dat"}},
        {"deja dans le dossier", {bib / "a.dxf"}, {}, MessagesEtTitres[1][51], vbInformation, {"a.dxf"}, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Every case starts from the same folder: a.dxf with its old content and no b.txt.
        bib.ecrire("a.dxf", "ancien");
        std::filesystem::remove(bib / "b.txt");
        DialoguesDeTest dialogues;
        dialogues->reponses = c.reponses;
        const BilanCopie bilan = CopierDansBibliotheque(c.fichiers, dest, Copier);
        EXPECT_EQ(bilan.Copies, c.copies);
        EXPECT_EQ(bilan.Gardes, c.gardes);
        EXPECT_EQ(bilan.Echecs, c.echecs);
        ASSERT_FALSE(dialogues->boites.empty());
        EXPECT_EQ(dialogues->boites.back().prompt, c.rapport);
        EXPECT_EQ(dialogues->boites.back().boutons, vbOKOnly + c.icone);
        // The one question was for the file of the same name, and answered as scripted.
        EXPECT_EQ(dialogues->boites.size(), c.reponses.size() + 1);
        // a.dxf holds the new content only when the answer was Yes.
        EXPECT_EQ(DossierTemporaire::lire(dest + "/a.dxf"),
                  c.reponses == std::vector<int>{vbYes} ? "nouveau" : "ancien");
    }
}

}  // namespace
}  // namespace korvane
