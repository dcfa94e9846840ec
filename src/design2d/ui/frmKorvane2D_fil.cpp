// The wire panel: origin searches, return to the origin, parking, manual
// moves and heating. Each handler runs its procedure to its end, the board
// loops letting the window's events through; STOP, the arrows, the cancel
// option and the sliders act meanwhile through the procedures' flags.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "cut2d/procedures_fil_2d.h"
#include "cut2d/ui/croix_fermeture.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/ui/controles_machine.h"
#include "materials/etat.h"
#include "platform/ui/qt/garde_focus.h"
#include "platform/ui/qt/minuterie.h"

namespace korvane {

namespace {

// Runs the handler when the button becomes selected, by the user or by code.
template <typename F>
void SurChoix(frmKorvane2D* f, QPushButton* b, F action) {
    QObject::connect(b, &QPushButton::toggled, f, [action](bool choisi) {
        if (choisi) action();
    });
}

void hscVitesseManuel_Change(frmKorvane2D& f) {
    const int v = f.hscVitesseManuel->value();
    if (f.hscVitesseBDD->value() != v) f.hscVitesseBDD->setValue(v);
    VitesseUtilisee = static_cast<float>(v) / 10.0f;
    f.lblValeurVitesseManuel->setText(QString::fromStdString(TexteVitesseCurseur2D(v)));
}

}  // namespace

void frmKorvane2D::ConnecterFil() {
    // The origin frame: a search runs inside the selection of its option.
    SurChoix(this, optNiduX, [this] {
        const BoucleMachine2D boucle(SSTab1, optNiduX);
        RechercheOrigineAxe2D('X');
    });
    SurChoix(this, optNiduY, [this] {
        const BoucleMachine2D boucle(SSTab1, optNiduY);
        RechercheOrigineAxe2D('Y');
    });
    SurChoix(this, optAnnulerNidu, [] { AnnulerRechercheOrigine2D(); });

    connect(cmdRetourOrigine, &QPushButton::clicked, this, [this] {
        const BoucleMachine2D boucle(SSTab1);
        RetourOrigine2D();
    });
    connect(cmdPlierLePortique, &QPushButton::clicked, this, [this] {
        const BoucleMachine2D boucle(SSTab1);
        RangerFil2D();
    });

    connect(cmdDeplacementsManuels, &QPushButton::clicked, this, [] { OuvrirPanneauFil2D(); });
    connect(cmdAnnulerFil, &QPushButton::clicked, this, [] { FermerPanneauFil2D(); });
    const frmImages& images = frmImages::Instance();
    FaireCroixFermeture(imgCroixFermeClair, frmImages::Image(images.imgCroixFermeClair),
                        frmImages::Image(images.imgCroixQuitterFoncee), [] { FermerPanneauFil2D(); });

    for (QPushButton* fleche : optManuel) SurChoix(this, fleche, [] { ChangerDirectionManuelle2D(); });
    // GO and STOP, ON and OFF: two states of one button, the one shown being
    // the choice still to make. The focus goes with the state the user
    // chooses (the keys act on the button seen, never on the one under it);
    // a move ended or a heat cut by the program leaves it on the window.
    auto* go = new BoutonsJumeaux(optGoManuel[0], optGoManuel[1]);
    auto* chauffe = new BoutonsJumeaux(optChauffe[0], optChauffe[1]);
    SurChoix(this, optGoManuel[0], [this, go] {
        go->Montrer(optGoManuel[1]);
        const BoucleMachine2D boucle(SSTab1);
        DeplacementManuel2D();
    });
    SurChoix(this, optGoManuel[1], [this, go] {
        go->Montrer(optGoManuel[0]);
        ArreterDeplacementManuel2D();
    });
    SurChoix(this, optChauffe[0], [this, chauffe] {
        chauffe->Montrer(optChauffe[1]);
        const BoucleMachine2D boucle(SSTab1);
        AllumerChauffeManuelle2D();
    });
    SurChoix(this, optChauffe[1], [this, chauffe] {
        chauffe->Montrer(optChauffe[0]);
        CouperChauffeManuelle2D();
    });
    connect(TimerTempoChauffeManu, &Minuterie::Timer, this, [] { TempoChauffeManuelle2D(); });
    // A heat-off the board did not confirm: OFF pressed again, the timer and
    // the heat frame's showing (the panel in the cut tab) follow the rule.
    RelierCoupureChauffe(CoupureChauffe2D(), frameChauffeFil, optChauffe[1], TimerCoupureChauffe, this);

    // The speed of the manual moves is the speed in use, and the cut tab's slider follows.
    connect(hscVitesseManuel, &QScrollBar::valueChanged, this, [this] { hscVitesseManuel_Change(*this); });
    connect(hscVitesseManuel, &QScrollBar::sliderMoved, this, [this](int v) {
        lblValeurVitesseManuel->setText(QString::fromStdString(TexteVitesseCurseur2D(v)));
    });
}

}  // namespace korvane
