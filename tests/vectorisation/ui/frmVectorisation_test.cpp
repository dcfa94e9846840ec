// The vectorisation window driven by its controls: the groups each step
// enables, getting an image, the fitted display and the zoom, and the spline
// tool over the image.

#include <QAction>
#include <QGroupBox>
#include <QProgressBar>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

#include "core/arrondi.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/formes.h"
#include "vectorisation/outil_spline.h"
#include "support/non_fichiers.h"
#include "support/fleches_barres.h"
#include "support/touche_dans_une_boite.h"
#include "vectorisation/ui/aide_vectorisation.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Pixels of the display that differ from the picture itself: the marks drawn over it.
int PixelsMarques(ZoneDessin* z) {
    const QImage fond = z->Image().convertToFormat(QImage::Format_RGB32);
    const QImage vue = z->ImageAffichee().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x)
            if (vue.pixel(x, y) != fond.pixel(x, y)) ++n;
    return n;
}

// The colour shown at (x, y) or beside it (a line drawn through a point may
// round to the next pixel): c when any of the nine pixels shows it.
QRgb PixelVu(ZoneDessin* z, double x, double y, QRgb c) {
    const QImage vue = z->ImageAffichee();
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (vue.valid(px + dx, py + dy) && (vue.pixel(px + dx, py + dy) & 0xFFFFFF) == c) return c;
    return vue.pixel(px, py) & 0xFFFFFF;
}

}  // namespace

class VectorisationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BancVectorisation> b;
    frmVectorisation* f = nullptr;

    QWidget* W(const char* nom) { return f->findChild<QWidget*>(QString::fromLatin1(nom)); }
    void Shape1Deplace() { f->Shape1->setGeometry(10, 10, 50, 40); }
    void SplineActif() {
        b->OuvrirFichier(b->Image(300, 200));
        f->chkModeSpline->setChecked(true);
    }

