#include "design2d/importation.h"

#include <gtest/gtest.h>

#include "aide_sequences.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/import_dessin.h"
#include "core/nombres.h"
#include "core/sequences.h"
#include "messages/messages.h"
#include "platform/toolslib/toolslib.h"
#include "shell/echantillons.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::Points;
using test::Seq;

std::string Donnee(const std::string& nom) { return std::string(KORVANE_TEST_DATA) + "/" + nom; }

void VerifierPoints(const TypeSequence& s, const Points& attendus, const std::string& quoi) {
    ASSERT_EQ(s.NombrePoints, static_cast<int32_t>(attendus.size())) << quoi;
    ASSERT_EQ(s.Points.Count(), s.NombrePoints) << quoi;
    for (int32_t j = 1; j <= s.NombrePoints; ++j) {
        EXPECT_NEAR(s.Points[j].X, attendus[j - 1].first, 1e-4) << quoi << " point " << j;
        EXPECT_NEAR(s.Points[j].Y, attendus[j - 1].second, 1e-4) << quoi << " point " << j;
        EXPECT_EQ(s.Points[j].Drapeaux, 0) << quoi << " point " << j;
    }
}

void VerifierListe(const Tableau<TypeSequence, 1>& t, const std::vector<Points>& attendues,
                   const std::string& quoi) {
    ASSERT_EQ(t.Count(), static_cast<int>(attendues.size())) << quoi;
    for (int i = 1; i <= t.Count(); ++i) {
        VerifierPoints(t[i], attendues[i - 1], quoi + " sequence " + std::to_string(i));
        TypeSequence boite = t[i];
        CalculerEncombrementSequence(boite);
        EXPECT_EQ(boite, t[i]) << quoi << ": box of sequence " << i << " not up to date";
    }
}

class Importation : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiserEtatGeometrie();
        DefinirSeparateurDecimal(".");
    }
};

// Each kind of file picked in the library tree, with what the source list
// becomes.
TEST_F(Importation, LaCueilletteDansLaBibliothequeSuitLeTypeDuFichier) {
    struct Cas {
        std::string fichier;
        std::string type;
        std::vector<Points> sequences;
    };
    const std::vector<Cas> cas = {
        // Two sequences and the copy of all their points, 1.1 widths to the right.
        {"design2d/trois_quatre.wvo", "wvo",
         {{{0, 0}, {10, 0}, {10, 5}},
          {{20, 0}, {30, 0}, {30.5, 10}, {20, 10}},
          {{33.55, 0}, {43.55, 0}, {43.55, 5}, {53.55, 0}, {63.55, 0}, {64.05, 10}, {53.55, 10}}}},
        // A 2D project: the points' flags are not carried.
        {"projet/deux_sequences.kvx", "kvx2d",
         {{{0, 0}, {60, 0}, {60, 30}, {0, 30}},
          {{100, 0}, {40, 50}, {12.5, 7.25}},
          {{110, 0}, {170, 0}, {170, 30}, {110, 30}, {210, 0}, {150, 50}, {122.5, 7.25}}}},
        // A 4-axis project: the tip right of the root (moved by 200 + 20 - 10), bottoms level.
        {"design2d/aile.kvx", "kvx4x", {{{200, 0}, {0, 10}, {100, -5}}, {{220, -5}, {260, 0}}}},
        // Text contours side by side, the third field not read, CR LF line ends.
        {"design2d/deux_contours.txt", "txt", {{{0, 0}, {10, 0}, {10, 5}}, {{11, 0}, {13, 2}}}},
        {"design2d/sans_point.txt", "txt", {}},
        // A closed square listed from its right: started at its leftmost point, reversed.
        {"design2d/carre.plt", "plt", {{{0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}}}},
        {"toolslib/rectangle.dxf", "dxf", {{{0, 5}, {10, 5}, {10, 0}, {0, 0}, {0, 5}}}},
        // A DAT profile 0.2 wide: scaled to 100 first, so its ends 0.25 apart make it
        // open; not reversed on this road.
        {"design2d/mince.dat", "dat", {{{0, 0.25}, {50, 10}, {100, 0}, {50, -5}, {0, 0}}}},
        // Profile pairs: the tip moved by X - 10 + 110 and Y - 5, then each profile
        // mirrored in its own box; the tip count "3.4" is a plain number.
        {"design2d/profils.cpx", "cpx",
         {{{100, 0}, {0, 0}, {50, 10}}, {{160, 0}, {110, 0}, {135, 5}}}},
        {"design2d/profils.kv", "kv",
         {{{100, 0}, {0, 0}, {50, 10}},
          {{160, 0}, {110, 0}, {135, static_cast<double>(10.123456789f) - 5}}}},
    };
    for (const Cas& c : cas) {
        SourceLue lu;
        ASSERT_EQ(LireFichierBibliotheque(Donnee(c.fichier), lu), ResultatSource::Lue) << c.fichier;
        EXPECT_EQ(lu.Type, c.type) << c.fichier;
        VerifierListe(lu.Sequences, c.sequences, c.fichier);
    }

    // EPS drawings come in through the same road.
    SourceLue eps;
    ASSERT_EQ(LireFichierBibliotheque(Donnee("toolslib/dessin.eps"), eps), ResultatSource::Lue);
    EXPECT_EQ(eps.Type, "eps");
    EXPECT_GT(eps.Sequences.Count(), 0);
}

