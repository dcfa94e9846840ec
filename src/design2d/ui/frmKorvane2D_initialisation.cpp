// The first state of the 2D window's controls and what follows the machine,
// the settings and the material base: slider ranges, the pictures that depend
// on the machine's origin, the material list, the fonts, and the four heat
// sliders that move together.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

#include "cut2d/decoupe_2d.h"
#include "cut2d/procedures_fil_2d.h"
#include "design2d/etat.h"
#include "core/etat.h"
#include "shell/etat.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

// Sets the 2D window's controls to their first state and keeps them in line with the machine and
// the heat sliders. The two fonts are built once, at their first call, and the same objects are
// handed to every later caller. InitialiserPolices2D applies them, empties and hides the warnings,
// hides the progress bars and panels, and stacks the panels and twin buttons where they will be
// shown. AppliquerImagesOrigine picks the icons by where the machine's origin lies and enables the
// return and parking buttons by the machine's flags. Each heat slider's handler shows its value
// and then copies it to the three other sliders.
const QFont& frmKorvane2D::PoliceNormale2D() {
    // A function-local static, so the font is made on the first call and every call returns a
    // reference to that one object.
    static const QFont f = [] {
        QFont p("Arial", 9);
        p.setBold(false);
        return p;
    }();
    return f;
}

const QFont& frmKorvane2D::PoliceGras2D() {
    static const QFont f = [] {
        QFont p("Arial", 9);
        p.setBold(true);
        return p;
    }();
    return f;
}

void frmKorvane2D::InitialiserPolices2D() {
    // The section titles are set in bold; the other labels, boxes and frames below get the normal
    // weight.
    for (QWidget* w : {lblBoiteOutils, lblAlignerAjuster, lblDimensionsBloc, lblTitreChauffe, lblTrajet, lblDecoupe,
                       lblFil, lblCadreDecoupe, lblStopReprise, lblChauffeDecoupe, lblChauffeManuel})
        w->setFont(PoliceGras2D());
    QWidget* normales[] = {TreeBibliothequeKV2D,  SSTab1,           comboMatieres,         txtBloc[0],
                           txtBloc[1],            txtMesures[0],    txtMesures[1],         lblAvertissementSequ,
                           lblMm[0],              lblMm[1],         lblMesure,             lblAvertissementTransf,
                           lblAvertissementDecoupe, lblMesures[0],  lblMesures[1],         lblMetre,
                           lblDimensionSelection, lblInformationDecoupe, lblArretParBoutonStop, lblNumSegmentStop,
                           lblAvertissementFil,   lblAvertissementFil2};
    for (QWidget* w : normales) w->setFont(PoliceNormale2D());
    for (QGroupBox* g : {frameEntreeBloc, frameSortieBloc, frameSimulation, frameProcedures, frameManuel,
                         frameMateriaux, frameApproche, frameRetour, frameInformation, frameAction,
                         frameAnnulationStop, frameChauffeEnCoursDecoupe, frameDecalage, frameInformationStop,
                         frameReprendre, frameModifierLaChauffe, frameRetourOrigine, frameTrajetRetour,
                         frameAnnulationReprise, frameFilManuel, frameChauffeFil, frameInformationFil,
                         frameAnnulationFil})
        g->setFont(PoliceNormale2D());

    // First state.
    for (QLabel* l : {lblAvertissementSequ, lblAvertissementTransf, lblAvertissementDecoupe, lblMesure}) {
        // Emptied as well as hidden, so a warning shown later carries only the text set after
        // this.
        l->clear();
        l->hide();
    }
    lblDimensionSelection->hide();
    // The manual heat label starts at zero until the heat slider's handler writes its value.
    lblChauffeManuel->setText("0%");
    cmdSauverKV2D[0]->hide();
    cmdSauverKV2D[1]->hide();
    cmdActualiserSauvegarde->setEnabled(false);
    // Sent to the back of its siblings' stacking, so the views placed over it cover it.
    sliderZoom->lower();
    for (QWidget* w : {static_cast<QWidget*>(pctDecoupe), static_cast<QWidget*>(cmdSimulation),
                       static_cast<QWidget*>(chkZoomDecoupe)})
        w->hide();
    SSTab1->setCurrentIndex(0);
    txtBloc[0]->setEnabled(true);
    txtBloc[1]->setEnabled(true);
    for (QProgressBar* b : {progrbarChauffe, progrbarRetour, progrbarChauffeManu}) b->hide();
    cmdSTOP->hide();
    cmdStopRetourApresReprise->hide();
    frameAnnulationStop->setTitle("Quitter");
    frameFilManuel->hide();
    frameChauffeFil->hide();
    lblTypeFichierKV2D->hide();
    lblCoeffNettoyage->hide();

    // Placement: the cut view over the source preview, the panels over the tabs.
    pctDecoupe->setGeometry(pctSequKV2D->x(), pctSequKV2D->y(), pctSequKV2D->width(), height() - 2);
    for (QFrame* v : {pctMasquage, pctValidationDecoupe, pctRepriseDecoupe, pctFil}) {
        v->setGeometry(v == pctMasquage ? SSTab1->x() : 0, v == pctFil ? cmdNouveauProjetKV2D->x() : 0,
                       SSTab1->width(), height());
        // Hidden at first, and raised over their siblings so that showing one covers the tabs
        // beneath.
        v->hide();
        v->raise();
    }
    // STOP takes the cancel button's x and keeps its own y, so the two share one place.
    cmdSTOP->move(cmdAnnulerDecoupe->x(), cmdSTOP->y());
    cmdStopRetourApresReprise->move(cmdLancerRetourApresStop->x(), cmdStopRetourApresReprise->y());
    // Each pair's second button is laid exactly on the first, and the first is raised: the pair
    // looks like one button whose state is the one on top.
    for (auto* paire : {&optChauffePendantDecoupe, &optGoManuel, &optChauffe}) {
        (*paire)[1]->move((*paire)[0]->pos());
        (*paire)[0]->raise();
    }

    // The enlarged layout lasts while the program runs.
    const QLabel* image = VueAgrandie2D ? frmImages::Instance().imgRetrecir : frmImages::Instance().imgAgrandir;
    // The icon shows the action still to take: shrink while enlarged, enlarge otherwise.
    cmdAgrandirRetrecir->setIcon(QIcon(frmImages::Image(image)));
    if (VueAgrandie2D)
        for (QWidget* w : {cmdMiroirFichierSource, cmdInverserSensSequ, cmdAfficherSensSequ}) w->hide();
}

