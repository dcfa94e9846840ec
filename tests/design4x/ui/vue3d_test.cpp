// The 3D preview from the design window's button, on the X display the suite
// runs under (xvfb-run) while Qt stays offscreen: the window and its first
// frame, the design window usable during the preview, a click that refreshes,
// the close, a second opening, leaving the mode or closing the program closing
// the preview and going ahead as its loop returns, and the refusals without a
// display.

#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "design4x/etat.h"
#include "design4x/ui/CPX_DessinVue3D.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "design4x/vue3d.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "platform/ui/evenements_lecture.h"
#include "platform/ui/qt/attentes_qt.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"
#include "support/espion_minuteries.h"

// The X and GL headers come last: their macros clash with Qt's names.
#include "fenetre_x_vue3d.h"

using namespace korvane;
using korvane::test::Ouvrir4X;
using korvane::test::PreparerConceptionCPX;
using korvane::test::Purger;

namespace {

std::string TitreFenetre() {
    char* nom = nullptr;
    std::string titre;
    if (XFetchName(glXGetCurrentDisplay(), test::FenetreXVue3D(), &nom) && nom) {
        titre = nom;
        XFree(nom);
    }
    return titre;
}

// The frame as the X server shows it: counts of strong red and strong blue,
// and the corner's colour.
struct Image3D {
    int rouges = 0, bleus = 0;
    unsigned long coin = 0xFFFFFF;
};
Image3D LireImage() {
    const Window w = test::FenetreXVue3D();
    Display* d = glXGetCurrentDisplay();
    XSync(d, False);
    Image3D r;
    XImage* image = XGetImage(d, w, 0, 0, LargeurFenetreVue3D, HauteurFenetreVue3D, AllPlanes, ZPixmap);
    if (!image) return r;
    for (int y = 0; y < HauteurFenetreVue3D; ++y)
        for (int x = 0; x < LargeurFenetreVue3D; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const unsigned long rouge = (p >> 16) & 0xFF, bleu = p & 0xFF;
            if (rouge > 150 && bleu < 100) ++r.rouges;
            if (bleu > 150 && rouge < 100) ++r.bleus;
        }
    r.coin = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return r;
}

}  // namespace

#include "fin_entetes_x.h"

class Vue3DTest : public QObject, test::BancCPX {
    Q_OBJECT

    int fins = 0;
    int choix = 0;
    std::function<void()> doEventsPrecedent;
    // In the program Qt holds a connection to the display all along; offscreen
    // it does not, and a server left without clients starts over, refusing
    // connections meanwhile. The test holds one.
    Display* connexion = nullptr;

    // The design window with a project of equal counts and its 3D button on.
    frmCPX_Principale& OuvrirAvecProjet() {
        frmCPX_Principale& f = Ouvrir4X();
        test::LireFixtureCPX(test::kAile);
        f.cmdVisu3DOpenGL->setEnabled(true);
        return f;
    }
    static bool AvecX() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

private slots:
    void initTestCase() {
        OuvrirBanc([this] { ++fins; });
        if (AvecX()) connexion = XOpenDisplay(nullptr);
    }
    void cleanupTestCase() {
        if (connexion) XCloseDisplay(connexion);
        FermerBanc();
    }
    void init() {
        RemettreBanc();
        PreparerConceptionCPX([this] { ++choix; }, [] { return 30; });
        ReinitialiserEtatVue3D();
        fins = choix = 0;
        doEventsPrecedent = InstallerDoEvents({});
    }
    void cleanup() {
        InstallerDoEvents(doEventsPrecedent);
        InstallerSondeAffichage3D({});
        test::RetournerAuChoixCPX();
        InstallerCreateurFenetreConteneur(0, {});
        QCOMPARE(FenetreVue3D, 0);
    }

