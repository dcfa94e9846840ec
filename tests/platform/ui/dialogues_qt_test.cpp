// The Qt side of the dialogs and events seams.

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QScrollBar>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "platform/ui/evenements_lecture.h"
#include "platform/ui/qt/dialogues_qt.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

// Runs f on the next modal dialog once it is shown. Whatever f does, a failed
// check included, the dialog is closed afterwards, and so is any box it opens
// over itself meanwhile: a test that goes wrong fails instead of waiting for
// a dialog nobody will close.
template <typename F>
void QuandModal(F f) {
    auto* minuteur = new QTimer;
    minuteur->setInterval(10);
    QObject::connect(minuteur, &QTimer::timeout, [minuteur, f] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        minuteur->stop();
        minuteur->deleteLater();
        auto fermer = [](QWidget* d, const char* pourquoi) {
            if (!QTest::currentTestFailed()) QTest::qFail(pourquoi, __FILE__, __LINE__);
            if (auto* dialogue = qobject_cast<QDialog*>(d))
                dialogue->reject();
            else
                d->close();
        };
        QTimer gardien;
        gardien.setInterval(10);
        QObject::connect(&gardien, &QTimer::timeout, [w, fermer] {
            QWidget* autre = QApplication::activeModalWidget();
            if (autre && autre != w) fermer(autre, "the dialog opened another box");
        });
        gardien.start();
        f(w);
        gardien.stop();
        if (w->isVisible()) fermer(w, "the dialog was left open");
    });
    minuteur->start();
}

// Types the choice into the file dialog's name box, as the user would.
// (selectFile leaves the box alone once it has the focus, which the dialog
// may already have given it when the test reaches it.)
void Taper(QFileDialog* d, const QString& choix) {
    auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(nom);
    nom->setText(choix);
}

}  // namespace

class DialoguesQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setApplicationName("Korvane");
        InstallerServicesQt();
    }

    void boitesPrepareesCommeDemande_data() {
        QTest::addColumn<int>("boutons");
        QTest::addColumn<QList<int>>("attendus");  // StandardButton values, default first
        QTest::addColumn<int>("icone");
        QTest::addColumn<int>("echap");  // answer of Escape, 0 = none
        using B = QMessageBox;
        QTest::newRow("OK") << int(vbOKOnly) << QList<int>{B::Ok} << int(B::NoIcon) << int(vbOK);
        QTest::newRow("OK/Annuler !") << int(vbOKCancel + vbExclamation) << QList<int>{B::Ok, B::Cancel}
                                      << int(B::Warning) << int(vbCancel);
        QTest::newRow("Oui/Non ? 2e") << int(vbYesNo + vbQuestion + vbDefaultButton2) << QList<int>{B::No, B::Yes}
                                      << int(B::Question) << 0;
        QTest::newRow("Oui/Non/Annuler i 3e") << int(vbYesNoCancel + vbInformation + vbDefaultButton3)
                                              << QList<int>{B::Cancel, B::Yes, B::No} << int(B::Information)
                                              << int(vbCancel);
        QTest::newRow("critique") << int(vbOKOnly + vbCritical) << QList<int>{B::Ok} << int(B::Critical) << int(vbOK);
    }

    void boitesPrepareesCommeDemande() {
        QFETCH(int, boutons);
        QFETCH(QList<int>, attendus);
        QFETCH(int, icone);
        QFETCH(int, echap);
        QMessageBox b;
        PreparerBoiteMessage(b, "Texte < 16\r\n<b>suite</b>", boutons, "");
        QCOMPARE(b.text(), "Texte < 16\n<b>suite</b>");
        QCOMPARE(b.textFormat(), Qt::PlainText);
        QCOMPARE(b.windowTitle(), "Korvane");  // no title: the program's name
        QCOMPARE(int(b.icon()), icone);
        QCOMPARE(int(b.standardButton(b.defaultButton())), attendus[0]);
        int tous = 0;
        for (int a : attendus) tous |= a;
        QCOMPARE(int(b.standardButtons()), tous);
        QCOMPARE(b.escapeButton() ? ReponseBoiteMessage(b) : 0, echap);
    }

    void msgBoxRendLeBoutonClique() {
        QuandModal([](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            QVERIFY(b);
            QCOMPARE(b->windowTitle(), "Titre");
            b->button(QMessageBox::No)->click();
        });
        QCOMPARE(MsgBox("Continuer ?", vbYesNoCancel + vbQuestion, "Titre"), vbNo);

        QuandModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(MsgBox("Enregistrer ?", vbOKCancel), vbCancel);
    }

    void inputBox() {
        QuandModal([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->textValue(), "défaut");
            d->setTextValue("saisi");
            d->accept();
        });
        QCOMPARE(InputBox("Nom ?", "Nom", "défaut"), "saisi");
        QuandModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QCOMPARE(InputBox("Nom ?", "Nom", "défaut"), "");
    }

    // A box with a short message still shows its whole title ("Retour à
    // l'écran d'accueil", "Base de données Matières"), in both languages.
    void leTitreTientDansLaBoite_data() {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::newRow("retour fr") << "Retour à l'écran d'accueil" << "Quitter la partie 2D de Korvane ?";
        QTest::newRow("retour en") << "Back to home screen" << "Quit the 2D part of Korvane?";
        QTest::newRow("matieres fr") << "Base de données Matières" << "Nom de la matière :";
        QTest::newRow("matieres en") << "Materials database" << "Material name :";
        QTest::newRow("texte plus long") << "Korvane" << "Zoom + et - uniquement par clic sur les flèches.";
    }
    void leTitreTientDansLaBoite() {
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFont police = QApplication::font();
        police.setBold(true);
        const int besoin = QFontMetrics(police).horizontalAdvance(titre) + kLargeurCadreTitre;
        QuandModal([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), titre);
            QVERIFY2(w->width() >= besoin, qPrintable(QString("%1: %2 < %3").arg(w->metaObject()->className()).arg(w->width()).arg(besoin)));
            // The whole text shows: the label is as wide as its text needs.
            auto* etiquette = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(etiquette);
            QVERIFY(etiquette->width() >= QFontMetrics(etiquette->font()).horizontalAdvance(texte));
            qobject_cast<QDialog*>(w)->reject();
        });
        MsgBox(texte.toStdString(), vbOKCancel, titre.toStdString());
        QuandModal([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), titre);
            QVERIFY2(w->width() >= besoin, qPrintable(QString("%1: %2 < %3").arg(w->metaObject()->className()).arg(w->width()).arg(besoin)));
            qobject_cast<QDialog*>(w)->reject();
        });
        InputBox(texte.toStdString(), titre.toStdString(), "");
    }

    // A message of one line per point (a refused cut's limit report) keeps
    // every line in a box that fits the screen, its text scrolling and its
    // buttons on screen; Enter still answers OK. A message that fits is shown
    // as before, in the box's own label.
    void unTexteTropHautDefileDansUneBoiteALEcran() {
        QString lignes;
        for (int i = 1; i <= 20000; ++i) lignes += QString("Point %1 : 1500 en X, 20 en Y\n").arg(i);
        lignes.chop(1);
        const std::string texte = "Découpe impossible, " + std::string(400, 'x') + "\r\n" + lignes.toStdString();
        for (const std::string& t : {std::string("Quitter ?"), std::string(30, 'x') + std::string(25, '\n') + "y"}) {
            QMessageBox court;
            PreparerBoiteMessage(court, t, vbOKOnly, "Titre");
            QVERIFY(!court.findChild<QPlainTextEdit*>("texte_defilant"));
            QVERIFY(!court.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->isHidden());
        }
        QuandModal([&](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            QVERIFY(b);
            const QRect ecran = b->screen()->availableGeometry();
            QVERIFY2(b->frameGeometry().height() <= ecran.height(),
                     qPrintable(QString("%1 > %2").arg(b->frameGeometry().height()).arg(ecran.height())));
            auto* defilant = b->findChild<QPlainTextEdit*>("texte_defilant");
            QVERIFY(defilant);
            QVERIFY(defilant->isVisible());
            QCOMPARE(defilant->blockCount(), 20001);
            QCOMPARE(defilant->toPlainText(), b->text());
            QVERIFY(defilant->verticalScrollBar()->maximum() > 0);
            // The whole scrolling area lies in the box, its scroll bar
            // included; the long first line wraps instead of running off.
            QVERIFY(b->rect().contains(QRect(defilant->mapTo(b, QPoint(0, 0)), defilant->size())));
            QVERIFY(defilant->verticalScrollBar()->isVisible());
            QVERIFY(!defilant->horizontalScrollBar()->isVisible());
            QCOMPARE(defilant->document()->findBlockByNumber(20000).text(), "Point 20000 : 1500 en X, 20 en Y");
            QAbstractButton* ok = b->button(QMessageBox::Ok);
            QVERIFY(ok->isVisible());
            QVERIFY(b->rect().contains(QRect(ok->mapTo(b, QPoint(0, 0)), ok->size())));
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : w, Qt::Key_Return);
        });
        QCOMPARE(MsgBox(texte, vbOKOnly + vbCritical, "Limites"), vbOK);
    }

    void choixDeFichiersEtDeDossiers() {
        test::DossierTemporaire dt;
        const std::string aile = dt.ecrire("aile.dxf", "0\nEOF\n");
        const QString dossier = QString::fromStdString(dt.chemin().string());

        QuandModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), "Ouvrir");
            QCOMPARE(d->directory().absolutePath(), dossier);
            QCOMPARE(d->nameFilters(), (QStringList{"DXF (*.dxf)", "Tous (*.*)"}));
            Taper(d, QString::fromStdString(aile));
            static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(dialogues().ChoisirFichierOuvrir({"Ouvrir", dt.chemin().string(), "DXF (*.dxf)|*.dxf|Tous (*.*)|*.*", ""}),
                 aile);

        // The filter asked for shows first, for one file as for several.
        for (bool plusieurs : {false, true}) {
            QuandModal([&](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                QVERIFY(d);
                QCOMPARE(d->selectedNameFilter(), "Tous (*.*)");
                d->reject();
            });
            DemandeFichier demande{"Ouvrir", dt.chemin().string(), "DXF (*.dxf)|*.dxf|Tous (*.*)|*.*", "", plusieurs};
            demande.filtreInitial = 2;
            QCOMPARE(dialogues().ChoisirFichierOuvrir(demande), "");
        }

        QuandModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->selectedFiles().value(0), dossier + "/projet.kvx");  // the proposed name
            d->reject();
        });
        QCOMPARE(dialogues().ChoisirFichierEnregistrer({"Enregistrer", dt.chemin().string(), "Projet|*.kvx", "projet.kvx"}),
                 "");

        // A name typed bare takes the extension of the filter shown; one typed
        // with its own extension keeps it.
        for (const auto& [tape, attendu] : {std::pair{"plaque", "plaque.gcode"}, {"plaque.nc", "plaque.nc"}}) {
            QuandModal([&](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                QVERIFY(d);
                Taper(d, tape);
                static_cast<QDialog*>(d)->accept();
            });
            QCOMPARE(QString::fromStdString(dialogues().ChoisirFichierEnregistrer(
                         {"Gcode", dt.chemin().string(), "Fichier Gcode (*.gcode)|*.gcode", ""})),
                     dossier + "/" + attendu);
        }

        // A missing start folder still opens the chooser.
        QuandModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->fileMode(), QFileDialog::Directory);
            d->setDirectory(dossier);
            static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(QString::fromStdString(dialogues().ChoisirDossierDialogue(dt / "absent", "Sélectionnez le dossier")), dossier);
    }

    void choixDePlusieursFichiers() {
        test::DossierTemporaire dt;
        const std::string aile = dt.ecrire("aile.dxf", "0\nEOF\n");
        dt.ecrire("cercle.dxf", "0\nEOF\n");
        const std::string dossier = dt.chemin().string();
        const DemandeFichier demande{"Copier", dossier, "DXF (*.dxf)|*.dxf", "", true};

        // Several files: their folder, then their bare names.
        QuandModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->fileMode(), QFileDialog::ExistingFiles);
            Taper(d, "\"aile.dxf\" \"cercle.dxf\"");
            static_cast<QDialog*>(d)->accept();
        });
        const std::string deux = dialogues().ChoisirFichierOuvrir(demande);
        QCOMPARE(deux, dossier + std::string("\0aile.dxf\0cercle.dxf", 20));

        // One file: its full path, as a single choice gives it.
        QuandModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            Taper(d, QString::fromStdString(aile));
            static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(dialogues().ChoisirFichierOuvrir(demande), aile);
        QCOMPARE(ReponseChoixMultiple({}), std::string());
    }

    void filtres() {
        QCOMPARE(FiltreQt("DXF (*.dxf)|*.dxf|Tous (*.*)|*.*"), "DXF (*.dxf);;Tous (*.*)");
        QCOMPARE(FiltreQt("Profils|*.dat;*.cor"), "Profils (*.dat *.cor)");
        QCOMPARE(FiltreQt(""), "");
    }

    void modeScripteParDessusQt() {
        Dialogues* qt = &dialogues();
        QVERIFY(dynamic_cast<DialoguesQt*>(qt));
        {
            DialoguesDeTest d;
            d->reponses = {vbNo};
            QCOMPARE(MsgBox("Supprimer ?", vbYesNo + vbQuestion, "T"), vbNo);
            QCOMPARE(MsgBox("Encore ?", vbYesNo), vbYes);  // empty script: the first button
            QCOMPARE(d->boites.size(), 2u);
            QCOMPARE(d->boites[0].prompt, "Supprimer ?");
            QCOMPARE(d->boites[0].boutons, vbYesNo + vbQuestion);
        }
        QCOMPARE(&dialogues(), qt);
    }

    // The fake records a box that does not wait and holds nobody: no answer
    // is taken and surBoite is not called.
    void scripteSansAttendre() {
        DialoguesDeTest d;
        d->reponses = {vbNo};
        int tenues = 0;
        d->surBoite = [&](const DialoguesScriptes::Boite&) { ++tenues; };
        MsgBoxSansAttendre("Refusé", vbOKOnly + vbInformation, "T");
        QCOMPARE(d->boites.size(), 1u);
        QCOMPARE(d->boites[0].prompt, "Refusé");
        QCOMPARE(d->boites[0].boutons, vbOKOnly + vbInformation);
        QCOMPARE(d->boites[0].titre, "T");
        QVERIFY(d->boites[0].sansAttendre);
        QCOMPARE(tenues, 0);
        QCOMPARE(MsgBox("Supprimer ?", vbYesNo), vbNo);
        QVERIFY(!d->boites[1].sansAttendre);
        QCOMPARE(tenues, 1);
    }

    // The box that does not wait: up at once and not modal, the call back
    // while it is; said again while up, still one box; gone once closed. A
    // MsgBox asked while it is in front belongs to the window under it.
    void boiteSansAttendre() {
        QWidget fenetre;
        fenetre.resize(400, 300);
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        MsgBoxSansAttendre("Refusé\r\nsuite", vbOKOnly + vbInformation, "Titre");
        QMessageBox* b = BoiteSansAttendreAffichee();
        QVERIFY(b);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(b->windowModality(), Qt::NonModal);
        QCOMPARE(b->parentWidget(), &fenetre);
        QCOMPARE(b->text(), "Refusé\nsuite");
        QCOMPARE(b->windowTitle(), "Titre");
        QCOMPARE(b->icon(), QMessageBox::Information);
        QCOMPARE(b->standardButtons(), QMessageBox::Ok);

        MsgBoxSansAttendre("Refusé\r\nsuite", vbOKOnly + vbInformation, "Titre");
        QCOMPARE(BoiteSansAttendreAffichee(), b);
        QCOMPARE(fenetre.findChildren<QMessageBox*>().size(), 1);

        QApplication::setActiveWindow(b);
        QVERIFY(QTest::qWaitForWindowActive(b));
        QWidget* proprietaire = nullptr;
        QuandModal([&](QWidget* w) {
            proprietaire = w->parentWidget();
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(MsgBox("Autre chose"), vbOK);
        QCOMPARE(proprietaire, &fenetre);
        QCOMPARE(BoiteSansAttendreAffichee(), b);

        const QPointer<QMessageBox> suivie = b;
        b->button(QMessageBox::Ok)->click();
        QVERIFY(!BoiteSansAttendreAffichee());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!suivie);
    }

    void preferenceX11() {
        const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const QByteArray x11 = qgetenv("DISPLAY");
        auto essai = [](const char* choisie, const char* w, const char* x) {
            qputenv("QT_QPA_PLATFORM", choisie);
            qputenv("WAYLAND_DISPLAY", w);
            qputenv("DISPLAY", x);
            PreparerPlateformeAffichage();
            return qgetenv("QT_QPA_PLATFORM");
        };
        QCOMPARE(essai("", "wayland-0", ":0"), "xcb;wayland");
        QCOMPARE(essai("", "wayland-0", ""), "");    // Wayland alone: Qt's choice
        QCOMPARE(essai("", "", ":0"), "");
        QCOMPARE(essai("wayland", "wayland-0", ":0"), "wayland");  // the user's choice stands
        qputenv("QT_QPA_PLATFORM", plateforme);
        qputenv("WAYLAND_DISPLAY", wayland);
        qputenv("DISPLAY", x11);
    }

    void doEventsTraiteLesEvenements() {
        bool fait = false;
        QTimer::singleShot(0, [&] { fait = true; });
        DoEvents();
        QVERIFY(fait);
    }

    // The wait sleeps until an event comes: a long wait ends with the first
    // event (a wait that came back at once would see nothing happen), and one
    // that no event ends comes back all the same.
    void attendreEvenementDortJusquAuPremier() {
        bool fait = false;
        QTimer::singleShot(30, [&] { fait = true; });
        int attentes = 0;
        while (!fait && attentes < 5) {
            AttendreEvenement(600'000);
            ++attentes;
        }
        QVERIFY(fait);
        QVERIFY(attentes <= 3);
        AttendreEvenement(50);  // nothing comes: back after the delay
    }

    // A readable descriptor ends the wait it watches, and that wait only: a
    // loop run from an event handled during it (a cut started under the 3D
    // preview) sleeps until its own events, though the descriptor stays
    // readable (nobody reads it until the watching wait has returned).
    void uneLectureNeReveilleQueSonAttente() {
        int tube[2];
        QCOMPARE(::pipe(tube), 0);
        QCOMPARE(::write(tube[1], "x", 1), ssize_t{1});
        bool tard = false;
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [&] { tard = true; });
        garde.start(300'000);
        // Alone: the descriptor ends the wait.
        AttendreEvenementOuLecture(tube[0], 600'000);
        QVERIFY(!tard);
        // A loop run from within it: each of its waits ends with its own timer.
        int reveilsEnTrop = 0, attentesFinies = 0;
        QTimer::singleShot(0, [&] {
            for (int i = 0; i < 3; ++i) {
                bool sien = false;
                QTimer::singleShot(20, [&] { sien = true; });
                for (;;) {
                    AttendreEvenement(600'000);
                    if (sien || tard) break;
                    ++reveilsEnTrop;
                }
                ++attentesFinies;
            }
        });
        while (attentesFinies < 3 && !tard) AttendreEvenementOuLecture(tube[0], 600'000);
        QVERIFY(!tard);
        QCOMPARE(attentesFinies, 3);
        // The watch fires once in the loop at most, when the outer wait had not seen it yet.
        QVERIFY2(reveilsEnTrop <= 1, qPrintable(QString::number(reveilsEnTrop)));
        ::close(tube[0]);
        ::close(tube[1]);
    }
};

QTEST_MAIN(DialoguesQtTest)
#include "dialogues_qt_test.moc"
