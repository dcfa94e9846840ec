// The library tree and the source preview: reading the file picked in the
// tree into the source list, fitting it into pctSequKV2D and drawing it.
//
// The layout calls CalculAffichageInitialKV2D and TraceSequKV2D after each
// resize of the preview; the tree filler calls TreeBibliothequeKV2D_NodeClick.

#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterSources() {}

void frmKorvane2D::TreeBibliothequeKV2D_NodeClick(QTreeWidgetItem* /*noeud*/) {}

void frmKorvane2D::CalculAffichageInitialKV2D() {}

void frmKorvane2D::TraceSequKV2D() {}

}  // namespace korvane
