#pragma once
// The program's application object. Every event reaches its handler through
// notify: an exception that escapes a handler (an overflow in a computation,
// an index out of range...) goes there to the crash handler, which says what
// failed and offers the rescue save, instead of ending the program without a
// word.

#include <QApplication>

namespace korvane {

class ApplicationKorvane : public QApplication {
public:
    ApplicationKorvane(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;
};

}  // namespace korvane
