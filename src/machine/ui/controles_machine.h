#pragma once
// Helpers shared by the windows of the machine part.

#include <QString>
#include <QWidget>

#include <array>

class QAbstractButton;
class QLabel;

namespace korvane {

// A control of a window built in code: its design name and its place in pixels.
template <typename T>
T* Controle(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    auto* c = new T(parent);
    c->setObjectName(nom);
    c->setGeometry(x, y, l, h);
    return c;
}

// The object name of element of a control array: "name_element".
inline QString NomElement(const char* nom, int element) {
    return QString("%1_%2").arg(QLatin1String(nom)).arg(element);
}

// The Click of a manual heat test's two buttons (0 ON, 1 OFF), stacked at one
// place, the one in front offering the change. ON checks the machine's heat
// switches and heats at pourcent; refused, OFF is chosen again. OFF switches
// the heat off. The warning shows while the wire heats.
void ChoisirChauffeManuelle(int index, double pourcent, const std::array<QAbstractButton*, 2>& boutons,
                            QLabel* avertissement);

}  // namespace korvane
