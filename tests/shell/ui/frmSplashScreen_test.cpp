// The start-up window and mode chooser: the start-up in a temporary home, the
// single instance, the focus rule, the mode buttons through the openers, the
// web buttons through the desktop's URL handling, the version check against a
// loopback server.

#include <QDesktopServices>
#include <QDir>
#include <QLockFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "machine/memoires_qtr5x.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/http/lire_texte_url.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/demarrage_programme.h"
#include "shell/ui/frmSplashScreen.h"
#include "support/maison_temporaire.h"

using namespace korvane;

namespace {

// Answers every request with the same body.
class ServeurVersion : public QObject {
public:
    // Loopback HTTP server. corps is read when each reply is written, so Charger can change the
    // published version between loads.
    QTcpServer serveur;
    QByteArray corps;
    ServeurVersion() {
        connect(&serveur, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection, not just one, when several arrive together.
            while (QTcpSocket* s = serveur.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n")) return;
                    // Content-Length is computed from the current body, whatever its size.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                             QByteArray::number(corps.size()) + "\r\n\r\n" + corps);
                    s->disconnectFromHost();
                });
                // Each socket is deleted once the peer has disconnected.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Listens on any free local port; Adresse() reads that port back.
        serveur.listen(QHostAddress::LocalHost);
    }
    std::string Adresse() const {
        return "http://127.0.0.1:" + std::to_string(serveur.serverPort()) + "/versionkrvn.txt";
    }
};

// Records the addresses the desktop is asked to open.
class Navigateur : public QObject {
    Q_OBJECT
public:
    // Registered as the handler for http URLs, so the web buttons record their addresses instead
    // of starting a browser.
    QList<QUrl> ouvertes;
public slots:
    void ouvrir(const QUrl& u) { ouvertes << u; }
};

}  // namespace

class FrmSplashScreenTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    ServeurVersion serveur;
    Navigateur navigateur;
    DialoguesDeTest* d = nullptr;
    CarteDeTest* carte = nullptr;
    // Counts calls to the end-of-program hook installed in initTestCase.
    int fins = 0;

    // Start-up environment inside the temporary home, with running version 5.6.9. Its URL reader
    // ignores the address it is given and always fetches the one passed here.
    EnvironnementDemarrage Env(const std::string& adresse) {
        EnvironnementDemarrage env;
        env.cheminChoixUtilisateur = (home.path() + "/config/UserChoice.ini").toStdString();
        env.dossierDocuments = (home.path() + "/Documents/").toStdString();
        env.version = {5, 6, 9};
        env.lireTexteURL = [adresse](const std::string&) { return LireTexteURL(adresse, 3000); };
        return env;
    }
    // Sets the published version before loading, since the version check runs during the load. A
    // start-up that ends stops the whole run.
    frmSplashScreen& Charger(const QByteArray& publiee = "5.06.0009") {
        serveur.corps = publiee;
        OublierProfilsEnCache();
        if (!frmSplashScreen::Charger(Env(serveur.Adresse()))) qFatal("start-up ended");
        return frmSplashScreen::Instance();
    }
    // Finds a child of the loaded window by object name. Returns null if there is no such child.
    template <typename T>
    T* Trouver(const char* nom) {
        return frmSplashScreen::Instance().findChild<T*>(nom);
    }

