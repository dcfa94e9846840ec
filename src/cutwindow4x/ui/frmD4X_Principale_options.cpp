// The path options of the cutting window: entry and exit, intermediate exits
// and their bars, the wire offset; the trimming and guillotine tools with
// their boxes.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <optional>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "cut4x/decoupe_d4x.h"
#include "cutwindow4x/fenetre_d4x.h"
#include "cutwindow4x/options_d4x.h"
#include "cutwindow4x/placement_d4x.h"
#include "cutwindow4x/ui/choix_boutons_d4x.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "messages/messages.h"
#include "messages/ui/saisie_refusee.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/clavier.h"
#include "shell/plantage.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Enables or disables a control; a control that loses its use with the focus
// hands it to the window, never to the next control (it may be in the design
// window, which the container would bring to the front).
void Activer(QWidget* fenetre, QWidget* w, bool actif) {
    // The focus is moved before the control is disabled. Once a widget is disabled it can no
    // longer hold the focus and Qt passes it on by itself, so the order matters.
    if (!actif && w->hasFocus()) fenetre->setFocus(Qt::OtherFocusReason);
    w->setEnabled(actif);
}

// Connects each radio button of a fixed-size array to one handler and passes the button's position
// in the array as the index. N is deduced from the std::array, so groups of any size share this
// code.
template <size_t N, typename F>
void ConnecterGroupe(QObject* contexte, const std::array<QRadioButton*, N>& boutons, F clic) {
    for (size_t i = 0; i < N; ++i)
        QObject::connect(boutons[i], &QRadioButton::toggled, contexte, [clic, i](bool coche) {
            // toggled fires for both the button that is left and the button that is chosen. Only
            // the checked one calls the handler, so one selection runs it once. Checking a button
            // that is already checked emits nothing and runs no handler.
            if (coche) clic(static_cast<int16_t>(i));
        });
}

}  // namespace

// Each radio group goes through ConnecterGroupe. Each guillotine box goes through
// RelierBoiteSaisie, with a key filter, an Enter action, a leave action and a refusal action.
void frmD4X_Principale::ConnecterOptions() {
    ConnecterGroupe(this, optEntrerBloc, [this](int16_t i) { optEntrerBloc_Click(i); });
    ConnecterGroupe(this, optBFapproche, [this](int16_t i) { optBFapproche_Click(i); });
    ConnecterGroupe(this, optSortirBloc, [this](int16_t i) { optSortirBloc_Click(i); });
    ConnecterGroupe(this, optBFretour, [this](int16_t i) { optBFretour_Click(i); });
    ConnecterGroupe(this, optSortieBA, [this](int16_t i) { optSortieBA_Click(i); });
    ConnecterGroupe(this, optTypeDecalageFilD4X, [this](int16_t i) { optTypeDecalageFilD4X_Click(i); });
    ConnecterGroupe(this, optCoteDecalageFilD4X, [this](int16_t i) { optCoteDecalageFilD4X_Click(i); });
    // The bar's scroll runs its change too, so the cut follows the thumb.
    for (int16_t i = 1; i <= 2; ++i)
        connect(hscPositionSortieIntermediaire[i], &QScrollBar::valueChanged, this,
                [this, i] { hscPositionSortieIntermediaire_Change(i); });
    // The check boxes use toggled, so checking or unchecking one from code runs its tool handler
    // just as a click does. FinirOutilCocheD4X relies on this.
    connect(chkDresser, &QCheckBox::toggled, this, [this] { chkDresser_Click(); });
    connect(chkSurfacer, &QCheckBox::toggled, this, [this] { chkSurfacer_Click(); });
    connect(chkGuillotine, &QCheckBox::toggled, this, [this] { chkGuillotine_Click(); });
    connect(chkMonteeRapide, &QCheckBox::toggled, this, [this] { chkMonteeRapide_Click(); });
    // There are two guillotine boxes, indexes 0 and 1, which is the only range txtGuillotine_KeyUp
    // accepts.
    for (int16_t i = 0; i < 2; ++i)
        RelierBoiteSaisie(txtGuillotine[i], {.filtre = FiltrerToucheDecimalPositif,
                                             // The user's Enter hears the guillotine's refusal again.
                                             .entree =
                                                 [this, i] {
                                                     // toucheDansBoite_ is true only while this lambda
                                                     // runs and is restored on exit. That lets
                                                     // SuivreTabVers move the focus only for handling
                                                     // that came from the box itself.
                                                     const QScopedValueRollback cle(toucheDansBoite_, true);
                                                     OublierRefusGuillotineD4X();
                                                     // 13 is the only key code txtGuillotine_KeyUp acts
                                                     // on, so both the Enter and the leave paths pass it.
                                                     txtGuillotine_KeyUp(i, 13);
                                                 },
                                             // Leaving a guillotine box always recomputes, and says
                                             // a refusal only if it was not said for these values.
                                             .sortie =
                                                 [this, i] {
                                                     const QScopedValueRollback cle(toucheDansBoite_, true);
                                                     txtGuillotine_KeyUp(i, 13);
                                                     // Runs after the recompute, with both box texts as
                                                     // they now stand, so the refusal memory refers to
                                                     // the pair that was just computed.
                                                     GarderRefusGuillotineD4X(txtGuillotine[0]->text().toStdString(),
                                                                              txtGuillotine[1]->text().toStdString());
                                                     // The recompute has already run here, so false is
                                                     // returned. The placement boxes, by contrast, return
                                                     // whether their text differs from the stored value.
                                                     return false;
                                                 },
                                             .refus = [b = txtGuillotine[i]] { RefuserNombreSaisi(b); }});
}

