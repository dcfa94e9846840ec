// The exports of the design window's save buttons: the text polylines and
// faces of a profile and of the design, the mirrored array and chord title
// handed to the tools library, the dialog's tables, and what each action
// writes (file, last folder) or refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "design4x/commandes_cpx.h"
#include "design4x/exports_cpx.h"
#include "design4x/insertion_cpx.h"
#include "messages/messages.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"
#include "support/dossier_temporaire.h"

using namespace korvane;
using Lignes = std::vector<std::string>;

namespace {

// Points are 1-based: each array is sized to the count, and point i of the list goes to index i +
// 1. Only X and Y are set, and the counts match the array sizes by construction.
TypeConception4X Conception(std::vector<std::pair<double, double>> e, std::vector<std::pair<double, double>> s,
                            float ecartement) {
    TypeConception4X c;
    c.NombrePointsE = static_cast<int32_t>(e.size());
    c.NombrePointsS = static_cast<int32_t>(s.size());
    c.PointsE.ReDim(c.NombrePointsE);
    c.PointsS.ReDim(c.NombrePointsS);
    for (int i = 0; i < c.NombrePointsE; ++i) c.PointsE[i + 1].X = e[i].first, c.PointsE[i + 1].Y = e[i].second;
    for (int i = 0; i < c.NombrePointsS; ++i) c.PointsS[i + 1].X = s[i].first, c.PointsS[i + 1].Y = s[i].second;
    c.Ecartement = ecartement;
    return c;
}

// Only lines equal to debut count, so "END_POLYLINE" or "END_FACE" never counts as an opening, and
// the result is the number of blocks.
int Blocs(const Lignes& l, const std::string& debut) {
    int n = 0;
    for (const std::string& s : l) n += s == debut;
    return n;
}

class ExportsCPX : public ::testing::Test {
protected:
    // The ini file and the library folder both point into the fresh temporary folder. The recorded
    // intermediate profile is cleared, so each test starts with none computed; the first refusal
    // in IntermediateProfileCarriesItsOwnExtent depends on this.
    void SetUp() override {
        CheminINI = dossier / "Korvane.ini";
        dossier.ecrire("Korvane.ini", "");
        DossierBibliotheque = dossier.chemin().string();
        ConceptionCourante = TypeConception4X{};
        ConceptionAvecFichier = false;
        DefinirSeparateurDecimal(".");
        TraduireMessages({});
        CommandesEditionEnregistrees().profil = TypeConception4X{};
    }
    // Some tests switch to a comma separator, and restoring "." keeps that setting from leaking
    // into later tests.
    void TearDown() override { DefinirSeparateurDecimal("."); }
    test::DossierTemporaire dossier;
    DialoguesDeTest d;
};

}  // namespace

// Even under a comma separator the text lines use a point, so the format does not follow the
// decimal setting. The root sits at Z 0 and the tip at Z = span (600). The third polyline
// alternates root and tip point by point.
TEST_F(ExportsCPX, PolylinesAndFacesOfATwoPointDesignUnderACommaLocale) {
    DefinirSeparateurDecimal(",");
    const TypeConception4X c = Conception({{0, 0}, {12.5, -0.25}}, {{1, 2}, {3, 4}}, 600);
    EXPECT_EQ(LignesPolylignesConception(c),
              (Lignes{"POLYLINE", "0.000:0.000:0.000", "12.500:-0.250:0.000", "END_POLYLINE",  //
                      "POLYLINE", "1.000:2.000:600.000", "3.000:4.000:600.000", "END_POLYLINE",  //
                      "POLYLINE", "0.000:0.000:0.000", "1.000:2.000:600.000", "12.500:-0.250:0.000",
                      "3.000:4.000:600.000", "END_POLYLINE"}));
    const std::string r1 = "0.000:0.000:0.000", r2 = "12.500:-0.250:0.000";
    const std::string t1 = "1.000:2.000:600.000", t2 = "3.000:4.000:600.000";
    // The faces are the root face, the tip face reversed, then two faces for each pair of
    // neighbouring points across the span. Because neither profile ends on its first point, two
    // more triangles close the gap between the last and first pairs.
    EXPECT_EQ(LignesFacesConception(c),
              (Lignes{"FACE", r1, r2, "END_FACE",  //
                      "FACE", t2, t1, "END_FACE",  // the tip face reversed
                      "FACE", t1, r2, r1, "END_FACE", "FACE", t1, t2, r2, "END_FACE",
                      // both open: the closing triangles
                      "FACE", t2, r1, r2, "END_FACE", "FACE", t2, t1, r1, "END_FACE"}));
    // Written alone with the face flag, the tip keeps its own order. Without the flag the same
    // call gives a polyline.
    EXPECT_EQ(LignesProfilTexte(c.PointsS, 2, ZSaumon(c.Ecartement), true), (Lignes{"FACE", t1, t2, "END_FACE"}));
    EXPECT_EQ(LignesProfilTexte(c.PointsE, 2, ZEmplanture(), false), (Lignes{"POLYLINE", r1, r2, "END_POLYLINE"}));
}

