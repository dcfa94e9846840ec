/*
 * Binds the 2D window's material controls by name and sends their signals to handlers that read
 * and write the material base (MatieresMachine) and the values in use (MatiereUtilisee,
 * VitesseUtilisee, SaigneeUtilisee). Filling the list blocks its signals, and then Selectionner
 * runs comboMatieres_Click once by hand. That click moves the heat slider and, in the expert
 * layout, the speed and kerf sliders, whose valueChanged then updates the value in use and its
 * label. The handlers take list entry i as MatieresMachine[i], and each management command that
 * changes the base refills the list.
 */
#include "materials/ui/panneau_matieres_2d.h"

#include <QSignalBlocker>
#include <QWidget>

#include "core/nombres.h"
#include "machine/etat.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "materials/gestion_matieres.h"
#include "materials/listes_matieres_2d.h"
#include "materials/ui/frmImporterMatiere.h"

namespace korvane {

namespace {

template <typename T>
T* Trouver(QWidget* hote, const QString& nom) {
    T* c = hote->findChild<T*>(nom);
    // A missing control is fatal at construction, so every pointer taken through Trouver is
    // non-null afterwards, and renaming a control in the window stops the program here.
    if (!c) qFatal("The material panel has no control %s", qPrintable(nom));
    return c;
}

// The range is read afresh at each call, so ranges set later by the initialisers are taken into
// account; with scale 10, the sliderMoved labels show position 125 as 12.5.
Curseur CurseurDe(const QAbstractSlider* b, float echelle) { return {b->minimum(), b->maximum(), echelle}; }

QString TexteVitesse(float v) { return QString::fromStdString(Format(v, "0.0") + " mm/s"); }
QString TexteSaignee(float s) { return QString::fromStdString(Format(s, "#0.0") + " mm"); }

}  // namespace

PanneauMatieres2D::PanneauMatieres2D(QWidget* hote, LecteurReglagesPanneau2D reglages)
    : QObject(hote),
      hote_(hote),
      reglages_(std::move(reglages)),
      combo_(Trouver<QComboBox>(hote, "comboMatieres")),
      chauffe_(Trouver<QAbstractSlider>(hote, "hscChauffeDecoupe")),
      vitesse_(Trouver<QAbstractSlider>(hote, "hscVitesseBDD")),
      vitesseManuel_(Trouver<QAbstractSlider>(hote, "hscVitesseManuel")),
      saignee_(Trouver<QAbstractSlider>(hote, "hscSaigneeBDD")),
      etiquetteVitesse_(Trouver<QLabel>(hote, "lblVitesseDecoupe")),
      etiquetteSaignee_(Trouver<QLabel>(hote, "lblValeurSaignee")) {
    // The four buttons cmdGestionMatiere_0..3 share one handler, and the captured i tells it which
    // command to run.
    for (int i = 0; i < 4; ++i) {
        gestion_[i] = Trouver<QAbstractButton>(hote, QString("cmdGestionMatiere_%1").arg(i));
        connect(gestion_[i], &QAbstractButton::clicked, this, [this, i] { cmdGestionMatiere_Click(i); });
    }
    // The list's Click: a selection made by the program (the window's own
    // filling included) and the user's choice, also of the entry already
    // selected (a change then runs it twice, to the same state).
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1, an empty list or no selection, is skipped so that no material is read for it.
        if (i >= 0) comboMatieres_Click();
    });
    connect(combo_, &QComboBox::activated, this, [this] { comboMatieres_Click(); });
    connect(vitesse_, &QAbstractSlider::valueChanged, this, [this] { hscVitesseBDD_Change(); });
    // Dragging updates only the label here; the value in use changes only through valueChanged.
    connect(vitesse_, &QAbstractSlider::sliderMoved, this,
            [this](int v) { etiquetteVitesse_->setText(TexteVitesse(static_cast<float>(v) / 10)); });
    connect(saignee_, &QAbstractSlider::valueChanged, this, [this] { hscSaigneeBDD_Change(); });
    connect(saignee_, &QAbstractSlider::sliderMoved, this,
            [this](int v) { etiquetteSaignee_->setText(TexteSaignee(static_cast<float>(v) / 10)); });
    // The latest panel replaces any earlier one, and the QPointer makes Installe return null once
    // this object is destroyed with hote.
    installe_ = this;
}

PanneauMatieres2D::~PanneauMatieres2D() = default;

PanneauMatieres2D* PanneauMatieres2D::Installe() { return installe_.data(); }

// May return null, and the heat initialiser skips the sliders the window lacks.
QAbstractSlider* PanneauMatieres2D::Curseur(const char* nom) const { return hote_->findChild<QAbstractSlider*>(nom); }

// ------------------------------------------------------------------ list and sliders

void PanneauMatieres2D::RemplirComboMatieres2D() {
    {
        // Signals are blocked so that clearing and adding entries runs no Click for intermediate
        // selections; Selectionner then runs it once.
        const QSignalBlocker b(combo_);
        combo_->clear();
        for (const std::string& e : EntreesMatieres2D(reglages_().Expert)) combo_->addItem(QString::fromStdString(e));
    }
    // With an empty base nothing is selected, and the update and delete buttons are disabled.
    Selectionner(MatieresMachine.empty() ? -1 : IndexMatiereMachine(MatiereUtilisee.Nom));
}