// ---- entry, exit, intermediate exits ----------------------------------------
// A group's handler does nothing while the group is disabled: a selection
// made in code then changes nothing else.

void frmD4X_Principale::optEntrerBloc_Click(int16_t /*Index*/) {
    // Only the first button's enabled state is tested, so it acts as the gate for the whole entry
    // group.
    if (!optEntrerBloc[0]->isEnabled()) return;
    // The approach buttons are usable only while the first entry button is checked. Any other
    // entry choice disables them through Activer, which keeps the focus in this window.
    for (QRadioButton* b : optBFapproche) Activer(this, b, optEntrerBloc[0]->isChecked());
    RafraichirDecoupeD4X();
}

// This handler is gated on the entry group, not on its own group. An approach choice made while
// entry is disabled therefore changes nothing.
void frmD4X_Principale::optBFapproche_Click(int16_t /*Index*/) {
    if (!optEntrerBloc[0]->isEnabled()) return;
    RafraichirDecoupeD4X();
}

// The exit counterpart of optEntrerBloc_Click: the return buttons follow the first exit button.
void frmD4X_Principale::optSortirBloc_Click(int16_t /*Index*/) {
    if (!optSortirBloc[0]->isEnabled()) return;
    for (QRadioButton* b : optBFretour) Activer(this, b, optSortirBloc[0]->isChecked());
    RafraichirDecoupeD4X();
}

// Gated on the exit group, the same way the approach buttons are gated on the entry group.
void frmD4X_Principale::optBFretour_Click(int16_t /*Index*/) {
    if (!optSortirBloc[0]->isEnabled()) return;
    RafraichirDecoupeD4X();
}

// Index is the chosen intermediate-exit option. BarresActivesSortiesBAD4X says which of the two
// position bars apply to it, and each bar's label is enabled or disabled along with its bar.
void frmD4X_Principale::optSortieBA_Click(int16_t Index) {
    if (!optSortieBA[0]->isEnabled()) return;
    const BarresSortiesBAD4X b = BarresActivesSortiesBAD4X(Index);
    Activer(this, hscPositionSortieIntermediaire[1], b.Barre1);
    Activer(this, lblNumPtSortieIntermediaire[1], b.Barre1);
    Activer(this, hscPositionSortieIntermediaire[2], b.Barre2);
    Activer(this, lblNumPtSortieIntermediaire[2], b.Barre2);
    RafraichirDecoupeD4X();
}

