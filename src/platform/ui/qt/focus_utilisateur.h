#pragma once
// Where the user left the keys in each window, and which controls the user
// can see. A window that comes back (its tab shown again, a window in front
// of it closed) gives the keys back to the control they were left on, never
// to one Qt or an earlier state remembered; and a control shown under
// another one (a button under its twin, the controls of a tab under a panel
// shown over it) takes no key: Tab, Shift+Tab and the arrows pass over it, a
// key sent to it goes nowhere, and a focus left on it goes to its window.

#include <QWidget>

#include <cstdint>

namespace korvane {

// The window a control belongs to: its top level, or the window of a frame
// of a multi-document area.
QWidget* FenetreDuControle(QWidget* w);

// The widget shown over w, hiding it: a sibling of w or of one of its
// parents inside its window, stacked above it, shown, that holds the whole of
// it and paints over it (a panel filling its background, a button, a
// picture). None when w is uncovered.
QWidget* CouvertPar(const QWidget* w);
inline bool EstCouvert(const QWidget* w) { return CouvertPar(w) != nullptr; }

// w can take the focus from the program: a control inside fenetre (not
// fenetre itself), shown and uncovered, enabled, whose focus policy holds
// politique.
bool PrendLeFocus(const QWidget* fenetre, const QWidget* w, Qt::FocusPolicy politique);

// A control lying under a view on purpose, to take the keys meant for the
// view (the keyboard zoom bar under the picture): never counted as covered.
void ToucherSousLaVue(QWidget* controle);

// The user's last choice of where the keys go in fenetre: the control of it
// the user last gave them to (a click, Tab, Shift+Tab, an arrow of an option
// array, a shortcut), or the control or fenetre itself they were on when they
// last left it for another window or none. A modal box is no such window: it
// gives them back where they were. nullptr when there is none, or that
// control has gone.
QWidget* FocusLaisse(const QWidget* fenetre);

// How many such choices the user has made in fenetre: a count that has not
// moved since a moment means the user has chosen nothing there since.
uint64_t ChoixDeLUtilisateur(const QWidget* fenetre);

// Gives the keys back to FocusLaisse(fenetre) when it can take them (shown
// and uncovered, enabled), or to fenetre when they were left there. False
// when there is none such: the caller chooses.
bool RendreLeFocusLaisse(QWidget* fenetre);

// Installs the filter on the application (idempotent; needs a QApplication).
void InstallerSuiviFocusUtilisateur();

}  // namespace korvane
