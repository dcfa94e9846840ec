// The material frame of the cutting window: the four bars with their labels,
// the material list, and the two windows opened over the cutting window (the
// materials window, which hands its choice back, and the manual moves, which
// read the heat bar).

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "cutwindow4x/matieres_d4x.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "machine/carte_tenue.h"
#include "machine/chauffe_decoupe_d4x.h"
#include "machine/deplacement.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/etat.h"
#include "materials/ui/frmD4X_matieres.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

Curseur CurseurDe(const QScrollBar* b, float echelle) { return {b->minimum(), b->maximum(), echelle}; }

// The materials window hands its choice back to the window.
class MatieresD4X : public DecoupeMatieres4Axes {
public:
    explicit MatieresD4X(frmD4X_Principale& f) : f_(f) {}
    void ReprendreMatiere(const PositionsMatieres4Axes& p) override { f_.ReprendreMatiere(p); }

private:
    frmD4X_Principale& f_;
};

}  // namespace

void frmD4X_Principale::InstallerMatieres() {
    matieres_ = std::make_unique<MatieresD4X>(*this);
    InstallerDecoupeMatieres(matieres_.get());
    InstallerLecteurChauffeDecoupe4X([this] { return static_cast<int32_t>(hscChauffeDecoupe4X->value()); });
}

void frmD4X_Principale::DesinstallerMatieres() {
    if (DecoupeMatieres4Axes* d = InstallerDecoupeMatieres(nullptr); d != matieres_.get())
        InstallerDecoupeMatieres(d);
    // A newer window may already read its own heat bar.
    if (InstanceChargee() == this || !InstanceChargee()) InstallerLecteurChauffeDecoupe4X({});
}

void frmD4X_Principale::ConnecterMatieres() {
    const std::pair<QScrollBar*, void (frmD4X_Principale::*)()> barres[] = {
        {hscChauffeDecoupe4X, &frmD4X_Principale::hscChauffeDecoupe4X_Change},
        {hscVitesseBDD, &frmD4X_Principale::hscVitesseBDD_Change},
        {hscSaigneeBDD, &frmD4X_Principale::hscSaigneeBDD_Change},
        {hscSaigneeVsur2BDD, &frmD4X_Principale::hscSaigneeVsur2BDD_Change}};
    for (const auto& [barre, change] : barres) {
        // The value changes when the thumb is released; while it is dragged
        // only the label follows.
        barre->setTracking(false);
        connect(barre, &QScrollBar::valueChanged, this, [this, change = change] {
            if (!rangesEnCours_) (this->*change)();
        });
        connect(barre, &QScrollBar::sliderMoved, this, [this, barre = barre](int v) { BarreMatiere_Scroll(barre, v); });
    }
    hscVitesseBDD->setPageStep(5);
    hscChauffeDecoupe4X->setPageStep(10);
    hscSaigneeBDD->setPageStep(50);
    hscSaigneeVsur2BDD->setPageStep(50);
    connect(comboMatieres, &QComboBox::activated, this, [this] { comboMatieres_Click(); });
    connect(cmdDefinirMatieres, &QPushButton::clicked, this, [this] { cmdDefinirMatieres_Click(); });
    connect(cmdMvtManuels, &QPushButton::clicked, this, [this] { cmdMvtManuels_Click(); });
}

void frmD4X_Principale::PlacerBarresMatiereD4X(const TypeMatiere& m, int liste) {
    const CurseursMatiere c{CurseurDe(hscChauffeDecoupe4X, 2), CurseurDe(hscVitesseBDD, 10),
                            CurseurDe(hscSaigneeBDD, 100), CurseurDe(hscSaigneeVsur2BDD, 100)};
    const PositionsMatieres4Axes p = PositionsMatiereD4X(m, c, liste);
    hscChauffeDecoupe4X->setValue(p.Chauffe);
    hscVitesseBDD->setValue(p.Vitesse);
    hscSaigneeBDD->setValue(p.Saignee);
    hscSaigneeVsur2BDD->setValue(p.SaigneeVsur2);
}

void frmD4X_Principale::PrendreValeursDesBarresD4X() {
    ChauffeUtilisee = ChauffeDeCurseurD4X(hscChauffeDecoupe4X->value());
    VitesseUtilisee = VitesseDeCurseurD4X(hscVitesseBDD->value());
    SaigneeUtilisee = SaigneeDeCurseurD4X(hscSaigneeBDD->value());
    SaigneeVsur2Utilisee = SaigneeDeCurseurD4X(hscSaigneeVsur2BDD->value());
}

void frmD4X_Principale::LegendesBarresMatiereD4X() {
    lblChauffeDecoupe->setText(Q(TexteChauffeD4X(hscChauffeDecoupe4X->value())));
    lblVitesseDecoupe->setText(Q(TexteVitesseD4X(hscVitesseBDD->value())));
    lblValeurSaignee->setText(Q(TexteSaigneeD4X(hscSaigneeBDD->value())));
    lblValeurSaigneeVsur2->setText(Q(TexteSaigneeD4X(hscSaigneeVsur2BDD->value())));
}

