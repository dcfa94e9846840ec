#pragma once
// Windows of the 4-axis mode that the container hosts as children (the manual
// moves, the materials): they are shown in front, at the cutting window's place
// and size. The container installs the host; without one (and in tests) the
// child is shown as a window of its own at that place.

#include <QRect>
#include <QWidget>

#include <functional>

namespace korvane {

// place: pixels in the container's client area (the cutting window's geometry).
using HoteFenetresEnfants = std::function<void(QWidget* fenetre, const QRect& place)>;

// Installs the host (an empty function goes back to plain windows).
void InstallerHoteFenetresEnfants(HoteFenetresEnfants hote);
// Shows the window in front through the host.
void AfficherFenetreEnfant(QWidget* fenetre, const QRect& place);

}  // namespace korvane
