#pragma once
// Presses of the mouse buttons that a modal box interrupts.
//
// A box that comes up while a button is held takes the button's release: Qt
// gives no event to a window a box blocks, and the control pressed would stay
// pressed after the box, however the box was answered (a bar repeating its
// step to its end, an arrow of the hand moves moving the wire with no button
// held, a push button drawn down). Here a box ends every press under way: the
// control pressed gets its release as soon as the box has gone, at the place
// of its press (a press that had not reached its control when the box came,
// because leaving a text box raised it, gets it right after reaching it).
// Until then its timers are held (a bar's repeat does not step under the box),
// and the real release, if the button is still down after the box, goes
// nowhere. One press is one action.

namespace korvane {

// Installs the filter on the application and listens to the dialogs' boxes
// (idempotent; needs a QApplication).
void InstallerSuiviSouris();

}  // namespace korvane
