// The tools of the project view: the tool buttons, the entry band under the
// view with the values typed into it, and the block's two boxes.
//
// A value typed into a box is applied by Enter, or by leaving the box with
// Tab (Shift+Tab too), which also moves the focus to the other box of the
// pair; leaving it any other way shows again what the box stood for. Giving
// the focus to one pair takes the other out of the Tab order.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

#include "core/etat.h"
#include "core/nombres.h"
#include "design2d/etat.h"
#include "design2d/saisie_bloc.h"
#include "design2d/saisie_outils.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/pointeurs_2d.h"
#include "design2d/ui/saisies_outils_2d.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

void Appliquer(QWidget* w, const ControleBandeau& c) {
    if (c.Texte) {
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Q(*c.Texte));
        if (auto* t = qobject_cast<QLineEdit*>(w)) t->setText(Q(*c.Texte));
    }
    if (c.GaucheTwips) w->move(TwipsEnPixels(*c.GaucheTwips), w->y());
    if (c.Visible) w->setVisible(*c.Visible);
    if (c.Actif) w->setEnabled(*c.Actif);
}

// The key as a character code: Backspace 8, Tab 9, Enter 13, a printable
// character; -1 for keys that type nothing (arrows, Delete, shortcuts).
int16_t CodeTouche(const QKeyEvent* k) {
    switch (k->key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        default: break;
    }
    const QString t = k->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 256) return static_cast<int16_t>(t[0].unicode());
    return -1;
}

bool EstEntree(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

bool EstTab(const QKeyEvent* k) { return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab; }

// Focus that comes or goes with another window (a message box, another
// program) is no move between the window's controls.
bool ChangementDeFenetre(const QFocusEvent* f) {
    return f->reason() == Qt::ActiveWindowFocusReason || f->reason() == Qt::PopupFocusReason;
}

void ToutSelectionner(QLineEdit* t) { QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection); }

// Each pair in or out of the Tab order; a click still gives the focus.
void OrdreTab(const std::array<QLineEdit*, 2>& dedans, const std::array<QLineEdit*, 2>& dehors) {
    for (QLineEdit* t : dedans) t->setFocusPolicy(Qt::StrongFocus);
    for (QLineEdit* t : dehors) t->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

// ---- the boxes' events ----------------------------------------------------------

SaisiesOutils2D::SaisiesOutils2D(frmKorvane2D& f) : QObject(&f), f_(f) {
    for (QLineEdit* t : {f.txtMesures[0], f.txtMesures[1], f.txtBloc[0], f.txtBloc[1]}) t->installEventFilter(this);
    // A paste or a drop passes the boxes' keys: the typed values' input error
    // for the tools' boxes, none for the block's, whose refusals are silent.
    for (int i = 0; i < 2; ++i) {
        FiltrerCollages(
            f.txtMesures[i], [&f, i](int16_t& code) { f.txtMesures_KeyPress(i, code); },
            [&f, i] {
                MsgBox(MessagesEtTitres[1][15], vbCritical, MessagesEtTitres[2][15]);
                f.txtMesures[i]->selectAll();
            });
        FiltrerCollages(f.txtBloc[i], [&f, i](int16_t& code) { f.txtBloc_KeyPress(i, code); });
    }
}

bool SaisiesOutils2D::eventFilter(QObject* o, QEvent* e) {
    auto* t = qobject_cast<QLineEdit*>(o);
    const bool mesure = t == f_.txtMesures[0] || t == f_.txtMesures[1];
    const bool bloc = t == f_.txtBloc[0] || t == f_.txtBloc[1];
    if (!mesure && !bloc) return QObject::eventFilter(o, e);
    const int index = (t == f_.txtMesures[1] || t == f_.txtBloc[1]) ? 1 : 0;

    switch (e->type()) {
        case QEvent::FocusIn:
            if (!ChangementDeFenetre(static_cast<QFocusEvent*>(e)))
                mesure ? f_.txtMesures_GotFocus(index) : f_.txtBloc_GotFocus(index);
            break;
        case QEvent::FocusOut:
            // Leaving a box may give the focus to another one: a box that
            // loses it on the way meanwhile applies nothing.
            if (!ChangementDeFenetre(static_cast<QFocusEvent*>(e)) && !enSortie_) {
                const QScopedValueRollback<bool> sortie(enSortie_, true);
                mesure ? f_.txtMesures_LostFocus(index) : f_.txtBloc_LostFocus(index);
            }
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (EstEntree(k) && !k->isAutoRepeat()) entree_ = t;
            // Alone in its pair (the rotate box), Tab has nowhere to go and
            // the box would never be left: it applies the value in place.
            if (mesure && EstTab(k) && !f_.txtMesures[1 - index]->isVisibleTo(&f_)) {
                f_.txtMesures_LostFocus(index);
                return true;
            }
            int16_t code = CodeTouche(k);
            if (code < 0) break;
            mesure ? f_.txtMesures_KeyPress(index, code) : f_.txtBloc_KeyPress(index, code);
            if (code == 0) return true;
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only the release of an Enter pressed here: the Enter that closed
            // a message box must not apply the value again.
            if (!EstEntree(k) || k->isAutoRepeat() || entree_ != t) break;
            entree_ = nullptr;
            const int shift = EtatModificateurs();
            mesure ? f_.txtMesures_KeyUp(index, 13, shift) : f_.txtBloc_KeyUp(index, 13, shift);
            break;
        }
        default: break;
    }
    return QObject::eventFilter(o, e);
}

