// The calibration panel of the materials window: the test slices' moves, the
// speed and dimension boxes, the kerf of the slices and its transfer.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <optional>

#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "machine/carte_tenue.h"
#include "machine/manuel.h"
#include "materials/calibration.h"
#include "materials/ui/frmD4X_matieres.h"
#include "messages/ui/saisie_refusee.h"
#include "platform/ui/qt/clavier.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// A box's number once SaisieValide has taken it.
double LireNombre(const QLineEdit* t) { return LireNombreTolerant(S(t->text())).value_or(0); }

}  // namespace

int frmD4X_matieres::OptionVitesse() const {
    for (int i = 0; i < 3; ++i)
        if (optVitesseManuMatieres[i]->isChecked()) return i;
    return 0;
}

void frmD4X_matieres::optVitesseManuMatieres_Click(int index) {
    // A kerf measured at the rapid speed belongs to no material slider.
    cmdEnvoyerSaignee->setEnabled(index != static_cast<int>(VitesseTranches::Rapide));
}

void frmD4X_matieres::ActiverMouvements(bool actif) {
    for (QPushButton* b : cmdMvtTranches) b->setEnabled(actif);
}

void frmD4X_matieres::cmdMvtTranches_Click(int index) {
    // One move at a time: a click while the window's move runs is ignored;
    // whatever else moves the wire owns the board.
    if (mouvementPropre_ || RefuserCarteTenue({TenueCarte::ChauffeManuelle})) return;
    const SaisieTranches saisie{S(txtVitesseChoisieMatieres->text()),
                                static_cast<VitesseTranches>(OptionVitesse()),
                                {S(txtDimensionsTranches[0]->text()), S(txtDimensionsTranches[1]->text()),
                                 S(txtDimensionsTranches[2]->text())}};
    DemandeStopTranches = false;
    ActiverMouvements(false);
    int16_t code = 0;
    {
        const QScopedValueRollback propre(mouvementPropre_, true);
        code = MouvementTranches(index, saisie, [this]() -> int16_t {
            return DemandeStopTranches ? TranchesArretDemande : int16_t{0};
        });
    }
    ActiverMouvements(mouvementsPermis_);

    switch (code) {
        case TranchesVitesseRefusee:
            txtVitesseChoisieMatieres->setText(Q(Format(4.0, "#####0.0##")));
            txtVitesseChoisieMatieres->setFocus();
            break;
        default:
            // A stop asked for (TranchesArretDemande) keeps the heat test.
            if (TerminerMouvementManuel(code, PourcentChauffeParam()) == ChauffeApresMouvement::Coupee)
                ChoisirChauffe(1);
            break;
    }
}

// ------------------------------------------------------------------ boxes

bool frmD4X_matieres::FiltrerSaisie(QLineEdit* t, QEvent* e) {
    switch (e->type()) {
        case QEvent::FocusIn:
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, t, [t] { t->selectAll(); });
            break;
        case QEvent::FocusOut: {
            // A message box or a menu taking the focus is no leaving of the box.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) SaisieValidee(t);
            break;
        }
        case QEvent::KeyPress: {
            int16_t code = CodeToucheSaisie(static_cast<QKeyEvent*>(e));
            if (code == 13) {
                entreeEnfoncee_ = t;
                break;
            }
            // Only typed characters are filtered.
            if (code < 0) break;
            const bool dimension = t != txtVitesseChoisieMatieres && t != txtCalculSaignee[0];
            if (dimension)
                FiltrerToucheDecimalPositif(code);
            else
                FiltrerToucheDecimalSigne(code);
            return code == 0;
        }
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Only the release of an Enter that went down in this box: the one
            // that closed a message box is not a KeyUp of the box.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat() &&
                std::exchange(entreeEnfoncee_, nullptr) == t)
                SaisieValidee(t);
            break;
        }
        default: break;
    }
    return false;
}

void frmD4X_matieres::SaisieValidee(QLineEdit* t) {
    if (t == txtVitesseChoisieMatieres)
        txtVitesseChoisieMatieres_KeyUp();
    else if (t == txtCalculSaignee[0])
        txtCalculSaignee_KeyUp();
    else
        for (int i = 0; i < 3; ++i)
            if (t == txtDimensionsTranches[i]) txtDimensionsTranches_KeyUp(i);
}

bool frmD4X_matieres::SaisieValide(QLineEdit* t) {
    std::string copie = S(t->text());
    // A number beyond a double is refused as text, never read as 0.
    if (EstNombreValide(copie) && LireNombreTolerant(copie)) return true;
    RefuserNombreSaisi(t);
    return false;
}

void frmD4X_matieres::txtVitesseChoisieMatieres_KeyUp() {
    QLineEdit* t = txtVitesseChoisieMatieres;
    if (!SaisieValide(t)) return;
    const double v = LireNombre(t);
    t->setText(Q(VirguleEnPoint(Format(v, "#####0.0##"))));
    optVitesseManuMatieres[1]->setText(Q("V/2 = " + VirguleEnPoint(Format(v / 2, "#####0.0##")) + " mm/s"));
    // Its range is tested at each move, not here.
    const double position = std::floor(v * 10);
    if (position <= hscVitesseBDD->maximum()) hscVitesseBDD->setValue(static_cast<int>(position));
}

void frmD4X_matieres::txtDimensionsTranches_KeyUp(int index) {
    QLineEdit* t = txtDimensionsTranches[index];
    if (!SaisieValide(t)) return;
    t->setText(Q(Format(LireNombre(t), "#####0.0##")));
    // The kerf shown follows the next Enter in the E box.
    lblCalculTranches[4]->setText("= " + txtDimensionsTranches[1]->text() + " mm");
}

void frmD4X_matieres::txtCalculSaignee_KeyUp() {
    QLineEdit* t = txtCalculSaignee[0];
    if (!SaisieValide(t)) return;
    t->setText(Q(Format(LireNombre(t), "#####0.0#")));
    // Y left refused (a number beyond a double) gives no kerf: the one shown stays.
    const std::optional<float> saignee = SaigneeTranches(S(txtDimensionsTranches[1]->text()), S(t->text()));
    if (!saignee) return;
    SaigneeCalculee = *saignee;
    lblCalculTranches[2]->setText(Q(" Saignée = Y - E = " + Format(SaigneeCalculee, "#####0.0#") + " mm "));
}

void frmD4X_matieres::cmdEnvoyerSaignee_Click() {
    QScrollBar* cible = nullptr;
    switch (static_cast<VitesseTranches>(OptionVitesse())) {
        case VitesseTranches::V: cible = hscSaigneeBDD; break;
        case VitesseTranches::VSur2: cible = hscSaigneeVsur2BDD; break;
        case VitesseTranches::Rapide: return;
    }
    // The slider's Change makes the kerf the one in use; the stored material
    // keeps its own until it is replaced.
    if (const auto position = PositionSaigneeTransferee(SaigneeCalculee, cible->maximum()))
        cible->setValue(*position);
}

}  // namespace korvane