    void apercuOuvertUtilisableRafraichiPuisFerme() {
        if (!AvecX()) QSKIP("needs an X display (the suite runs under xvfb-run)");
        frmCPX_Principale& f = OuvrirAvecProjet();
        QPointer<frmCPX_Principale> fenetre = &f;
        QTimer minuterie;
        int tics = 0;
        connect(&minuterie, &QTimer::timeout, this, [&] { ++tics; });
        minuterie.start(0);

        // What the turns of the preview's loop saw.
        int tours = 0, etape = 0, id = 0, largeur = 0, hauteur = 0, ticsPendant = 0;
        std::string titre;
        double distance = 0, lointain = 0;
        Image3D image;
        int omega = 0;
        bool retourImmediat = false, cameraGardee = false, sommetsRafraichis = false, encoreLa = false;
        bool fermeeParLeTest = false;
        InstallerDoEvents([&] {
            QCoreApplication::processEvents();
            ++tours;
            switch (etape) {
                case 0:  // the window as it opens
                    id = FenetreVue3D;
                    glutSetWindow(id);
                    largeur = glutGet(GLUT_WINDOW_WIDTH);
                    hauteur = glutGet(GLUT_WINDOW_HEIGHT);
                    titre = TitreFenetre();
                    distance = DistanceVue3D;
                    lointain = LointainVue3D;
                    etape = 1;
                    break;
                case 1:  // until the first frame shows
                    image = LireImage();
                    if (image.rouges > 0 && image.bleus > 0) etape = 2;
                    if (tours > 1000) etape = 4;
                    break;
                case 2: {  // the design window works meanwhile
                    f.hscOmega->setValue(45);
                    omega = f.hscOmega->value();
                    ticsPendant = tics;
                    // A second click: new vertices, the camera kept, back at once.
                    DistanceVue3D = 1234;
                    const double x = PointsVue3DE[1].X;
                    ConceptionCourante.PointsE[1].X += 10;
                    QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
                    retourImmediat = FenetreVue3D == id;
                    cameraGardee = DistanceVue3D == 1234;
                    sommetsRafraichis = PointsVue3DE[1].X == x + 10;
                    // Leaving the mode closes the preview, and goes ahead as its
                    // loop returns, with no further turn.
                    ConteneurKRVN::Instance().RetournerAuChoix();
                    encoreLa = ConteneurKRVN::EstCharge() && frmCPX_Principale::InstanceChargee() == &f &&
                               !ConteneurKRVN::Instance().isHidden() && choix == 0;
                    etape = 3;
                    break;
                }
                case 3:
                    fermeeParLeTest = true;
                    test::DemanderFermetureVue3D();
                    etape = 4;
                    break;
                default:
                    if (etape == 4 && FenetreVue3D != 0 && tours > 5000) glutDestroyWindow(FenetreVue3D);
                    break;
            }
        });
        QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
        InstallerDoEvents({});

        QCOMPARE(FenetreVue3D, 0);
        QVERIFY(id > 0);
        QCOMPARE(largeur, 640);
        QCOMPARE(hauteur, 480);
        QCOMPARE(titre, std::string("Korvane - 3D OpenGL"));
        // The start camera: eye at root width + span / 2, far at twice the sum.
        QCOMPARE(distance, 200.0 + 300.0);
        QCOMPARE(lointain, 2.0 * (200 + 600 + 140 + 18 + 12));
        // The first frame: the red root and the blue tip over black.
        QVERIFY2(image.rouges > 100 && image.bleus > 20,
                 qPrintable(QString("red %1 blue %2").arg(image.rouges).arg(image.bleus)));
        QCOMPARE(image.coin, 0ul);
        QCOMPARE(omega, 45);
        QVERIFY(ticsPendant > 0);
        QVERIFY(retourImmediat);
        QVERIFY(cameraGardee);
        QVERIFY(sommetsRafraichis);
        QVERIFY(encoreLa);
        QVERIFY(!fermeeParLeTest);
        QVERIFY((*d)->boites.empty());
        // Once the preview has returned, the mode is left.
        QCOMPARE(choix, 1);
        Purger();
        QVERIFY(fenetre.isNull());
    }

    // Left alone, the open preview sleeps on the program's waits: its loop
    // turns when an event comes, at most once a second without one, and no
    // timer of ours fires more often.
    void apercuLaisseSeulDort() {
        if (!AvecX()) QSKIP("needs an X display (the suite runs under xvfb-run)");
        frmCPX_Principale& f = OuvrirAvecProjet();
        int tours = 0;
        const auto attente = InstallerAttendreEvenement([&](int ms) {
            ++tours;
            AttendreEvenementQt(ms);
        });
        const auto attenteLecture = InstallerAttendreEvenementOuLecture([&](int d, int ms) {
            ++tours;
            AttendreEvenementOuLectureQt(d, ms);
        });
        InstallerDoEvents([&] {
            ++tours;
            QCoreApplication::processEvents();
        });
        test::EspionMinuteries espion;
        int toursAuRepos = -1;
        QString frequentes;
        // Once the window has shown its first frame, 1.5 s left alone.
        int debut = 0;
        QTimer::singleShot(700, this, [&] {
            debut = tours;
            espion.Oublier();
        });
        QTimer::singleShot(2200, this, [&] {
            toursAuRepos = tours - debut;
            frequentes = espion.PlusDe(2);
            test::DemanderFermetureVue3D();
        });
        QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
        InstallerDoEvents({});
        InstallerAttendreEvenement(attente);
        InstallerAttendreEvenementOuLecture(attenteLecture);

        QCOMPARE(FenetreVue3D, 0);
        QVERIFY2(toursAuRepos >= 0 && toursAuRepos <= 4, qPrintable(QString("%1 turns").arg(toursAuRepos)));
        QVERIFY2(frequentes.isEmpty(), qPrintable(frequentes));
    }

