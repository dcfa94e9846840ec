#pragma once
// The state of the keyboard. Qt cannot ask whether a key is down right now:
// an application event filter follows presses and releases instead.

#include <cstdint>

class QKeyEvent;
class QObject;
class QWindow;

namespace korvane {

// Shift-state bits of the mouse and key handlers: 1 Shift, 2 Ctrl, 4 Alt.
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The program's window an event reaches: the top-level window of the control,
// or of the native window, it is sent to; none for a window not shown yet.
QWindow* FenetreDe(QObject* objet);

// Installs the filter on the application (idempotent; needs a QApplication).
// It also keeps from a window the release of a key whose press went to
// another one: the Enter that answers a message box, released once the box
// has gone, never reaches the control under it as a key of its own. A key
// held down repeats only in the window its press went to, and only until a
// box comes: held over a box it answered, or raised, it acts no more.
void InstallerSuiviClavier();

// True while the Tab key is down.
bool EstToucheTabEnfoncee();
// True while the key (a Qt::Key) is down: pressed, and neither released nor
// its release lost. A modal box over the window the key was pressed in takes
// the release: once the box has gone the key no longer counts as held, from
// the end of the handling under way (the press that raised the box still sees
// its key down); the program losing the focus releases every key.
bool EstToucheEnfoncee(int toucheQt);
// The modifiers held now, as 1 Shift + 2 Ctrl + 4 Alt.
int EtatModificateurs();

// A key as a text box's KeyPress handler sees it: the character's code, 13 for
// Enter, 8 for Backspace; -1 for a key that types no character (arrows,
// Delete, Tab, Escape) and for shortcuts (copy, paste), which keep their use.
int16_t CodeToucheSaisie(const QKeyEvent* e);

}  // namespace korvane
