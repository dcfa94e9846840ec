// Started by bench_demarrage: shows either an empty window or the mode chooser
// after the whole start-up (in the home given), and exits as soon as the
// window is on screen.
//   bench_demarrage_enfant vide
//   bench_demarrage_enfant choix <home>

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/http/lire_texte_url.h"
#include "platform/ui/qt/dialogues_qt.h"
#include "shell/ui/demarrage_programme.h"
#include "shell/ui/frmSplashScreen.h"

namespace {

[[noreturn]] void QuandAffichee(QWidget& w) {
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const bool choix = argc > 2 && std::strcmp(argv[1], "choix") == 0;
    if (choix) {
        const std::string home = argv[2];
        setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
    }
    QApplication app(argc, argv);
    if (!choix) {
        QWidget w;
        w.resize(520, 370);
        w.show();
        QuandAffichee(w);
    }
    korvane::InstallerServicesQt();
    // The published version, from a server on this machine.
    QTcpServer serveur;
    QObject::connect(&serveur, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = serveur.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                if (!s->readAll().contains("\r\n\r\n")) return;
                s->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\n0.1.0");
                s->disconnectFromHost();
            });
        }
    });
    serveur.listen(QHostAddress::LocalHost);
    const std::string adresse = "http://127.0.0.1:" + std::to_string(serveur.serverPort()) + "/versionkrvn.txt";
    korvane::EnvironnementDemarrage env = korvane::EnvironnementDuProgramme();
    env.lireTexteURL = [adresse](const std::string&) { return korvane::LireTexteURL(adresse); };
    if (!korvane::DemarrerKorvane(env)) return 1;
    QuandAffichee(korvane::frmSplashScreen::Instance());
}