    void secondeOuvertureEtFermetureDuProgramme() {
        if (!AvecX()) QSKIP("needs an X display (the suite runs under xvfb-run)");
        frmCPX_Principale& f = OuvrirAvecProjet();
        std::vector<int> ouvertes;
        bool fermeturePendant = true;
        int tours = 0;
        InstallerDoEvents([&] {
            if (ouvertes.empty() || ouvertes.back() == 0) ouvertes.push_back(FenetreVue3D);
            if (++tours == 1) test::DemanderFermetureVue3D();
        });
        QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
        QCOMPARE(FenetreVue3D, 0);
        // freeglut starts again after a close.
        tours = 0;
        ouvertes.push_back(0);
        bool fermeeParLeTest = false;
        InstallerDoEvents([&] {
            if (ouvertes.back() == 0) ouvertes.push_back(FenetreVue3D);
            if (++tours == 1) {
                // Closing the program closes the preview, and goes on as its
                // loop returns: its question comes then.
                ConteneurKRVN::Instance().close();
                fermeturePendant = ConteneurKRVN::EstCharge() && fins == 0 && (*d)->boites.empty();
            }
            if (tours == 50) {
                fermeeParLeTest = true;
                test::DemanderFermetureVue3D();
            }
        });
        (*d)->reponses = {vbNo};
        QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
        InstallerDoEvents({});
        QCOMPARE(FenetreVue3D, 0);
        QCOMPARE(ouvertes.size(), 3u);
        QVERIFY(ouvertes[0] > 0 && ouvertes[2] > 0);
        QVERIFY(fermeturePendant);
        QVERIFY(!fermeeParLeTest);
        QCOMPARE(tours, 1);
        // Then the container asks about the unsaved design, and the program ends.
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[5]);
        QCOMPARE(fins, 1);
        Purger();
        QVERIFY(!ConteneurKRVN::EstCharge());
    }

    void sansAffichageNiOpenGL() {
        frmCPX_Principale& f = OuvrirAvecProjet();
        const QByteArray affichage = qgetenv("DISPLAY");
        // No display at all, then one that cannot be reached.
        for (const char* valeur : {static_cast<const char*>(nullptr), ":4242"}) {
            if (valeur)
                qputenv("DISPLAY", valeur);
            else
                qunsetenv("DISPLAY");
            (*d)->Effacer();
            QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
            QCOMPARE((*d)->boites.size(), 1u);
            QCOMPARE((*d)->boites[0].prompt, TexteAjoute("vue3d_sans_affichage"));
            QCOMPARE((*d)->boites[0].titre, TitreAjoute("vue3d_sans_affichage"));
            QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
            QCOMPARE(FenetreVue3D, 0);
        }
        if (affichage.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", affichage);
        // Our text in both languages.
        const std::string fr = TexteAjoute("vue3d_sans_affichage");
        TraduireMessages_En({});
        QVERIFY(!TexteAjoute("vue3d_sans_affichage").empty() && TexteAjoute("vue3d_sans_affichage") != fr);
        TraduireMessages({});

        // freeglut cannot have its window: message 45, and the window goes on.
        InstallerSondeAffichage3D([] { return EtatAffichage3D::SansOpenGL; });
        (*d)->Effacer();
        QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[45]);
        QCOMPARE((*d)->boites[0].titre, Titres[45]);
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
        QCOMPARE(FenetreVue3D, 0);
        f.hscOmega->setValue(60);
        QCOMPARE(f.hscOmega->value(), 60);
    }
};

QTEST_MAIN(Vue3DTest)
#include "vue3d_test.moc"
