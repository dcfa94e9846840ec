/*
 * Runs the modal dialog that imports a material of another machine under a new name for the
 * current machine. Afficher loads the single instance on first use, refills the list from
 * EntreesImport, widens the window to its widest entry, then runs it modally and reports whether a
 * material was imported. Choosing an entry copies the source's name into the name box. Enter or
 * the save button passes the list position and the name to ImporterMatiere, and on success the
 * material in use is set and the 4-axis or 2D lists are refilled before the dialog closes.
 */
#include "materials/ui/frmImporterMatiere.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

#include "core/etat_projet.h"
#include "materials/etat.h"
#include "materials/gestion_matieres.h"
#include "materials/listes_matieres_4axes.h"
#include "materials/ui/frmD4X_matieres.h"
#include "materials/ui/panneau_matieres_2d.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/qt/controles.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Created and loaded once; instance_ is a QPointer, so after Decharger deletes the window it reads
// null and the next call builds and loads a new one.
frmImporterMatiere& frmImporterMatiere::Instance() {
    if (!instance_) {
        instance_ = new frmImporterMatiere;
        instance_->Form_Load();
    }
    return *instance_;
}

bool frmImporterMatiere::EstChargee() { return instance_ != nullptr; }

void frmImporterMatiere::Decharger() { delete instance_.data(); }

