/*
 * Serves the library panel of the design window: which reader and buttons each file extension
 * gets, the reading of a clicked file into the global SequencesImportees, and the panel's two
 * layouts in twips. ApercuPourExtension picks the row, LireApercuCPX runs its reader; design
 * readers fill a local TypeConception4X that CopierConception turns into sequences.
 * DispositionBibliotheque is plain arithmetic on its arguments.
 */
#include "design4x/bibliotheque_cpx.h"

#include <utility>

#include "core/chemins.h"
#include "core/etat.h"
#include "core/fichier_cpx.h"
#include "core/fichier_kv.h"
#include "core/fichier_outils.h"
#include "core/fichier_sequences.h"
#include "core/import_dessin.h"
#include "core/projet_lecture.h"

namespace korvane {

namespace {

// pointsEntiers copies whole points; otherwise only X and Y, the other fields staying default.
TypeSequence Profil(const Tableau<TypePoint, 1>& points, int32_t nombre, bool pointsEntiers) {
    TypeSequence s;
    s.Points.ReDim(nombre);
    for (int32_t i = 1; i <= nombre; ++i) {
        if (pointsEntiers) {
            s.Points[i] = points[i];
        } else {
            s.Points[i].X = points[i].X;
            s.Points[i].Y = points[i].Y;
        }
    }
    s.NombrePoints = nombre;
    return s;
}

// The five corners of a face, X and Y of its 3D points only.
TypeSequence Contour(const TableauFixe<TypePoint3D, 5>& face) {
    TypeSequence s;
    s.Points.ReDim(5);
    for (int i = 1; i <= 5; ++i) {
        s.Points[i].X = face[i].X;
        s.Points[i].Y = face[i].Y;
    }
    s.NombrePoints = 5;
    return s;
}

// Root, tip and, with the block, its two face outlines.
void CopierConception(const TypeConception4X& c, bool avecBloc) {
    // Pushed after the reader's Erase, in this order, which makes root 1, tip 2 and the faces 3
    // and 4.
    SequencesImportees.push_back(Profil(c.PointsE, c.NombrePointsE, true));
    SequencesImportees.push_back(Profil(c.PointsS, c.NombrePointsS, false));
    if (!avecBloc) return;
    SequencesImportees.push_back(Contour(c.Bloc.FaceBlocE));
    SequencesImportees.push_back(Contour(c.Bloc.FaceBlocS));
}

}  // namespace

ApercuExtensionCPX ApercuPourExtension(const std::string& e, const std::string& onglet) {
    using B = EtatBoutonConception;
    using L = EtatLibelleApercu;
    using R = LecteurApercuCPX;
    ApercuExtensionCPX a;
    // An extension outside the table returns the default row: no reader, no imports, button and
    // caption unchanged.
    if (e == "dxf" || e == "plt" || e == "eps" || e == "dat") {
        a = {R::Dessin, true, B::Cache, L::Cache, "", false};
    } else if (e == "cpx") {
        a = {R::CPX, true, B::Montre, L::Cache, "", false};
    } else if (e == "kvx" && onglet == "KV2D") {
        a = {R::Projet2D, true, B::Cache, L::Fichier2D, "2D", true};
    } else if (e == "kvx") {
        a = {R::Projet4X, true, B::Montre, L::Cache, "4X", true};
    } else if (e == "txt") {
        a = {R::Texte, true, B::Cache, L::Cache, "", false};
    } else if (e == "wvo") {
        a = {R::Trimora, true, B::Cache, L::Montre, "", false};
    } else if (e == "kv") {
        a = {R::KV, true, B::Montre, L::Cache, "", false};
    }
    return a;
}

bool LireApercuCPX(LecteurApercuCPX lecteur, const std::string& chemin, const std::string& extension) {
    // Emptied first, so a failed read or the Aucun row leaves nothing shown.
    SequencesImportees.Erase();
    bool lu = true;
    try {
        TypeConception4X c;
        switch (lecteur) {
            case LecteurApercuCPX::Aucun: return true;
            case LecteurApercuCPX::Dessin:
                // A drawing counts as read only with a non-negative result and at least one
                // sequence.
                lu = ImporterFichierDessin(chemin, extension) >= 0 && SequencesImportees.UBound() >= 1;
                break;
            case LecteurApercuCPX::CPX:
                lu = LireApercuFichierCPX(chemin, c) == 1;
                if (lu) CopierConception(c, false);
                break;
            case LecteurApercuCPX::Projet2D: lu = LireSequencesDecoupe2D(SequencesImportees, chemin) == 1; break;
            case LecteurApercuCPX::Projet4X:
                lu = LireApercuProjet4Axes(chemin, c) == 1;
                if (lu) CopierConception(c, true);
                break;
            case LecteurApercuCPX::Texte: lu = LireFichierTexteSequences(SequencesImportees, chemin) == 1; break;
            case LecteurApercuCPX::Trimora: lu = LireSequencesTrimora(SequencesImportees, chemin) == 1; break;
            case LecteurApercuCPX::KV:
                lu = LireApercuFichierKV(chemin, c) == 1;
                if (lu) CopierConception(c, true);
                break;
        }
    } catch (const std::exception&) {
        lu = false;
    }
    // Cleared on failure, so a reader's partial output is not shown.
    if (!lu) SequencesImportees.Erase();
    return lu;
}

DispositionBibliothequeCPX DispositionBibliotheque(int valeur, int32_t gaucheArbre, int32_t hautArbre) {
    DispositionBibliothequeCPX d;
    // Any value other than 1 gives the small layout.
    d.grande = valeur == 1;
    if (!d.grande) {
        d.largeurCadre = 5085;
        d.hauteurCadre = 1995;
        d.arbre = {gaucheArbre, hautArbre, 3495, 1695};
        d.gaucheRafraichir = 2310;
        d.visionneuse = {3540, 150, 1515, 1365};
        d.gaucheTaille = 4680;
        d.hautTaille = 170;
    } else {
        d.largeurCadre = 13900;
        d.hauteurCadre = 6000;
        // The large tree is 4500 wide and 6000 - 300 = 5700 high.
        d.arbre = {gaucheArbre, hautArbre, 4500, d.hauteurCadre - 300};
        // With the tree at left 120: 120 + 4500 - 1215 = 3405.
        d.gaucheRafraichir = d.arbre.gauche + d.arbre.largeur - 1215;
        // The viewer starts 15 after the tree; large: width 13900 - 4500 - 75 = 9325, height 6000
        // - 630 = 5370.
        d.visionneuse = {d.arbre.gauche + d.arbre.largeur + 15, 150, d.largeurCadre - d.arbre.largeur - 75,
                         d.hauteurCadre - 630};
        d.gaucheTaille = d.visionneuse.gauche + d.visionneuse.largeur - 375;
        d.hautTaille = d.visionneuse.haut + d.visionneuse.hauteur - 315;
    }
    // The three tree buttons stand 300 twips apart in both layouts.
    d.gaucheEffacer = d.gaucheRafraichir + 300;
    d.gaucheImporter = d.gaucheEffacer + 300;
    // The import buttons stand 465 twips apart, 15 below the viewer: small layout 150 + 1365 + 15
    // = 1530.
    d.gaucheImports[0] = d.visionneuse.gauche + 60;
    d.gaucheImports[1] = d.visionneuse.gauche + 525;
    d.gaucheImports[2] = d.visionneuse.gauche + 990;
    d.hautImports = d.visionneuse.haut + d.visionneuse.hauteur + 15;
    return d;
}

}  // namespace korvane
