// What the logic reaches of the design window: its controls through
// InterfaceFenetreCPX, the dimension labels, the library tree's status, and
// the settings window's 4-axis half.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "design4x/insertion_commandes_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/fenetres_travail.h"
#include "materials/ui/frmD4X_matieres.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/groupes_options.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"

namespace korvane {

namespace {
// Gives the logic its reach into the design window's widgets by two routes: a ControlesCPX enum
// with an index mapped by ControleDe, and a control name with an index looked up among the
// children by ControleParNom. Both routes follow the same rules. A checkable button reads and
// writes as 0 or 1. A non-checkable button reads 0 and is clicked when set to any non-zero value.
// A control that is not found reads as enabled, and writing to it does nothing. Text passes
// between the logic's CRLF and the boxes' LF line ends. The 4-axis half of the settings interface
// is one static object, installed once and reaching the work window, the materials window and
// lblCoeffNett.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Single controls answer only to index 0, the paired arrays to 0 or 1, and optSelection to 0
// through 4. Any other index gives null, which Valeur reads as 0, DefinirValeur ignores and Actif
// reports as enabled.
QWidget* frmCPX_Principale::ControleDe(ControleCPX c, int16_t index) const {
    const bool paire = index == 0 || index == 1;
    switch (c) {
        case ControleCPX::chkFil: return index == 0 ? chkFil : nullptr;
        case ControleCPX::chkSurface: return index == 0 ? chkSurface : nullptr;
        case ControleCPX::optSelection: return index >= 0 && index < 5 ? optSelection[index] : nullptr;
        case ControleCPX::chkVoirBlocCPX: return index == 0 ? chkVoirBlocCPX : nullptr;
        case ControleCPX::chkAfficherPoints: return paire ? chkAfficherPoints[index] : nullptr;
        case ControleCPX::chkAfficherProfil: return paire ? chkAfficherProfil[index] : nullptr;
        case ControleCPX::chkInsertionProfils: return index == 0 ? chkInsertionProfils : nullptr;
        case ControleCPX::cmdRAZVueCote: return index == 0 ? cmdRAZVueCote : nullptr;
    }
    // Reached only when c holds a value that none of the cases name.
    return nullptr;
}

int16_t frmCPX_Principale::Valeur(ControleCPX c, int16_t index) const {
    // qobject_cast of a null pointer is null, so a missing control reads 0, as does cmdRAZVueCote,
    // which is not checkable.
    if (auto* b = qobject_cast<QAbstractButton*>(ControleDe(c, index)))
        return b->isCheckable() && b->isChecked() ? 1 : 0;
    return 0;
}

void frmCPX_Principale::DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) {
    auto* b = qobject_cast<QAbstractButton*>(ControleDe(c, index));
    if (!b) return;
    if (!b->isCheckable()) {
        if (valeur != 0) b->click();  // a command button pressed from code runs its Click
        return;
    }
    if (c == ControleCPX::optSelection && valeur == 0) return;  // an option is left by choosing another
    // Qt's setChecked emits toggled only when the state really changes, so the handlers wired in
    // ConnecterDessin and ConnecterOutils run only then.
    b->setChecked(valeur != 0);
}

bool frmCPX_Principale::Actif(ControleCPX c, int16_t index) const {
    const QWidget* w = ControleDe(c, index);
    // A control that is not found counts as enabled, so a caller's check does not block it.
    return !w || w->isEnabled();
}

void frmCPX_Principale::DefinirActif(ControleCPX c, int16_t index, bool actif) {
    if (QWidget* w = ControleDe(c, index)) w->setEnabled(actif);
}

int32_t frmCPX_Principale::ValeurBarre(BarreCPX b) const {
    // Any value other than hscOmega reads vscAlpha.
    return b == BarreCPX::hscOmega ? hscOmega->value() : vscAlpha->value();
}

void frmCPX_Principale::DefinirValeurBarre(BarreCPX b, int32_t valeur) {
    (b == BarreCPX::hscOmega ? hscOmega : vscAlpha)->setValue(valeur);
}

std::string frmCPX_Principale::TexteCommentaire() const {
    // The box holds LF line ends and the logic holds CRLF. With DefinirTexteCommentaire the text
    // round-trips: "a\r\nb" goes into the box as "a\nb" and comes back as "a\r\nb".
    return txtCommentaire->toPlainText().replace("\n", "\r\n").toStdString();
}

void frmCPX_Principale::DefinirTexteCommentaire(const std::string& texte) {
    txtCommentaire->setPlainText(Q(texte).replace("\r\n", "\n"));
}

void frmCPX_Principale::DefinirCouleurVoirCommentaires(int32_t couleur) {
    // A check box fills its background with its background role (the button's).
    QPalette p = chkVoirCommentaires->palette();
    // Both the Window role and the box's own background role get the colour, so either one that is
    // painted shows it.
    p.setColor(QPalette::Window, CouleurQt(couleur));
    p.setColor(chkVoirCommentaires->backgroundRole(), CouleurQt(couleur));
    chkVoirCommentaires->setPalette(p);
}

// ---- the controls by name ------------------------------------------------------

QWidget* frmCPX_Principale::ControleParNom(const std::string& nom, int16_t index) const {
    // The indexed name from NomElement is tried first. At index 0 the bare name is tried as well,
    // so a control without an array answers to index 0. A miss is logged and returns null.
    if (auto* w = findChild<QWidget*>(NomElement(nom.c_str(), index))) return w;
    if (index == 0)
        if (auto* w = findChild<QWidget*>(Q(nom))) return w;
    qWarning("frmCPX_Principale: no control %s(%d)", nom.c_str(), index);
    return nullptr;
}

int16_t frmCPX_Principale::ValeurControle(const std::string& nom, int16_t index) const {
    if (auto* b = qobject_cast<QAbstractButton*>(ControleParNom(nom, index)))
        return b->isCheckable() && b->isChecked() ? 1 : 0;
    return 0;
}

void frmCPX_Principale::DefinirValeurControle(const std::string& nom, int16_t index, int16_t valeur) {
    auto* b = qobject_cast<QAbstractButton*>(ControleParNom(nom, index));
    if (!b) return;
    if (!b->isCheckable()) {
        // A button pressed from code runs its Click.
        if (valeur == 0) return;
        // cmdZoomAll alone has its handler called directly instead of through click().
        if (b == cmdZoomAll)
            cmdZoomAll_Click();
        else
            b->click();
        return;
    }
    // Its Click runs only on a real change; an option unticked is left with
    // none ticked in its place.
    if (valeur == 0)
        DecocherOption(b);
    else
        b->setChecked(true);
}

bool frmCPX_Principale::ControleActif(const std::string& nom, int16_t index) const {
    const QWidget* w = ControleParNom(nom, index);
    // A name that is not found counts as enabled, as in Actif.
    return !w || w->isEnabled();
}

void frmCPX_Principale::ActiverControle(const std::string& nom, int16_t index, bool actif) {
    // Goes through ChangerEtatControle, so a control being turned off passes through focus_ first.
    if (QWidget* w = ControleParNom(nom, index)) ChangerEtatControle(w, actif);
}

void frmCPX_Principale::MettreModeTemporaireDeCote() { MettreInsertionDeCote(); }

void frmCPX_Principale::ReprendreModeTemporaire() { ReprendreInsertion(); }

void frmCPX_Principale::TerminerModeTemporaire() {
    // The insertion is taken back up before the mode is abandoned, the same first step that
    // ReprendreModeTemporaire takes alone.
    ReprendreInsertion();
    AbandonnerModeInsertion(*this);
}

void frmCPX_Principale::AfficherControle(const std::string& nom, int16_t index, bool visible) {
    if (QWidget* w = ControleParNom(nom, index)) ChangerVisibiliteControle(w, visible);
}

std::string frmCPX_Principale::TexteBoite(const std::string& nom, int16_t index) const {
    QWidget* w = ControleParNom(nom, index);
    // Only line edits and labels carry text. Any other widget, or a name that is not found, reads
    // as an empty string, and setting its text does nothing.
    if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();  // lblStatusBarCPX
    return std::string();
}

void frmCPX_Principale::DefinirTexteBoite(const std::string& nom, int16_t index, const std::string& texte) {
    QWidget* w = ControleParNom(nom, index);
    if (auto* t = qobject_cast<QLineEdit*>(w)) t->setText(Q(texte));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Q(texte));
}