void frmKorvane2D::ConnecterOutils() {
    // Leaving a box applies its value when Tab is down: the key state is followed.
    InstallerSuiviClavier();
    saisies_ = new SaisiesOutils2D(*this);
}

// ---- choosing a tool ------------------------------------------------------------

void frmKorvane2D::optOutils_Click(int index) {
    OutilCourant2D = static_cast<int16_t>(index);
    // The points are shown for the tools that click on them (the box redraws).
    const bool points = index >= 4;
    if (chkVoirPoints->isChecked() != points) chkVoirPoints->setChecked(points);
    pctTransf->setCursor(PointeurOutil2D(OutilCourant2D));
    lblMesure->hide();
    if (index != 5) {
        MemoriserUndo2D = false;
        TracerProjet2D(false);
    } else {
        // Neighbouring paths told apart before one is split (redraws on a change).
        chkCouleurProfils->setChecked(true);
    }
    if (index <= 2 && NbSequencesSelectionnees == 0)
        DesactiverSaisieClavier();
    else
        ActiverSaisieClavier();
}

void frmKorvane2D::InitialiserOutils() {
    DeplacementOutilX = DeplacementOutilY = 0;
    AngleOutil = 0;
    EchelleOutilX = EchelleOutilY = 1;
    switch (OutilCourant2D) {
        case 0:
        case 1:
        case 2:
            if (NbSequencesSelectionnees >= 1)
                ActiverSaisieClavier();
            else
                DesactiverSaisieClavier();
            break;
        case 4:
        case 5:
        case 6: ActiverSaisieClavier(); break;
        default: break;
    }
}

// ---- the entry band ---------------------------------------------------------------

void SaisiesOutils2D::AppliquerBandeau(int16_t outil, bool actif) {
    const auto b = BandeauSaisieOutil(outil, actif, NbSequencesSelectionnees > 0);
    if (b) AppliquerBandeau(*b);
}

void SaisiesOutils2D::AppliquerBandeau(const BandeauSaisie2D& b) {
    Appliquer(f_.lblMetre, b.lblMetre);
    for (int i = 0; i < 2; ++i) {
        Appliquer(f_.lblMesures[i], b.lblMesures[i]);
        Appliquer(f_.txtMesures[i], b.txtMesures[i]);
    }
}

void frmKorvane2D::ActiverSaisieClavier() {
    switch (OutilCourant2D) {
        case 0: ActiverSaisieDeplacer(); break;
        case 1: ActiverSaisieTourner(); break;
        case 2: ActiverSaisieEtirer(); break;
        case 4: ActiverSaisieMesurer(); break;
        case 5: ActiverSaisieCouper(); break;
        case 6: ActiverSaisiePremierPoint(); break;
        default: break;
    }
}

void frmKorvane2D::DesactiverSaisieClavier() {
    switch (OutilCourant2D) {
        case 0: DesactiverSaisieDeplacer(); break;
        case 1: DesactiverSaisieTourner(); break;
        case 2: DesactiverSaisieEtirer(); break;
        case 4: DesactiverSaisieMesurer(); break;
        case 5: DesactiverSaisieCouper(); break;
        case 6: DesactiverSaisiePremierPoint(); break;
        default: break;
    }
}

void frmKorvane2D::MasquerSaisieClavier() { saisies_->AppliquerBandeau(BandeauMasque()); }

void frmKorvane2D::ActiverSaisieDeplacer() { saisies_->AppliquerBandeau(0, true); }
void frmKorvane2D::DesactiverSaisieDeplacer() { saisies_->AppliquerBandeau(0, false); }
void frmKorvane2D::ActiverSaisieTourner() { saisies_->AppliquerBandeau(1, true); }
void frmKorvane2D::DesactiverSaisieTourner() { saisies_->AppliquerBandeau(1, false); }
void frmKorvane2D::ActiverSaisieEtirer() { saisies_->AppliquerBandeau(2, true); }
void frmKorvane2D::DesactiverSaisieEtirer() { saisies_->AppliquerBandeau(2, false); }
void frmKorvane2D::ActiverSaisieMesurer() { saisies_->AppliquerBandeau(4, true); }
void frmKorvane2D::DesactiverSaisieMesurer() { saisies_->AppliquerBandeau(4, false); }
void frmKorvane2D::ActiverSaisieCouper() { saisies_->AppliquerBandeau(5, true); }
void frmKorvane2D::DesactiverSaisieCouper() { saisies_->AppliquerBandeau(5, false); }
void frmKorvane2D::ActiverSaisiePremierPoint() { saisies_->AppliquerBandeau(6, true); }
void frmKorvane2D::DesactiverSaisiePremierPoint() { saisies_->AppliquerBandeau(6, false); }

