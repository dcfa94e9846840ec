#pragma once
// A picture used as the close cross of a panel: dark while pressed, light
// again when released, and its action when released over it.

#include <QPixmap>

#include <functional>

class QLabel;

namespace korvane {

void FaireCroixFermeture(QLabel* croix, const QPixmap& claire, const QPixmap& foncee, std::function<void()> clic);

}  // namespace korvane
