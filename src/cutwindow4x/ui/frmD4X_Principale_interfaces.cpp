// What the logic and the container reach of the cutting window: the seam of
// the cut computation and the runs, the container's initialisation, the
// machine-table save's 4-axis window, the material list and the board labels.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The design window's plug-in list (frmD4X_Principale.cpp keeps the hook).
void RemplirListePluginsD4X();

// ---- InterfaceFenetreDecoupeD4X ---------------------------------------------

void frmD4X_Principale::ActiverEnregistrementD4X(bool actif) {
    cmdEnregistrerSousD4X->setEnabled(actif);
    cmdActualiserEnregistrementD4X->setEnabled(actif);
}
void frmD4X_Principale::CalculerPerspectiveD4X(bool a, bool b, bool c) { vue_->CalculerPerspectiveD4X(a, b, c); }
void frmD4X_Principale::DefinirStatusBarD4X(const std::string& texte) { lblStatusBarD4X->setText(Q(texte)); }
void frmD4X_Principale::DessinerDecoupeD4X() { vue_->DessinerDecoupeD4X(); }
void frmD4X_Principale::DefinirMaxParcourir(int32_t maximum) { hscParcourir->setMaximum(maximum); }
void frmD4X_Principale::EffacerCalqueTemporaireD4X() { vue_->EffacerCalqueTemporaireD4X(); }
void frmD4X_Principale::DessinerPositionFilD4X(int32_t i) { vue_->DessinerPositionFilD4X(i); }
int32_t frmD4X_Principale::ValeurChauffeD4X() { return hscChauffeDecoupe4X->value(); }
void frmD4X_Principale::DessinerFilD4X(int32_t k, float f) {
    filDecoupe_ = {k, f, true};
    vue_->DessinerFilD4X(k, f);
}
void frmD4X_Principale::AfficherStopD4X(bool visible) {
    if (!visible) GarderLeFocus();
    cmdStopDecoupeD4X->setEnabled(visible);
    cmdStopDecoupeD4X->setVisible(visible);
    if (visible) cmdStopDecoupeD4X->raise();
}
void frmD4X_Principale::AfficherCadreArretD4X(bool visible) {
    // The breakpoint frame takes the wire offset's place, which the run does not use.
    frameDecalageD4X->setVisible(!visible);
    frameArretD4X->setVisible(visible);
    if (visible) {
        frameArretD4X->raise();
        cmdPoursuivreD4X->setFocus();
    }
}
void frmD4X_Principale::ArreterParcoursAutoD4X() { cmdParcourirAuto_Click(1); }
void frmD4X_Principale::AfficherPointParcoursD4X(int32_t i) {
    if (hscParcourir->value() == i) return;
    hscParcourir->setValue(i);
}
void frmD4X_Principale::MasquerAffichagesD4X() {
    decoupeImpossibleVisible_ = lblDecoupeImpossible->isVisible();
    voir5Coche_ = chkVoir[5]->isChecked();
    lblDecoupeImpossible->hide();
    chkVoir[5]->setChecked(false);
}
void frmD4X_Principale::RetablirAffichagesD4X() {
    lblDecoupeImpossible->setVisible(decoupeImpossibleVisible_);
    chkVoir[5]->setChecked(voir5Coche_);
}
void frmD4X_Principale::ActiverMemoBlocD4X(bool actif) { cmdMemoBloc->setEnabled(actif); }
void frmD4X_Principale::ActiverVueD4X(bool actif) {
    // Only a control losing its state gives the focus away: enabling the view
    // at a breakpoint leaves it on "Poursuivre la découpe".
    if (!actif) GarderLeFocus();
    frameVueD4X->setEnabled(actif);
    pctDecoupe4X->setEnabled(actif);
    pctChoixTraitsD4X->setEnabled(actif);
}
void frmD4X_Principale::ActiverOngletsD4X(bool actif) {
    if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().ActiverOnglets(actif);
}
void frmD4X_Principale::ActiverRafraichirUsbD4X(bool actif) { cmdRafraichirUsbD4X->setEnabled(actif); }
void frmD4X_Principale::ActiverDecoupeD4X(bool actif) {
    if (!actif) GarderLeFocus();
    cmdDecouperD4X->setEnabled(actif);
    chkExportGcode->setEnabled(actif);
}
void frmD4X_Principale::DefinirBlocDresseD4X(EtatBlocDresseD4X etat) {
    switch (etat) {
        case EtatBlocDresseD4X::Affiche: chkBlocDresse->show(); break;
        case EtatBlocDresseD4X::Actif:
            chkBlocDresse->setEnabled(true);
            imgAideBlocDresse->show();
            imgAideBlocDresse->raise();
            imgAideBlocDresseDesac->hide();
            break;
        case EtatBlocDresseD4X::Inactif:
            chkBlocDresse->setEnabled(false);
            imgAideBlocDresseDesac->show();
            imgAideBlocDresseDesac->raise();
            imgAideBlocDresse->hide();
            break;
    }
}
void frmD4X_Principale::ActiverActualiserEnregistrementD4X(bool actif) {
    cmdActualiserEnregistrementD4X->setEnabled(actif);
}

// ---- the container ----------------------------------------------------------

void frmD4X_Principale::AfficherDecoupeImpossible(const std::string& texte) {
    // Hidden with "": the text stays for the next showing.
    if (!texte.empty()) lblDecoupeImpossible->setText(Q(texte));
    lblDecoupeImpossible->setVisible(!texte.empty());
    if (!texte.empty()) lblDecoupeImpossible->raise();
}