TEST_F(ExportsCPX, BlockCountsByShapeOfTheDesign) {
    // This profile's last point lies within 0.001 of its first in X and Y and is handled as
    // closed, which removes closing triangles.
    const std::vector<std::pair<double, double>> ouvert = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    const std::vector<std::pair<double, double>> ferme = {{0, 0}, {1, 1}, {2, 0}, {0.0005, 0.0009}};
    struct Cas {
        const char* nom;
        TypeConception4X c;
        int polylignes, lignesZigzag, faces;
    } cas[] = {
        {"equal open", Conception(ouvert, ouvert, 100), 3, 8, 10},
        {"equal closed", Conception(ferme, ferme, 100), 3, 8, 8},
        {"root open, tip closed", Conception(ouvert, ferme, 100), 3, 8, 9},
        {"unequal 3 and 5", Conception({{0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, 1}, {2, 0}, {3, 3}, {4, 0}}, 100), 2, 0,
         2},
        {"one point each", Conception({{5, 5}}, {{6, 6}}, 100), 3, 2, 2},
    };
    // With 4 pairs, faces come to 2 profiles + 2 × 3 spans = 8, plus 2 closing triangles when both
    // profiles are open (10) or 1 when only one is (9). Unequal counts give just the two profile
    // polylines and faces, with no zigzag.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const Lignes p = LignesPolylignesConception(k.c);
        EXPECT_EQ(Blocs(p, "POLYLINE"), k.polylignes);
        if (k.polylignes == 3) {
            // base() of the reverse hit points just past the last "POLYLINE". The distance to the
            // end, minus the closing "END_POLYLINE", is the zigzag's line count: 8 for 4 pairs, 2
            // for one point each.
            const auto debut = std::find(p.rbegin(), p.rend(), "POLYLINE").base();
            EXPECT_EQ(std::distance(debut, p.end()) - 1, k.lignesZigzag);
        }
        EXPECT_EQ(Blocs(LignesFacesConception(k.c), "FACE"), k.faces);
    }
}

TEST_F(ExportsCPX, TextFileLinesEndInCrLf) {
    const std::string chemin = dossier / "p.txt";
    // Every line, the last one included, ends in CR LF.
    ASSERT_TRUE(EcrireLignesTexte(chemin, {"POLYLINE", "1.000:2.000:0.000", "END_POLYLINE"}));
    EXPECT_EQ(test::DossierTemporaire::lire(chemin), "POLYLINE\r\n1.000:2.000:0.000\r\nEND_POLYLINE\r\n");
    // A missing folder makes the write return false rather than create the folder.
    EXPECT_FALSE(EcrireLignesTexte((dossier / "absent") + "/p.txt", {"POLYLINE"}));
}