void frmD4X_Principale::AfficherValeursEnUsageD4X() {
    const QScopedValueRollback r(rangesEnCours_, true);
    TypeMatiere enUsage;
    enUsage.ChauffeDecoupe = ChauffeUtilisee;
    enUsage.VitesseDecoupe = VitesseUtilisee;
    enUsage.SaigneeVD = SaigneeUtilisee;
    enUsage.SaigneeVDsur2 = SaigneeVsur2Utilisee;
    PlacerBarresMatiereD4X(enUsage, 0);
    LegendesBarresMatiereD4X();
}

void frmD4X_Principale::PrendreMatiereDeLaListeD4X() {
    const int i = comboMatieres->currentIndex();
    if (i < 0 || i > MatieresMachine.UBound()) return;
    {
        // No cut to recompute yet, and no heat change for a run to send.
        const QScopedValueRollback r(rangesEnCours_, true);
        PlacerBarresMatiereD4X(MatieresMachine[i], i);
    }
    PrendreValeursDesBarresD4X();
    LegendesBarresMatiereD4X();
}

// ---- the bars ---------------------------------------------------------------

void frmD4X_Principale::RecalculerMatiereD4X() {
    if (ProjetD4XCharge) {
        ++NombreRecalculsMatiere;
        RafraichirDecoupeD4X();  // the browsed point's speeds included
        return;
    }
    // The status line shows the per-axis speeds of the browsed point again.
    if (hscParcourir->isEnabled()) hscParcourir_Change();
}

void frmD4X_Principale::hscChauffeDecoupe4X_Change() {
    // A running cut sends the new heat to the board; the path does not change.
    ChauffeModifiee = true;
    ChauffeUtilisee = ChauffeDeCurseurD4X(hscChauffeDecoupe4X->value());
    lblChauffeDecoupe->setText(Q(TexteChauffeD4X(hscChauffeDecoupe4X->value())));
}

void frmD4X_Principale::hscVitesseBDD_Change() {
    VitesseUtilisee = VitesseDeCurseurD4X(hscVitesseBDD->value());
    lblVitesseDecoupe->setText(Q(TexteVitesseD4X(hscVitesseBDD->value())));
    RecalculerMatiereD4X();
}

void frmD4X_Principale::hscSaigneeBDD_Change() {
    SaigneeUtilisee = SaigneeDeCurseurD4X(hscSaigneeBDD->value());
    lblValeurSaignee->setText(Q(TexteSaigneeD4X(hscSaigneeBDD->value())));
    RecalculerMatiereD4X();
}

void frmD4X_Principale::hscSaigneeVsur2BDD_Change() {
    SaigneeVsur2Utilisee = SaigneeDeCurseurD4X(hscSaigneeVsur2BDD->value());
    lblValeurSaigneeVsur2->setText(Q(TexteSaigneeD4X(hscSaigneeVsur2BDD->value())));
    RecalculerMatiereD4X();
}

void frmD4X_Principale::BarreMatiere_Scroll(QScrollBar* barre, int v) {
    if (barre == hscChauffeDecoupe4X)
        lblChauffeDecoupe->setText(Q(TexteChauffeD4X(v)));
    else if (barre == hscVitesseBDD)
        lblVitesseDecoupe->setText(Q(TexteVitesseD4X(v)));
    else if (barre == hscSaigneeBDD)
        lblValeurSaignee->setText(Q(TexteSaigneeD4X(v)));
    else if (barre == hscSaigneeVsur2BDD)
        lblValeurSaigneeVsur2->setText(Q(TexteSaigneeD4X(v)));
}

// ---- the list ---------------------------------------------------------------

void frmD4X_Principale::comboMatieres_Click() {
    const int i = comboMatieres->currentIndex();
    if (i < 0 || i > MatieresMachine.UBound()) return;
    MatiereUtilisee = MatieresMachine[i];
    // Each bar that moves runs its change: heat, speed, kerf, kerf at V/2.
    PlacerBarresMatiereD4X(MatiereUtilisee, i);
    PrendreValeursDesBarresD4X();
}

void frmD4X_Principale::ReprendreMatiere(const PositionsMatieres4Axes& p) {
    if (p.Liste >= 0 && p.Liste < comboMatieres->count()) {
        comboMatieres->setCurrentIndex(p.Liste);
        comboMatieres_Click();
    }
    hscChauffeDecoupe4X->setValue(p.Chauffe);
    hscSaigneeBDD->setValue(p.Saignee);
    hscSaigneeVsur2BDD->setValue(p.SaigneeVsur2);
    hscVitesseBDD->setValue(p.Vitesse);
}

// ---- the windows over the cutting window ------------------------------------

void frmD4X_Principale::cmdDefinirMatieres_Click() {
    // Its heat test, motors and calibration moves would send under whatever
    // holds the board.
    if (RefuserCarteTenue()) return;
    OuvrirMatieres4Axes(ConteneurKRVN::Instance().PlaceFenetreDecoupe(),
                        {comboMatieres->currentIndex(), hscChauffeDecoupe4X->value(), hscSaigneeBDD->value(),
                         hscSaigneeVsur2BDD->value(), hscVitesseBDD->value()});
}

void frmD4X_Principale::cmdMvtManuels_Click() {
    if (RefuserCarteTenue()) return;
    OuvrirMouvementsManuels(ConteneurKRVN::Instance().PlaceFenetreDecoupe(), hscVitesseBDD->value());
}

}  // namespace korvane
