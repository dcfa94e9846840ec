#pragma once
// A message box answered as the user answers it, from the scripted dialogs'
// box hook, where a box holds its caller: a stand-in window of the box comes
// up over the window in front and is answered there.

#include <QApplication>
#include <QWidget>
#include <QtTest>

namespace korvane::test {

// The ways a user answers a box.
enum class ReponseBoite { Clic, Entree, Echap, Fermee };

inline const char* NomReponse(ReponseBoite r) {
    switch (r) {
        case ReponseBoite::Clic: return "answered by a click";
        case ReponseBoite::Entree: return "answered by Enter";
        case ReponseBoite::Echap: return "answered by Escape";
        case ReponseBoite::Fermee: return "closed";
    }
    return "";
}

inline constexpr ReponseBoite kReponsesBoite[] = {ReponseBoite::Clic, ReponseBoite::Entree, ReponseBoite::Echap,
                                                  ReponseBoite::Fermee};

// The box answered by a click of its button (a press and a release of the
// mouse in its window), Enter or Escape, or its close box. A key that answers
// it goes to the box's own window, and the box goes at once (Enter and Escape
// close it on their press), so the key's release goes wherever the focus is
// then, usually the window under the box.
inline void RepondreALaBoite(ReponseBoite r) {
    // Over the modal window in front, as the program's boxes are: not blocked by it.
    QWidget* dessous = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QWidget boite(dessous, Qt::Dialog);
    boite.resize(120, 60);
    boite.show();
    switch (r) {
        case ReponseBoite::Clic: QTest::mouseClick(boite.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40)); break;
        case ReponseBoite::Entree: QTest::keyPress(boite.windowHandle(), Qt::Key_Return); break;
        case ReponseBoite::Echap: QTest::keyPress(boite.windowHandle(), Qt::Key_Escape); break;
        case ReponseBoite::Fermee: boite.close(); break;
    }
}

// A key that answers the box (Enter or Escape).
inline void AppuyerDansUneBoite(Qt::Key touche) {
    RepondreALaBoite(touche == Qt::Key_Escape ? ReponseBoite::Echap : ReponseBoite::Entree);
}

// A key held down past the repeat's delay, then released: the system gives
// the window with the keyboard (w) a release and a press for each repeat,
// then the key's own release. The repeats are marked as such, or not: under
// X the server sends each repeat as a release and a press of one instant, and
// Qt marks the pair a repeat only when the press has already reached it as it
// handles the release, which most of the time it has not. Such a pair comes
// here as X gives it, with its instant and its key's code.
inline void RepeterPuisRelacher(QWindow* w, Qt::Key touche, int repetitions, bool marquees = true) {
    static quint64 instant = quint64(1) << 40;  // the server's clock, later than the tests' own keys
    const QString texte = touche == Qt::Key_Return ? QStringLiteral("\r") : QString();
    for (int i = 0; i < repetitions; ++i) {
        if (marquees) {
            qt_handleKeyEvent(w, QEvent::KeyRelease, touche, {}, texte, true);
            qt_handleKeyEvent(w, QEvent::KeyPress, touche, {}, texte, true);
            continue;
        }
        ++instant;
        for (QEvent::Type t : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent e(t, touche, Qt::NoModifier, 36, 0, 0, texte);  // 36: a key's code under X
            e.setTimestamp(instant);
            QCoreApplication::sendEvent(w, &e);
        }
    }
    QTest::keyRelease(w, touche);
}

}  // namespace korvane::test