// The initial name drops the extension. The filter follows it: ".DAT" gives 2, ".dxf" gives 1, and
// none gives 1. A text with no dot, "dat", is kept whole as the name and gives filter 2. Indexes 2
// and 3 start with an empty name whatever the text.
TEST_F(ExportsCPX, DialogTables) {
    struct Cas {
        int16_t index;
        std::string libelle, nom;
        int16_t message, filtre;
    } cas[] = {{0, "profil.DAT", "profil", 84, 2}, {1, "aile.dxf", "aile", 85, 1}, {0, "", "", 84, 1},
               {1, "dat", "dat", 85, 2},           {2, "x.dat", "", 80, 1},        {3, "x.dat", "", 86, 1}};
    for (const Cas& k : cas) {
        const DialogueExportCPX t = DialogueExport(k.index, k.libelle);
        EXPECT_EQ(t.nomInitial, k.nom) << k.libelle;
        EXPECT_EQ(t.message, k.message);
        EXPECT_EQ(t.filtreInitial, k.filtre) << k.libelle;
    }
    EXPECT_EQ(DialogueExport(2, "").filtre, FiltreExportConception);
    using A = ActionExportCPX;
    // An action is picked from the button index and the filter index together. Pairs that are not
    // listed give Aucune.
    EXPECT_EQ(ActionExport(0, 5), A::ProfilOutils);
    EXPECT_EQ(ActionExport(1, 3), A::PolyligneProfil);
    EXPECT_EQ(ActionExport(1, 4), A::FaceProfil);
    EXPECT_EQ(ActionExport(2, 4), A::SauvegardeProjet);
    EXPECT_EQ(ActionExport(2, 2), A::PolylignesConception);
    EXPECT_EQ(ActionExport(2, 3), A::FacesConception);
    EXPECT_EQ(ActionExport(2, 5), A::Aucune);
    EXPECT_EQ(ActionExport(3, 3), A::ProfilOutils);
    EXPECT_EQ(ActionExport(3, 4), A::Aucune);
}

TEST_F(ExportsCPX, RootThroughTheToolsLibraryIsMirroredWithItsChordTitle) {
    DefinirSeparateurDecimal(",");
    ConceptionCourante = Conception({{0, 0}, {50, 7.5}, {200, 1}}, {{0, 0}, {100, 3}}, 600);
    for (const char* nom : {"racine.dat", "racine.dxf"}) {
        SCOPED_TRACE(nom);
        const std::string chemin = dossier / nom;
        // Both the .dat and .dxf paths go through the tools library and report a written profile,
        // not a project.
        const ResultatExportCPX r = ExecuterExportCPX(0, chemin, 1, "");
        ASSERT_TRUE(r.ecrit);
        EXPECT_FALSE(r.projet);
        std::vector<TypePointImport> lus;
        float a, b, c, e;
        std::string titre;
        ASSERT_EQ(LireFichier(lus, chemin, a, b, c, e, titre), 3);
        // The profile comes back reversed and mirrored in X about its own extent, X' = Xmin + Xmax
        // − X. For example 50 becomes 0 + 200 − 50 = 150, while Y 7.5 is kept.
        EXPECT_FLOAT_EQ(lus[0].X, 200);
        EXPECT_FLOAT_EQ(lus[1].X, 150);
        EXPECT_FLOAT_EQ(lus[2].X, 0);
        EXPECT_FLOAT_EQ(lus[1].Y, 7.5f);
    }
    EXPECT_NE(test::DossierTemporaire::lire(dossier / "racine.dat").find("Corde: 200.000"), std::string::npos);
    EXPECT_EQ(TitreCorde(200), "Corde: 200.000");
    // The last folder is stored with a trailing slash. The design gains no file and no path,
    // because exporting a profile does not save it.
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", ""), dossier.chemin().string() + "/");
    EXPECT_FALSE(ConceptionAvecFichier);
    EXPECT_TRUE(ConceptionCourante.CheminFichier.empty());
}

