#pragma once
// Building the controls of the windows in code: each one named as the design
// names it and placed in pixels.

#include <QScrollBar>
#include <QString>
#include <QWidget>

#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/fermetures.h"
#include "platform/ui/qt/focus_utilisateur.h"
#include "platform/ui/qt/garde_focus.h"
#include "platform/ui/qt/souris.h"

namespace korvane {

// Every control is built here: the presses of the mouse and the keys that a
// box interrupts, the closes of the windows and the focus of hidden controls
// are followed from the first one on, and so are where the user leaves the
// keys and the controls shown under others.
inline void SuivreAppuisEtTouches() {
    InstallerSuiviSouris();
    InstallerSuiviClavier();
    InstallerSuiviFermetures();
    InstallerSuiviFocusCache();
    InstallerSuiviFocusUtilisateur();
}

template <typename T>
T* Controle(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    SuivreAppuisEtTouches();
    auto* c = new T(parent);
    c->setObjectName(nom);
    c->setGeometry(x, y, l, h);
    return c;
}

// A scroll bar with its range, steps and value, in that order (the value
// set after the range, which would clamp it).
inline QScrollBar* BarreDefilement(QWidget* parent, const QString& nom, Qt::Orientation o, int x, int y, int l, int h,
                                   int min, int max, int petit, int grand, int valeur) {
    auto* b = Controle<QScrollBar>(parent, nom, x, y, l, h);
    b->setOrientation(o);
    b->setRange(min, max);
    b->setSingleStep(petit);
    b->setPageStep(grand);
    b->setValue(valeur);
    return b;
}

// The objectName of element i of a control array: "name_i".
inline QString NomElement(const char* nom, int i) { return QString("%1_%2").arg(QLatin1String(nom)).arg(i); }

}  // namespace korvane
