// The 2D window's commands beside the tools: the automatic block, the
// settings and machine-table windows, the board refresh and its status
// labels, the zoom hint, the add-point marker, and keeping the session awake.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/etat.h"
#include "core/sequences.h"
#include "design2d/bloc_projet.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/saisie_bloc.h"
#include "design2d/ui/calque_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/carte_tenue.h"
#include "machine/memoires_qtr5x.h"
#include "machine/ouvreur_parametres.h"
#include "messages/messages.h"
#include "platform/shell/veille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/ui/frmInformations.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Colorer(QLabel* l, int32_t couleur) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, CouleurQt(couleur));
    l->setPalette(p);
}

}  // namespace

void frmKorvane2D::ConnecterCommandes() {
    connect(cmdBlocAuto, &QPushButton::clicked, this, [this] { cmdBlocAuto_Click(); });
    connect(cmdInformation, &QPushButton::clicked, this, [this] { cmdInformation_Click(); });
    connect(cmdSettings, &QPushButton::clicked, this, [this] { cmdSettings_Click(); });
    connect(cmdRafraichirUsb, &QPushButton::clicked, this, [this] {
        // The window's band stays usable while the wire moves: a refresh would
        // reload the board's table in mid-stream.
        if (RefuserCarteTenue()) return;
        cmdRafraichirUsb_Click();
    });
    connect(pctZoomInfo, &ZoneDessin::MouseUp, this, [this](int bouton, int, double x, double y) {
        // A click: released over the picture.
        if (bouton == vbLeftButton && pctZoomInfo->rect().contains(pctZoomInfo->VersPixels(x, y).toPoint()))
            pctZoomInfo_Click();
    });
    connect(pctAjoutPoint, &ZoneDessin::MouseDown, this,
            [this](int bouton, int shift, double x, double y) { pctAjoutPoint_MouseDown(bouton, shift, x, y); });
    connect(pctAjoutPoint, &ZoneDessin::DragOver, this,
            [this](ZoneDessin* source, double x, double y, int etat) { pctAjoutPoint_DragOver(source, x, y, etat); });
    // Dropped back on itself: the marker shows only its own drawing again.
    connect(pctAjoutPoint, &ZoneDessin::DragDrop, this, [this](ZoneDessin* source, double, double) {
        if (source == pctAjoutPoint) EffacerCalque(*pctAjoutPoint);
    });
}

// ---- automatic block --------------------------------------------------------------

void frmKorvane2D::cmdBlocAuto_Click() {
    if (NbSequencesTransf == 0 || RefuserCarteTenue()) return;
    CalculerEncombrementProjet();
    CalculerBlocAutomatique({XminProjet, XmaxProjet, YminProjet, YmaxProjet}, MargesInterieuresBlocX,
                            MargesInterieuresBlocY, BlocX, BlocY);
    txtBloc[0]->setText(Q(TexteBoiteBloc(BlocY)));
    txtBloc[1]->setText(Q(TexteBoiteBloc(BlocX)));
    CentrerSelectionDansBloc();
    if (chkZoomProjet->isChecked()) ZoomerVueProjet2D(0, BlocX, 0, BlocY);
    TracerProjet2D(false);  // recorded for undo
}

// ---- settings and machine tables ----------------------------------------------------

void frmKorvane2D::cmdInformation_Click() {
    // The window refuses to open while anything holds the board: its wait
    // would hold the loop that drives the wire.
    const std::string mode = ModeNormalExpert;
    frmInformations::Afficher();
    if (ModeNormalExpert == mode) return;
    PositionEtAffichageDesControlesModeNormalOuExpert(ModeNormalExpert);
    RemplirComboMatieres2D();
}

// The tables window refreshes the 2D window's sliders and materials itself
// when it saves a table.
void frmKorvane2D::cmdSettings_Click() {
    // Its memories, save and test area send to the board, which a cut holds.
    if (RefuserCarteTenue()) return;
    OuvrirParametresTables();
}

// ---- board link -------------------------------------------------------------------------

void frmKorvane2D::cmdRafraichirUsb_Click() { RafraichirUsb("KV2D"); }

// ---- zoom hint and add-point marker --------------------------------------------------------

void frmKorvane2D::pctZoomInfo_Click() {
    MsgBox(MessagesEtTitres[1][55], vbOKOnly + vbInformation, MessagesEtTitres[2][55]);
}