TEST_F(ExportsCPX, IntermediateProfileCarriesItsOwnExtent) {
    ConceptionCourante = Conception({{0, 0}, {1, 1}, {2, 0}}, {{20, 0}, {80, 3}, {48, 0}}, 100);
    ConceptionCourante.XminE = 0, ConceptionCourante.XmaxE = 2;
    const std::string chemin = dossier / "inter.dat";
    // Before one is computed: refused, nothing written; so is the section
    // of another design (here the same root and tip 200 mm apart).
    EXPECT_FALSE(ExecuterExportCPX(3, chemin, 2, "").ecrit);
    TypeConception4X autre = ConceptionCourante;
    autre.Ecartement = 200;
    CommandesEditionEnregistrees().profil = SectionIntermediaireCPX(autre, 50);
    EXPECT_FALSE(ExecuterExportCPX(3, chemin, 2, "").ecrit);
    ASSERT_EQ(d->boites.size(), 2u);
    for (const auto& b : d->boites) EXPECT_EQ(b.prompt, TexteAjoute("c4x_export_intermediaire_absent"));
    EXPECT_FALSE(std::filesystem::exists(chemin));
    // The section at 50 mm: 10/0, 40.5/2, 25/0.
    CommandesEditionEnregistrees().profil = SectionIntermediaireCPX(ConceptionCourante, 50);
    ASSERT_TRUE(ExecuterExportCPX(3, chemin, 2, "").ecrit);
    const std::string texte = test::DossierTemporaire::lire(chemin);
    EXPECT_NE(texte.find("Corde: 30.500"), std::string::npos) << texte;
    std::vector<TypePointImport> lus;
    float a, b, c, e;
    std::string titre;
    ASSERT_EQ(LireFichier(lus, chemin, a, b, c, e, titre), 3);
    EXPECT_FLOAT_EQ(lus[0].X, 40.5f);
    EXPECT_FLOAT_EQ(lus[1].X, 10);
}

TEST_F(ExportsCPX, FailedOrRefusedWritesAreSaidAndLeaveTheDesign) {
    ConceptionCourante = Conception({{0, 0}, {1, 1}}, {}, 100);
    // A tip without points: refused before the dialog.
    EXPECT_FALSE(ExporterCPX(1, "", "").ecrit);
    EXPECT_TRUE(d->demandes.empty());
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, TexteAjoute("c4x_export_profil_vide"));
    // An extension the tools library does not write, an unwritable text file.
    d->Effacer();
    const std::string autre = dossier / "racine.xyz";
    // An extension the library does not write fails with the path in the message. A text file in a
    // missing folder adds "(dossier introuvable)". The design keeps its points.
    EXPECT_FALSE(ExecuterExportCPX(0, autre, 5, "").ecrit);
    EXPECT_FALSE(ExecuterExportCPX(0, (dossier / "absent") + "/r.txt", 3, "").ecrit);
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[0].prompt, TexteAjoute("fichier_non_enregistre") + "\r\n" + autre);
    EXPECT_EQ(d->boites[1].prompt, TexteAjoute("fichier_non_enregistre") + "\r\n" + (dossier / "absent") +
                                       "/r.txt (dossier introuvable)");
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 2);
}

TEST_F(ExportsCPX, DesignTextExportsKeepTheLastFolderAndThePath) {
    ConceptionCourante = Conception({{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, 100);
    d->fichiers = {dossier / "faces.txt"};
    d->filtres = {3};
    // Choosing filter 3 with faces.txt writes the text faces: 2 profile faces + 2 span faces + 2
    // closing triangles for these open two-point profiles make 6.
    const ResultatExportCPX r = ExporterCPX(2, "", "");
    EXPECT_TRUE(r.ecrit);
    EXPECT_FALSE(r.projet);
    EXPECT_EQ(Blocs(LignesFacesConception(ConceptionCourante), "FACE"), 6);
    EXPECT_NE(test::DossierTemporaire::lire(dossier / "faces.txt").find("END_FACE\r\n"), std::string::npos);
    // Unlike the profile export, this design text export leaves the last-folder key unwritten, so
    // the default comes back. The single dialog asked for a default extension and opened in the
    // library folder.
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", "absent"), "absent");
    ASSERT_EQ(d->demandes.size(), 1u);
    EXPECT_TRUE(d->demandes[0].extensionParDefaut);
    EXPECT_EQ(d->demandes[0].dossierInitial, DossierBibliotheque);
}