// Only bars 1 and 2 are connected, so Index is 1 or 2. For example, a bar value of 7 gives the
// label "N° 7".
void frmD4X_Principale::hscPositionSortieIntermediaire_Change(int16_t Index) {
    lblNumPtSortieIntermediaire[Index]->setText(
        QString::fromUtf8("N° ") + QString::number(hscPositionSortieIntermediaire[Index]->value()));
    RafraichirDecoupeD4X();
}

// Both bars share one maximum taken from the current design. std::max keeps it at 1 or more, so a
// design maximum of 0 still gives a range of 1.
void frmD4X_Principale::DefinirMaxisScrollBarsSortiesBA() {
    const SortiesBAD4X s = ValeursSortiesBAD4X(ConceptionCourante);
    const int maximum = std::max(1, s.Maximum);
    // The maximum is set before the values so that setValue clamps to the new range. Lowering the
    // maximum can itself clamp the value, which emits valueChanged and so runs a refresh.
    hscPositionSortieIntermediaire[1]->setMaximum(maximum);
    // The second bar copies the first bar's maximum as read back from the bar, not s.Maximum
    // directly.
    hscPositionSortieIntermediaire[2]->setMaximum(hscPositionSortieIntermediaire[1]->maximum());
    hscPositionSortieIntermediaire[1]->setValue(s.Barre1);  // its change runs when the value changes
    hscPositionSortieIntermediaire[2]->setValue(s.Barre2);
}

// Only elements 1 and 2 exist for these accessors. Any other index reads 0 or an empty string, and
// a write to it is dropped.
int32_t frmD4X_Principale::PositionSortieIntermediaire(int16_t element) const {
    return element == 1 || element == 2 ? hscPositionSortieIntermediaire[element]->value() : 0;
}
int32_t frmD4X_Principale::MaxPositionSortieIntermediaire(int16_t element) const {
    return element == 1 || element == 2 ? hscPositionSortieIntermediaire[element]->maximum() : 0;
}
void frmD4X_Principale::DefinirPositionSortieIntermediaire(int16_t element, int32_t valeur) {
    if (element == 1 || element == 2) hscPositionSortieIntermediaire[element]->setValue(valeur);
}
void frmD4X_Principale::DefinirMaxPositionSortieIntermediaire(int16_t element, int32_t maximum) {
    if (element == 1 || element == 2)
        hscPositionSortieIntermediaire[element]->setMaximum(std::max(hscPositionSortieIntermediaire[element]->minimum(),
                                                                     maximum));
}
std::string frmD4X_Principale::LegendeNumPtSortieIntermediaire(int16_t element) const {
    return element == 1 || element == 2 ? lblNumPtSortieIntermediaire[element]->text().toStdString() : std::string();
}
void frmD4X_Principale::DefinirLegendeNumPtSortieIntermediaire(int16_t element, const std::string& legende) {
    if (element == 1 || element == 2) lblNumPtSortieIntermediaire[element]->setText(Q(legende));
}

// ---- wire offset ------------------------------------------------------------

void frmD4X_Principale::optTypeDecalageFilD4X_Click(int16_t /*Index*/) {
    if (!optTypeDecalageFilD4X[0]->isEnabled()) return;
    // The stored option combines the chosen type and the chosen side. This is why both offset
    // handlers rebuild it from both groups.
    OptionDecalageFilD4X = RegleOptionDecalageFilD4X(Choisi(optTypeDecalageFilD4X), Choisi(optCoteDecalageFilD4X));
    // The algorithm type is 0 when the first type button is checked and 1 for any other button.
    ParametresDecoupe4X.TypeAlgorithmeDecalage = optTypeDecalageFilD4X[0]->isChecked() ? 0 : 1;
    RafraichirDecoupeD4X();
}

