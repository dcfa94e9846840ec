// Window helpers: enabling a frame, twips, pointer placement, keyboard state, timers.

#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

using namespace korvane;

namespace {

// Sees the events of an object before it; f returns true to keep one from it.
class Espion : public QObject {
public:
    Espion(QObject* o, std::function<bool(QEvent*)> f) : f_(std::move(f)) { o->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override { return f_(e); }

private:
    std::function<bool(QEvent*)> f_;
};

// A window shown, its text box with the focus, the keyboard followed.
struct FenetreEtChamp {
    QWidget fenetre;
    QLineEdit* champ = new QLineEdit(&fenetre);
    FenetreEtChamp() {
        InstallerSuiviClavier();
        fenetre.show();
        champ->setFocus();
    }
};

}  // namespace

class AidesFenetresTest : public QObject {
    Q_OBJECT

private slots:
    void activerCadreNAgitQueSurSesEnfantsDirects() {
        QWidget fenetre;
        auto* cadre = new QGroupBox("Matière", &fenetre);
        cadre->setObjectName("frameMatiere");
        auto* b1 = new QPushButton(cadre);
        auto* b2 = new QPushButton(cadre);
        auto* forme = new Forme(cadre);
        auto* trait = new Trait(cadre);
        auto* interieur = new QGroupBox(cadre);
        interieur->setObjectName("frameInterieur");
        auto* texte = new QLineEdit(interieur);
        auto* dehors = new QPushButton(&fenetre);
        auto* minuterie = new Minuterie(&fenetre);
        minuterie->setInterval(100);

        ActiverCadre(&fenetre, cadre, false);
        QVERIFY(!b1->isEnabled() && !b2->isEnabled());
        QVERIFY(!interieur->isEnabled());
        QCOMPARE(forme->BorderColor(), 0x808080);
        QVERIFY(trait->isEnabled());
        // The text box is out of reach but its own state is unchanged.
        QVERIFY(!texte->isEnabled());
        QVERIFY(!texte->testAttribute(Qt::WA_ForceDisabled));
        QCOMPARE(CouleurTitreCadre(cadre), 0xC0C0C0);
        QCOMPARE(CouleurTitreCadre(interieur), 0);
        QVERIFY(dehors->isEnabled());
        QVERIFY(cadre->isEnabled());
        QVERIFY(minuterie->Enabled());

        ActiverCadre(&fenetre, cadre, true);
        QVERIFY(b1->isEnabled() && b2->isEnabled() && interieur->isEnabled() && texte->isEnabled());
        QCOMPARE(forme->BorderColor(), 0);
        QCOMPARE(CouleurTitreCadre(cadre), 0);

        // A text box disabled on its own stays disabled when its frame comes back.
        texte->setEnabled(false);
        ActiverCadre(&fenetre, cadre, false);
        ActiverCadre(&fenetre, cadre, true);
        QVERIFY(!texte->isEnabled());
    }

    void activerCadreSurUneZoneDeDessinGardeSesCouleurs() {
        QWidget fenetre;
        auto* image = new ZoneDessin(&fenetre);
        image->setObjectName("picOutils");
        auto* b = new QPushButton(image);
        const QPalette avant = image->palette();
        ActiverCadre(&fenetre, image, false);
        QVERIFY(!b->isEnabled());
        QCOMPARE(image->palette(), avant);
        // The name must begin with "frame" exactly, in lower case.
        auto* cadre = new QGroupBox(&fenetre);
        cadre->setObjectName("FrameMajuscule");
        ActiverCadre(&fenetre, cadre, false);
        QCOMPARE(CouleurTitreCadre(cadre), CouleurVB(QGroupBox().palette().color(QPalette::WindowText)));
    }

    void twipsEtPixels() {
        QCOMPARE(PixelsEnTwips(10), 150.0f);
        QCOMPARE(PixelsEnTwips(-3), -45.0f);
        // Half goes to the even neighbour.
        QCOMPARE(TwipsEnPixels(270, 12), 22);
        QCOMPARE(TwipsEnPixels(282, 12), 24);
        QCOMPARE(TwipsEnPixels(150), 10);
        QCOMPARE(TwipsEnPixels(22), 1);
        QCOMPARE(TwipsEnPixels(23), 2);
    }