void frmD4X_Principale::EffacerDessinTableD4X() { vue_->EffacerDessinTableD4X(); }

void frmD4X_Principale::InitialiserControles4Axes() {
    // The design window's own steps ran when the container made it; its
    // plug-in list is filled here, between its steps and this window's.
    RemplirListePluginsD4X();
    txtEpaisseurLest->setText(Q(FormatFichier(LireReglageSimple("EpaisseurLests", "30"), "#####0")));
    // The ballast the cut uses is the one the box shows.
    ParametresDecoupe4X.EpaisseurLests = ValeurNombre(txtEpaisseurLest->text().toStdString());
    txtPositionBloc[0]->setText(Q(FormatFichier(MachineCourante.MargeOrigineBloc, "###0.0##")));
    txtPositionBloc[1]->setText(Q(FormatFichier(0.0, "#####0.0##")));
    txtPositionBloc[2]->setText(Q(FormatFichier(0.0, "#####0.0##")));
    txtPositionBloc[3]->setText(Q(FormatFichier(MachineCourante.EcartementUtile, "#####0.0##")));
    lblDecoupeImpossible->setText(Q(Messages[48]));
    lblDecoupeImpossible->hide();
    for (int i = 1; i <= 2; ++i) lblNumPtSortieIntermediaire[i]->setText(QString::fromUtf8("N°   "));
    cmdParcourirAuto[1]->move(cmdParcourirAuto[0]->pos());
    cmdParcourirAuto[0]->raise();  // the walk's start button in front
    txtGuillotine[0]->setText(Q(FormatFichier(50.0, "#####0.0##")));
    txtGuillotine[1]->setText(Q(FormatFichier(90.0, "#####0.0##")));
    cmdActualiserEnregistrementD4X->setEnabled(false);
    cmdEnregistrerSousD4X->setEnabled(false);
    const std::pair<QWidget*, QWidget*> jumeaux[] = {
        {imgLestDesactive, imgEpaisseurLest},       {imgGuillotineDesactive, imgGuillotine},
        {imgAideVueDesactivee, imgAideZoomD4X},     {imgAideCoteDesactive, imgAideCoteDecalage},
        {imgAideAlgoDesactive, imgAideTypeDecalage}, {imgAideBlocDresseDesac, imgAideBlocDresse},
        {imgRotationsDesactive, imgSymboleRotationD4X}, {imgVDdesac, imgVitesse},
        {imgChauffeDesac, imgChauffe},              {imgSaigneeVDdesac, imgReglageSaignee[0]},
        {imgSaigneeVDsur2desac, imgReglageSaignee[1]}};
    for (const auto& [grise, actif] : jumeaux) {
        grise->move(actif->pos());
        grise->hide();
        actif->show();
        actif->raise();
    }
    RemplirCombosMatieres4Axes();
    // The values in use are shared with the 2D mode, whose window sets them
    // from its own bars (its load leaves 0.1 mm/s, its speed bar's least, in
    // the normal mode): whatever ran before, the 4-axis mode starts on the
    // current material.
    PrendreMatiereDeLaListeD4X();
}

// ---- FenetreTravail ---------------------------------------------------------

void frmD4X_Principale::InitialiserCurseursChauffe() { InitialiserCurseursChauffe4Axes(); }
void frmD4X_Principale::InitialiserCurseursVitesseSaignee() { InitialiserCurseursVitesseSaignee4Axes(); }
void frmD4X_Principale::RemplirMatieres() { RemplirCombosMatieres4Axes(); }
void frmD4X_Principale::PlacerBlocParDefaut(const PlacementBlocParDefaut& p) {
    txtPositionBloc[0]->setText(Q(p.txtPositionBloc[0]));
    txtPositionBloc[1]->setText(Q(p.txtPositionBloc[1]));
    if (p.optAlignementBlocZ >= 0 && p.optAlignementBlocZ < 4) optAlignementBlocZ[p.optAlignementBlocZ]->setChecked(true);
    txtPositionBloc[3]->setText(Q(p.txtPositionBloc[3]));
    txtPositionBloc[2]->setText(Q(p.txtPositionBloc[2]));
    for (int i = 1; i <= 2; ++i) {
        hscPositionSortieIntermediaire[i]->setMaximum(p.maxSortieIntermediaire[i - 1]);
        lblNumPtSortieIntermediaire[i]->setText(Q(p.lblNumPtSortieIntermediaire));
    }
}

// ---- the material list ------------------------------------------------------

void frmD4X_Principale::Remplir(const std::vector<std::string>& entrees, int selection) {
    comboMatieres->clear();
    for (const std::string& e : entrees) comboMatieres->addItem(Q(e));
    comboMatieres->setCurrentIndex(selection);
}

// ---- the board labels -------------------------------------------------------

void frmD4X_Principale::NomMachine(const std::string& nom) { lblNomMachineIniD4X->setText(Q(nom)); }
void frmD4X_Principale::CouleurInterface(int32_t c) {
    QPalette p = lblInfoInterfaceD4X->palette();
    p.setColor(QPalette::Window, CouleurQt(c));
    lblInfoInterfaceD4X->setPalette(p);
}
void frmD4X_Principale::CouleurCorrespondance(int32_t c) {
    QPalette p = lblCorrespondanceD4X->palette();
    p.setColor(QPalette::Window, CouleurQt(c));
    lblCorrespondanceD4X->setPalette(p);
}

// ---- installation -----------------------------------------------------------

void InstallerFenetreDecoupeD4X() {
    InstallerCreateurFenetreConteneur(1, []() -> QWidget* { return new frmD4X_Principale; });
}

}  // namespace korvane
