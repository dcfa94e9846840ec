// The whole road of a 2D design: a library drawing picked, added to the
// project, saved, then opened again into a new project: the same project, block
// and options, and the same cut path from the cut chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cut2d/etat.h"
#include "cut2d/trajet_final.h"
#include "design2d/importation.h"
#include "design2d/placement.h"
#include "design2d/projet2d.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

// Exactly one of the three entry buttons and one of the three exit buttons is set.
OptionsDecoupe2D Options(int entree, int sortie) {
    OptionsDecoupe2D o;
    for (int i = 0; i <= 2; ++i) {
        o.optEntrerBloc[i] = i == entree;
        o.optSortirBloc[i] = i == sortie;
    }
    return o;
}

// Assembles the path, then computes the final path from it. The result is a copy of the global
// TrajetFinal2D. A failed step is reported but a path is still returned.
TypeSequence TrajetCalcule(const OptionsDecoupe2D& o) {
    EXPECT_TRUE(PreparerTrajetAssemble2D(o));
    EXPECT_TRUE(CalculerTrajetFinal2D(o));
    return TrajetFinal2D;
}

TEST(Scenario2D, DuDessinDeLaBibliothequeAuProjetRelu) {
    test::DossierTemporaire dossier;
    DialoguesDeTest dialogues;
    FenetreKV2DMemoire fenetre;
    // The in-memory window stands in for the real one until the previous window is installed again
    // at the end.
    InterfaceFenetreKV2D* precedente = InstallerFenetreKV2D(&fenetre);
    // The shared geometry, cut and machine state is reset so that values left by other tests
    // cannot change the path.
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatDecoupe2D();
    DefinirSeparateurDecimal(".");
    // The INI file goes into the temporary folder.
    CheminINI = dossier / "Korvane.ini";
    OngletActif = "KV2D";
    ReinitialiserEtatMachine();
    MachineCourante.MargeOrigineBloc = 20;
    MachineCourante.MargeFilBloc = 10;
    MachineCourante.MargeFilPlateau = 5;
    MachineCourante.CourseX = 600;
    MachineCourante.CourseY = 300;
    MachineCourante.SaigneeVDParDefaut = 2;
    MachineCourante.VitesseDecoupeParDefaut = 5;
    MachineCourante.VitesseRapide = 20;
    VitesseUtilisee = 3;
    SaigneeUtilisee = 0.5f;

    // Picked in the library: the 10 x 5 rectangle; added twice, at scale 3.
    SourceLue source;
    ASSERT_EQ(LireFichierBibliotheque(std::string(KORVANE_TEST_DATA) + "/toolslib/rectangle.dxf", source),
              ResultatSource::Lue);
    const ParametresPlacement placement{600, 20, 5, 10, 10};
    // Two copies of the library rectangle at scale 3 are placed, giving the two sequences checked
    // next.
    for (int k = 0; k < 2; ++k)
        PlacerCopieDansProjet(SequencesTransf, NbSequencesTransf, CopieGlissee(source.Sequences[1], 3.0f), 0,
                              placement);
    ASSERT_EQ(NbSequencesTransf, 2);
    // A non-default flag on one point checks that point flags survive the save and the reading.
    SequencesTransf[2].Points[3].Drapeaux = JonctionSansDecalage;
    BlocX = 120;
    BlocY = 60;
    // The window's buttons are set to the same choice as Options(1, 2).
    fenetre.ChoisirBouton(Groupe2D::optEntrerBloc, 1);
    fenetre.ChoisirBouton(Groupe2D::optSortirBloc, 2);
    // A copy of the project is kept to compare against what is read back.
    const Tableau<TypeSequence, 1> projet = SequencesTransf;
    const TypeSequence trajet = TrajetCalcule(Options(1, 2));
    ASSERT_GT(trajet.NombrePoints, 10);

    const std::string fichier = dossier / "plaque.kvx";
    // The test dialogues answer the save request with this file name.
    dialogues->fichiers = {fichier};
    ASSERT_TRUE(SauverProjet2DSous(NbSequencesTransf, dossier.chemin().string(), "").Fait);

    // A new project with another block and other options, then the file again.
    SequencesTransf.Erase();
    NbSequencesTransf = 0;
    BlocX = BlocY = 300;
    ReinitialiserEtatDecoupe2D();
    ASSERT_EQ(DestinationOuverture(TypeFichier2D(fichier)), DestinationFichier2D::Projet);
    Projet2DLu lu;
    ASSERT_TRUE(LireProjet2D(fichier, lu));
    // The entry and exit types are read before lu is moved into the project.
    const int entree = lu.TypeEntree, sortie = lu.TypeSortie;
    AppliquerProjet2D(std::move(lu));
    EXPECT_EQ(entree, 1);
    EXPECT_EQ(sortie, 2);
    EXPECT_EQ(BlocX, 120);
    EXPECT_EQ(BlocY, 60);
    ASSERT_EQ(NbSequencesTransf, 2);
    for (int i = 1; i <= 2; ++i) {
        ASSERT_EQ(SequencesTransf[i].NombrePoints, projet[i].NombrePoints);
        for (int j = 1; j <= projet[i].NombrePoints; ++j) {
            EXPECT_NEAR(SequencesTransf[i].Points[j].X, projet[i].Points[j].X, 1e-6);
            EXPECT_NEAR(SequencesTransf[i].Points[j].Y, projet[i].Points[j].Y, 1e-6);
            EXPECT_EQ(SequencesTransf[i].Points[j].Drapeaux, projet[i].Points[j].Drapeaux);
        }
    }

    // The path is recomputed with the options read from the file. It must match the first path
    // point for point, including speed and rapid moves.
    const TypeSequence relu = TrajetCalcule(Options(entree, sortie));
    ASSERT_EQ(relu.NombrePoints, trajet.NombrePoints);
    for (int j = 1; j <= trajet.NombrePoints; ++j) {
        EXPECT_NEAR(relu.Points[j].X, trajet.Points[j].X, 1e-6) << j;
        EXPECT_NEAR(relu.Points[j].Y, trajet.Points[j].Y, 1e-6) << j;
        EXPECT_EQ(relu.Points[j].Drapeaux, trajet.Points[j].Drapeaux) << j;
        EXPECT_EQ(relu.Points[j].Rapide, trajet.Points[j].Rapide) << j;
        EXPECT_EQ(relu.Points[j].Vitesse, trajet.Points[j].Vitesse) << j;
    }
    // The whole round trip shows no message box.
    EXPECT_TRUE(dialogues->boites.empty());

    // The previous window is installed again and the global state is reset for the tests that
    // follow.
    InstallerFenetreKV2D(precedente);
    CheminINI.clear();
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatDecoupe2D();
    ReinitialiserEtatMachine();
}

}  // namespace
}  // namespace korvane
