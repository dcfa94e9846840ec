// LireTexteURL against a loopback HTTP server started by the test.

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "platform/http/lire_texte_url.h"

using namespace korvane;

namespace {

// Answers every request with a fixed response, written in small pieces so the
// client reads the body in several chunks; counts the requests.
class ServeurEssai : public QObject {
public:
    QTcpServer serveur;
    // The raw HTTP response, headers and body, written back for each request; Repondre builds it.
    QByteArray reponse;
    // Whatever had arrived on the connection when the empty line ending the headers first
    // appeared.
    QByteArray derniereRequete;
    // When set, the connection is aborted once the request is read, so the client gets no byte of
    // response.
    bool fermerSansRepondre = false;
    int requetes = 0;

    ServeurEssai() {
        QObject::connect(&serveur, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may cover several waiting sockets, so all of them are taken
            // here.
            while (QTcpSocket* s = serveur.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // Once answered, later bytes are read and dropped so they do not pile up in
                    // the socket; the comma form lets the lambda return void.
                    if (s->property("repondu").toBool()) return s->readAll(), void();
                    // The request may arrive over several readyRead signals, so the bytes so far
                    // are kept in a property of the socket itself.
                    const QByteArray recu = s->property("recu").toByteArray() + s->readAll();
                    s->setProperty("recu", recu);
                    if (!recu.contains("\r\n\r\n")) return;
                    s->setProperty("repondu", true);
                    derniereRequete = recu;
                    ++requetes;
                    if (fermerSansRepondre) {
                        s->abort();
                        return;
                    }
                    // The response goes out in 200-byte writes: a 600-byte body plus its headers
                    // takes four of them.
                    for (qsizetype i = 0; i < reponse.size(); i += 200) s->write(reponse.mid(i, 200));
                    // The close comes after the pending writes, so with no Content-Length the body
                    // ends where the connection ends.
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one; Adresse reads it back with serverPort.
        serveur.listen(QHostAddress::LocalHost);
    }

    std::string Adresse(const char* chemin = "/version.txt") const {
        return "http://127.0.0.1:" + std::to_string(serveur.serverPort()) + chemin;
    }

    void Repondre(int statut, const QByteArray& corps, bool avecLongueur = true) {
        reponse = "HTTP/1.1 " + QByteArray::number(statut) + " X\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        // Without this header, the client knows the body is complete only when the server closes.
        if (avecLongueur) reponse += "Content-Length: " + QByteArray::number(corps.size()) + "\r\n";
        reponse += "\r\n" + corps;
    }
};

QByteArray Octets(int n) {
    QByteArray b;
    // Letters A to Z over and over: Octets(28) is the alphabet followed by "AB".
    for (int i = 0; i < n; ++i) b += char('A' + i % 26);
    return b;
}

}  // namespace

class LireTexteURLTest : public QObject {
    Q_OBJECT

private slots:
    void corpsExact_data() {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<bool>("avecLongueur");
        QTest::newRow("5 octets") << QByteArray("3.1.4") << true;
        QTest::newRow("600 octets") << Octets(600) << true;
        QTest::newRow("600 octets sans longueur") << Octets(600) << false;
        QTest::newRow("vide") << QByteArray() << true;
        // A body of exactly kTailleMaxTexteURL bytes is still read in full, so the limit itself is
        // allowed.
        QTest::newRow("64 Kio tout juste") << Octets(kTailleMaxTexteURL) << false;
    }

    void corpsExact() {
        QFETCH(QByteArray, corps);
        QFETCH(bool, avecLongueur);
        ServeurEssai s;
        s.Repondre(200, corps, avecLongueur);
        QCOMPARE(LireTexteURL(s.Adresse()), corps.toStdString());
        QVERIFY(s.requetes >= 1);  // Qt may send again on a connection closed early
        QVERIFY(s.derniereRequete.startsWith("GET /version.txt HTTP/1.1\r\n"));
    }

    void octetsLusCommeWindows1252() {
        ServeurEssai s;
        s.Repondre(200, QByteArray("\xE9t\x80\x81", 4));
        QCOMPARE(LireTexteURL(s.Adresse()), std::string("\xC3\xA9t\xE2\x82\xAC\xC2\x81"));  // "été" bytes: é t € U+0081
    }

    void uneErreurHttpRendQuandMemeLeCorps() {
        ServeurEssai s;
        s.Repondre(404, "<html>introuvable</html>");
        // A status of 404 or 500 still gives back the body, not an empty text.
        QCOMPARE(LireTexteURL(s.Adresse()), "<html>introuvable</html>");
        s.Repondre(500, "panne");
        QCOMPARE(LireTexteURL(s.Adresse()), "panne");
    }

    void echecsRendentLeTexteVide() {
        quint16 port;
        {
            ServeurEssai ferme;
            port = ferme.serveur.serverPort();
        }  // nothing listens there any more
        QCOMPARE(LireTexteURL("http://127.0.0.1:" + std::to_string(port) + "/v.txt"), "");

        ServeurEssai coupe;
        coupe.fermerSansRepondre = true;
        QCOMPARE(LireTexteURL(coupe.Adresse()), "");

        // Text that is not an address, and a scheme other than http, both give the empty text.
        QCOMPARE(LireTexteURL("pas une adresse"), "");
        QCOMPARE(LireTexteURL("ftp://127.0.0.1/v.txt"), "");
    }

    void corpsTropLongRefuse_data() {
        QTest::addColumn<bool>("avecLongueur");
        QTest::newRow("annonce") << true;
        QTest::newRow("non annonce") << false;
    }

    void corpsTropLongRefuse() {
        QFETCH(bool, avecLongueur);
        ServeurEssai s;
        // One byte over the limit is refused, whether Content-Length announces it or the size is
        // only seen while reading.
        s.Repondre(200, Octets(kTailleMaxTexteURL + 1), avecLongueur);
        QCOMPARE(LireTexteURL(s.Adresse()), "");
    }

    void delaiDepasse() {
        // A server that accepts and never answers: the read gives up at its
        // delay, and the connection it opened is closed.
        QTcpServer muet;
        QVERIFY(muet.listen(QHostAddress::LocalHost));
        QCOMPARE(LireTexteURL("http://127.0.0.1:" + std::to_string(muet.serverPort()) + "/", 300), "");
        // The connection did reach the server; its state turning unconnected then shows the reader
        // closed it after the 300 delay ran out.
        QTRY_VERIFY(muet.hasPendingConnections());
        QTcpSocket* connexion = muet.nextPendingConnection();
        QTRY_COMPARE(connexion->state(), QAbstractSocket::UnconnectedState);
    }

    void pasDeReentree() {
        // A handler running during the wait (here a timer) cannot start a second download.
        ServeurEssai s;
        s.Repondre(200, "1.2.3");
        std::string pendant = "non appelé";
        // A zero-delay timer fires only when events are processed, which here is during the wait
        // inside the outer LireTexteURL.
        QTimer::singleShot(0, [&] { pendant = LireTexteURL(s.Adresse()); });
        QCOMPARE(LireTexteURL(s.Adresse()), "1.2.3");
        QCOMPARE(pendant, "");
        QCOMPARE(s.requetes, 1);
        QCOMPARE(LireTexteURL(s.Adresse()), "1.2.3");  // and the guard is released
    }
};

QTEST_MAIN(LireTexteURLTest)
#include "lire_texte_url_test.moc"
