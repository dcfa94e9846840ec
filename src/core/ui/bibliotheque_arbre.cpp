/*
 * Builds the library tree of the two library windows from the folder walk, and draws the design
 * window's viewer. The refill saves the keys of the open folders and of the current node before
 * clearing, then rebuilds the nodes in walk order, each keyed by its path. It then restores that
 * state, and can load one file through the window's NodeClick. RemplirArbreEtChoisirNoeud runs the
 * refill with no file, then selects its own node with the tree's signals blocked.
 * DessinerVisionneuseCPX fits SequencesImportees to the viewer's twips size and stores the centre
 * and scale in the shared preview state. It then hands the fitted sequences to
 * DessinerProfilVisionneuseCPX.
 */
#include "core/ui/bibliotheque_arbre.h"

#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include <cmath>

#include "core/apercu.h"
#include "core/arrondi.h"
#include "core/bibliotheque.h"
#include "core/etat.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {
// Item data role that holds each node's key bytes; roles below Qt::UserRole belong to Qt itself.
constexpr int kRoleCle = Qt::UserRole + 1;
}  // namespace

std::string CleNoeud(const QTreeWidgetItem* noeud) {
    // A null node gives an empty key, which never matches the non-empty paths it is compared with.
    return noeud ? noeud->data(0, kRoleCle).toByteArray().toStdString() : std::string();
}

void RemplirArbreBibliotheque(FenetreBibliotheque& fenetre, const std::string& dossierBibliotheque,
                              const std::string& cheminFichier) {
    const std::string nom = fenetre.NomFenetre();
    if (nom != "frmKorvane2D" && nom != "frmCPX_Principale") return;
    QTreeWidget* arbre = fenetre.ArbreBibliotheque();
    if (!arbre) return;
    Sablier occupe;
    // The folders the user opened and the node chosen come back after the fill
    // (a refresh, a save), where they still exist.
    QSet<QByteArray> ouverts;
    // Keys are saved rather than item pointers, because clear() below deletes every item.
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        if ((*it)->isExpanded()) ouverts.insert((*it)->data(0, kRoleCle).toByteArray());
    const QByteArray choisi = arbre->currentItem() ? arbre->currentItem()->data(0, kRoleCle).toByteArray() : QByteArray();
    arbre->clear();

    const ArbreBibliotheque parcours = ParcourirBibliotheque(dossierBibliotheque);
    // Keys keep the file system's bytes, whatever their encoding.
    QHash<QByteArray, QTreeWidgetItem*> parCle;
    std::vector<QTreeWidgetItem*> ordre;
    for (const auto& n : parcours.noeuds) {
        QTreeWidgetItem* item;
        if (n.parent.empty()) {
            item = new QTreeWidgetItem(arbre);
        } else {
            QTreeWidgetItem* parent = parCle.value(QByteArray::fromStdString(n.parent), nullptr);
            // Each parent must come before its children in the walk; an unknown parent key returns
            // with the tree partly built and nothing restored.
            if (!parent) return;  // a node that cannot be placed ends the fill
            item = new QTreeWidgetItem(parent);
        }
        item->setText(0, QString::fromLocal8Bit(n.texte));
        item->setData(0, kRoleCle, QByteArray::fromStdString(n.cle));
        parCle.insert(QByteArray::fromStdString(n.cle), item);
        ordre.push_back(item);
    }
    // An incomplete walk keeps the nodes built so far, but no folder is reopened and no node is
    // chosen.
    if (!parcours.complet) return;
    // The first node built is opened whatever its saved state.
    ordre.front()->setExpanded(true);
    for (QTreeWidgetItem* item : ordre)
        if (item->childCount() > 0 && ouverts.contains(item->data(0, kRoleCle).toByteArray())) item->setExpanded(true);

    if (cheminFichier.empty()) {
        // The node chosen is shown chosen again, without being read again.
        if (QTreeWidgetItem* item = choisi.isEmpty() ? nullptr : parCle.value(choisi, nullptr)) {
            // The blocker keeps the tree's change signals from reaching their handlers while the
            // old choice is shown again.
            const QSignalBlocker silence(arbre);
            arbre->setCurrentItem(item);
            item->setSelected(true);
        }
        return;
    }
    // Searches in build order. NodeClick loads the file before the node is made current, and here
    // the signals are not blocked.
    for (QTreeWidgetItem* item : ordre) {
        if (CleNoeud(item) == cheminFichier) {
            item->setExpanded(true);
            fenetre.NodeClick(item);
            arbre->setCurrentItem(item);
            item->setSelected(true);
            return;
        }
    }
    // Reached only when no node's key equals the path; the 2D window's status is left as it was.
    if (nom == "frmCPX_Principale") fenetre.DefinirStatut("Fichier extérieur à la bibliothèque");
}