void frmD4X_Principale::optCoteDecalageFilD4X_Click(int16_t Index) {
    if (!optCoteDecalageFilD4X[0]->isEnabled()) return;
    OptionDecalageFilD4X = RegleOptionDecalageFilD4X(Choisi(optTypeDecalageFilD4X), Choisi(optCoteDecalageFilD4X));
    // Index is the side button's position in its group and is stored unchanged as CoteDecalage.
    ParametresDecoupe4X.CoteDecalage = Index;
    RafraichirDecoupeD4X();
}

// ---- the tools --------------------------------------------------------------

void frmD4X_Principale::EtatApresOutilD4X() {
    // After a tool is released, the controls return according to the mirror side. Side 0 gets the
    // full set, with the record update allowed only when the design has a file. The other side
    // gets the symmetry set with both save commands off.
    if (optCoteD4X[0]->isChecked()) {
        ActualiserEtatControlesD4X(EtatControlesCompletD4X);
        if (!ConceptionAvecFichier) cmdActualiserEnregistrementD4X->setEnabled(false);
    } else {
        ActualiserEtatControlesD4X(EtatControlesOutilSymetrieD4X);
        cmdEnregistrerSousD4X->setEnabled(false);
        cmdActualiserEnregistrementD4X->setEnabled(false);
    }
}

// With no design loaded, the controls go to the refused-offset state, both save commands are
// disabled and the status line is emptied.
void frmD4X_Principale::EtatSansConceptionApresOutilD4X() {
    ActualiserEtatControlesD4X(EtatControlesDecalageRefuse);
    cmdEnregistrerSousD4X->setEnabled(false);
    cmdActualiserEnregistrementD4X->setEnabled(false);
    lblStatusBarD4X->clear();
}

void frmD4X_Principale::FinirOutilCocheD4X(QCheckBox* autre, const std::string& legende,
                                           const std::array<bool, 16>& etat) {
    // Unchecking the other tool runs its release handler. That handler clears the message, turns
    // the tabs back on and recomputes. So the message, the control state and the tabs are all set
    // again after it, in this order.
    if (autre->isChecked()) {
        autre->setChecked(false);
        AfficherDecoupeImpossible(legende);
    }
    ActualiserEtatControlesD4X(etat);
    DefinirBlocDresseD4X(EtatBlocDresseD4X::Inactif);
    Conteneur4X().ActiverOnglets(false);
}

void frmD4X_Principale::DebuterOutilRelacheD4X(QCheckBox* outil) {
    // Restores the tool's released caption from the message table.
    outil->setText(Q(Messages[158]));
    Conteneur4X().ActiverOnglets(true);
    AfficherDecoupeImpossible("");
}