// ---- typed values -----------------------------------------------------------------

void SaisiesOutils2D::TransformerSelection(int index) {
    // While the wire is driven the project is the cut's.
    if (CarteTenue()) return;
    const std::array<std::string, 2> textes{S(f_.txtMesures[0]->text()), S(f_.txtMesures[1]->text())};
    const BoiteSelection boite{XminSelection, XmaxSelection, YminSelection, YmaxSelection};
    const int32_t n = std::min(NbSequencesTransf, static_cast<int32_t>(SequencesTransf.UBound()));
    const auto i = static_cast<int16_t>(index);
    SaisieOutil r;
    switch (OutilCourant2D) {
        case 0: r = DeplacerSelectionNumerique(SequencesTransf, n, i, textes, DeplacementOutilX, DeplacementOutilY); break;
        case 1: r = TournerSelectionNumerique(SequencesTransf, n, i, textes, boite, AngleOutil); break;
        case 2: r = EtirerSelectionNumerique(SequencesTransf, n, i, textes, boite, EchelleOutilX, EchelleOutilY); break;
        default: return;
    }
    if (r.Acceptee)
        for (int k = 0; k < 2; ++k) f_.txtMesures[k]->setText(Q(r.Textes[k]));
    f_.txtMesures[index]->selectAll();
    if (r.Acceptee) f_.TracerProjet2D(false);  // recorded for undo
}

void frmKorvane2D::txtMesures_GotFocus(int index) {
    ToutSelectionner(txtMesures[index]);
    OrdreTab(txtMesures, txtBloc);
}

void frmKorvane2D::txtMesures_KeyPress(int /*index*/, int16_t& codeTouche) {
    if (OutilCourant2D >= 0 && OutilCourant2D <= 2) FiltrerToucheDecimalSigne(codeTouche);
}

void frmKorvane2D::txtMesures_KeyUp(int index, int codeTouche, int /*shift*/) {
    if (codeTouche == 13) saisies_->TransformerSelection(index);
}

void frmKorvane2D::txtMesures_LostFocus(int index) {
    if (OutilCourant2D < 0 || OutilCourant2D > 2) return;
    if (EstToucheTabEnfoncee()) {
        saisies_->TransformerSelection(index);
        // On to the other box, even after a refusal; the rotation has one box.
        txtMesures[OutilCourant2D == 1 ? 0 : 1 - index]->setFocus(Qt::TabFocusReason);
        return;
    }
    const std::array<std::string, 2> textes{S(txtMesures[0]->text()), S(txtMesures[1]->text())};
    if (const auto t = TextesAccumulateurs(OutilCourant2D, textes, DeplacementOutilX, DeplacementOutilY, AngleOutil,
                                           EchelleOutilX, EchelleOutilY))
        for (int k = 0; k < 2; ++k) txtMesures[k]->setText(Q((*t)[k]));
}

// ---- block boxes ----------------------------------------------------------------------

void frmKorvane2D::txtBloc_GotFocus(int index) {
    ToutSelectionner(txtBloc[index]);
    OrdreTab(txtBloc, txtMesures);
}

void frmKorvane2D::txtBloc_KeyPress(int /*index*/, int16_t& codeTouche) { FiltrerToucheEntierPositif(codeTouche); }

void frmKorvane2D::txtBloc_KeyUp(int index, int codeTouche, int /*shift*/) {
    if (codeTouche != 13) return;
    if (CarteTenue()) {
        // The block is the cut's: the box shows it again.
        txtBloc[index]->setText(Q(TexteBoiteBloc(index == 0 ? BlocY : BlocX)));
        return;
    }
    const bool prise = AppliquerBoiteBloc(static_cast<int16_t>(index), S(txtBloc[index]->text()),
                                          MachineCourante.MargeOrigineBloc, MachineCourante.MargeFilBloc, BlocX, BlocY);
    txtBloc[index]->setText(Q(TexteBoiteBloc(index == 0 ? BlocY : BlocX)));
    if (!prise) {
        txtBloc[index]->selectAll();
        return;
    }
    CentrerSelectionDansBloc();
    if (chkZoomProjet->isChecked()) ZoomerVueProjet2D(0, BlocX, 0, BlocY);
    TracerProjet2D(false);  // recorded for undo
}

void frmKorvane2D::txtBloc_LostFocus(int index) {
    if (EstToucheTabEnfoncee()) {
        txtBloc_KeyUp(index, 13, 0);
        txtBloc[1 - index]->setFocus(Qt::TabFocusReason);
    } else {
        txtBloc[index]->setText(Q(TexteBoiteBloc(index == 0 ? BlocY : BlocX)));
    }
}

}  // namespace korvane
