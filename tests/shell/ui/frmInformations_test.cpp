// The settings window and the documents-folder dialog: filling, message 216,
// leaving without "Valider", the version button, the folder choice.

#include <QClipboard>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <array>
#include <filesystem>
#include <utility>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/ui/frmInformations.h"
#include "shell/version.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

class FrmInformationsTest : public QObject {
    Q_OBJECT

    test::DossierTemporaire* dossier = nullptr;
    DialoguesDeTest* d = nullptr;
    // In-memory store for window settings, installed in initTestCase. What the window saves can
    // then be read back from its fields, as coeffNett4X is in depuisUneFenetre4AxesLeModeEstFige.
    ReglagesFenetresMemoire fenetres;

    // Returns the singleton from Instance() after showing it. A later call, after cleanup or a
    // test has waited for EstChargee() to turn false, gets a window filled again from the current
    // globals, as the second half of message216UneFoisParClicEtJamaisAuRemplissage expects.
    frmInformations& Ouvrir() {
        frmInformations& f = frmInformations::Instance();
        f.show();
        return f;
    }
    // Reads the settings file as raw text. Tests take it before and after an action and compare
    // the whole text to prove nothing was written.
    std::string Contenu() { return test::DossierTemporaire::lire(CheminINI); }

private slots:
    // Objects shared by the whole run. The decimal separator is set to "." so formatted values
    // such as 0.045, 7.5 and 3.0 come out the same on every machine.
    void initTestCase() {
        dossier = new test::DossierTemporaire;
        d = new DialoguesDeTest;
        InstallerReglagesFenetres(&fenetres);
        DefinirSeparateurDecimal(".");
    }
    // Undoes initTestCase. The settings store is uninstalled before its member is destroyed, and
    // the published-version address is cleared.
    void cleanupTestCase() {
        InstallerReglagesFenetres(nullptr);
        DefinirAdresseVersionPubliee("");
        delete d;
        delete dossier;
    }
    // Each test starts from a settings file holding only EpaisseurLests=30, with the globals reset
    // to the 2D tab, Normal mode, a kerf maximum of 6 and French.
    void init() {
        CheminINI = (*dossier) / "Korvane.ini";
        dossier->ecrire("Korvane.ini", "[Parametres]\r\nEpaisseurLests=30\r\n");
        // Forgets profiles read earlier so the file just rewritten is read again, not a cached
        // copy from a previous test.
        OublierProfilsEnCache();
        (*d)->Effacer();
        OngletActif = "KV2D";
        ModeNormalExpert = "Normal";
        SaigneeMaxiSoft = 6;
        Langue = "Francais";
        DossierKorvane = (*dossier) / "Korvane";
        DossierRacine = dossier->chemin().string() + "/";
        DossierDatas = (*dossier) / "Datas";
        DossierBibliotheque = (*dossier) / "Bibliotheque";
        // Only Datas is created on disk; the Korvane and Bibliotheque paths are used as values
        // only.
        std::filesystem::create_directories(DossierDatas);
    }
    // Marks the values as validated before closing, so leaving does not raise message 214 into the
    // next test. QTRY waits because unloading may finish after close() returns.
    void cleanup() {
        if (frmInformations::EstChargee()) {
            frmInformations::Instance().ValeursValidees = true;
            frmInformations::Instance().close();
        }
        QTRY_VERIFY(!frmInformations::EstChargee());
    }