    void placerCurseurSouris() {
        QWidget w;
        w.resize(200, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!PlacerCurseurSouris(nullptr, 0, 0));
        if (QGuiApplication::platformName().startsWith("wayland")) {
            QVERIFY(!PlacerCurseurSouris(&w, 150, 150));
            return;
        }
        // 337 twips are 22.47 pixels: pixel 22.
        if (!PlacerCurseurSouris(&w, 337, 150)) QSKIP("this platform does not move the pointer");
        QCOMPARE(QCursor::pos(), w.mapToGlobal(QPoint(22, 10)));
    }

    void etatDuClavier() {
        InstallerSuiviClavier();
        QLineEdit champ;
        champ.show();
        QVERIFY(QTest::qWaitForWindowExposed(&champ));
        QVERIFY(!EstToucheTabEnfoncee());
        QTest::keyPress(&champ, Qt::Key_Tab);
        QVERIFY(EstToucheTabEnfoncee());
        QTest::keyRelease(&champ, Qt::Key_Tab);
        QVERIFY(!EstToucheTabEnfoncee());
        // Shift+Tab is still the Tab key.
        QTest::keyPress(&champ, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(EstToucheTabEnfoncee());
        QTest::keyRelease(&champ, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!EstToucheTabEnfoncee());

        QTest::keyPress(&champ, Qt::Key_Control);
        QTest::keyPress(&champ, Qt::Key_Shift);
        QCOMPARE(EtatModificateurs() & (vbShiftMask | vbCtrlMask), vbShiftMask | vbCtrlMask);
        QTest::keyRelease(&champ, Qt::Key_Shift);
        QTest::keyRelease(&champ, Qt::Key_Control);
        QCOMPARE(EtatModificateurs(), 0);
    }

    // A modal box over the window takes the release of a key pressed there
    // before it came: Qt gives no key to a window a box blocks. The key no
    // longer counts as held once the box has gone, from the end of the
    // handling under way on; the press that raised the box still sees its key
    // down after it (a box left by Tab goes on to the next box).
    void uneRelachePerdueSousUneBoite() {
        FenetreEtChamp f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.fenetre));
        QWidget& fenetre = f.fenetre;
        bool tenueApresLaBoite = false;
        Espion espion(f.champ, [&](QEvent* e) {
            if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Tab) return false;
            QDialog boite(&fenetre);
            boite.setModal(true);
            QTimer::singleShot(0, &boite, [&] {
                QTest::keyRelease(fenetre.windowHandle(), Qt::Key_Tab);
                boite.accept();
            });
            boite.exec();
            tenueApresLaBoite = EstToucheTabEnfoncee();
            return true;
        });
        QTest::keyPress(fenetre.windowHandle(), Qt::Key_Tab);
        QVERIFY(tenueApresLaBoite);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!EstToucheTabEnfoncee());
        // Pressed and released again in the window: held between the two.
        QTest::keyPress(fenetre.windowHandle(), Qt::Key_Control);
        QVERIFY(EstToucheEnfoncee(Qt::Key_Control));
        QTest::keyRelease(fenetre.windowHandle(), Qt::Key_Control);
        QVERIFY(!EstToucheEnfoncee(Qt::Key_Control));
    }

    // A key's release goes to the window its press went to, and to no other:
    // the Enter that answers a box, released over the window under it once
    // the box has gone, is no key of that window. A release whose press no
    // window of the program saw goes where it is sent.
    void laRelacheVaALaFenetreDeSaPression() {
        FenetreEtChamp f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.fenetre));
        QWidget& fenetre = f.fenetre;
        int relaches = 0;
        Espion espion(f.champ, [&](QEvent* e) {
            if (e->type() == QEvent::KeyRelease) ++relaches;
            return false;
        });
        enum class Pression { Fenetre, BoiteCachee, BoiteDetruite, Aucune };
        const struct {
            const char* nom;
            Pression pression;
            Qt::Key touche;
            int relaches;
        } cas[] = {{"pressed in the window", Pression::Fenetre, Qt::Key_Return, 1},
                   {"pressed in a box since hidden", Pression::BoiteCachee, Qt::Key_Return, 0},
                   {"pressed in a box since gone", Pression::BoiteDetruite, Qt::Key_Escape, 0},
                   {"pressed in the window after a box", Pression::Fenetre, Qt::Key_Escape, 1},
                   {"pressed before the program had the focus", Pression::Aucune, Qt::Key_F2, 1}};
        for (const auto& c : cas) {
            relaches = 0;
            auto boite = std::make_unique<QWidget>();
            if (c.pression == Pression::BoiteCachee || c.pression == Pression::BoiteDetruite) {
                boite->show();
                QTest::keyPress(boite->windowHandle(), c.touche);
                QVERIFY2(EstToucheEnfoncee(c.touche), c.nom);
                boite->hide();
                if (c.pression == Pression::BoiteDetruite) boite.reset();
            } else if (c.pression == Pression::Fenetre) {
                QTest::keyPress(fenetre.windowHandle(), c.touche);
            }
            QTest::keyRelease(fenetre.windowHandle(), c.touche);
            QVERIFY2(relaches == c.relaches, c.nom);
            QVERIFY2(!EstToucheEnfoncee(c.touche), c.nom);
        }
    }

    // What a text box's key filter is given: typed characters, Enter and
    // Backspace; keys that type nothing and shortcuts keep their use.
    void codesDesTouches() {
        struct Cas {
            Qt::Key touche;
            Qt::KeyboardModifiers modificateurs;
            QString texte;
            int16_t code;
        };
        const Cas cas[] = {
            {Qt::Key_5, Qt::NoModifier, "5", '5'},
            {Qt::Key_Comma, Qt::NoModifier, ",", ','},
            {Qt::Key_Eacute, Qt::NoModifier, "é", 233},
            {Qt::Key_Return, Qt::NoModifier, "\r", 13},
            {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
            {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
            {Qt::Key_Tab, Qt::NoModifier, "\t", -1},
            {Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
            {Qt::Key_Escape, Qt::NoModifier, "\x1b", -1},
            {Qt::Key_Left, Qt::NoModifier, "", -1},
            {Qt::Key_V, Qt::ControlModifier, "\x16", -1},
        };
        for (const Cas& c : cas) {
            const QKeyEvent e(QEvent::KeyPress, c.touche, c.modificateurs, c.texte);
            QCOMPARE(CodeToucheSaisie(&e), c.code);
        }
    }

    void minuterie() {
        // Driven by its events: the Qt timer behind it runs or not, and a tick
        // is the timer event Qt would deliver.
        Minuterie m;
        QTimer* minuteur = m.findChild<QTimer*>();
        QVERIFY(minuteur);
        QSignalSpy tops(&m, &Minuterie::Timer);
        const auto top = [&] {
            QTimerEvent e(minuteur->timerId());
            QCoreApplication::sendEvent(minuteur, &e);
        };
        QVERIFY(m.Enabled());
        QCOMPARE(m.Interval(), 0);
        QVERIFY(!minuteur->isActive());  // no interval, no tick
        m.setInterval(10);
        QVERIFY(minuteur->isActive());
        QCOMPARE(minuteur->interval(), 10);
        top();
        top();
        QCOMPARE(tops.count(), 2);
        m.setInterval(20);
        QVERIFY(minuteur->isActive());
        QCOMPARE(minuteur->interval(), 20);
        m.setEnabled(false);
        QVERIFY(!minuteur->isActive());
        m.setEnabled(true);
        QVERIFY(minuteur->isActive());
        top();
        QCOMPARE(tops.count(), 3);
        m.setInterval(0);
        QVERIFY(!minuteur->isActive());
        QCOMPARE(tops.count(), 3);
        // Beyond the range of a timer of the windows.
        m.setInterval(70000);
        QCOMPARE(m.Interval(), 65535);
    }
};

QTEST_MAIN(AidesFenetresTest)
#include "aides_fenetres_test.moc"