void frmD4X_Principale::chkDresser_Click() {
    if (chkDresser->isChecked()) {
        chkDresser->setText(Q(Messages[157]));
        AfficherDecoupeImpossible(Titres[157]);
        // Remembers the five group choices and both bar positions before the tool changes them, so
        // that releasing the tool can put them back.
        MemoriserOptionsDressageD4X(MemoOptionsDressage, Choisi(optEntrerBloc), Choisi(optBFapproche),
                                    Choisi(optSortirBloc), Choisi(optBFretour), Choisi(optSortieBA),
                                    hscPositionSortieIntermediaire[1]->value(),
                                    hscPositionSortieIntermediaire[2]->value());
        // Forces the second entry and exit buttons. Their handlers act only if the groups are
        // enabled.
        optEntrerBloc[1]->setChecked(true);
        optSortirBloc[1]->setChecked(true);
        FinirOutilCocheD4X(chkGuillotine, Titres[157], EtatControlesDressageD4X);
    } else {
        DebuterOutilRelacheD4X(chkDresser);
        if (ProjetD4XCharge) {
            // The groups are still disabled: the options come back without
            // their handlers; a bar that moves refreshes.
            const auto& m = MemoOptionsDressage.Valeurs;
            // An out-of-range remembered index leaves that group as it is. m[0] to m[6] are used
            // for the same groups and bars, in the same order, as the values handed to
            // MemoriserOptionsDressageD4X.
            const auto choisir = [](auto& groupe, int16_t i) {
                if (i >= 0 && static_cast<size_t>(i) < groupe.size()) groupe[i]->setChecked(true);
            };
            choisir(optEntrerBloc, m[0]);
            choisir(optBFapproche, m[1]);
            choisir(optSortirBloc, m[2]);
            choisir(optBFretour, m[3]);
            choisir(optSortieBA, m[4]);
            hscPositionSortieIntermediaire[1]->setValue(m[5]);
            hscPositionSortieIntermediaire[2]->setValue(m[6]);
            EtatApresOutilD4X();
        } else {
            EtatSansConceptionApresOutilD4X();
        }
    }
    // On a crash, GererPlantageDecoupeD4X has already handled it, and the browse and zoom are
    // skipped.
    if (!RecalculerDecoupeD4X()) return;
    // Moving back to the first point runs hscParcourir_Change whenever the value changes, so the
    // status line follows.
    hscParcourir->setValue(1);
    cmdZoomD4X_Click(2);
}

void frmD4X_Principale::chkGuillotine_Click() {
    if (chkGuillotine->isChecked()) {
        // Forgets any earlier guillotine refusal, so a refusal of the boxes' current texts is said
        // again.
        OublierRefusGuillotineD4X();
        chkGuillotine->setText(Q(Messages[157]));
        AfficherDecoupeImpossible(Titres[158]);
        for (QLabel* l : lblCotationDepouille) l->hide();
        DefinirBlocDresseD4X(EtatBlocDresseD4X::Inactif);
        FinirOutilCocheD4X(chkDresser, Titres[158], EtatControlesGuillotineD4X);
    } else {
        DebuterOutilRelacheD4X(chkGuillotine);
        if (ProjetD4XCharge) {
            // The trimmed-block box is re-enabled only here, when the guillotine is released with
            // a project loaded.
            chkBlocDresse->setEnabled(true);
            EtatApresOutilD4X();
        } else {
            EtatSansConceptionApresOutilD4X();
        }
    }
    if (!RecalculerDecoupeD4X()) return;
    cmdZoomD4X_Click(2);
    // Nothing else moves the browse bar on this path, unlike in chkDresser_Click, so the status
    // line is refreshed explicitly.
    if (hscParcourir->isEnabled()) hscParcourir_Change();
}

void frmD4X_Principale::chkMonteeRapide_Click() {
    // The rapid rise changes the path only while the guillotine is checked, so otherwise nothing
    // is recomputed.
    if (chkGuillotine->isChecked()) RafraichirDecoupeD4X();
}

void frmD4X_Principale::chkSurfacer_Click() { RafraichirDecoupeD4X(); }

void frmD4X_Principale::txtGuillotine_KeyUp(int16_t Index, int16_t KeyCode) {
    // Acts only on key code 13 and on box index 0 or 1.
    if (KeyCode != 13 || Index < 0 || Index > 1) return;
    QLineEdit* boite = txtGuillotine[Index];
    const std::optional<double> v = LireSaisieD4X(boite->text().toStdString());
    if (!v) {
        // Said once for these boxes, as the computation's refusal: the
        // computation that follows (a bar's step after the box is left) says
        // nothing more.
        if (DireRefusGuillotineD4X(txtGuillotine[0]->text().toStdString(), txtGuillotine[1]->text().toStdString()))
            RefuserNombreSaisi(boite);
        return;
    }
    // Rewrites the box in the normalized number format before the recompute.
    boite->setText(Q(FormatFichier(*v, "#####0.0##")));
    // Tab from the second box leads back to the first.
    if (Index == 1) SuivreTabVers(txtGuillotine[0]);
    RafraichirDecoupeD4X();
}

}  // namespace korvane
