#pragma once
// Building the controls of the windows in code: each one named as the design
// names it and placed in pixels.

#include <QString>
#include <QWidget>

namespace korvane {

template <typename T>
T* Controle(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    auto* c = new T(parent);
    c->setObjectName(nom);
    c->setGeometry(x, y, l, h);
    return c;
}

// The objectName of element i of a control array: "name_i".
inline QString NomElement(const char* nom, int i) { return QString("%1_%2").arg(QLatin1String(nom)).arg(i); }

}  // namespace korvane