TEST_F(Importation, UnDossierOuUneExtensionInconnueNeLisentRien) {
    SourceLue lu;
    lu.Sequences = Tableau<TypeSequence, 1>(1);
    EXPECT_EQ(LireFichierBibliotheque(Donnee("design2d"), lu), ResultatSource::RienALire);
    test::DossierTemporaire dossier;
    EXPECT_EQ(LireFichierBibliotheque(dossier.ecrire("notes.doc", "x"), lu), ResultatSource::RienALire);
    EXPECT_EQ(lu.Type, "doc");
    EXPECT_EQ(lu.Sequences.Count(), 1);
    // A folder named like a drawing shows no label either.
    std::filesystem::create_directory(dossier / "profils.dxf");
    EXPECT_EQ(LireFichierBibliotheque(dossier / "profils.dxf", lu), ResultatSource::RienALire);
    EXPECT_FALSE(LegendePourType(lu.Type).Visible) << lu.Type;
    EXPECT_EQ(lu.Sequences.Count(), 1);
}

TEST_F(Importation, UnFichierIlliseNeChangeRien) {
    test::DossierTemporaire d;
    const std::vector<std::string> fichiers = {
        Donnee("design2d/point_sans_y.txt"),        // a point line without ":"
        Donnee("design2d/point_incomplet.cpx"),     // a point with one field
        Donnee("design2d/sans_largeur.dat"),        // a profile of width 0
        Donnee("design2d/aile_sans_racine.kvx"),    // a 4-axis project without root points
        d.ecrire("compte_nul.cpx", "[Emplanture]\r\nNombrePoints=0\r\n[Saumon]\r\nNombrePoints=1\r\n1=0:0\r\n"),
        d.ecrire("compte_geant.cpx", "[Emplanture]\r\nNombrePoints=2000000000\r\n1=0:0\r\n"),
        d.ecrire("sans_pv.kv", "E1=0;0\r\nE2=5\r\nFin=\r\n"),
        d.ecrire("sans_egal.kv", "E1=0;0\r\nE2\r\nFin=\r\n"),
        d.ecrire("vide.kv", ""),
        Donnee("design2d/coupe.kv"),                // cut short before its Fin= line
        d.ecrire("zero.wvo", "[ParametresSequences]\r\nNombreSequences=0\r\n"),
        d.ecrire("projet_vide.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\nNombreSequences=0\r\n"),
        d.ecrire("sequence_vide.kvx",
                 "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
                 "[Decoupe2D_Sequence1]\r\nNombrePoints=0\r\n"),
        d.ecrire("hors_limites.txt", "A\r\n1" + std::string(60, '0') + ":0\r\n"),
        d / "absent.dxf",
        d / "absent.wvo",
    };
    for (const std::string& f : fichiers) {
        SourceLue lu;
        lu.Type = "avant";
        lu.Sequences = Tableau<TypeSequence, 1>(3);
        EXPECT_EQ(LireFichierBibliotheque(f, lu), ResultatSource::Echec) << f;
        EXPECT_EQ(lu.Type, "avant") << f;
        EXPECT_EQ(lu.Sequences.Count(), 3) << f;
    }
}