frmImporterMatiere::frmImporterMatiere() {
    setObjectName("frmImporterMatiere");
    // The fixed pixel layout is only the starting size: AjusterLargeurALaListe later widens the
    // window and moves its right-hand controls.
    setFixedSize(460, 200);
    setWindowTitle("Importer une matière d'une autre table");
    lblImporterRenommerMatiere = Controle<QLabel>(this, "lblImporterRenommerMatiere", 12, 8, 436, 64);
    lblImporterRenommerMatiere->setWordWrap(true);
    comboMatieresImport = Controle<QComboBox>(this, "comboMatieresImport", 12, 78, kLargeurListe, 24);
    lblNomTable = Controle<QLabel>(this, "lblNomTable", 12, 114, 200, 22);
    lblNomTable->setText("Nom pour la machine courante");
    txtNouveauNom = Controle<QLineEdit>(this, "txtNouveauNom", 216, 114, 232, 22);
    cmdValider = Controle<QPushButton>(this, "cmdValider", 216, 156, 120, 30);
    cmdValider->setText("Sauver le nom");
    cmdAnnuler = Controle<QPushButton>(this, "cmdAnnuler", 344, 156, 104, 30);
    cmdAnnuler->setText("Annuler");
    // Enter in the name box presses cmdValider; no button is a default one,
    // so that Enter is not taken twice.
    for (QPushButton* b : {cmdValider, cmdAnnuler}) b->setAutoDefault(false);

    // activated comes only from the user's choice, so a refill done in code copies no name;
    // Form_Activate runs the Click itself.
    connect(comboMatieresImport, &QComboBox::activated, this, [this] { comboMatieresImport_Click(); });
    connect(txtNouveauNom, &QLineEdit::returnPressed, cmdValider, &QPushButton::click);
    connect(cmdValider, &QPushButton::clicked, this, [this] { cmdValider_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmImporterMatiere::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmImporterMatiere_En(this);
    else
        Traduire_frmImporterMatiere(this);
}

bool frmImporterMatiere::Afficher() {
    frmImporterMatiere& f = Instance();
    // Cleared before exec so that a cancel or a refused import returns false; only
    // cmdValider_Click sets it.
    f.importee_ = false;
    f.Form_Activate();
    f.exec();
    return f.importee_;
}

void frmImporterMatiere::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // Each time the dialog shows, the name box's cursor goes to its end without selecting text.
    if (visible) txtNouveauNom->end(false);
}

void frmImporterMatiere::Form_Activate() {
    {
        const QSignalBlocker b(comboMatieresImport);
        comboMatieresImport->clear();
        for (const std::string& e : EntreesImport()) comboMatieresImport->addItem(Q(e));
        // With no entry the index is -1, no Click runs, and the name box keeps its last text.
        comboMatieresImport->setCurrentIndex(comboMatieresImport->count() > 0 ? 0 : -1);
    }
    AjusterLargeurALaListe();
    if (comboMatieresImport->count() > 0) comboMatieresImport_Click();
}

void frmImporterMatiere::AjusterLargeurALaListe() {
    // Every entry is seen whole, in the list and in the box: the window grows
    // to the widest (within the screen), its buttons kept at its right.
    int plusLarge = 0;
    for (int i = 0; i < comboMatieresImport->count(); ++i)
        plusLarge = std::max(plusLarge, comboMatieresImport->fontMetrics().horizontalAdvance(
                                            comboMatieresImport->itemText(i)));
    // Without a screen a 1920 by 1080 area is assumed.
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    // The box is at least kLargeurListe wide and leaves 12 pixels on each side plus 16 inside the
    // screen: on a 1920-pixel screen it stops at 1880, the window at 1904.
    const int liste = std::clamp(plusLarge + kMargeEntreeListe, kLargeurListe, ecran.width() - 2 * 12 - 16);
    // The drop-down list gets the full text width even when the box itself is held back by the
    // screen.
    comboMatieresImport->view()->setMinimumWidth(plusLarge + kMargeEntreeListe);
    setFixedSize(liste + 2 * 12, height());
    comboMatieresImport->resize(liste, comboMatieresImport->height());
    lblImporterRenommerMatiere->resize(liste, lblImporterRenommerMatiere->height());
    // The right edge shared by the list, label, name box and Cancel; Save sits 8 pixels left of
    // Cancel.
    const int droite = 12 + liste;
    txtNouveauNom->resize(droite - txtNouveauNom->x(), txtNouveauNom->height());
    cmdAnnuler->move(droite - cmdAnnuler->width(), cmdAnnuler->y());
    cmdValider->move(cmdAnnuler->x() - 8 - cmdValider->width(), cmdValider->y());
}

void frmImporterMatiere::comboMatieresImport_Click() {
    // List entries map to the 1-based MatieresAutresMachines: entry 0 is source 1, and no
    // selection (-1) gives source 0, which is ignored.
    const int source = comboMatieresImport->currentIndex() + 1;
    if (source < 1 || source > MatieresAutresMachines.UBound()) return;
    // The source's own name, ready for a suffix.
    txtNouveauNom->setText(Q(MatieresAutresMachines[source].Nom));
    txtNouveauNom->setFocus();
    txtNouveauNom->end(false);
}

void frmImporterMatiere::cmdValider_Click() {
    int nouvelle = 0;
    // Takes the 1-based source and the typed name, and writes the new material's index into
    // nouvelle.
    switch (ImporterMatiere(comboMatieresImport->currentIndex() + 1, txtNouveauNom->text().toStdString(), nouvelle)) {
        case IssueImport::NomRefuse: return;  // the dialog stays open for another name
        case IssueImport::SansNom: reject(); return;
        case IssueImport::Importee: break;
    }
    importee_ = true;
    ActualiserListes(nouvelle);
    accept();
}

void frmImporterMatiere::ActualiserListes(int nouvelle) {
    // The entry to select is the list's count before it is refilled.
    const auto entree = [nouvelle](int compte) {
        // A count outside 0 to UBound of MatieresMachine falls back to nouvelle.
        return compte >= 0 && compte <= MatieresMachine.UBound() ? compte : nouvelle;
    };
    // Every tab other than KV2D takes the 4-axis path; when the 4-axis window was never loaded,
    // nouvelle is used directly.
    if (OngletActif != "KV2D") {
        const int idx = entree(frmD4X_matieres::EstChargee() ? frmD4X_matieres::Instance().comboMatieres->count()
                                                             : nouvelle);
        MatiereUtilisee = MatieresMachine[idx];
        // Both 4-axis lists select the material in use, running their Click.
        RemplirCombosMatieres4Axes();
        return;
    }
    // The 2D panel may be absent: then nouvelle is selected and only MatiereUtilisee changes, with
    // no list refilled.
    PanneauMatieres2D* panneau = PanneauMatieres2D::Installe();
    const int idx = entree(panneau ? panneau->comboMatieres()->count() : nouvelle);
    MatiereUtilisee = MatieresMachine[idx];
    if (panneau) panneau->RemplirComboMatieres2D();
}

}  // namespace korvane
