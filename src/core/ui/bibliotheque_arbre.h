#pragma once
// The shape library tree of the 2D window and of the 4-axis design window,
// and the library viewer of the design window.

#include <QTreeWidget>

#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

class ZoneDessin;

// What the tree filler needs of a window that shows the library.
class FenetreBibliotheque {
public:
    virtual ~FenetreBibliotheque() = default;
    // "frmKorvane2D" or "frmCPX_Principale"; any other name is left alone.
    virtual std::string NomFenetre() const = 0;
    virtual QTreeWidget* ArbreBibliotheque() = 0;
    // Loads the file named by the node's key (the node's click handler).
    virtual void NodeClick(QTreeWidgetItem* noeud) = 0;
    // Caption of the status label (lblStatusBarCPX of the design window).
    virtual void DefinirStatut(const std::string& texte) { (void)texte; }
};

// The key of a node: the full path of its folder or file.
std::string CleNoeud(const QTreeWidgetItem* noeud);

// Rebuilds the window's tree from the library folder, the folders that were
// open open again and the node that was chosen chosen again (not read again)
// where they still exist; then, when cheminFichier is
// not empty, selects that file's node and loads it through NodeClick once. A file
// outside the library sets the design window's status to "Fichier extérieur à la
// bibliothèque". Any error while walking stops the fill silently.
void RemplirArbreBibliotheque(FenetreBibliotheque& fenetre, const std::string& dossierBibliotheque,
                              const std::string& cheminFichier);
// The same refill with no file, then the node keyed by cheminFichier expanded
// and selected without being loaded: NodeClick and the tree's signals do not
// run. False when no node has that key (a file outside the library): then
// no node is left chosen.
bool RemplirArbreEtChoisirNoeud(FenetreBibliotheque& fenetre, const std::string& dossierBibliotheque,
                                const std::string& cheminFichier);

// Fits SequencesImportees into the viewer and draws it (tailleVisu: the viewer
// is enlarged, start marks are drawn). False when there is nothing to draw.
bool DessinerVisionneuseCPX(ZoneDessin& visionneuse, const std::string& extension, bool tailleVisu);
// Draws sequences already in viewer coordinates (twips).
void DessinerProfilVisionneuseCPX(ZoneDessin& visionneuse, const Tableau<TypeSequence, 1>& sequences,
                                  const std::string& extension, bool tailleVisu);

}  // namespace korvane