// The open command normalises text and drawing outlines and reverses DAT
// profiles too; 2D projects and .wvo files are not sources on that road.
TEST_F(Importation, LaCommandeOuvrirNormaliseLesContours) {
    struct Cas {
        std::string fichier;
        std::string type;
        std::vector<Points> sequences;
    };
    const std::vector<Cas> cas = {
        {"design2d/deux_contours.txt", "txt", {{{10, 5}, {10, 0}, {0, 0}}, {{13, 2}, {11, 0}}}},
        {"design2d/mince.dat", "dat", {{{0, 0}, {50, -5}, {100, 0}, {50, 10}, {0, 0.25}}}},
        {"toolslib/rectangle.dxf", "dxf", {{{0, 5}, {10, 5}, {10, 0}, {0, 0}, {0, 5}}}},
        {"design2d/aile.kvx", "kvx4x", {{{200, 0}, {0, 10}, {100, -5}}, {{220, -5}, {260, 0}}}},
    };
    for (const Cas& c : cas) {
        Tableau<TypeSequence, 1> t;
        ASSERT_EQ(ImporterFichierSource(Donnee(c.fichier), c.type, t), ResultatSource::Lue) << c.fichier;
        VerifierListe(t, c.sequences, c.fichier);
    }
    Tableau<TypeSequence, 1> t;
    EXPECT_EQ(ImporterFichierSource(Donnee("design2d/trois_quatre.wvo"), "wvo", t), ResultatSource::RienALire);
    EXPECT_EQ(ImporterFichierSource(Donnee("projet/deux_sequences.kvx"), "kvx2d", t), ResultatSource::RienALire);
    EXPECT_EQ(ImporterFichierSource(Donnee("design2d/sans_largeur.dat"), "dat", t), ResultatSource::Echec);
}

// The two files a new library starts with, on both roads.
TEST_F(Importation, LesEchantillonsDeLaBibliotheque) {
    test::DossierTemporaire d;
    const std::string cercle = d / "cercle.dxf";
    const std::string rectangles = d / "rectangles.txt";
    ASSERT_TRUE(CreerFichierDXFCercle(cercle));
    ASSERT_TRUE(CreerFichierTXTRectangleCarre(rectangles));

    // Picked: the two contours side by side as written, the square a tenth of
    // the rectangle's width to its right.
    const Points rectangle = {{0, 25}, {0, 50}, {100, 50}, {100, 0}, {0, 0}, {0, 25}};
    const Points carre = {{110, 25}, {110, 50}, {160, 50}, {160, 0}, {110, 0}, {110, 25}};
    SourceLue txt;
    ASSERT_EQ(LireFichierBibliotheque(rectangles, txt), ResultatSource::Lue);
    EXPECT_EQ(txt.Type, "txt");
    VerifierListe(txt.Sequences, {rectangle, carre}, "picked rectangles.txt");
    // Opened: each closed contour starts at its leftmost point and is reversed.
    Tableau<TypeSequence, 1> ouvert;
    ASSERT_EQ(ImporterFichierSource(rectangles, "txt", ouvert), ResultatSource::Lue);
    VerifierListe(ouvert,
                  {{{0, 25}, {0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 25}},
                   {{110, 25}, {110, 0}, {160, 0}, {160, 50}, {110, 50}, {110, 25}}},
                  "opened rectangles.txt");

    // The circle of radius 50: one closed outline from its leftmost point,
    // turning the other way than it was drawn, thinned but still round.
    std::string commentaire;
    ASSERT_GT(LirePointsBruts(cercle, commentaire), EchecOutils);
    Tableau<TypeSequence, 1> brut;
    ConvertirPointsEnSequences(brut, "dxf");
    PointsBruts.Erase();
    ASSERT_EQ(brut.Count(), 1);
    const auto aire = [](const TypeSequence& s) {
        double a = 0;
        for (int32_t j = 1; j < s.NombrePoints; ++j)
            a += s.Points[j].X * s.Points[j + 1].Y - s.Points[j + 1].X * s.Points[j].Y;
        return a / 2;
    };
    SourceLue dxf;
    ASSERT_EQ(LireFichierBibliotheque(cercle, dxf), ResultatSource::Lue);
    EXPECT_EQ(dxf.Type, "dxf");
    ASSERT_EQ(dxf.Sequences.Count(), 1);
    const TypeSequence& c = dxf.Sequences[1];
    ASSERT_GT(c.NombrePoints, 8);
    EXPECT_EQ(c.Points[1].X, c.Points[c.NombrePoints].X);
    EXPECT_EQ(c.Points[1].Y, c.Points[c.NombrePoints].Y);
    EXPECT_FLOAT_EQ(static_cast<float>(c.Points[1].X), c.Xmin);
    EXPECT_NEAR(c.Xmin, -50, 0.01);
    EXPECT_NEAR(c.Xmax, 50, 0.1);
    EXPECT_NEAR(c.Ymin, -50, 0.1);
    EXPECT_NEAR(c.Ymax, 50, 0.1);
    EXPECT_LT(aire(c) * aire(brut[1]), 0);
    EXPECT_NEAR(std::fabs(aire(c)), 3.14159265 * 2500, 0.02 * 3.14159265 * 2500);
}

