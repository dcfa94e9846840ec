// Every reader of a file the user names, handed what is not a file: a pipe
// with no writer, a link to a device that never runs dry, a folder named like
// the file. Each refuses at once, as it refuses a file it cannot read, and
// nothing changes: not its results, not the current design, not the thing named.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/chemins.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_cpx.h"
#include "core/fichier_kv.h"
#include "core/fichier_sequences.h"
#include "core/gestion_ini.h"
#include "core/import_profil.h"
#include "core/projet_lecture.h"
#include "design2d/importation.h"
#include "design2d/projet2d.h"
#include "design4x/projets_cpx.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "reinitialisation/reinitialisation.h"
#include "support/dossier_temporaire.h"
#include "support/non_fichiers.h"

namespace korvane {

namespace {

// A reader as a command reaches it: the extension the user would type, and
// the read itself, true when it refused and left its results as they were.
struct Lecteur {
    // Used only to build the trace text, so a failure names the reader and the kind of non-file it
    // was given.
    const char* nom;
    // Appended to "x." to form the path, so each reader sees the suffix its command would pass it;
    // several readers share kvx, wvo, kv, cpx and txt.
    const char* extension;
    // Each lambda checks both the refusal value that reader reports and, where the reader fills an
    // out-parameter, that the parameter still equals what it held before the call.
    std::function<bool(const std::string&)> refuse;
};

// A non-empty list with one point at X = 42, so a reader that cleared, resized or wrote into the
// list on failure would no longer compare equal to a fresh one.
Tableau<TypeSequence, 1> UneListe() {
    Tableau<TypeSequence, 1> t(1);
    t[1].NombrePoints = 1;
    t[1].Points.ReDim(1);
    t[1].Points[1].X = 42;
    return t;
}

// Distinct values on both sides, the path and the spacing, so operator== catches a reader that
// overwrote any of them; the test also installs this design as the current one.
TypeConception4X UneConception() {
    TypeConception4X c;
    c.CheminFichier = "/p/aile.kvx";
    c.NombrePointsE = c.NombrePointsS = 2;
    c.PointsE.ReDim(2);
    c.PointsS.ReDim(2);
    c.PointsE[2].X = c.PointsS[2].X = 100;
    c.Ecartement = 420;
    return c;
}

// The sequence readers, which leave their list alone on failure.
bool listeRefusee(const std::function<bool(Tableau<TypeSequence, 1>&)>& lire) {
    // A fresh list for each call, so damage left by one reader cannot carry into the next check.
    Tableau<TypeSequence, 1> t = UneListe();
    // Both must hold: the reader reports failure and the list still equals a fresh one; each
    // caller maps its reader's own success code to this bool.
    return !lire(t) && t == UneListe();
}

// These readers return an int16_t code; only exactly -101 counts, the same value the cpx reader is
// checked against directly.
bool conceptionRefusee(const std::function<int16_t(TypeConception4X&)>& lire) {
    TypeConception4X c = UneConception();
    return lire(c) == -101 && c == UneConception();
}

}  // namespace

TEST(NonFichiers, ChaqueLecteurRefuseAussitotEtNeChangeRien) {
    // The program state is reset before this test sets its own globals, so leftovers from earlier
    // tests cannot decide the result.
    ReinitialiserProgramme();
    test::DossierTemporaire dossier;
    // The INI path points into the temporary folder and holds DernierProjet=avant; the last check
    // reads it back to prove that no reader wrote to it.
    CheminINI = dossier / "Korvane.ini";
    dossier.ecrire("Korvane.ini", "[Fichiers]\r\nDernierProjet=avant\r\n");
    // Every message box shown is recorded, and the end of the test requires none, so a refusal
    // must also be silent.
    DialoguesDeTest dialogues;
    TraduireMessages({});
    // Known global values that the loop checks after every read.
    ConceptionPresente = true;
    ConceptionCourante = UneConception();
    CommentaireProjet = "commentaire";

    const std::vector<Lecteur> lecteurs = {
        // The design window's open command and its library viewer.
        {"genre du projet", "kvx", [](const std::string& p) { return GenreProjetKvxFichier(p) == GenreProjetKvx::Inconnu; }},
        {"projet 4 axes", "kvx",
         [](const std::string& p) {
             Projet4AxesLu lu;
             std::string raison;
             // Only the return value counts; the reason text is not checked.
             return !AnalyserProjet4Axes(p, lu, raison);
         }},
        {"aperçu d'un projet 4 axes", "kvx",
         [](const std::string& p) { return conceptionRefusee([&](TypeConception4X& c) { return LireApercuProjet4Axes(p, c); }); }},
        {"projet 2D converti", "kvx", [](const std::string& p) { return !ConvertirProjet2DEn4Axes(p); }},
        {"cpx", "cpx", [](const std::string& p) { return LireFichierCPX(p) == -101; }},
        {"aperçu d'un cpx", "cpx",
         [](const std::string& p) { return conceptionRefusee([&](TypeConception4X& c) { return LireApercuFichierCPX(p, c); }); }},
        {"kv", "kv",
         [](const std::string& p) { return conceptionRefusee([&](TypeConception4X& c) { return LireFichierKV(p, c); }); }},
        {"aperçu d'un kv", "kv",
         [](const std::string& p) { return conceptionRefusee([&](TypeConception4X& c) { return LireApercuFichierKV(p, c); }); }},
        {"séquences d'un texte", "txt",
         [](const std::string& p) { return listeRefusee([&](auto& t) { return LireFichierTexteSequences(t, p) >= 0; }); }},
        {"séquences d'un wvo", "wvo",
         [](const std::string& p) { return listeRefusee([&](auto& t) { return LireSequencesTrimora(t, p) >= 0; }); }},
        {"séquences d'un projet 2D", "kvx",
         [](const std::string& p) { return listeRefusee([&](auto& t) { return LireSequencesDecoupe2D(t, p) >= 0; }); }},
        {"profil importé", "dat", [](const std::string& p) { return ImporterProfilCPX("E", p) < 0; }},
        {"dessin", "dxf",
         [](const std::string& p) {
             // Each out-parameter starts at a sentinel value (one point, 7, "avant"). Success
             // requires EchecOutils, with the point count, a and the comment unchanged.
             std::vector<TypePointImport> points(1);
             float a = 7, b = 7, c = 7, d = 7;
             std::string commentaire = "avant";
             return LireFichier(points, p, a, b, c, d, commentaire) == EchecOutils && points.size() == 1 && a == 7 &&
                    commentaire == "avant";
         }},
        // The 2D window: its open command (projects, then sources) and its library tree.
        {"projet 2D", "kvx",
         [](const std::string& p) {
             Projet2DLu lu;
             // BlocX = 5 acts as a sentinel; a refusal must leave it at 5.
             lu.BlocX = 5;
             return !LireProjet2D(p, lu) && lu.BlocX == 5;
         }},
        {"projet wvo", "wvo",
         [](const std::string& p) {
             // The same reader as the 2D project, reached this time through the wvo suffix.
             Projet2DLu lu;
             lu.BlocX = 5;
             return !LireProjet2D(p, lu) && lu.BlocX == 5;
         }},
        {"source kv", "kv",
         [](const std::string& p) {
             // The kind is passed explicitly, and only Lue counts as accepted; every other result
             // is a refusal.
             return listeRefusee([&](auto& t) { return ImporterFichierSource(p, "kv", t) == ResultatSource::Lue; });
         }},
        {"source cpx", "cpx",
         [](const std::string& p) {
             return listeRefusee([&](auto& t) { return ImporterFichierSource(p, "cpx", t) == ResultatSource::Lue; });
         }},
        {"source txt", "txt",
         [](const std::string& p) {
             return listeRefusee([&](auto& t) { return ImporterFichierSource(p, "txt", t) == ResultatSource::Lue; });
         }},
        {"source 4 axes", "kvx",
         [](const std::string& p) {
             // The kind "kvx4x" selects the 4-axis reading, even though the path ends in kvx.
             return listeRefusee([&](auto& t) { return ImporterFichierSource(p, "kvx4x", t) == ResultatSource::Lue; });
         }},
        {"bibliothèque 2D", "wvo",
         [](const std::string& p) {
             SourceLue lu;
             // The list is preset, so a failed read that emptied it would fail the comparison.
             lu.Sequences = UneListe();
             return LireFichierBibliotheque(p, lu) != ResultatSource::Lue && lu.Sequences == UneListe();
         }},
        // The program's own INI file.
        {"fichier INI", "ini",
         [](const std::string& p) {
             int16_t numero = 0;
             std::string description;
             // A refusal here means an empty text and a nonzero error number, and the INI lookup
             // on the same path falling back to its default.
             return LireFichierTexte(p, numero, description).empty() && numero != 0 &&
                    LireValeurFichierINI("Fichiers", "DernierProjet", p, "defaut") == "defaut";
         }},
    };

    // Every non-file kind meets every reader; each pair gets its own freshly made non-file.
    for (const test::NonFichier n : test::kNonFichiers) {
        for (const Lecteur& l : lecteurs) {
            const std::string quoi = std::string(l.nom) + " sur un " + test::NomNonFichier(n);
            SCOPED_TRACE(quoi);
            // All readers with the same extension reuse one path, which is why the non-file is
            // removed at the end of each pass.
            const std::string chemin = dossier / (std::string("x.") + l.extension);
            // ASSERT stops the test if the non-file cannot be made, instead of testing a path that
            // does not exist.
            ASSERT_TRUE(test::CreerNonFichier(n, chemin));
            {
                // The guard, labelled with the trace text, lives exactly for the read, so it is
                // gone before the checks below run.
                test::GardeBlocage garde(quoi);
                EXPECT_TRUE(l.refuse(chemin));
            }
            // The named thing itself must be unchanged after the read.
            EXPECT_TRUE(test::NonFichierIntact(n, chemin));
            EXPECT_TRUE(ConceptionPresente);
            EXPECT_EQ(ConceptionCourante, UneConception());
            EXPECT_EQ(CommentaireProjet, "commentaire");
            std::filesystem::remove(chemin);
        }
    }
    // Checked once, after every pair has run: not one box was shown.
    EXPECT_TRUE(dialogues->boites.empty());
    // LireINI reads the real INI at CheminINI, not the non-file, and it must still hold the value
    // written at the start.
    EXPECT_EQ(LireINI("Fichiers", "DernierProjet", ""), "avant");
}

}  // namespace korvane
