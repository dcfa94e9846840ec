// The idle inhibition against a screen-saver service of our own, on a private
// message bus started for the test (skipped where dbus-daemon is missing).

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "platform/shell/veille.h"

using namespace korvane;

namespace {

// What a desktop session offers, and what it was asked.
class EconomiseurEcran : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList appels;
    uint prochain = 41;

public slots:
    uint Inhibit(const QString& application, const QString& raison) {
        appels << "Inhibit " + application + " " + raison;
        return ++prochain;
    }
    void UnInhibit(uint cookie) { appels << "UnInhibit " + QString::number(cookie); }
};

}  // namespace

class VeilleTest : public QObject {
    Q_OBJECT

    QProcess bus_;
    QString adresse_;
    std::unique_ptr<EconomiseurEcran> economiseur_;

    QDBusConnection Connexion(const QString& nom) { return QDBusConnection::connectToBus(adresse_, nom); }

private slots:
    void initTestCase() {
        const QString demon = QStandardPaths::findExecutable("dbus-daemon");
        if (demon.isEmpty()) QSKIP("dbus-daemon is not installed");
        bus_.start(demon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        QVERIFY(bus_.waitForStarted());
        QTRY_VERIFY(bus_.canReadLine());
        adresse_ = QString::fromUtf8(bus_.readLine()).trimmed();
        QVERIFY(Connexion("client").isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("client");
        QDBusConnection::disconnectFromBus("session");
        bus_.terminate();
        bus_.waitForFinished();
    }

    void sansServiceRienNeSePasse() {
        ServiceVeilleSession veille(Connexion("client"));
        veille.Inhiber("Korvane", "pas de service");
        QVERIFY(veille.EnAttente());
        QTRY_VERIFY(!veille.EnAttente());  // the bus's answer: no such service
        QVERIFY(!veille.Tenue());
        veille.Lever();
        // An unconnected bus: nothing either.
        ServiceVeilleSession hors(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nulle/part"), "absent"));
        hors.Inhiber("Korvane", "hors bus");
        hors.Lever();
        QVERIFY(!hors.Tenue());
    }

    void laDemandeEstTenuePuisRendue() {
        economiseur_ = std::make_unique<EconomiseurEcran>();
        QDBusConnection session = Connexion("session");
        QVERIFY(session.registerObject("/org/freedesktop/ScreenSaver", economiseur_.get(),
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(session.registerService("org.freedesktop.ScreenSaver"));

        ServiceVeilleSession veille(Connexion("client"));
        veille.Inhiber("Korvane", "Fenêtre 2D ouverte");
        veille.Inhiber("Korvane", "une seule demande");  // already asked
        QTRY_VERIFY(veille.Tenue());
        QCOMPARE(economiseur_->appels, QStringList{"Inhibit Korvane Fenêtre 2D ouverte"});
        veille.Lever();
        QTRY_COMPARE(economiseur_->appels.size(), 2);
        QCOMPARE(economiseur_->appels[1], "UnInhibit 42");
        QVERIFY(!veille.Tenue());

        // Released before the answer came: given back once it comes.
        economiseur_->appels.clear();
        veille.Inhiber("Korvane", "courte");
        veille.Lever();
        QTRY_COMPARE(economiseur_->appels.size(), 2);
        QCOMPARE(economiseur_->appels[1], "UnInhibit 43");
        // The answer came and was given back: nothing is held or awaited.
        QVERIFY(!veille.Tenue());
        QVERIFY(!veille.EnAttente());
    }
};

QTEST_MAIN(VeilleTest)
#include "veille_test.moc"
