#pragma once
// The pictures of the materials window, drawn in code.

#include <QColor>
#include <QPixmap>
#include <QString>

namespace korvane {

// A disc of the colour with a white sign in its middle (the closing cross, the
// help marks).
QPixmap Pastille(int cote, const QColor& couleur, const QString& signe);

// The test slices: a foam block, the two horizontal passes Y apart and the
// slice E between them, the approach moves on the left.
QPixmap DessinTranches(int largeur, int hauteur);

}  // namespace korvane