void PanneauMatieres2D::Selectionner(int index) {
    {
        const QSignalBlocker b(combo_);
        // Blocked here as well so that the Click runs exactly once below, even when index is
        // already current and setCurrentIndex would emit nothing.
        combo_->setCurrentIndex(index);
    }
    if (index >= 0) {
        comboMatieres_Click();
        return;
    }
    // With no selection, update and delete have no target.
    gestion_[1]->setEnabled(false);
    gestion_[2]->setEnabled(false);
}

void PanneauMatieres2D::InitialiserCurseursVitesseSaignee2D() {
    const CurseursMatiere c = CurseursMatiere2D(reglages_().SaigneeMaxiSoft);
    vitesse_->setRange(c.Vitesse.Min, c.Vitesse.Max);
    vitesseManuel_->setRange(c.Vitesse.Min, c.Vitesse.Max);
    saignee_->setRange(c.Saignee.Min, c.Saignee.Max);
}

void PanneauMatieres2D::InitialiserCurseursChauffe2D() {
    // Only the maximum is taken, and all four heat sliders start at 0.
    const int maxi = CurseursMatiere2D(reglages_().SaigneeMaxiSoft).Chauffe.Max;
    for (const char* nom : {"hscChauffePendantDecoupe", "hscChauffeDecoupe", "hscChauffeFilManuel", "hscChauffeStop"}) {
        QAbstractSlider* b = Curseur(nom);
        if (!b) continue;
        b->setSingleStep(1);
        b->setPageStep(10);
        b->setRange(0, maxi);
    }
}

void PanneauMatieres2D::comboMatieres_Click() {
    const int i = combo_->currentIndex();
    // An index beyond the base's last entry is ignored rather than read.
    if (i < 0 || i > MatieresMachine.UBound()) return;
    // Entry 0, the default material, can be neither updated nor deleted.
    gestion_[1]->setEnabled(i != 0);
    gestion_[2]->setEnabled(i != 0);
    const bool expert = reglages_().Expert;
    // Built from the sliders' current ranges, with the kerf slider filling both of the last two
    // slots.
    const CurseursMatiere c{CurseurDe(chauffe_, 2), CurseurDe(vitesse_, 10), CurseurDe(saignee_, 10),
                            CurseurDe(saignee_, 10)};
    // Each slider's Change runs when its position changes.
    const TypeMatiere m = MatieresMachine[i];
    // Heat is set in both layouts, at scale 2, matching heat sliders that run to twice the maximum
    // heat.
    chauffe_->setValue(PositionCurseur(m.ChauffeDecoupe, c.Chauffe));
    if (expert) {
        vitesse_->setValue(PositionVitesse2D(m.VitesseDecoupe, c.Vitesse));
        vitesseManuel_->setValue(vitesse_->value());
        saignee_->setValue(PositionCurseur(m.SaigneeVD, c.Saignee));
    }
    SelectionnerMatiere2D(i, c, expert);
}

void PanneauMatieres2D::hscVitesseBDD_Change() {
    vitesseManuel_->setValue(vitesse_->value());
    VitesseUtilisee = ValeurCurseur(vitesse_->value(), CurseurDe(vitesse_, 10));
    etiquetteVitesse_->setText(TexteVitesse(VitesseUtilisee));
}

void PanneauMatieres2D::hscSaigneeBDD_Change() {
    SaigneeUtilisee = ValeurCurseur(saignee_->value(), CurseurDe(saignee_, 10));
    etiquetteSaignee_->setText(TexteSaignee(SaigneeUtilisee));
}

// ------------------------------------------------------------------ material commands

void PanneauMatieres2D::cmdGestionMatiere_Click(int index) {
    switch (index) {
        case 0: {
            // An empty name means none was given, and nothing changes.
            const std::string nom = DemanderNomNouvelleMatiere();
            if (nom.empty()) return;
            // The new material's index makes it the material in use before the refill, so the
            // refill selects it by its name.
            const int n = AjouterMatiere(nom, ValeursEnUsage2D(reglages_().Expert));
            MatiereUtilisee = MatieresMachine[n];
            RemplirComboMatieres2D();
            return;
        }
        case 1: {
            // Never the default material: its button is disabled, and the cut
            // offers the update only for another one.
            const int i = combo_->currentIndex();
            // A refusal leaves the base and the list as they were.
            if (!RemplacerMatiere(i, ValeursEnUsage2D(reglages_().Expert))) return;
            // Read again after the replacement so that the material in use carries the new values.
            MatiereUtilisee = MatieresMachine[i];
            RemplirComboMatieres2D();
            return;
        }
        case 2: {
            // Read before the deletion, because the refill resets the selection.
            const int i = combo_->currentIndex();
            if (!SupprimerMatiereEnUsage()) return;
            RemplirComboMatieres2D();
            // The material listed just before the deleted one becomes current.
            if (i - 1 >= 1 && i - 1 <= MatieresMachine.UBound()) Selectionner(i - 1);
            return;
        }
        case 3:
            // The import dialog refreshes the lists itself, including the panel Installe returns,
            // so its result is not needed here.
            if (ImportPossible()) frmImporterMatiere::Afficher();
            return;
        default: return;
    }
}

}  // namespace korvane