private slots:
    void initTestCase() {
        test::PreparerMaisonTemporaire(home.path());
        d = new DialoguesDeTest;
        carte = new CarteDeTest;
        InstallerFinProgramme([this] { ++fins; });
        // The handler slot is given by name, which is why Navigateur declares Q_OBJECT and a
        // public slot.
        QDesktopServices::setUrlHandler("http", &navigateur, "ouvrir");
    }
    void cleanupTestCase() {
        frmSplashScreen::Decharger();
        QDesktopServices::unsetUrlHandler("http");
        InstallerFinProgramme({});
        delete carte;
        delete d;
    }
    void init() {
        (*d)->Effacer();
        fins = 0;
        navigateur.ouvertes.clear();
        // Clears all openers so each test installs only those it needs. Missing openers disable
        // their buttons, as lesModesPassentParLeursOuvreurs checks.
        ReinitialiserOuvreurs();
        Langue = "Francais";
    }
    void cleanup() { frmSplashScreen::Decharger(); }

    void uneSecondeInstanceEstRefuseeAvantToutFichier() {
        QTemporaryDir vide;
        // A second holder of the instance lock path plays a running instance. tryLock(0) takes it
        // without waiting.
        QLockFile autre(CheminVerrouInstance());
        QVERIFY(autre.tryLock(0));
        EnvironnementDemarrage env = Env(serveur.Adresse());
        // An empty documents folder, used to prove the refused start creates nothing.
        env.dossierDocuments = (vide.path() + "/").toStdString();
        QVERIFY(!DemarrerKorvane(env));
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt,
                 "Korvane ne peut avoir qu'une seule instance, l'instance que vous venez de lancer va se fermer.");
        QCOMPARE((*d)->boites[0].titre, "Korvane est déjà en route");
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbExclamation);
        QVERIFY(QDir(vide.path()).isEmpty());
        QVERIFY(!frmSplashScreen::EstChargee());
        // Once the other instance has gone, the start goes on.
        autre.unlock();
        QVERIFY(DemarrerKorvane(env));
        QVERIFY(frmSplashScreen::Instance().isVisible());
        QVERIFY(std::filesystem::exists(vide.path().toStdString() + "/Korvane/Datas/Korvane.ini"));
        // Gives the instance lock back so later tests can lock it again.
        RendreVerrouInstance();
    }

    void leChoixMontreLaDetectionEtLaVersion() {
        // The published 5.06.0010 is newer than 5.6.9. The label shows 5.6.10 and the update
        // button appears.
        frmSplashScreen& f = Charger("5.06.0010");
        QCOMPARE(f.windowTitle(), "Korvane - Bienvenue !");
        QVERIFY(f.isVisible());
        QCOMPARE(Trouver<QLabel>("lblDetectionInterface")->text(), "Interface détectée\r\n(QTR5X)");
        QCOMPARE(Trouver<QCheckBox>("chkMemoiresQTR5X_0")->text(), "(Defaut)");
        QVERIFY(Trouver<QCheckBox>("chkMemoiresQTR5X_0")->isChecked());
        QVERIFY(Trouver<Trait>("lineCorrespondance_0")->isVisible());
        QVERIFY(!Trouver<Trait>("lineCorrespondance_1")->isVisible());
        QVERIFY(!Trouver<Trait>("lineRouge_0")->isVisible());
        QCOMPARE(Trouver<QLabel>("lblNouvelleVersion")->text(), "Une nouvelle version est disponible : 5.6.10");
        QVERIFY(Trouver<QLabel>("lblNouvelleVersion")->isVisible());
        QVERIFY(Trouver<QPushButton>("cmdMiseAJour")->isVisible());

        frmSplashScreen::Decharger();
        // An equal published version hides both the label and the update button.
        Charger("5.06.0009");
        QVERIFY(!Trouver<QLabel>("lblNouvelleVersion")->isVisible());
        QVERIFY(!Trouver<QPushButton>("cmdMiseAJour")->isVisible());

        // No server: the check could not be made.
        frmSplashScreen::Decharger();
        // Takes a free port and then closes it, so the check's connection is refused. The label
        // says so and no box is shown.
        QTcpServer ferme;
        ferme.listen(QHostAddress::LocalHost);
        const std::string adresse = "http://127.0.0.1:" + std::to_string(ferme.serverPort()) + "/versionkrvn.txt";
        ferme.close();
        QVERIFY(frmSplashScreen::Charger(Env(adresse)));
        QCOMPARE(Trouver<QLabel>("lblNouvelleVersion")->text(), "Impossible de vérifier la mise à jour");
        QVERIFY(Trouver<QLabel>("lblNouvelleVersion")->isVisible());
        QVERIFY(!Trouver<QPushButton>("cmdMiseAJour")->isVisible());
        QVERIFY((*d)->boites.empty());
    }

    void leFocusSuitLaPartieUtiliseeEnDernier() {
        // No-op openers keep both mode buttons enabled.
        InstallerOuvreur(FenetreMode::Fenetre2D, [] {});
        InstallerOuvreur(FenetreMode::Conteneur4X, [] {});
        frmSplashScreen& f = Charger();
        // A new settings file gives the C4X tab, so the 4-axis button, cmdContinuer[1], gets the
        // focus.
        QCOMPARE(OngletActif, "C4X");  // a new INI
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.cmdContinuer[1]);
        // After the 2D mode, the chooser shown again gives the focus to the 2D button.
        f.cmdContinuer[0]->click();
        QCOMPARE(OngletActif, "KV2D");
        QVERIFY(!f.isVisible());
        Ouvrir(FenetreMode::ChoixDuMode);
        QVERIFY(f.isVisible());
        // The window's focus: its button has it whenever the window is active.
        QCOMPARE(f.focusWidget(), f.cmdContinuer[0]);
        // Any tab other than KV2D, including an empty one, gives the focus to the 4-axis button.
        for (const char* onglet : {"D4X", ""}) {
            OngletActif = onglet;
            Ouvrir(FenetreMode::ChoixDuMode);
            QCOMPARE(f.focusWidget(), f.cmdContinuer[1]);
        }
    }

    void entreeChoisitLeModeQuiALeFocus() {
        // The focus rule lets the user go on with Enter.
        QStringList ouverts;
        InstallerOuvreur(FenetreMode::Fenetre2D, [&] { ouverts << "2D"; });
        InstallerOuvreur(FenetreMode::Conteneur4X, [&] { ouverts << "4X"; });
        frmSplashScreen& f = Charger();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Return on the focused 4-axis button opens 4X. After KV2D is set, the keypad Enter opens
        // 2D.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ouverts, QStringList{"4X"});
        OngletActif = "KV2D";
        Ouvrir(FenetreMode::ChoixDuMode);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(ouverts, (QStringList{"4X", "2D"}));
    }

    void lesModesPassentParLeursOuvreurs() {
        QStringList ouverts;
        InstallerOuvreur(FenetreMode::Conteneur4X, [&] { ouverts << "4X"; });
        frmSplashScreen& f = Charger();
        // No 2D window, no change log installed: their buttons are disabled.
        QVERIFY(!f.cmdContinuer[0]->isEnabled());
        QVERIFY(!f.cmdWhatsUp->isEnabled());
        QVERIFY(f.cmdContinuer[1]->isEnabled());
        OngletActif = "D4X";
        QTest::mouseClick(f.cmdContinuer[1], Qt::LeftButton);
        QCOMPARE(ouverts, QStringList{"4X"});
        // The chooser leaves the tab unchanged when opening the container.
        QCOMPARE(OngletActif, "D4X");  // the container decides the tab
        QVERIFY(!f.isVisible());

        // Installed before reloading, because the buttons are enabled or disabled during the load.
        InstallerOuvreur(FenetreMode::ListeModifications, [&] { ouverts << "liste"; });
        frmSplashScreen::Decharger();
        frmSplashScreen& g = Charger();
        QTest::mouseClick(g.cmdWhatsUp, Qt::LeftButton);
        QCOMPARE(ouverts.last(), "liste");
        // The chooser stays visible after opening the change log. Cancel calls the end hook
        // exactly once.
        QVERIFY(g.isVisible());
        QCOMPARE(fins, 0);
        QTest::mouseClick(g.cmdAnnuler, Qt::LeftButton);
        QCOMPARE(fins, 1);
        QVERIFY((*d)->boites.empty());
    }

    void lesBoutonsWebSuiventLaLangue() {
        struct Cas {
            const char* langue;
            const char* site;
            const char* telechargement;
        };
        // French and German both use the same site and download page. English uses its own site,
        // whose download address is the site itself.
        for (const Cas& c :
             {Cas{"Francais", "http://www.korvane.example.com/", "http://www.korvane.example.com/telechargements.html"},
              Cas{"Deutsch", "http://www.korvane.example.com/", "http://www.korvane.example.com/telechargements.html"},
              Cas{"English", "http://en.korvane.example.com/", "http://en.korvane.example.com/"}}) {
            (*d)->Effacer();
            navigateur.ouvertes.clear();
            fins = 0;
            // The language is written into the settings file in the temporary documents folder
            // before the load that reads it.
            EcrireValeurFichierINI("Parametres", "Langue", c.langue,
                                   (home.path() + "/Documents/Korvane/Datas/Korvane.ini").toStdString());
            frmSplashScreen& f = Charger("9.0.0");
            QCOMPARE(Langue, c.langue);  // kept by the start-up
            QTest::mouseClick(f.cmdLancerSiteWeb, Qt::LeftButton);
            QCOMPARE(fins, 0);
            // The update button opens the download page, shows message 251, then ends the program.
            QTest::mouseClick(f.cmdMiseAJour, Qt::LeftButton);
            QCOMPARE(navigateur.ouvertes, (QList<QUrl>{QUrl(c.site), QUrl(c.telechargement)}));
            QCOMPARE((*d)->boites.size(), 1u);
            QCOMPARE((*d)->boites[0].prompt, Messages[251]);
            QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbInformation);
            QCOMPARE(fins, 1);  // the program ends after opening the page
            frmSplashScreen::Decharger();
            TraduireMessages({});
        }
    }
};

QTEST_MAIN(FrmSplashScreenTest)
#include "frmSplashScreen_test.moc"