void frmKorvane2D::pctAjoutPoint_MouseDown(int bouton, int /*shift*/, double x, double y) {
    if (bouton != vbLeftButton) return;
    TypeSequence point;
    point.NombrePoints = 1;
    point.Selection = 0;
    point.Points.ReDim(1);
    point.Points[1].X = 1;
    point.Points[1].Y = 1;
    CalculerEncombrementSequence(point);
    SequenceGlissee = point;
    OrigineGlisserX = static_cast<float>(x);
    OrigineGlisserY = static_cast<float>(y);
    pctAjoutPoint->Drag(vbBeginDrag);
}

void frmKorvane2D::pctAjoutPoint_DragOver(ZoneDessin* source, double x, double y, int etat) {
    if (!source || source->objectName() != "pctAjoutPoint") return;
    // A blue cross follows the pointer while it is over the marker, above the
    // marker's own drawing.
    Calque2D calque(*pctAjoutPoint);
    DecalageGlisserX = static_cast<float>(x) - OrigineGlisserX;
    DecalageGlisserY = static_cast<float>(y) - OrigineGlisserY;
    if (etat == vbLeave) return;
    const double dx = DecalageGlisserX, dy = DecalageGlisserY;
    pctAjoutPoint->Line(dx + 10, dy + 10, dx + 18, dy + 18, vbBlue);
    pctAjoutPoint->Line(dx + 10, dy + 18, dx + 18, dy + 10, vbBlue);
}

// ---- the session kept awake -------------------------------------------------------------------

// Held from the load to the unload; each tick asks again if no screen-saver
// service had answered before (one that starts later is found then).
void frmKorvane2D::TimerScreenSaver_Timer() { InhiberMiseEnVeille(TexteAjoute("o2d_veille")); }

// ---- what other parts of the program reach through seams --------------------------------------

namespace {

// The status labels of the board link, while the window is loaded.
class EtiquettesLien2D : public EtiquettesLienQTR5X {
public:
    void NomMachine(const std::string& nom) override { F().lblNomMachineINI->setText(Q(nom)); }
    void CouleurInterface(int32_t couleur) override { Colorer(F().lblInfoInterface, couleur); }
    void CouleurCorrespondance(int32_t couleur) override { Colorer(F().lblCorrespondance, couleur); }

private:
    static frmKorvane2D& F() { return *frmKorvane2D::InstanceChargee(); }
};

// The settings window's refresh of the 2D window. The 4-axis half goes to
// whatever was installed before (the 4-axis windows' own object).
class ReglagesFenetre2D : public InterfaceReglagesFenetres {
public:
    InterfaceReglagesFenetres* quatreAxes = nullptr;

    bool Fenetre2DChargee() const override { return frmKorvane2D::InstanceChargee() != nullptr; }
    void InitialiserCurseursVitesseSaignee2D() override {
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) f->InitialiserCurseursVitesseSaignee2D();
    }
    void DefinirCurseursVitesseSaignee2D(int32_t vitesse, int32_t saignee) override {
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) {
            f->hscVitesseBDD->setValue(vitesse);
            f->hscVitesseManuel->setValue(vitesse);
            f->hscSaigneeBDD->setValue(saignee);
        }
    }
    void DefinirCoeffNettoyage2D(const std::string& texte) override {
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) f->lblCoeffNettoyage->setText(Q(texte));
    }
    void InitialiserCurseursVitesseSaignee4Axes() override {
        if (quatreAxes) quatreAxes->InitialiserCurseursVitesseSaignee4Axes();
    }
    void DefinirCoeffNett4X(const std::string& texte) override {
        if (quatreAxes) quatreAxes->DefinirCoeffNett4X(texte);
    }
};

}  // namespace

void InstallerLiensFenetre2D() {
    static EtiquettesLien2D etiquettes;
    InstallerEtiquettesLienQTR5X(FenetreLienQTR5X::KV2D, []() -> EtiquettesLienQTR5X* {
        return frmKorvane2D::InstanceChargee() ? &etiquettes : nullptr;
    });
    static ReglagesFenetre2D reglages;
    if (InterfaceReglagesFenetres* avant = InstallerReglagesFenetres(&reglages); avant != &reglages)
        reglages.quatreAxes = avant;
}

}  // namespace korvane