TEST_F(Importation, TypeDuFichierParSonExtensionEtSonOnglet) {
    test::DossierTemporaire d;
    EXPECT_EQ(TypeFichier2D("/x/PLAN.DXF"), "dxf");
    EXPECT_EQ(TypeFichier2D(Donnee("projet/deux_sequences.kvx")), "kvx2d");
    EXPECT_EQ(TypeFichier2D(d.ecrire("a.KVX", "[TypeProjet]\r\nOnglet=kv2d\r\n")), "kvx4x");
    EXPECT_EQ(TypeFichier2D(d.ecrire("b.kvx", "[Autre]\r\nx=1\r\n")), "kvx4x");
    EXPECT_EQ(TypeFichier2D(d / "absent.kvx"), "kvx4x");
}

TEST_F(Importation, NormalisationDesContours) {
    struct Cas {
        Points avant, apres;
    };
    const std::vector<Cas> cas = {
        // Closed square: point 1 is leftmost (point 4 ties and loses); only reversed.
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}},
        // Closed triangle started at point 3, then reversed.
        {{{5, 0}, {10, 5}, {0, 5}, {5, 0}}, {{0, 5}, {10, 5}, {5, 0}, {0, 5}}},
        // Ends 0.001 apart: open, only reversed.
        {{{0, 0}, {-1, 1}, {0.001, 0}}, {{0.001, 0}, {-1, 1}, {0, 0}}},
        {{{0, 0}, {1, 1}, {2, 0}}, {{2, 0}, {1, 1}, {0, 0}}},
        {{{3, 4}}, {{3, 4}}},
    };
    for (const Cas& c : cas) {
        TypeSequence s = Seq(c.avant);
        NormaliserContour(s);
        VerifierPoints(s, c.apres, "normalisation");
    }
    // A nearly closed outline is closed exactly on its new first point.
    TypeSequence s = Seq({{5, 0}, {10, 5}, {0, 5}, {5.0005, 0}});
    DemarrerContourAGauche(s);
    EXPECT_EQ(s.Points[4], s.Points[1]);
}

TEST_F(Importation, LeFichierKVPartageUnSeulCompteurEntreLesDeuxCotes) {
    test::DossierTemporaire d;
    Tableau<TypeSequence, 1> t;
    // Alternating sides: each point resizes its side to the shared counter.
    ASSERT_TRUE(LireProfilsKV(Donnee("design2d/alternes.kv"), t));
    VerifierPoints(t[1], {{0, 0}, {10, 0}, {0, 0}, {20, 0}}, "racine");
    ASSERT_EQ(t[2].NombrePoints, 3);
    EXPECT_EQ(t[2].Points[3].X - t[2].Points[1].X, 1);  // (6, 6) after (5, 5), (0, 0) between
    // A side of one point gets a second at (0, 0); a side without points is
    // one (0, 0).
    ASSERT_TRUE(LireProfilsKV(d.ecrire("bref.kv", "E1=3;4\r\nFin="), t));
    EXPECT_EQ(t[1].NombrePoints, 2);
    EXPECT_EQ(t[1].Points[1].X, 3);
    EXPECT_EQ(t[1].Points[2].X, 0);
    EXPECT_EQ(t[2].NombrePoints, 1);
    // Blank lines at the end do not make the file unreadable: the reading ends
    // there, after the item they follow.
    ASSERT_TRUE(LireProfilsKV(d.ecrire("blancs.kv", "E1=3;4\r\nE2=7;8\r\nFin=\r\n\r\n\r\n"), t));
    EXPECT_EQ(t[1].NombrePoints, 2);
    EXPECT_EQ(t[1].Points[2].X, 7);
}

