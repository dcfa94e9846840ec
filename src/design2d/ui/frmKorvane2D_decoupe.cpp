// The cut tab's commands: the cut panel (its opening, the kerf side, the
// approach and return speeds, its cancel and close cross), the entry and exit
// choices, and the window as the port through which the cut, the run and the
// wire procedures show their state. The cut view itself is vue_decoupe_2d.cpp;
// the launch button and what follows it are frmKorvane2D_lancement.cpp.

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "cut2d/deplacements_2d.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "cut2d/ui/croix_fermeture.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/vue_decoupe_2d.h"
#include "machine/carte_tenue.h"
#include "machine/trajet_pas.h"
#include "messages/messages.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/minuterie.h"
#include "shell/etat.h"

namespace korvane {

namespace {

// What the cut and the wire procedures ask of the window, on its controls.
class FenetreDecoupe2DQt : public InterfaceFenetreDecoupe2D {
public:
    explicit FenetreDecoupe2DQt(frmKorvane2D& f) : f_(f) { InstallerFenetreDecoupe2D(this); }
    ~FenetreDecoupe2DQt() override {
        if (&FenetreDecoupe2D() == this) InstallerFenetreDecoupe2D(nullptr);
    }

    OptionsDecoupe2D OptionsDecoupe() const override { return f_.OptionsDecoupe(); }

    void AfficherPanneau(Panneau2D p, bool visible) override {
        if (p == Panneau2D::pctRepriseDecoupe) {
            if (visible) NumeroterArret();
            // A cut stopped at its resume panel is not over: the board and
            // the project stay the cut's until it is resumed or cancelled.
            MarquerCarteTenue(TenueCarte::DecoupeArretee, visible);
        }
        Panneau(p)->setVisible(visible);
    }
    bool PanneauVisible(Panneau2D p) const override { return !Panneau(p)->isHidden(); }

    void AfficherEtatDecoupe2D(int16_t etat) override {
        if (etat != 0 && etat != 1) return;
        const bool repos = etat == 0;
        f_.imgCroixFermeDecoupe->setVisible(repos);
        f_.cmdAnnulerDecoupe->setVisible(repos);
        f_.cmdSTOP->setVisible(!repos);
        f_.frameAnnulationStop->setTitle(QString::fromStdString(Textes2D[repos ? 39 : 40]));
        f_.frameAction->setVisible(repos);
        // The kerf side is chosen in the expert layout only.
        f_.frameDecalage->setVisible(repos && ModeExpert(ModeNormalExpert));
        f_.lblAvertissementDecoupe->hide();
        if (!repos) return;
        f_.lblAvertissementDecoupe->clear();
        f_.lblInformationDecoupe->clear();
        f_.progrbarChauffe->setValue(0);
        f_.progrbarChauffe->hide();
    }
    void DefinirInformationDecoupe(const std::string& texte) override {
        f_.lblInformationDecoupe->setText(QString::fromStdString(texte));
    }
    void ActiverLancementDecoupe(bool actif) override { f_.cmdLancerLaDecoupeKV2D->setEnabled(actif); }
    void PreparerChauffePendantDecoupe() override {
        if (f_.optChauffePendantDecoupe[0]->isChecked()) f_.optChauffePendantDecoupe[1]->setChecked(true);
        f_.hscChauffePendantDecoupe->setEnabled(false);
        f_.optChauffePendantDecoupe[0]->setEnabled(false);
    }

    void Selectionner(GroupeFil2D g, int16_t element) override {
        // A button that becomes selected runs its click (its toggled handler).
        if (QAbstractButton* b = Bouton(g, element); b && !b->isChecked()) b->setChecked(true);
    }
    int16_t Choisi(GroupeFil2D g) const override {
        for (int16_t i = 0; QAbstractButton* b = Bouton(g, i); ++i)
            if (b->isChecked()) return i;
        return -1;
    }
    void Activer(Controle2D c, bool actif) override { Controle(c)->setEnabled(actif); }
    bool Actif(Controle2D c) const override { return !Controle(c)->testAttribute(Qt::WA_ForceDisabled); }
    void DefinirEtiquette(Etiquette2D e, const std::string& texte, int32_t couleur) override {
        QLabel* l = Etiquette(e);
        l->setText(QString::fromStdString(texte));
        if (couleur < 0) return;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, CouleurQt(couleur));
        l->setPalette(p);
    }
    void AfficherEtiquette(Etiquette2D e, bool visible) override { Etiquette(e)->setVisible(visible); }
    void BarreChauffeManuelle(int32_t maximum, int32_t valeur, bool visible) override {
        // A bar with no length would turn into a busy indicator.
        f_.progrbarChauffeManu->setRange(0, std::max(1, maximum));
        f_.progrbarChauffeManu->setValue(std::clamp(valeur, 0, std::max(1, maximum)));
        f_.progrbarChauffeManu->setVisible(visible);
    }
    void ActiverMinuterieChauffeManuelle(bool actif) override { f_.TimerTempoChauffeManu->setEnabled(actif); }
    void ChauffeDevant(int16_t element) override { f_.optChauffe[element == 0 ? 0 : 1]->raise(); }
    bool ChauffeALEcran() const override { return f_.frameChauffeFil->isVisible(); }
    void ActiverMinuterieCoupureChauffe(bool actif) override { f_.TimerCoupureChauffe->setEnabled(actif); }
    bool MinuterieCoupureChauffeActive() const override { return f_.TimerCoupureChauffe->Enabled(); }