    void message216UneFoisParClicEtJamaisAuRemplissage() {
        frmInformations& f = Ouvrir();
        QCOMPARE(f.windowTitle(), "Informations et paramètres du logiciel");
        QCOMPARE(f.txtEmplacementBibliotheque->text().toStdString(), DossierKorvane);
        // In Normal mode the Expert option stays disabled until the activation box is clicked.
        QVERIFY(f.optNormalExpert[0]->isChecked());
        QVERIFY(!f.optNormalExpert[1]->isEnabled());
        QTest::mouseClick(f.chkActiverLeChangementDeMode, Qt::LeftButton);
        QVERIFY(f.optNormalExpert[1]->isEnabled());
        QTest::mouseClick(f.optNormalExpert[1], Qt::LeftButton);
        // The first switch to Expert by a click shows message 216 once, with an OK button only.
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[216]);
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly);
        QTest::mouseClick(f.optNormalExpert[1], Qt::LeftButton);  // already selected: no click
        // Going back to Normal and then clicking Expert again is a new switch, so the count of
        // boxes reaches 2.
        QTest::mouseClick(f.optNormalExpert[0], Qt::LeftButton);
        QTest::mouseClick(f.optNormalExpert[1], Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), 2u);
        // "Valider" closes the window and stores Expert in ModeNormalExpert.
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!frmInformations::EstChargee());
        QCOMPARE(ModeNormalExpert, "Expert");
        QCOMPARE((*d)->boites.size(), 2u);  // validated: no message 214

        // Expert stored: filling the window selects it without a message.
        frmInformations& g = Ouvrir();
        // Filling from a stored Expert checks both the option and the activation box, and the
        // count of boxes stays at 2.
        QVERIFY(g.optNormalExpert[1]->isChecked());
        QVERIFY(g.chkActiverLeChangementDeMode->isChecked());
        QCOMPARE((*d)->boites.size(), 2u);
    }

    // From the C4X tab every mode control is disabled whatever the stored mode. Slider value 45 is
    // shown as "0.045" and saved as that text into the store's coeffNett4X.
    void depuisUneFenetre4AxesLeModeEstFige() {
        OngletActif = "C4X";
        ModeNormalExpert = "Expert";
        frmInformations& f = Ouvrir();
        QVERIFY(!f.frameModeExpert->isEnabled());
        QVERIFY(!f.chkActiverLeChangementDeMode->isEnabled());
        QVERIFY(!f.optNormalExpert[0]->isEnabled());
        QVERIFY(!f.optNormalExpert[1]->isEnabled());
        f.hscNettoyageDXF->setValue(45);
        QCOMPARE(f.lblForceDuNettoyage->text(), "0.045");
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        QCOMPARE(fenetres.coeffNett4X, "0.045");
    }

    // Both exits are checked in one loop. The count of boxes is cleared each round, so each exit
    // must raise exactly one message of its own.
    void sortieSansValiderNeGardeRien() {
        // The close box and the Escape key leave the window alike.
        for (const bool echap : {false, true}) {
            (*d)->Effacer();
            frmInformations& f = Ouvrir();
            // Snapshot of the file taken before the edits, so any write caused by leaving would
            // show as a difference.
            const std::string avant = Contenu();
            f.txtMaxiScrollBarsSaignee->setText("9");
            f.hscNettoyageDXF->setValue(100);
            if (echap)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.close();
            QTRY_VERIFY(!frmInformations::EstChargee());
            // Exactly one informational box with message 214 and the "Sortie sans valider" title.
            // The file is unchanged and the global kerf maximum is still 6, although 9 was typed.
            QCOMPARE((*d)->boites.size(), 1u);
            QCOMPARE((*d)->boites[0].prompt, Messages[214]);
            QCOMPARE((*d)->boites[0].titre, "Sortie sans valider");
            QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbInformation);
            QCOMPARE(Contenu(), avant);
            QCOMPARE(SaigneeMaxiSoft, 6);
        }
    }

    // A settings file that cannot be written (read-only, or its folder gone or
    // closed to writes) is said once, naming the file; the window stays open
    // with what was typed, and the file keeps its content.
    void uneEcritureImpossibleLeDitEtGardeLaSaisie_data() {
        // Each row names the cause that makes the save fail.
        QTest::addColumn<QString>("cas");
        QTest::newRow("fichier en lecture seule") << "lecture seule";
        QTest::newRow("dossier absent") << "dossier absent";
    }
    void uneEcritureImpossibleLeDitEtGardeLaSaisie() {
        namespace fs = std::filesystem;
        QFETCH(QString, cas);
        // Datas exists but "retire" below it does not, so the save fails because the folder is
        // missing.
        if (cas == "dossier absent") CheminINI = (*dossier) / "Datas/retire/Korvane.ini";
        frmInformations& f = Ouvrir();
        const std::string avant = Contenu();
        // Write permission is removed only after the window has opened, so filling reads the file
        // normally and only the save fails.
        if (cas == "lecture seule") fs::permissions(CheminINI, fs::perms::owner_read | fs::perms::group_read);
        f.txtMaxiScrollBarsSaignee->setText("9");
        // Typed with a comma; the final check expects "7.5" in the file once the save succeeds.
        f.txtMargesInterieures[0]->setText("7,5");
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        // A failed save leaves the window loaded and visible, with the typed text kept.
        QVERIFY(frmInformations::EstChargee());
        QVERIFY(f.isVisible());
        QCOMPARE((*d)->boites.size(), 1u);
        // The message is the added text "fichier_non_enregistre", then CRLF, then the full path of
        // the settings file.
        QCOMPARE((*d)->boites[0].prompt, TexteAjoute("fichier_non_enregistre") + "\r\n" + CheminINI);
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
        QCOMPARE(f.txtMaxiScrollBarsSaignee->text(), "9");
        QCOMPARE(f.txtMargesInterieures[0]->text(), "7,5");
        QCOMPARE(Contenu(), avant);
        // Gives write permission back so the second click can save and the temporary folder can be
        // removed.
        if (cas == "lecture seule") fs::permissions(CheminINI, fs::perms::owner_write, fs::perm_options::add);

        // Once the file can be written, "Valider" saves and closes.
        if (cas == "dossier absent") fs::create_directories(fs::path(CheminINI).parent_path());
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!frmInformations::EstChargee());
        // Still one box: the successful save adds no message.
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE(LireINI("Parametres", "SaigneeMaxiSoft", ""), "9");
        QCOMPARE(LireINI("Parametres", "MargesInterieuresBlocX", ""), "7.5");
    }

    // Enter pressed in a margin box must validate, save and close.
    void entreeDansUneCaseValide() {
        // Enter typed in a box is "Valider", never another button of the window
        // (the version check would go out to the web site).
        DefinirAdresseVersionPubliee("http://127.0.0.1:9/versionkrvn.txt");
        frmInformations& f = Ouvrir();
        f.activateWindow();
        // Waits until the window is active so the key event reaches the box that has the focus.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtMargesInterieures[1]->setFocus();
        f.txtMargesInterieures[1]->setText("3");
        QTest::keyClick(f.txtMargesInterieures[1], Qt::Key_Return);
        QTRY_VERIFY(!frmInformations::EstChargee());
        // No box is shown. "3" is saved as "3.0", so the margins are written with one decimal.
        QVERIFY((*d)->boites.empty());
        QCOMPARE(LireINI("Parametres", "MargesInterieuresBlocY", ""), "3.0");
        DefinirAdresseVersionPubliee("");
    }

    // Compares each caption's pixel width with its widget's width, for both languages.
    void lesLegendesTiennentDansLeursControles() {
        // Every caption of the window is seen whole, in both languages.
        for (const char* langue : {"Francais", "English"}) {
            Langue = langue;
            frmInformations& f = Ouvrir();
            QStringList coupes;
            for (QWidget* w : f.findChildren<QWidget*>()) {
                QString texte;
                int marge = 0;
                // Group boxes, labels that do not wrap, and buttons each get their own fixed
                // allowance added to the text width. Wrapping labels are skipped because their
                // text may break over lines.
                if (auto* g = qobject_cast<QGroupBox*>(w)) {
                    texte = g->title();
                    marge = 12;
                } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
                    texte = l->text();
                } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                    texte = b->text();
                    marge = qobject_cast<QPushButton*>(w) ? 8 : 22;
                }
                // Multi-line captions are measured one trimmed line at a time, so the longest line
                // decides.
                for (const QString& ligne : texte.split('\n'))
                    if (w->fontMetrics().horizontalAdvance(ligne.trimmed()) + marge > w->width())
                        coupes << w->objectName() + " (" + langue + ")";
            }
            // On failure, lists each cut widget by object name and language.
            QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(", ")));
            // Marked as validated so closing raises no message 214 between the two languages.
            f.ValeursValidees = true;
            f.close();
            QTRY_VERIFY(!frmInformations::EstChargee());
        }
    }

    void lesFiltresDeTouchesEtLesValeursRefusees() {
        frmInformations& f = Ouvrir();
        f.txtMaxiScrollBarsSaignee->clear();
        // In the integer box, "1a,2" becomes "12": the key filter drops both the letter and the
        // comma.
        QTest::keyClicks(f.txtMaxiScrollBarsSaignee, "1a,2");
        QCOMPARE(f.txtMaxiScrollBarsSaignee->text(), "12");
        f.txtMargesInterieures[0]->clear();
        // In the decimal box, "2x,5-" becomes "2,5": the letter and the minus sign are dropped and
        // the comma is kept.
        QTest::keyClicks(f.txtMargesInterieures[0], "2x,5-");
        QCOMPARE(f.txtMargesInterieures[0]->text(), "2,5");
        // Pasted letters are refused by the validation.
        f.txtEpaisseurLestsParDefaut->setText("trente");
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        QCOMPARE(LireINI("Parametres", "SaigneeMaxiSoft", ""), "12");
        QCOMPARE(LireINI("Parametres", "MargesInterieuresBlocX", ""), "2.5");
        // The file holds 30 after validation, never the refused text.
        QCOMPARE(LireINI("Parametres", "EpaisseurLests", ""), "30");
    }

    // A number beyond a double, typed or pasted, is a refused number as the
    // window refuses one: its default goes to the file and into use, never
    // the 0 it was read as (a kerf maximum of 0, margins of 0).
    void unNombreAuDelaDUnDoubleEstUneValeurRefusee_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("collee");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("ecrite");
        // Each row gives the box's object name, whether the value is pasted, the key, and the text
        // expected in the file after validation.
        QTest::newRow("saignée maxi tapée") << "txtMaxiScrollBarsSaignee" << false << "SaigneeMaxiSoft" << "6";
        QTest::newRow("lests collés") << "txtEpaisseurLestsParDefaut" << true << "EpaisseurLests" << "30";
        QTest::newRow("marge X tapée") << "txtMargesInterieures_0" << false << "MargesInterieuresBlocX" << "5.0";
        QTest::newRow("marge Y collée") << "txtMargesInterieures_1" << true << "MargesInterieuresBlocY" << "5.0";
    }
    void unNombreAuDelaDUnDoubleEstUneValeurRefusee() {
        QFETCH(QString, boite);
        QFETCH(bool, collee);
        QFETCH(QString, cle);
        QFETCH(QString, ecrite);
        // Four hundred nines, far beyond the largest finite double.
        const QString neufs(400, '9');
        // The file values (8, 20, 3.0) differ from the defaults (6, 30, 5.0), so the check tells a
        // refused value from a kept one.
        dossier->ecrire("Korvane.ini",
                        "[Parametres]\r\nSaigneeMaxiSoft=8\r\nEpaisseurLests=20\r\n"
                        "MargesInterieuresBlocX=3.0\r\nMargesInterieuresBlocY=3.0\r\n");
        OublierProfilsEnCache();
        SaigneeMaxiSoft = 8;
        frmInformations& f = Ouvrir();
        // Indexed boxes are found by their object names with an _0 or _1 suffix, as the data rows
        // spell them.
        auto* t = f.findChild<QLineEdit*>(boite);
        QVERIFY(t);
        t->selectAll();
        if (collee) {
            // As the box's menu pastes (the window's keys drop Ctrl+V).
            QGuiApplication::clipboard()->setText(neufs);
            t->paste();
        } else {
            QTest::keyClicks(t, neufs);
        }
        // The whole text is accepted into the box, so the refusal can only come at validation.
        QCOMPARE(t->text(), neufs);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        // Only the edited key gets its default; the other globals keep their values from the file.
        QCOMPARE(QString::fromStdString(LireINI("Parametres", cle.toStdString(), "")), ecrite);
        QCOMPARE(SaigneeMaxiSoft, int16_t(cle == "SaigneeMaxiSoft" ? 6 : 8));
        QCOMPARE(MargesInterieuresBlocX, cle == "MargesInterieuresBlocX" ? 5.0f : 3.0f);
        // The refusal happens without any message.
        QVERIFY((*d)->boites.empty());
    }

    // The ballast and the margins are kept in singles: a number no single
    // holds (1 followed by 40 zeros, 3.5e38), typed or found in the file, is
    // refused as one beyond a double: the box shows the default, which goes
    // to the file and into use, without a word (the margins put every point
    // of a 2D drawing at one place, the ballast ended the 4-axis trimming).
    void unNombreAuDelaDUnSimpleEstUneValeurRefusee_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("defaut");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<bool>("duFichier");
        // Each pair is a row name and the digits typed. The second value, 35 followed by 37 zeros,
        // is 3.5e38: above the largest single (about 3.4e38) but well within a double.
        const std::pair<QString, QString> valeurs[] = {{"1E40", "1" + QString(40, '0')},
                                                       {"3.5E38", "35" + QString(37, '0')}};
        // Box, key, and the default text that must end in the file.
        const std::array<const char*, 3> lignes[] = {{"txtEpaisseurLestsParDefaut", "EpaisseurLests", "30"},
                                                     {"txtMargesInterieures_0", "MargesInterieuresBlocX", "5.0"},
                                                     {"txtMargesInterieures_1", "MargesInterieuresBlocY", "5.0"}};
        // Three boxes by two values by two sources gives twelve rows.
        for (const auto& [boite, cle, defaut] : lignes)
            for (const auto& [nom, valeur] : valeurs)
                for (const bool duFichier : {false, true})
                    QTest::addRow("%s, %s, %s", cle, qPrintable(nom), duFichier ? "du fichier" : "tapé")
                        << boite << cle << defaut << valeur << duFichier;
    }
    void unNombreAuDelaDUnSimpleEstUneValeurRefusee() {
        QFETCH(QString, boite);
        QFETCH(QString, cle);
        QFETCH(QString, defaut);
        QFETCH(QString, valeur);
        QFETCH(bool, duFichier);
        std::string ini =
            "[Parametres]\r\nEpaisseurLests=20\r\nMargesInterieuresBlocX=3.0\r\nMargesInterieuresBlocY=3.0\r\n";
        if (duFichier) {
            // For file rows, replaces the text between "key=" and the next CRLF with the huge
            // number. For example, "EpaisseurLests=20" becomes "EpaisseurLests=1" followed by 40
            // zeros.
            const std::string ligne = cle.toStdString() + "=";
            const auto debut = ini.find(ligne) + ligne.size();
            ini.replace(debut, ini.find("\r\n", debut) - debut, valeur.toStdString());
        }
        dossier->ecrire("Korvane.ini", ini);
        OublierProfilsEnCache();
        // Matches the file's 3.0 margins, so a default of 5 shows up as a change.
        MargesInterieuresBlocX = MargesInterieuresBlocY = 3;
        frmInformations& f = Ouvrir();
        auto* t = f.findChild<QLineEdit*>(boite);
        QVERIFY(t);
        // A number no single holds, when read from the file, is already replaced by the default
        // when the window is filled.
        if (duFichier) {
            QCOMPARE(t->text(), defaut);
        } else {
            t->selectAll();
            QTest::keyClicks(t, valeur);
            QCOMPARE(t->text(), valeur);
        }
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!frmInformations::EstChargee());
        // The file receives the default text. Only the margin that was edited becomes 5, and the
        // other stays at 3.
        QCOMPARE(QString::fromStdString(LireINI("Parametres", cle.toStdString(), "")), defaut);
        QCOMPARE(MargesInterieuresBlocX, cle == "MargesInterieuresBlocX" ? 5.0f : 3.0f);
        QCOMPARE(MargesInterieuresBlocY, cle == "MargesInterieuresBlocY" ? 5.0f : 3.0f);
        QVERIFY((*d)->boites.empty());
    }

    void numeroDeVersionEnLigne() {
        QTcpServer serveur;
        // A one-shot HTTP responder on a loopback port.
        connect(&serveur, &QTcpServer::newConnection, &serveur, [&] {
            QTcpSocket* s = serveur.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [s] {
                // Waits for the blank line that ends the request headers before answering.
                if (!s->readAll().contains("\r\n\r\n")) return;
                // The body "5.06.0009" is 9 bytes, matching Content-Length: 9.
                s->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 9\r\n\r\n5.06.0009");
                s->disconnectFromHost();
            });
        });
        QVERIFY(serveur.listen(QHostAddress::LocalHost));
        const std::string racine = "http://127.0.0.1:" + std::to_string(serveur.serverPort());
        DefinirAdresseVersionPubliee(racine + "/versionkrvn.txt");
        frmInformations& f = Ouvrir();
        QTest::mouseClick(f.cmdControleNumeroVersion, Qt::LeftButton);
        // Shown as "5.6.9": the leading zeros of each field are dropped.
        QCOMPARE(f.lblNumeroVersionEnLigne->text(), "5.6.9");
        QVERIFY((*d)->boites.empty());

        // With the server closed, the next check fails to connect and shows message 213 as a
        // critical box.
        serveur.close();
        QTest::mouseClick(f.cmdControleNumeroVersion, Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[213]);
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
        DefinirAdresseVersionPubliee("");
    }

    void leDossierDesDocuments() {
        // The choice is written to UserChoice.ini inside DossierDatas.
        const std::string choixIni = DossierDatas + "/UserChoice.ini";
        frmModificationDossier m(nullptr);
        QCOMPARE(m.txtChoixEmplacement->text().toStdString(), DossierRacine);
        QCOMPARE(m.lblInstructionsChangerDossier->text().toStdString(), Messages[217]);
        // Cancelled: nothing changes.
        (*d)->fichiers = {""};
        QTest::mouseClick(m.cmdChercherChemin, Qt::LeftButton);
        QVERIFY(!std::filesystem::exists(choixIni));
        QCOMPARE(m.txtChoixEmplacement->text().toStdString(), DossierRacine);

        (*d)->fichiers = {"/media/travail"};
        QTest::mouseClick(m.cmdChercherChemin, Qt::LeftButton);
        // Stored with a trailing slash, while the box shows the folder without it.
        QCOMPARE(LireValeurFichierINI("ChoixUtilisateur", "EmplacementDossierKorvane", choixIni, ""),
                 "/media/travail/");
        QCOMPARE(m.txtChoixEmplacement->text(), "/media/travail");
        // The folder picker starts in DossierBibliotheque.
        QCOMPARE((*d)->demandes.back().dossierInitial, DossierBibliotheque);
        QVERIFY((*d)->boites.empty());

        // A file that cannot be written is said, and the box keeps the folder in use.
        DossierDatas = (*dossier) / "absent";
        frmModificationDossier n(nullptr);
        (*d)->fichiers = {"/media/autre"};
        QTest::mouseClick(n.cmdChercherChemin, Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt,
                 TexteAjoute("fichier_non_enregistre") + "\r\n" + (*dossier) / "absent/UserChoice.ini" +
                     " (dossier introuvable)");
        // After the failure the box keeps the folder in use, DossierRacine.
        QCOMPARE(n.txtChoixEmplacement->text().toStdString(), DossierRacine);
    }
};

QTEST_MAIN(FrmInformationsTest)
#include "frmInformations_test.moc"
