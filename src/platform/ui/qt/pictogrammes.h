#pragma once
// The pictures of the windows' buttons, drawn in code: simple strokes on a
// transparent background, readable at 24 to 36 pixels.

#include <QPixmap>
#include <QString>

namespace korvane {

// The picture named nom at the given size; an unknown name gives an empty
// (transparent) picture.
QPixmap Pictogramme(const QString& nom, int largeur = 28, int hauteur = 28);

}  // namespace korvane