TEST_F(Importation, LaFinitionDXFRamasseLesMarquesADeuxPoints) {
    Tableau<TypeSequence, 1> t;
    // Thinned to its two equal ends: one point.
    t.push_back(Seq({{0, 0}, {0.001, 0.001}, {0.002, 0}, {0.001, -0.001}, {0, 0}}));
    // A line of non-zero length stays two points.
    t.push_back(Seq({{0, 0}, {5, 0.001}, {10, 0}, {20, 0}}));
    TerminerDessinDXF(t);
    VerifierPoints(t[1], {{0, 0}}, "marque");
    VerifierPoints(t[2], {{0, 0}, {20, 0}}, "ligne");
    EXPECT_TRUE(PointsBruts.empty());
}

TEST_F(Importation, LegendeDuType) {
    struct Cas {
        std::string type;
        bool visible;
        std::string texte;
        bool coeff;
    };
    const std::vector<Cas> cas = {
        {"dat", true, "Profil .datsans dimension", false}, {"dxf", true, "Profil(s) .dxf", true},
        {"txt", true, "Profil(s) .txt", false},            {"wvo", true, "Projet 2D", false},
        {"kvx2d", true, "Projet 2D", false},               {"kv", true, "Projet 4 axes", false},
        {"", false, "", false},
    };
    for (const Cas& c : cas) {
        const LegendeTypeFichier l = LegendePourType(c.type);
        EXPECT_EQ(l.Visible, c.visible) << c.type;
        if (c.visible) {
            EXPECT_EQ(l.Texte, c.texte);
        }
        EXPECT_EQ(l.CoeffNettoyage, c.coeff) << c.type;
    }
}

// What the read of a drawing has to tell goes with the caption: a unit other
// than millimetres by its name (by its number when it has none), parts left
// out; in the language of the messages.
TEST_F(Importation, LegendeAvecLAvisDuDessin) {
    struct Cas {
        AvisDessin avis;
        std::string texte;
    };
    const std::string mm = " ; elles sont lues en millimètres.";
    const std::string omises = "Une partie du dessin utilise du PostScript que le lecteur n'exécute pas : elle est "
                               "absente.";
    const std::vector<Cas> cas = {
        {{0, false}, ""},
        {{4, false}, ""},
        {{1, false}, "Le dessin déclare ses coordonnées en pouces" + mm},
        {{6, false}, "Le dessin déclare ses coordonnées en mètres" + mm},
        {{30, false}, "Le dessin déclare ses coordonnées en l'unité n° 30" + mm},
        {{0, true}, omises},
        {{2, true}, "Le dessin déclare ses coordonnées en pieds" + mm + " " + omises},
    };
    for (const Cas& c : cas) {
        const LegendeTypeFichier l = LegendePourType("dxf", c.avis);
        EXPECT_EQ(l.Texte, "Profil(s) .dxf");
        EXPECT_EQ(l.Avis, c.texte) << c.avis.UniteDeclaree;
    }
    TraduireMessages_En({});
    const std::string anglais = LegendePourType("dxf", {1, false}).Avis;
    TraduireMessages({});
    EXPECT_EQ(anglais, "The drawing declares its coordinates in inches; they are read as millimetres.");

    // Read from the library: the unit the header declares, the coordinates in mm.
    SourceLue lu;
    ASSERT_EQ(LireFichierBibliotheque(Donnee("toolslib/carre_pouces.dxf"), lu), ResultatSource::Lue);
    EXPECT_EQ(lu.Avis.UniteDeclaree, 1);
    ASSERT_EQ(lu.Sequences.Count(), 1);
    EXPECT_FLOAT_EQ(lu.Sequences[1].Largeur, 2);
    ASSERT_EQ(LireFichierBibliotheque(Donnee("design2d/deux_contours.txt"), lu), ResultatSource::Lue);
    EXPECT_EQ(lu.Avis.UniteDeclaree, 0);
}

}  // namespace
}  // namespace korvane