bool RemplirArbreEtChoisirNoeud(FenetreBibliotheque& fenetre, const std::string& dossierBibliotheque,
                                const std::string& cheminFichier) {
    // The refill first restores the previous choice, which the search below then replaces or
    // clears.
    RemplirArbreBibliotheque(fenetre, dossierBibliotheque, "");
    QTreeWidget* arbre = fenetre.ArbreBibliotheque();
    // A missing tree or an empty path returns false and leaves the restored choice in place.
    if (!arbre || cheminFichier.empty()) return false;
    for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
        if (CleNoeud(*it) != cheminFichier) continue;
        const QSignalBlocker silence(arbre);
        (*it)->setExpanded(true);
        arbre->setCurrentItem(*it);
        (*it)->setSelected(true);
        arbre->scrollToItem(*it);
        return true;
    }
    // A file outside the library: no node is shown chosen.
    const QSignalBlocker silence(arbre);
    arbre->setCurrentItem(nullptr);
    arbre->clearSelection();
    return false;
}

bool DessinerVisionneuseCPX(ZoneDessin& visionneuse, const std::string& extension, bool tailleVisu) {
    // The widget's size in pixels times kTwipsParPixel gives the twips extent the sequences are
    // fitted to.
    const int32_t largeur = visionneuse.width() * kTwipsParPixel;
    const int32_t hauteur = visionneuse.height() * kTwipsParPixel;
    ApercuAjuste ajuste;
    // On failure nothing is drawn, and the stored centre and scale keep their previous values.
    if (!AjusterApercu(SequencesImportees, largeur, hauteur, MargeApercuCPX, ajuste)) return false;
    CentreXApercuCPX = ajuste.centreX;
    CentreYApercuCPX = ajuste.centreY;
    EchelleApercuCPX = ajuste.echelle;
    visionneuse.Scale(0, 0, largeur, hauteur);
    DessinerProfilVisionneuseCPX(visionneuse, ajuste.sequences, extension, tailleVisu);
    return true;
}

void DessinerProfilVisionneuseCPX(ZoneDessin& v, const Tableau<TypeSequence, 1>& sequences,
                                  const std::string& extension, bool tailleVisu) {
    // For single points the colour is not reset. One met first is purple; later ones take the
    // colour of the last multi-point sequence drawn, which may be the block blue.
    int32_t couleur = RGB(128, 0, 128);
    const int n = sequences.UBound();
    // An empty list returns before Cls, so the previous picture stays.
    if (n < 1) return;
    v.Cls();
    const bool quatreAxes = EstApercu4Axes(extension, TypeProjetApercu);
    // Drawn from last to first, so sequence 1 ends up on top.
    for (int i = n; i >= 1; --i) {
        const TypeSequence& s = sequences[i];
        if (s.NombrePoints == 1) {
            const double x = s.Points[1].X, y = s.Points[1].Y;
            v.Line(x - 4, y - 4, x + 4, y + 4, couleur);
            v.Line(x - 4, y + 4, x + 4, y - 4, couleur);
            // The cross is about half a pixel wide: its lines may end in the pixel where
            // they start and draw nothing, so the point's own pixel is set as well.
            v.PSet(x, y, couleur);
            continue;
        }
        // On 4-axis previews, sequences 3 and 4 are the block outline: they are drawn light blue
        // and get no start mark.
        const bool contourBloc = quatreAxes && (i == 3 || i == 4);
        couleur = contourBloc ? RGB(27, 178, 239) : RGB(128, 0, 128);
        v.setDrawWidth(1);
        for (int j = 1; j < s.NombrePoints; ++j)
            v.Line(s.Points[j].X, s.Points[j].Y, s.Points[j + 1].X, s.Points[j + 1].Y, couleur);
        // Sequences with fewer than 2 points drew no segments and get no mark.
        if (!tailleVisu || contourBloc || s.NombrePoints < 2) continue;
        // Start mark: a tick along the first segment and a red dot on the first point.
        const double x1 = s.Points[1].X, y1 = s.Points[1].Y, x2 = s.Points[2].X, y2 = s.Points[2].Y;
        v.DrawMode = vbMaskPen;
        // A zero-length first segment has no direction, so only the dot is drawn and d is never 0
        // in the division.
        if (!(x1 == x2 && y1 == y2)) {
            const double d = std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
            // The unit direction is scaled to 10 pixels and rounded. For example, a segment of dx
            // 3 and dy 4 gives d = 5, ux = 6 and uy = 8.
            const int16_t ux = CInt(10 * (x2 - x1) / d), uy = CInt(10 * (y2 - y1) / d);
            v.setDrawWidth(2);
            v.Line(x1, y1, x1 + PixelsEnTwips(ux), y1 + PixelsEnTwips(uy), RGB(230, 61, 61));
            v.setDrawWidth(1);
        }
        v.DrawMode = vbCopyPen;
        v.FillStyle = vbFSSolid;
        v.FillColor = RGB(255, 0, 0);
        v.Circle(x1, y1, PixelsEnTwips(2), RGB(255, 0, 0));
        // The fill is set back to transparent once the solid red dot is drawn.
        v.FillStyle = vbFSTransparent;
    }
}

}  // namespace korvane