private slots:
    void init() {
        b = std::make_unique<BancVectorisation>();
        f = b->Ouvrir();
    }
    void cleanup() { b.reset(); }

    void langueInconnueDonneLeFrancais() {
        Langue = "Deutsch";
        f = b->Ouvrir();
        QCOMPARE(f->windowTitle(), QStringLiteral("Vectoriser une image ou définir une courbe"));
        QCOMPARE(f->frameSpline->title(), QStringLiteral("Spline"));
        Langue = "English";
        f = b->Ouvrir();
        QCOMPARE(f->windowTitle(), QStringLiteral("Vectorize an image or define a curve"));
        // Every control the texts name exists.
        QCOMPARE(AppliquerTextes(f, "frmVectorisation", false), std::vector<std::string>());
        QCOMPARE(AppliquerTextesDeConception(f, "frmVectorisation"), std::vector<std::string>());
        QCOMPARE(f->menuSupprimerPtControle->text(), QStringLiteral("&Supprimer un point de contrôle"));
    }

    void activationLaisseLaZoneVideEtLesValeursDeDepart() {
        QCOMPARE(f->pctConteneur->size(), QSize(575, 460));
        QCOMPARE(f->LargeurZoneVisible, 560);
        QCOMPARE(f->HauteurZoneVisible, 445);
        QCOMPARE(f->ZoomImage, 1.0f);
        QCOMPARE(f->NbrePtsCourbe, 200);
        QCOMPARE(f->NbrePtsControle, 20);
        QCOMPARE(f->shapePtGuide.size(), std::size_t(20));
        QCOMPARE(f->DecalagePtGuideX, 3.0f);
        QCOMPARE(f->DecalagePtGuideY, -3.0f);
        QCOMPARE(f->CouleurPtsCourbe, RGB(255, 0, 255));
        QCOMPARE(f->lblSensibilite->text(), QStringLiteral("100"));
        QCOMPARE(f->cmdDefautLissageVecto->text(), QStringLiteral("10"));
        QCOMPARE(int(SeuilNoirBlanc), 100);
        QVERIFY(f->AffichageValide);
        QVERIFY(f->lblCouleur->text().isEmpty());
        QVERIFY(f->pctCouleurRedim->isHidden());
        // The sliders share the places of the labels of the top strip.
        QCOMPARE(f->lblArrondiCourbe->pos(), f->lblCouleur->pos());
        QCOMPARE(f->hscArrondiBspline->x(), f->hscArrondiTspline->x());
        QCOMPARE(f->hscArrondiTspline->x(), f->lblArrondiCourbe->x() + f->lblArrondiCourbe->width() + 4);
        QCOMPARE(f->lblValeurArrondiSpline->x(), f->hscArrondiBspline->x() + 92);
        // A box holding no usable count shows the default.
        f->close();
        auto* g = new frmVectorisation();
        g->txtNbrePtsSpline->setText("4");
        g->show();
        QCOMPARE(g->NbrePtsCourbe, 200);
        QCOMPARE(g->txtNbrePtsSpline->text(), QStringLiteral("200"));
        delete g;
        // The window is activated once: a message box does not run it again.
        f = b->Ouvrir();
        f->optEpaisseurTrait[2]->setChecked(true);
        f->imgAideSpline->click();
        f->hide();
        f->show();
        QCOMPARE(f->ZoomImage, 1.0f);
        QCOMPARE(b->d->boites.back().titre, std::string("Mini-aide de l'outil Spline"));
        QCOMPARE(b->d->boites.back().boutons, int(vbInformation));
    }

    void tableDesGroupes() {
        // Each control in the four steps: after activation, an image opened,
        // spline mode on, spline mode off. e = enabled, v = shown; 1 yes, 0 no.
        struct Ligne {
            const char* nom;
            char quoi;
            const char* etats;
        };
        const Ligne lignes[] = {
            {"lblCouleur", 'v', "0100"},
            {"hscSensibilite", 'e', "0101"},
            {"lblSensibilite", 'e', "0101"},
            {"lbl1Convertir", 'e', "0101"},
            {"lbl2ChercherFrontiere", 'e', "0000"},
            {"optApercu_0", 'e', "0101"},
            {"optApercu_1", 'e', "0000"},
            {"optInterieur_0", 'e', "0000"},
            {"optInterieur_1", 'e', "0000"},
            {"cmdDefautLissageVecto", 'e', "0000"},
            {"hscLissageVecto", 'e', "0000"},
            {"cmdContoursLissageTransfert", 'e', "0000"},
            {"chkVoirPointsVecto", 'e', "0000"},
            {"cmdSauverVecto", 'e', "0000"},
            {"lblArrondiCourbe", 'v', "0010"},
            {"hscArrondiTspline", 'v', "0010"},
            {"hscArrondiBspline", 'v', "0000"},
            {"lblValeurArrondiSpline", 'v', "0010"},
            {"cmdReinitialisationSpline", 'e', "0010"},
            {"optTypeSpline_0", 'e', "0010"},
            {"optTypeSpline_1", 'e', "0010"},
            {"chkVisuPointSpline", 'e', "0010"},
            {"cmdCouleursSpline_0", 'e', "0010"},
            {"cmdCouleursSpline_1", 'e', "0010"},
            {"cmdCouleursSpline_2", 'e', "0010"},
            {"optEpaisseurTrait_0", 'e', "0010"},
            {"optEpaisseurTrait_1", 'e', "0010"},
            {"optEpaisseurTrait_2", 'e', "0010"},
            {"shapePtGuide_0", 'v', "0010"},
            {"shapePtGuide_19", 'v', "0010"},
            {"txtNbrePtsSpline", 'e', "0010"},
            {"cmdExport_0", 'e', "0010"},
            {"cmdExport_1", 'e', "0010"},
            {"chkModeSpline", 'e', "0111"},
            {"cmdRecadrer", 'e', "0111"},
            {"cmdFlip_0", 'e', "0101"},
            {"cmdFlip_1", 'e', "0101"},
            {"cmdRotation_0", 'e', "0101"},
            {"cmdRotation_1", 'e', "0101"},
            {"chkDefinirHorizontale", 'e', "0101"},
            {"cmdZoom_0", 'v', "0010"},
            {"cmdZoom_1", 'v', "0010"},
            {"cmdZoom_2", 'v', "0010"},
            {"hscBougerImage", 'v', "0000"},
            {"vscBougerImage", 'v', "0000"},
            {"cmdOuvrirOuCollerImage_0", 'e', "1111"},
            {"cmdOuvrirOuCollerImage_1", 'e', "1111"},
            {"cmdQuitterImpConv", 'e', "1111"},
            {"imgAideSpline", 'e', "1111"},
            {"imgAideTravailImage", 'e', "1111"},
        };
        const char* etapes[] = {"activation", "image", "spline", "sans spline"};
        auto verifier = [&](int etape) {
            for (const Ligne& l : lignes) {
                QWidget* w = W(l.nom);
                QVERIFY2(w, l.nom);
                const bool attendu = l.etats[etape] == '1';
                const bool vu = l.quoi == 'e' ? w->isEnabled() : !w->isHidden();
                QVERIFY2(vu == attendu, qPrintable(QStringLiteral("%1 after %2").arg(l.nom, etapes[etape])));
            }
            const bool couleurs = etape == 2;
            QCOMPARE(frmVectorisation::CouleurFond(f->cmdCouleursSpline[0]),
                     couleurs ? f->CouleurCourbe : RGB(180, 180, 180));
            QCOMPARE(frmVectorisation::CouleurFond(f->cmdCouleursSpline[1]),
                     couleurs ? f->CouleurPtsControle : RGB(180, 180, 180));
        };
        verifier(0);
        b->OuvrirFichier(b->Image(300, 200));
        QVERIFY(f->optApercu[1]->isChecked());
        verifier(1);
        f->chkModeSpline->setChecked(true);
        verifier(2);
        f->chkModeSpline->setChecked(false);
        verifier(3);
    }

    void ouvrirDesFichiersDeProfondeursDiverses() {
        ImageBitmap premiere;
        for (const char* nom : {"palette_8bits.bmp", "couleurs_24bits.bmp", "couleurs_32bits.bmp"}) {
            b->OuvrirFichier(Donnees(nom).toStdString());
            QVERIFY2(b->Messages().empty(), nom);
            const ImageBitmap& image = f->pctCouleurOriginale->Image();
            QCOMPARE(image.Largeur, 5);
            QCOMPARE(image.Hauteur, 3);
            if (premiere.Octets.empty()) premiere = image;
            QVERIFY2(image == premiere, nom);
        }
        // Row 1, columns 1..3: black, white, RGB(200, 30, 40).
        const std::vector<uint8_t> debut(premiere.Octets.begin(), premiere.Octets.begin() + 12);
        QCOMPARE(debut, (std::vector<uint8_t>{0, 0, 0, 0, 255, 255, 255, 0, 40, 30, 200, 0}));
        QCOMPARE(f->lblCouleur->text(), QStringLiteral("Image couleur ou niveaux de gris 5 x 3"));
        QCOMPARE(f->pctCouleurRedim->size(), QSize(5, 3));
        QVERIFY(f->chkModeSpline->isEnabled());
        QVERIFY(f->AffichageValide);
        // The opened picture went onto the clipboard.
        QCOMPARE(ImageBitmapDepuisQImage(QGuiApplication::clipboard()->image()), premiere);
        QCOMPARE(b->d->demandes.back().filtre, std::string("Images(*.bmp; *.jpg)|*.bmp; *.jpg; *.jpeg; *.BMP; *.JPG; *.JPEG"));

        b->OuvrirFichier(Donnees("photo.jpg").toStdString());
        QVERIFY(b->Messages().empty());
        QCOMPARE(f->lblCouleur->text(), QStringLiteral("Image couleur ou niveaux de gris 64 x 48"));

        // A large picture is fitted to the zone.
        b->OuvrirFichier(b->Image(1600, 400));
        QCOMPARE(f->pctCouleurRedim->size(), QSize(560, 140));
        QCOMPARE(f->pctNoirBlancRedim->size(), QSize(560, 140));
        QCOMPARE(f->pbConvertir->width(), 550);
    }

    // The preview's option, chosen with the space bar, is switched off once
    // the preview is made: the window keeps the focus, so that the space bar
    // opens no help of the next control; the option gets it back when a new
    // picture switches it on again.
    void lApercuEteintLaisseLeFocusALaFenetre() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        b->OuvrirFichier(Donnees("formes.bmp").toStdString());
        f->optApercu[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f->optApercu[0], Qt::Key_Space);
        QVERIFY(f->optApercu[0]->isChecked());
        QVERIFY(!f->optApercu[0]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f);
        QTest::keyClick(f, Qt::Key_Space);
        QVERIFY(b->Messages().empty());
        b->OuvrirFichier(b->Image(300, 200));
        QVERIFY(f->optApercu[0]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->optApercu[0]);
        QVERIFY(b->Messages().empty());
    }

    void annulerEtEchecs() {
        // Three contours vectorised and not saved, a zone outlined.
        b->OuvrirFichier(Donnees("formes.bmp").toStdString());
        f->optApercu[0]->setChecked(true);
        f->cmdContoursLissageTransfert->click();
        QCOMPARE(NbSequencesVecto, 3);
        Shape1Deplace();
        const ImageBitmap image = f->pctCouleurOriginale->Image();
        const auto sequences = SequencesVecto;
        const QImage vecto = f->pctVisuVecto->Image();
        const QString texte = f->lblCouleur->text();
        // Every opening that brings no new picture leaves the work as it was.
        auto inchange = [&](const char* cas) {
            QVERIFY2(f->AffichageValide, cas);
            QVERIFY2(NbSequencesVecto == 3, cas);
            for (int32_t i = 1; i <= 3; ++i) QVERIFY2(SequencesVecto[i] == sequences[i], cas);
            QVERIFY2(f->pctCouleurOriginale->Image() == image, cas);
            QVERIFY2(f->pctVisuVecto->Image() == vecto, cas);
            QVERIFY2(!f->pctVisuVecto->isHidden(), cas);
            QVERIFY2(f->lblCouleur->text() == texte, cas);
            QVERIFY2(f->Shape1->geometry() == QRect(10, 10, 50, 40), cas);
            QVERIFY2(f->cmdSauverVecto->isEnabled(), cas);
        };

        // Cancelled chooser: not a word.
        b->d->fichiers = {""};
        f->cmdOuvrirOuCollerImage[0]->click();
        QVERIFY(b->Messages().empty());
        inchange("annulé");

        // A file the reader cannot read; a small file declaring a huge picture.
        for (const char* nom : {"pas_une_image.bmp", "enorme_declaree.bmp"}) {
            b->d->Effacer();
            b->OuvrirFichier(Donnees(nom).toStdString());
            QCOMPARE(b->Messages(), std::vector<std::string>{"Impossible d'afficher l'image"});
            inchange(nom);
        }
        // What is not a file, its name typed: a pipe with no writer, a link to
        // a device that never runs dry, a folder. Refused at once, left as it was.
        for (const NonFichier n : kNonFichiers) {
            const std::string chemin = b->dossier.filePath("piege.bmp").toStdString();
            QVERIFY(CreerNonFichier(n, chemin));
            b->d->Effacer();
            {
                GardeBlocage garde(std::string("ouvrir une image sur un ") + NomNonFichier(n));
                b->OuvrirFichier(chemin);
            }
            QCOMPARE(b->Messages(), std::vector<std::string>{"Impossible d'afficher l'image"});
            inchange(NomNonFichier(n));
            QVERIFY(NonFichierIntact(n, chemin));
            std::filesystem::remove(chemin);
        }

        // A clipboard holding text only.
        b->d->Effacer();
        QGuiApplication::clipboard()->setText("du texte");
        f->cmdOuvrirOuCollerImage[1]->click();
        QCOMPARE(b->Messages(), std::vector<std::string>{"Le presse-papier ne contient pas d'image compatible."});
        QCOMPARE(b->d->boites.back().boutons, int(vbOKOnly));
        QCOMPARE(b->d->boites.back().titre, std::string());
        inchange("presse-papier");

        // The contours kept are still the ones closing asks about; a picture
        // accepted then drops them.
        b->d->Effacer();
        b->d->reponses = {vbNo};
        f->close();
        QCOMPARE(b->Messages(), std::vector<std::string>{"La vectorisation n'a pas été sauvegardée. Quitter quand même?"});
        QVERIFY(f->isVisible());
        b->OuvrirFichier(b->Image(30, 20));
        QCOMPARE(NbSequencesVecto, 0);
        QCOMPARE(f->Shape1->geometry(), QRect(1, 1, 1, 1));
        QVERIFY(f->pctVisuVecto->isHidden());
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 30);
    }

    void uneImageColleeTropGrandeEstRefusee() {
        // The reader's limit in megabytes, lowered for the test: a 1024 x 1024
        // picture takes 4 MB.
        const int limite = QImageReader::allocationLimit();
        QCOMPARE(limite, 128);
        QImageReader::setAllocationLimit(3);
        QImage grande(1024, 1024, QImage::Format_RGB32);
        grande.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(grande);
        f->cmdOuvrirOuCollerImage[1]->click();
        QImageReader::setAllocationLimit(limite);
        QCOMPARE(b->Messages(), std::vector<std::string>{"Impossible d'afficher l'image"});
        QVERIFY(f->pctCouleurOriginale->Vide());
        QVERIFY(f->pctCouleurRedim->isHidden());
        // Within the limit it is pasted.
        b->d->Effacer();
        f->cmdOuvrirOuCollerImage[1]->click();
        QVERIFY(b->Messages().empty());
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 1024);
        QCOMPARE(f->pctCouleurRedim->size(), QSize(445, 445));
    }

    // Ctrl+V pastes a picture whatever control has the focus, but in the
    // point-count box, a text box, where it pastes text as the middle button
    // does; V alone pastes nothing.
    void ctrlVCollePartoutEtVSeulRien() {
        SplineActif();
        QWidget* ailleurs = f->cmdReinitialisationSpline;
        QVERIFY(ailleurs->isEnabled());
        ailleurs->setFocus();
        QImage a(7, 4, QImage::Format_RGB32);
        a.fill(Qt::blue);
        QGuiApplication::clipboard()->setImage(a);
        QTest::keyClick(ailleurs, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 7);
        QImage c(9, 2, QImage::Format_RGB32);
        c.fill(Qt::green);
        QGuiApplication::clipboard()->setImage(c);
        QTest::keyClick(ailleurs, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 9);
        QGuiApplication::clipboard()->setImage(a);
        QTest::keyClick(ailleurs, Qt::Key_V);
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 9);

        QLineEdit* t = f->txtNbrePtsSpline;
        QVERIFY(t->isEnabled());
        t->setFocus();
        t->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("350"));
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t->text(), QStringLiteral("350"));
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 9);
        QVERIFY(b->Messages().empty());
    }

    // A refusal of the point count answered with Enter: one box per Enter
    // typed in the box. The Enter that answers the box goes down in the box;
    // released over the point-count box once the box has gone, it is no
    // Enter of that box (it raised the refusal again, for ever).
    void entreeSurLeRefusDuNombreDePoints_data() {
        QTest::addColumn<QString>("texte");
        QTest::newRow("out of range") << "3538";
        QTest::newRow("empty") << "";
    }
    void entreeSurLeRefusDuNombreDePoints() {
        QFETCH(QString, texte);
        SplineActif();
        QLineEdit* t = f->txtNbrePtsSpline;
        t->setText(texte);
        t->setFocus();
        QWindow* fenetre = f->windowHandle();
        b->d->Effacer();
        b->d->surBoite = [](const auto&) { test::AppuyerDansUneBoite(Qt::Key_Return); };
        for (int entrees = 1; entrees <= 2; ++entrees) {
            QTest::keyPress(fenetre, Qt::Key_Return);
            QTest::keyRelease(fenetre, Qt::Key_Return);
            QCOMPARE(b->Messages().size(), std::size_t(entrees));
            // The Enter that answered the box, released over the window.
            QTest::keyRelease(fenetre, Qt::Key_Return);
            QCOMPARE(b->Messages().size(), std::size_t(entrees));
        }
        QCOMPARE(b->d->boites.back().titre, std::string("Valeur inadaptée"));
        b->d->surBoite = {};
    }

    // A count refused on Enter, and an Enter held down past the repeat's
    // delay: the Enter that answers the box (its repeats and release reach
    // the window once the box has gone), or the Enter typed in the box (its
    // repeats reach the box before its release). One press, one refusal.
    void uneEntreeTenueNeRefusePasDeuxFois_data() {
        QTest::addColumn<bool>("tapeeDansLaBoite");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("marquees");
        for (bool marquees : {true, false}) {
            const char* repetitions = marquees ? "repeats marked" : "repeats as X gives them";
            QTest::addRow("the box answered by a held Enter, %s", repetitions)
                << false << int(ReponseBoite::Entree) << marquees;
            for (ReponseBoite r : kReponsesBoite)
                QTest::addRow("held in the box, %s, %s", NomReponse(r), repetitions) << true << int(r) << marquees;
        }
    }
    void uneEntreeTenueNeRefusePasDeuxFois() {
        QFETCH(bool, tapeeDansLaBoite);
        QFETCH(int, reponse);
        QFETCH(bool, marquees);
        SplineActif();
        f->txtNbrePtsSpline->setText("1");
        f->txtNbrePtsSpline->setFocus();
        QWindow* fenetre = f->windowHandle();
        b->d->Effacer();
        b->d->surBoite = [reponse](const auto&) { RepondreALaBoite(static_cast<ReponseBoite>(reponse)); };
        QTest::keyPress(fenetre, Qt::Key_Return);
        if (!tapeeDansLaBoite) {
            QTest::keyRelease(fenetre, Qt::Key_Return);
            QCOMPARE(b->d->boites.size(), std::size_t(1));
            // The window active again once the box has gone: the repeats reach it.
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
        }
        RepeterPuisRelacher(fenetre, Qt::Key_Return, 20, marquees);
        QCoreApplication::processEvents();
        QCOMPARE(b->d->boites.size(), std::size_t(1));
        QCOMPARE(b->d->boites[0].titre, std::string("Valeur inadaptée"));
        b->d->surBoite = {};
    }

    // A click on the reset button while the count box holds a refused value:
    // leaving the box raises the refusal during the press. However the box is
    // answered, the button is drawn up once it has gone, before the user lets
    // go, and the reset is asked once at most.
    void laReinitialisationSousLeRefusDuNombreDePoints_data() {
        QTest::addColumn<int>("reponse");
        for (ReponseBoite r : kReponsesBoite) QTest::newRow(NomReponse(r)) << int(r);
    }
    void laReinitialisationSousLeRefusDuNombreDePoints() {
        QFETCH(int, reponse);
        SplineActif();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txtNbrePtsSpline->setText("1");
        f->txtNbrePtsSpline->setFocus();
        b->d->Effacer();
        b->d->surBoite = [reponse](const auto&) { RepondreALaBoite(static_cast<ReponseBoite>(reponse)); };
        QPushButton* bouton = f->cmdReinitialisationSpline;
        const QPoint p = bouton->rect().center();
        const auto boites = [&](const char* titre) {
            return std::count_if(b->d->boites.begin(), b->d->boites.end(),
                                 [titre](const auto& x) { return x.titre == titre; });
        };
        const auto reinitialisations = [&] { return boites("Demande de réinitialisation"); };
        Bouton(bouton, true, p);
        QCOMPARE(b->d->boites.front().titre, std::string("Valeur inadaptée"));
        QCoreApplication::processEvents();
        QVERIFY(!bouton->isDown());
        QVERIFY(reinitialisations() <= 1);
        // The user lets go after the box.
        Bouton(bouton, false, p);
        QCoreApplication::processEvents();
        QVERIFY(!bouton->isDown());
        QVERIFY(reinitialisations() <= 1);
        QCOMPARE(boites("Valeur inadaptée"), 1);
        b->d->surBoite = {};
    }

    void zoomPasArretEtBarres() {
        SplineActif();
        QCOMPARE(f->pctCouleurRedim->size(), QSize(300, 200));
        for (int k = 0; k < 10; ++k) f->cmdZoom[0]->click();
        QCOMPARE(f->pctCouleurRedim->size(), QSize(600, 400));
        QVERIFY(!f->hscBougerImage->isHidden());
        QCOMPARE(f->hscBougerImage->maximum(), 40);
        QCOMPARE(f->hscBougerImage->value(), 0);
        QVERIFY(f->vscBougerImage->isHidden());
        // Markers and curve follow the zoom.
        for (int i : {0, 7, 19}) {
            QCOMPARE(f->PtsControle[i].X, f->ZoomImage * f->PtsControleImage[i].X);
            QCOMPARE(f->shapePtGuide[static_cast<std::size_t>(i)]->x(), CLng(f->PtsControle[i].X - 3));
            QCOMPARE(f->shapePtGuide[static_cast<std::size_t>(i)]->y(), CLng(f->PtsControle[i].Y - 3));
        }
        QVERIFY(f->PtsCourbe[0].X > 560);  // the first curve point, at 95 % of 600
        QCOMPARE(PixelVu(f->pctCouleurRedim, f->PtsCourbe[100].X, f->PtsCourbe[100].Y, QRgb(0)), QRgb(0));
        // Back to 1 and down to the smallest factor.
        f->cmdZoom[1]->click();
        QCOMPARE(f->ZoomImage, 1.0f);
        QVERIFY(f->hscBougerImage->isHidden());
        for (int k = 0; k < 8; ++k) f->cmdZoom[2]->click();
        QVERIFY(qAbs(f->ZoomImage - 0.4f) < 1e-6f);
        QCOMPARE(f->pctCouleurRedim->size(), QSize(120, 80));
        // Leaving spline mode keeps the zoomed display.
        f->chkModeSpline->setChecked(false);
        QCOMPARE(f->pctCouleurRedim->size(), QSize(120, 80));
        QVERIFY(f->cmdZoom[0]->isHidden());
    }

    void zoomAvantBorne() {
        // 4000 x 20 fitted to 560 x 3; the displayed copy may pass the zone
        // by 32767 pixels at most: 59.5 x 560 = 33320 does, 59.6 would not.
        b->OuvrirFichier(b->Image(4000, 20));
        f->chkModeSpline->setChecked(true);
        f->ZoomImage = 59.0f;
        for (int k = 0; k < 10; ++k) f->cmdZoom[0]->click();
        QVERIFY(qAbs(f->ZoomImage - 59.5f) < 1e-4f);
        QCOMPARE(f->pctCouleurRedim->width(), 33320);
        QCOMPARE(f->hscBougerImage->maximum(), 32760);
        // Zooming out works as before.
        f->cmdZoom[2]->click();
        QCOMPARE(f->pctCouleurRedim->width(), CLng(560 * double(f->ZoomImage)));
    }

    void modeSplinePolygoneCourbeEtReperes() {
        b->OuvrirFichier(b->Image(400, 300));
        const QImage fond = f->pctCouleurRedim->Image();
        f->chkModeSpline->setChecked(true);
        QVERIFY(f->ModeSplineActif);
        QCOMPARE(f->hscArrondiBspline->maximum(), 20);
        QCOMPARE(f->hscArrondiBspline->value(), 11);
        QVERIFY(!f->hscArrondiTspline->isHidden());
        QVERIFY(f->hscArrondiBspline->isHidden());
        QCOMPARE(f->lblValeurArrondiSpline->text(), QStringLiteral("30"));
        QCOMPARE(f->PtsControle[0].X, 400 * 0.9 * 1.0 + 400 * 0.05);
        QCOMPARE(f->PtsControle[0].Y, 300 - 400 * 0.00235 - 150);
        QCOMPARE(f->PtsControleImage[0], f->PtsControle[0]);
        for (int i = 0; i < 20; ++i) {
            const QRect r = f->shapePtGuide[static_cast<std::size_t>(i)]->geometry();
            QCOMPARE(r.size(), QSize(6, 6));
            QCOMPARE(r.x() + 3, CLng(f->PtsControle[i].X));
            QCOMPARE(r.y() + 3, CLng(f->PtsControle[i].Y));
        }
        // The curve: through the control points, on the temporary layer.
        QCOMPARE(f->PtsCourbe.Count(), 200);
        QCOMPARE(f->PtsCourbe[0], f->PtsControle[0]);
        QCOMPARE(f->pctCouleurRedim->Image(), fond);
        const int marques = PixelsMarques(f->pctCouleurRedim);
        QVERIFY(marques > 300);
        QCOMPARE(PixelVu(f->pctCouleurRedim, f->PtsCourbe[60].X, f->PtsCourbe[60].Y, QRgb(0)), QRgb(0));

        // The type: B-spline, its order shown; the curve changes.
        const Tableau<TypePointSpline, 0> tension = f->PtsCourbe;
        f->optTypeSpline[1]->setChecked(true);
        QCOMPARE(f->lblValeurArrondiSpline->text(), QStringLiteral("11"));
        QVERIFY(f->hscArrondiTspline->isHidden());
        QVERIFY(!(f->PtsCourbe == tension));
        const Tableau<TypePointSpline, 0> ordre11 = f->PtsCourbe;
        f->hscArrondiBspline->setValue(4);
        QCOMPARE(f->lblValeurArrondiSpline->text(), QStringLiteral("4"));
        QVERIFY(!(f->PtsCourbe == ordre11));
        f->optTypeSpline[0]->setChecked(true);
        f->hscArrondiTspline->setValue(80);
        QCOMPARE(f->lblValeurArrondiSpline->text(), QStringLiteral("80"));
        QVERIFY(!(f->PtsCourbe == tension));

        // Width 3 draws more; the curve points as dots more still, without a
        // new computation.
        const int fin = PixelsMarques(f->pctCouleurRedim);
        f->optEpaisseurTrait[2]->setChecked(true);
        const int large = PixelsMarques(f->pctCouleurRedim);
        QVERIFY(large > fin * 2);
        const Tableau<TypePointSpline, 0> courbe = f->PtsCourbe;
        f->chkVisuPointSpline->setChecked(true);
        QVERIFY(PixelsMarques(f->pctCouleurRedim) > large);
        QCOMPARE(PixelVu(f->pctCouleurRedim, f->PtsCourbe[100].X, f->PtsCourbe[100].Y, QRgb(0xFF00FF)), QRgb(0xFF00FF));
        f->chkVisuPointSpline->setChecked(false);
        QCOMPARE(PixelsMarques(f->pctCouleurRedim), large);
        QVERIFY(f->PtsCourbe == courbe);
        QCOMPARE(f->pctCouleurRedim->Image(), fond);

        // The number of points.
        f->txtNbrePtsSpline->setText("50");
        QTest::keyClick(f->txtNbrePtsSpline, Qt::Key_Return);
        QCOMPARE(f->NbrePtsCourbe, 50);
        QCOMPARE(f->PtsCourbe.Count(), 50);

        // Spline mode off: the curve goes, the picture stays.
        f->chkModeSpline->setChecked(false);
        QCOMPARE(PixelsMarques(f->pctCouleurRedim), 0);
        QCOMPARE(f->pctCouleurRedim->Image(), fond);
        QVERIFY(f->pctCouleurRedim->AutoRedraw());
    }

    void largeurDeTraitHorsModeSplineNeDessineRien() {
        b->OuvrirFichier(b->Image(300, 200));
        f->optEpaisseurTrait[1]->setChecked(true);
        QCOMPARE(PixelsMarques(f->pctCouleurRedim), 0);
        // The guides over the picture go when the pointer moves over the
        // window, the picture stays.
        f->pctCouleurRedim->setAutoRedraw(false);
        f->pctCouleurRedim->Line(0, 10, 300, 10, RGB(255, 0, 0));
        QVERIFY(PixelsMarques(f->pctCouleurRedim) > 0);
        QTest::mouseMove(f, QPoint(100, 500));
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(100, 500), f->mapToGlobal(QPointF(100, 500)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f, &mouvement);
        QCOMPARE(PixelsMarques(f->pctCouleurRedim), 0);
        QVERIFY(f->pctCouleurRedim->AutoRedraw());
    }

    void echapNeFermePas() {
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(f->isVisible());
    }

    void lissageEtAides() {
        f->hscLissageVecto->setValue(37);
        QCOMPARE(f->cmdDefautLissageVecto->text(), QStringLiteral("37"));
        // (The button is pressed as its handler: the vectorisation group waits
        // for an image.)
        f->cmdDefautLissageVecto_Click();
        QCOMPARE(f->hscLissageVecto->value(), 10);
        QCOMPARE(f->cmdDefautLissageVecto->text(), QStringLiteral("10"));
        f->imgAideTravailImage->click();
        QCOMPARE(b->d->boites.back().titre, std::string("Astuces"));
        QVERIFY(b->d->boites.back().prompt.find("2 - Si vous avez fait une erreur") != std::string::npos);
        QVERIFY(b->d->boites.back().prompt.find("de l'écran et d'appuyer") == std::string::npos);
        QVERIFY(b->d->boites.back().prompt.find("à l'écran et d'appuyer") != std::string::npos);
        f->imgAideSpline->click();
        QVERIFY(b->d->boites.back().prompt.rfind("Une image doit être ouverte", 0) == 0);
    }

    void ajoutEtSuppressionAuPointDuMenu() {
        SplineActif();
        f->hscArrondiBspline->setValue(5);
        const Tableau<TypePointSpline, 0> avant = f->PtsControle;
        // Nearest to point 0: between 0 and 1.
        f->PositionMenuSplineX = float(avant[0].X + 40);
        f->PositionMenuSplineY = float(avant[0].Y - 30);
        f->menuAjouterPtControle->trigger();
        QCOMPARE(f->NbrePtsControle, 21);
        QCOMPARE(f->shapePtGuide.size(), std::size_t(21));
        QVERIFY(!f->shapePtGuide[20]->isHidden());
        QCOMPARE(f->IndexPtControle, 0);
        QCOMPARE(f->PtsControle[1].X, (avant[0].X + avant[1].X) / 2);
        QCOMPARE(f->PtsControle[2], avant[1]);
        QCOMPARE(f->PtsControle[20], avant[19]);
        QCOMPARE(f->hscArrondiBspline->maximum(), 21);
        QCOMPARE(f->hscArrondiBspline->value(), 11);
        QCOMPARE(f->shapePtGuide[1]->x() + 3, CLng(f->PtsControle[1].X));
        // Nearest to the last point: between the last two.
        f->PositionMenuSplineX = float(avant[19].X);
        f->PositionMenuSplineY = float(avant[19].Y + 50);
        f->menuAjouterPtControle->trigger();
        QCOMPARE(f->NbrePtsControle, 22);
        QCOMPARE(f->IndexPtControle, 19);
        QCOMPARE(f->PtsControle[21], avant[19]);
        // An inner point: the side of its nearer neighbour (avant[5] is now 6).
        const TypePointSpline p6 = f->PtsControle[6], p7 = f->PtsControle[7];
        f->PositionMenuSplineX = float(p6.X + (p7.X - p6.X) * 0.2);
        f->PositionMenuSplineY = float(p6.Y + (p7.Y - p6.Y) * 0.2);
        f->menuAjouterPtControle->trigger();
        QCOMPARE(f->IndexPtControle, 6);
        QCOMPARE(f->PtsControle[7].X, (p6.X + p7.X) / 2);
        // Deleting the point nearest to the press.
        const TypePointSpline p9 = f->PtsControle[9];
        f->PositionMenuSplineX = float(p9.X + 1);
        f->PositionMenuSplineY = float(p9.Y - 1);
        f->menuSupprimerPtControle->trigger();
        QCOMPARE(f->NbrePtsControle, 22);
        QCOMPARE(f->IndexPtControle, 9);
        QVERIFY(!(f->PtsControle[9] == p9));
        QCOMPARE(f->shapePtGuide.size(), std::size_t(22));
        QCOMPARE(f->hscArrondiBspline->maximum(), 22);
        QCOMPARE(f->hscArrondiBspline->value(), 12);
        // Down to three points: the deletion is then refused.
        while (f->NbrePtsControle > 3) f->menuSupprimerPtControle->trigger();
        QVERIFY(!f->menuSupprimerPtControle->isEnabled());
        f->menuSupprimerPtControle->trigger();
        QCOMPARE(f->NbrePtsControle, 3);
        QCOMPARE(f->PtsCourbe.Count(), 200);
    }

    void ajoutAUnZoomPuisChangementDeZoom() {
        SplineActif();
        f->cmdZoom[0]->click();
        f->cmdZoom[0]->click();
        const Tableau<TypePointSpline, 0> image = f->PtsControleImage;
        f->PositionMenuSplineX = float(f->PtsControle[4].X + 1);
        f->PositionMenuSplineY = float(f->PtsControle[4].Y);
        f->menuAjouterPtControle->trigger();
        const int s = f->IndexPtControle;
        f->cmdZoom[2]->click();
        QVERIFY(qAbs(f->PtsControleImage[s + 1].X - (image[s].X + image[s + 1].X) / 2) < 1e-9);
        QVERIFY(qAbs(f->PtsControle[s + 1].X - (f->PtsControle[s].X + f->PtsControle[s + 2].X) / 2) < 1e-4);
        QVERIFY(qAbs(f->PtsControle[s + 1].Y - (f->PtsControle[s].Y + f->PtsControle[s + 2].Y) / 2) < 1e-4);
    }

    void reinitialisationSousAnnulerEtOK() {
        SplineActif();
        f->hscArrondiTspline->setValue(45);
        f->optTypeSpline[1]->setChecked(true);
        f->optEpaisseurTrait[2]->setChecked(true);
        f->cmdZoom[0]->click();
        f->PositionMenuSplineX = 10;
        f->PositionMenuSplineY = 10;
        f->menuAjouterPtControle->trigger();
        // Cancel: nothing changes.
        b->d->reponses = {vbCancel};
        f->cmdReinitialisationSpline->click();
        QCOMPARE(b->d->boites.back().prompt, std::string("Réinitialiser la courbe?"));
        QCOMPARE(b->d->boites.back().titre, std::string("Demande de réinitialisation"));
        QCOMPARE(b->d->boites.back().boutons, int(vbOKCancel));
        QCOMPARE(f->NbrePtsControle, 21);
        QVERIFY(f->optTypeSpline[1]->isChecked());
        QVERIFY(f->ZoomImage > 1.05f);
        // OK: the default polygon at zoom 1, the tension spline, width 1;
        // the tension value kept.
        b->d->reponses = {vbOK};
        f->cmdReinitialisationSpline->click();
        QCOMPARE(f->ZoomImage, 1.0f);
        QCOMPARE(f->NbrePtsControle, 20);
        QCOMPARE(f->shapePtGuide.size(), std::size_t(20));
        QVERIFY(f->optTypeSpline[0]->isChecked());
        QVERIFY(f->optEpaisseurTrait[0]->isChecked());
        QCOMPARE(f->hscArrondiTspline->value(), 45);
        QCOMPARE(f->PtsControle[0].X, 300 * 0.9 + 300 * 0.05);
        QVERIFY(f->ModeSplineActif);
        QVERIFY(!f->shapePtGuide[19]->isHidden());
        QCOMPARE(f->PtsCourbe[0], f->PtsControle[0]);
    }

    void nombreDePointsCasLimites() {
        SplineActif();
        struct Cas {
            const char* texte;
            bool message;
            const char* apres;
            int32_t nombre;
        };
        const Cas cas[] = {{"4", true, "4", 200},      {"1001", true, "1001", 200}, {"12.7", false, "13", 13},
                           {"", true, "", 13},         {"5", false, "5", 5},        {"1000", false, "1000", 1000}};
        for (const Cas& c : cas) {
            b->d->Effacer();
            f->txtNbrePtsSpline->setText(c.texte);
            QTest::keyClick(f->txtNbrePtsSpline, Qt::Key_Return);
            QCOMPARE(b->Messages().size(), std::size_t(c.message ? 1 : 0));
            if (c.message) {
                QCOMPARE(b->Messages().front(),
                         std::string("Le nombre de points de la courbe doit être un nombre compris entre 5 et 1000"));
                QCOMPARE(b->d->boites.front().titre, std::string("Valeur inadaptée"));
                QCOMPARE(b->d->boites.front().boutons, int(vbInformation));
            }
            QCOMPARE(f->txtNbrePtsSpline->text(), QString::fromLatin1(c.apres));
            QCOMPARE(f->NbrePtsCourbe, c.nombre);
            QCOMPARE(f->PtsCourbe.Count(), c.nombre);
            f->NbrePtsCourbe = c.nombre;
        }
        // Leaving the box validates it as Enter does.
        b->d->Effacer();
        f->txtNbrePtsSpline->setText("3");
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f->txtNbrePtsSpline, &sortie);
        QCOMPARE(b->Messages().size(), std::size_t(1));
        // The keys that are no digit are dropped.
        f->txtNbrePtsSpline->setText("");
        QTest::keyClicks(f->txtNbrePtsSpline, "3a-.,7");
        QCOMPARE(f->txtNbrePtsSpline->text(), QStringLiteral("37"));
    }

    // A count beyond a double, typed or pasted, gets the box's message at
    // Enter or on leaving and stays in the box, as a text that is no number
    // does; the count does not change (the box showed 0, as it was read).
    void nombreDePointsAuDelaDUnDouble_data() {
        QTest::addColumn<bool>("collee");
        QTest::addColumn<bool>("quittee");
        QTest::newRow("tapé, Entrée") << false << false;
        QTest::newRow("collé, Entrée") << true << false;
        QTest::newRow("collé, boîte quittée") << true << true;
    }
    void nombreDePointsAuDelaDUnDouble() {
        QFETCH(bool, collee);
        QFETCH(bool, quittee);
        const QString neufs(400, '9');
        SplineActif();
        QLineEdit* t = f->txtNbrePtsSpline;
        const int32_t nombre = f->NbrePtsCourbe;
        t->selectAll();
        if (collee) {
            // Text pasted by Shift+Insert.
            QGuiApplication::clipboard()->setText(neufs);
            QTest::keyClick(t, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QTest::keyClicks(t, neufs);
        }
        QCOMPARE(t->text(), neufs);
        b->d->Effacer();
        if (quittee) {
            QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(t, &sortie);
        } else {
            QTest::keyClick(t, Qt::Key_Return);
        }
        QCOMPARE(b->Messages(),
                 std::vector<std::string>{"Le nombre de points de la courbe doit être un nombre compris entre 5 et 1000"});
        QCOMPARE(t->text(), neufs);
        QCOMPARE(f->NbrePtsCourbe, nombre);
        QCOMPARE(f->PtsCourbe.Count(), nombre);
    }

    void couleursEtAnnulation() {
        SplineActif();
        // Cancel before any choice: black.
        b->d->couleurs = {-1};
        f->cmdCouleursSpline[1]->click();
        QCOMPARE(f->CouleurPtsControle, RGB(0, 0, 0));
        QCOMPARE(f->shapePtGuide[5]->FillColor(), RGB(0, 0, 0));
        // Blue for the curve, drawn at once.
        b->d->couleurs = {RGB(0, 0, 255)};
        f->cmdCouleursSpline[0]->click();
        QCOMPARE(f->CouleurCourbe, RGB(0, 0, 255));
        QCOMPARE(frmVectorisation::CouleurFond(f->cmdCouleursSpline[0]), RGB(0, 0, 255));
        QCOMPARE(PixelVu(f->pctCouleurRedim, f->PtsCourbe[60].X, f->PtsCourbe[60].Y, QRgb(0x0000FF)), QRgb(0x0000FF));
        // Cancel now gives the colour last confirmed.
        b->d->couleurs = {-1};
        f->cmdCouleursSpline[2]->click();
        QCOMPARE(f->CouleurPtsCourbe, RGB(0, 0, 255));
        QCOMPARE(b->d->demandesCouleur, (std::vector<int32_t>{0, 0, RGB(0, 0, 255)}));
        // Outside spline mode (the buttons are then disabled: their handler)
        // the choice is kept without drawing.
        f->chkModeSpline->setChecked(false);
        b->d->couleurs = {RGB(0, 255, 0)};
        f->cmdCouleursSpline_Click(0);
        QCOMPARE(f->CouleurCourbe, RGB(0, 255, 0));
        QCOMPARE(PixelsMarques(f->pctCouleurRedim), 0);
    }
};

QTEST_MAIN(VectorisationTest)
#include "frmVectorisation_test.moc"
