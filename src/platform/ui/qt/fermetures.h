#pragma once
// A close request that reaches a window while its own close is being decided.
//
// A window whose close the program started (its close button, Escape, a way
// out calling close()) asks its question, if it has one, from within that
// close. Qt lets a second request through to such a window even under the
// modal box of its question (the title bar's cross, the window manager's
// close): the window would vanish with its question still up, and a "no"
// would leave it open but not shown, its dialog loop never ending. Here such
// a request changes nothing by itself: the answer to the question decides.

namespace korvane {

// Installs the filter on the application (idempotent; needs a QApplication).
void InstallerSuiviFermetures();

}  // namespace korvane