void frmKorvane2D::AppliquerImagesOrigine() {
    const TypeMachine& m = MachineCourante;
    frmImages& images = frmImages::Instance();
    // The six images run three for entry, then three for exit; for example i = 2 gives entry es[2]
    // and exit es[5].
    const auto& es = m.OrigineEnHaut ? images.imgEShaut : images.imgESbas;
    for (int i = 0; i < 3; ++i) {
        optEntrerBloc[i]->setIcon(QIcon(frmImages::Image(es[i])));
        optSortirBloc[i]->setIcon(QIcon(frmImages::Image(es[i + 3])));
    }
    cmdDecouper->setIcon(QIcon(frmImages::Image(m.OrigineEnHaut ? images.imgDecoupeHaut : images.imgDecoupeBas)));
    optNiduY->setIcon(
        QIcon(frmImages::Image(m.OrigineEnHaut ? images.imgRetourAutoYhaut : images.imgRetourAutoYBas)));
    // Return to the origin is offered only on a machine that finds its origin automatically;
    // parking, only when automatic parking is on.
    cmdRetourOrigine->setEnabled(m.OrigineAutomatique);
    cmdPlierLePortique->setEnabled(m.ActiverRangementAuto);
}

void frmKorvane2D::InitialiserImagesEntreeSortie2D() { AppliquerImagesOrigine(); }

void frmKorvane2D::ControleImageHautBasEtRetourOrigine() { AppliquerImagesOrigine(); }

void frmKorvane2D::SynchroniserScrollBars(const std::string& nom) {
    QScrollBar* source;
    std::array<QScrollBar*, 3> autres;
    // The name picks which slider is the source; any other name returns without touching a slider.
    if (nom == "ChauffePendantDecoupe") {
        source = hscChauffePendantDecoupe;
        autres = {hscChauffeStop, hscChauffeDecoupe, hscChauffeFilManuel};
    } else if (nom == "ChauffeStop") {
        source = hscChauffeStop;
        autres = {hscChauffePendantDecoupe, hscChauffeDecoupe, hscChauffeFilManuel};
    } else if (nom == "ChauffeDecoupe") {
        source = hscChauffeDecoupe;
        autres = {hscChauffeStop, hscChauffePendantDecoupe, hscChauffeFilManuel};
    } else if (nom == "ChauffeFilManuel") {
        source = hscChauffeFilManuel;
        autres = {hscChauffeStop, hscChauffeDecoupe, hscChauffePendantDecoupe};
    } else {
        return;
    }
    // For example, ChauffeStop moved to 40: the three others are set to 40, each comes back here,
    // finds all at 40 and sets nothing.
    const int valeur = source->value();
    // Setting a slider runs its change, which comes back here with its own
    // name: only differing sliders are set, so the chain ends.
    for (QScrollBar* b : autres)
        if (b->value() != valeur) b->setValue(valeur);
}

void frmKorvane2D::AfficherChauffe(QLabel* etiquette, int valeur) {
    etiquette->setText(QString::fromStdString(TexteChauffeCurseur2D(valeur)));
}

void frmKorvane2D::hscChauffeDecoupe_Change() {
    // The heat in use is half the slider's value: 50 gives 25.0.
    ChauffeUtilisee = static_cast<float>(hscChauffeDecoupe->value()) / 2.0f;
    AfficherChauffe(lblChauffeDecoupe, hscChauffeDecoupe->value());
    SynchroniserScrollBars("ChauffeDecoupe");
}

void frmKorvane2D::hscChauffeStop_Change() {
    ChauffeUtilisee = static_cast<float>(hscChauffeStop->value()) / 2.0f;
    AfficherChauffe(lblChauffeStop, hscChauffeStop->value());
    SynchroniserScrollBars("ChauffeStop");
}

void frmKorvane2D::hscChauffePendantDecoupe_Change() {
    // A run in progress sends the new heat at its next pass.
    ChangerChauffePendantDecoupe2D(hscChauffePendantDecoupe->value());
    // The label is written after the new heat is passed on, then the other sliders follow.
    AfficherChauffe(lblChauffePendantDecoupe, hscChauffePendantDecoupe->value());
    SynchroniserScrollBars("ChauffePendantDecoupe");
}

void frmKorvane2D::hscChauffeFilManuel_Change() {
    // Only the label and the manual heat change here; unlike the cut and stop sliders, this one
    // does not write ChauffeUtilisee itself.
    AfficherChauffe(lblChauffeManuel, hscChauffeFilManuel->value());
    // The preheating length follows, and a wire heating by hand gets the new heat.
    ChangerChauffeFilManuel2D(hscChauffeFilManuel->value());
    SynchroniserScrollBars("ChauffeFilManuel");
}

}  // namespace korvane