    int32_t MaxBarreChauffeDecoupe() const override { return f_.progrbarChauffe->maximum(); }
    void BarreChauffeDecoupe(int32_t valeur, bool visible) override {
        f_.progrbarChauffe->setValue(valeur);
        f_.progrbarChauffe->setVisible(visible);
    }
    SurfaceDecoupe2D& VueDecoupe() override { return f_.VueDecoupe().Surface(); }
    void TraceDecoupe() override { f_.VueDecoupe().TraceDecoupe(); }
    // The material panel's store command, reached through its button.
    void GestionMatiere(int16_t index) override { emit f_.cmdGestionMatiere[index]->clicked(false); }

private:
    // The resume panel tells on which segment the wire stopped: record c - 1
    // ran from point c - 1 to point c.
    void NumeroterArret() {
        QLabel* l = f_.lblNumSegmentStop;
        if (!l->property("legende").isValid()) l->setProperty("legende", l->text());
        l->setText(l->property("legende").toString() + " " + QString::number(IndexMouvementAtteint - 1));
    }
    QWidget* Panneau(Panneau2D p) const {
        switch (p) {
            case Panneau2D::pctValidationDecoupe: return f_.pctValidationDecoupe;
            case Panneau2D::pctRepriseDecoupe: return f_.pctRepriseDecoupe;
            case Panneau2D::pctFil: return f_.pctFil;
            case Panneau2D::frameFilManuel: return f_.frameFilManuel;
            case Panneau2D::frameChauffeFil: return f_.frameChauffeFil;
        }
        return f_.pctFil;
    }
    // Element i of an option group; nullptr past its end.
    QAbstractButton* Bouton(GroupeFil2D g, int16_t i) const {
        if (i < 0) return nullptr;
        switch (g) {
            case GroupeFil2D::optManuel: return i < 8 ? f_.optManuel[i] : nullptr;
            case GroupeFil2D::optGoManuel: return i < 2 ? f_.optGoManuel[i] : nullptr;
            case GroupeFil2D::optChauffe: return i < 2 ? f_.optChauffe[i] : nullptr;
            case GroupeFil2D::optNidu: {
                QPushButton* const origines[] = {f_.optNiduX, f_.optNiduY, f_.optAnnulerNidu};
                return i < 3 ? origines[i] : nullptr;
            }
            case GroupeFil2D::optTrajetRetour: return i < 2 ? f_.optTrajetRetour[i] : nullptr;
        }
        return nullptr;
    }
    QWidget* Controle(Controle2D c) const {
        switch (c) {
            case Controle2D::optNiduX: return f_.optNiduX;
            case Controle2D::optNiduY: return f_.optNiduY;
            case Controle2D::optAnnulerNidu: return f_.optAnnulerNidu;
            case Controle2D::optGoManuel0: return f_.optGoManuel[0];
            case Controle2D::optChauffePendantDecoupe0: return f_.optChauffePendantDecoupe[0];
        }
        return f_.optNiduX;
    }
    QLabel* Etiquette(Etiquette2D e) const {
        switch (e) {
            case Etiquette2D::lblProcedure: return f_.lblProcedure;
            case Etiquette2D::lblAvertissementFil: return f_.lblAvertissementFil;
            case Etiquette2D::lblAvertissementFil2: return f_.lblAvertissementFil2;
            case Etiquette2D::lblAvertissementDecoupe: return f_.lblAvertissementDecoupe;
        }
        return f_.lblProcedure;
    }

    frmKorvane2D& f_;
};

}  // namespace

OptionsDecoupe2D frmKorvane2D::OptionsDecoupe() const {
    OptionsDecoupe2D o;
    for (int i = 0; i < 3; ++i) {
        o.optEntrerBloc[i] = optEntrerBloc[i]->isChecked();
        o.optSortirBloc[i] = optSortirBloc[i]->isChecked();
        o.optDecalage[i + 1] = optDecalage[i + 1]->isChecked();
    }
    for (int i = 0; i < 2; ++i) {
        o.optApproche[i] = optApproche[i]->isChecked();
        o.optRetour[i] = optRetour[i]->isChecked();
    }
    o.ModeNormalExpert = ModeNormalExpert;
    return o;
}

void frmKorvane2D::ConnecterDecoupe() {
    portDecoupe_ = std::make_unique<FenetreDecoupe2DQt>(*this);
    // The kerf side the window is designed with.
    optDecalage[1]->setChecked(true);

    connect(cmdDecouper, &QPushButton::clicked, this, [] { OuvrirPanneauDecoupe2D(); });
    // The final path is rebuilt for a new side, approach or return while the
    // cut panel shows it; the panel's opening builds it from the choices made.
    const auto recalculer = [this] {
        if (!pctValidationDecoupe->isHidden()) ChangerCoteDecalage2D();
    };
    for (int i = 1; i <= 3; ++i)
        connect(optDecalage[i], &QPushButton::toggled, this, [recalculer](bool choisi) {
            if (choisi) recalculer();
        });
    for (QPushButton* b : {optApproche[0], optApproche[1], optRetour[0], optRetour[1]})
        connect(b, &QPushButton::toggled, this, [recalculer](bool choisi) {
            if (choisi) recalculer();
        });
    for (int i = 0; i < 3; ++i)
        for (QPushButton* b : {optEntrerBloc[i], optSortirBloc[i]})
            connect(b, &QPushButton::toggled, this, [this](bool choisi) {
                if (choisi) VueDecoupe().ChangerEntreeSortie();
            });

    connect(cmdAnnulerDecoupe, &QPushButton::clicked, this, [] { AnnulerDecoupe2D(); });
    const frmImages& images = frmImages::Instance();
    FaireCroixFermeture(imgCroixFermeDecoupe, frmImages::Image(images.imgCroixFermeClair),
                        frmImages::Image(images.imgCroixQuitterFoncee), [] { AnnulerDecoupe2D(); });
}

}  // namespace korvane