void frmCPX_Principale::SelectionnerTexteBoite(const std::string& nom, int16_t index) {
    // Selecting all applies only to a line edit; anything else is ignored.
    if (auto* t = qobject_cast<QLineEdit*>(ControleParNom(nom, index))) t->selectAll();
}

void frmCPX_Principale::AfficherDimensionsCPX(const TextesDimensionsCPX& t) {
    // Index 0 and 1 of each paired field in t go to the matching pair of widgets.
    for (int i = 0; i < 2; ++i) {
        lblNomFichier[i]->setText(Q(t.lblNomFichier[i]));
        txtCorde[i]->setText(Q(t.txtCorde[i]));
        lblHauteur[i]->setText(Q(t.lblHauteur[i]));
    }
    txtDiedreMm->setText(Q(t.txtDiedreMm));
    txtDiedreDeg->setText(Q(t.txtDiedreDeg));
    lblDiedre->setText(Q(t.lblDiedre));
    txtFleche->setText(Q(t.txtFleche));
    lblFleche->setText(Q(t.lblFleche));
    txtEcartementZ->setText(Q(t.txtEcartementZ));
}

void frmCPX_Principale::NodeClick(QTreeWidgetItem* noeud) { TreeBibliothequeCPX_NodeClick(noeud); }

void frmCPX_Principale::DefinirStatut(const std::string& texte) { lblStatusBarCPX->setText(Q(texte)); }

// ---- the settings window's 4-axis half --------------------------------------

namespace {

// The 2D members do nothing, and Fenetre2DChargee reports false. The 4-axis members reach the
// 4-axis work window, and the materials window or lblCoeffNett only while that window is loaded.
class ReglagesFenetres4Axes : public InterfaceReglagesFenetres {
public:
    bool Fenetre2DChargee() const override { return false; }
    void InitialiserCurseursVitesseSaignee2D() override {}
    void DefinirCurseursVitesseSaignee2D(int32_t, int32_t) override {}
    void DefinirCoeffNettoyage2D(const std::string&) override {}
    void InitialiserCurseursVitesseSaignee4Axes() override {
        FenetreDeTravail(ModeTravail::Axes4).InitialiserCurseursVitesseSaignee();
        if (frmD4X_matieres::EstChargee()) frmD4X_matieres::Instance().InitialiserCurseursVitesseSaignee4Axes(SaigneeMaxiSoft);
    }
    void DefinirCoeffNett4X(const std::string& texte) override {
        if (frmCPX_Principale* f = frmCPX_Principale::InstanceChargee()) f->lblCoeffNett->setText(Q(texte));
    }
};

}  // namespace

void InstallerReglagesFenetres4Axes() {
    // A function-local static lives until the program ends, so the pointer passed stays valid. A
    // repeated call installs the same object again.
    static ReglagesFenetres4Axes reglages;
    InstallerReglagesFenetres(&reglages);
}

}  // namespace korvane
