#pragma once
// Counts the timer events that reach the program's own timers, per receiver,
// while it lives: every QTimer (the windows' timers, the waits of the events
// seam) and every object of the program's classes. Qt's inner timers (a text
// cursor's blink, a scroll bar's repeat) are not ours and are not counted.

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <map>

namespace korvane::test {

class EspionMinuteries : public QObject {
public:
    EspionMinuteries() { QCoreApplication::instance()->installEventFilter(this); }
    ~EspionMinuteries() override { QCoreApplication::instance()->removeEventFilter(this); }
    EspionMinuteries(const EspionMinuteries&) = delete;
    EspionMinuteries& operator=(const EspionMinuteries&) = delete;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Timer && Notre(o)) ++comptes_[Nom(o)];
        return false;
    }
    void Oublier() { comptes_.clear(); }
    // The receivers that fired more than n times, with their counts.
    QString PlusDe(int n) const {
        QStringList l;
        for (const auto& [nom, c] : comptes_)
            if (c > n) l << QString("%1: %2").arg(nom).arg(c);
        return l.join(", ");
    }

private:
    static bool Notre(QObject* o) {
        return qobject_cast<QTimer*>(o) || QByteArray(o->metaObject()->className()).startsWith("korvane::");
    }
    // The receiver and the names of its first parents (a window's timer is a
    // child of its Minuterie, itself a child of the window).
    static QString Nom(QObject* o) {
        QString s = QString("%1@%2").arg(o->metaObject()->className()).arg(quintptr(o), 0, 16);
        for (QObject* p = o; p; p = p->parent())
            if (!p->objectName().isEmpty()) s += "/" + p->objectName();
        return s;
    }
    std::map<QString, int> comptes_;
};

}  // namespace korvane::test
