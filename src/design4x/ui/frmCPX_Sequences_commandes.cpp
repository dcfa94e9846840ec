// The sequence editor's commands: the three transformations of the imported
// sequences, those of the final list with their undo snapshots, the order,
// the deletion, the undo, and the spacing and start-point buttons that repeat
// while they are held (a press steps at once; a short wait later their timer
// steps every 100 ms until the release).

#include <QEvent>
#include <QSignalBlocker>

#include <algorithm>

#include "design4x/sequences_commandes.h"
#include "design4x/sequences_undo.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// Period of the two repeat timers once their wait is over: a held button steps about ten times a
// second.
constexpr int IntervalleRepetition = 100;  // ms
// Delay between the step made by the press itself and the first repeated step, so that a short
// click makes one step only.
constexpr int AttenteRepetition = 200;     // ms, before the first tick

// Timers are created off with their interval already set, so none of the four ticks until a press
// or a wait's end enables it.
Minuterie* NouvelleMinuterie(QObject* parent, const char* nom, int intervalle) {
    auto* m = new Minuterie(parent);
    m->setObjectName(nom);
    m->setEnabled(false);
    m->setInterval(intervalle);
    return m;
}

// Starts a wait from zero.
void Relancer(Minuterie* m) {
    // Turning the timer off and on again restarts the 200 ms count, so a second press during a
    // wait gets a full wait rather than what was left of the first.
    m->setEnabled(false);
    m->setEnabled(true);
}

}  // namespace

void frmCPX_Sequences::ConnecterCommandes() {
    // The timers are made here, before the connections below that use them.
    Timer_Ecartement1 = NouvelleMinuterie(this, "Timer_Ecartement1", IntervalleRepetition);
    Timer_Renumerotation1 = NouvelleMinuterie(this, "Timer_Renumerotation1", IntervalleRepetition);
    AttenteEcartement = NouvelleMinuterie(this, "AttenteEcartement", AttenteRepetition);
    AttenteRenumerotation = NouvelleMinuterie(this, "AttenteRenumerotation", AttenteRepetition);

    connect(cmdSensSequence, &QPushButton::clicked, this, [this] { cmdSensSequence_Click(); });
    connect(cmdRotation90, &QPushButton::clicked, this, [this] { cmdRotation90_Click(); });
    connect(cmdSymetrieSequence, &QPushButton::clicked, this, [this] { cmdSymetrieSequence_Click(); });
    connect(cmdInverserFinal, &QPushButton::clicked, this, [this] { cmdInverserFinal_Click(); });
    connect(cmdInsererPointSequence, &QPushButton::clicked, this, [this] { cmdInsererPointSequence_Click(); });
    connect(cmdEffacer, &QPushButton::clicked, this, [this] { cmdEffacer_Click(); });
    connect(cmdUndoSequencesCPX, &QPushButton::clicked, this, [this] { cmdUndoSequencesCPX_Click(); });
    // Each of the paired buttons passes its index, 0 or 1, which the handlers use to choose the
    // direction or the variant.
    for (int i = 0; i < 2; ++i) {
        connect(cmdRotationSequence[i], &QPushButton::clicked, this, [this, i] { cmdRotationSequence_Click(i); });
        connect(cmdTaille[i], &QPushButton::clicked, this, [this, i] { cmdTaille_Click(i); });
        connect(cmdOrdreSequence[i], &QPushButton::clicked, this, [this, i] { cmdOrdreSequence_Click(i); });
        // A push button answers the left button only: the presses and
        // releases of every button are caught before it.
        cmdIntervale[i]->installEventFilter(this);
        cmdPremierPointSequence[i]->installEventFilter(this);
    }

    // The wait runs once: it turns itself off, and the 100 ms repeat starts only if
    // FinirAttenteRepetition, given the spacing record and the pressed button's index, returns
    // true.
    connect(AttenteEcartement, &Minuterie::Timer, this, [this] {
        AttenteEcartement->setEnabled(false);
        Timer_Ecartement1->setEnabled(
            FinirAttenteRepetition(etat, etat.RepetitionIntervalle, etat.IndexBoutonIntervalle));
    });
    // Same pattern for the start-point buttons, with their own record and index.
    connect(AttenteRenumerotation, &Minuterie::Timer, this, [this] {
        AttenteRenumerotation->setEnabled(false);
        Timer_Renumerotation1->setEnabled(
            FinirAttenteRepetition(etat, etat.RepetitionPremierPoint, etat.IndexBoutonPremierPoint));
    });
    connect(Timer_Ecartement1, &Minuterie::Timer, this, [this] { Timer_Ecartement1_Timer(); });
    connect(Timer_Renumerotation1, &Minuterie::Timer, this, [this] { Timer_Renumerotation1_Timer(); });
}

bool frmCPX_Sequences::eventFilter(QObject* objet, QEvent* e) {
    const QEvent::Type t = e->type();
    // A double-click counts as a press, so a quick second press on a held button still steps
    // instead of being lost.
    const bool appui = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
    const bool relache = t == QEvent::MouseButtonRelease;
    auto* bouton = qobject_cast<QPushButton*>(objet);
    // Other events, objects that are not push buttons, and disabled buttons go on to the dialog's
    // normal filtering untouched.
    if (!(appui || relache) || !bouton || !bouton->isEnabled()) return QDialog::eventFilter(objet, e);
    // At most one of the four filtered buttons matches; each press or release reaches exactly one
    // handler.
    for (int i = 0; i < 2; ++i) {
        if (bouton == cmdIntervale[i]) {
            if (appui)
                cmdIntervale_MouseDown(i);
            else
                cmdIntervale_MouseUp();
        } else if (bouton == cmdPremierPointSequence[i]) {
            if (appui)
                cmdPremierPointSequence_MouseDown(i);
            else
                cmdPremierPointSequence_MouseUp();
        }
    }
    // The button looks pressed while it is held, whatever the mouse button;
    // a press refused by a message (whose box takes the release) leaves it up.
    const RepetitionBouton& r = (bouton == cmdIntervale[0] || bouton == cmdIntervale[1]) ? etat.RepetitionIntervalle
                                                                                         : etat.RepetitionPremierPoint;
    // Because the event is swallowed, the button never draws itself pressed; this sets it by hand,
    // down only while the record is out of its rest phase.
    bouton->setDown(appui && r.Phase != PhaseRepetition::Repos);
    // Returning true keeps the event from the button, so its own clicked signal never fires.
    return true;
}

void frmCPX_Sequences::MemoriserUndoSequences() {
    // The undo button is enabled only when the logic reports that a snapshot was stored.
    if (korvane::MemoriserUndoSequences(etat)) cmdUndoSequencesCPX->setEnabled(true);
}

void frmCPX_Sequences::BornerVscFinal() {
    {
        // Blocking signals keeps a value clamped by the new range from firing the change handler;
        // with zero sequences the range is still 1..1.
        const QSignalBlocker bloque(vscSequencesFinal);
        vscSequencesFinal->setRange(1, std::max(1, etat.NbSequencesFinales));
    }
    vscSequencesFinal->show();
}

// --- the imported list ---------------------------------------------------------

void frmCPX_Sequences::cmdSensSequence_Click() {
    // This command has no count check and no view recompute, and it takes no undo snapshot, like
    // the other two commands on the imported list.
    InverserSequencesSelectionnees(etat.SequencesInitiales, etat.SequencesInitialesEcran, etat.NbSequencesInitiales);
    DessinerSequencesInitiales();
}

void frmCPX_Sequences::cmdRotation90_Click() {
    if (etat.NbSequencesInitiales < 1) return;
    // The view is recomputed after the rotation because the turned sequences can need a different
    // framing before the redraw.
    TournerSequencesSelectionnees(etat.SequencesInitiales, etat.NbSequencesInitiales, AngleQuartDeTour());
    CalculerVueSequencesInitiales(etat);
    DessinerSequencesInitiales();
}

void frmCPX_Sequences::cmdSymetrieSequence_Click() {
    if (etat.NbSequencesInitiales < 1) return;
    RetournerSequencesSelectionnees(etat.SequencesInitiales, etat.NbSequencesInitiales);
    CalculerVueSequencesInitiales(etat);
    DessinerSequencesInitiales();
}

// --- the final list ------------------------------------------------------------

void frmCPX_Sequences::cmdInverserFinal_Click() {
    // An empty final list leaves everything as it is and stores no snapshot.
    if (etat.NbSequencesFinales < 1) return;
    InverserSequencesSelectionnees(etat.SequencesFinales, etat.SequencesFinalesEcran, etat.NbSequencesFinales);
    CalculerVueSequencesFinales(etat);
    DessinerSequencesFinales();
    // The snapshot is taken after the change, so undo returns to the state stored before this one.
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdRotationSequence_Click(int index) {
    if (etat.NbSequencesFinales < 1) return;
    // The index of the pressed button chooses the angle through AngleRotationSequence.
    TournerSequencesSelectionnees(etat.SequencesFinales, etat.NbSequencesFinales, AngleRotationSequence(index));
    CalculerVueSequencesFinales(etat);
    DessinerSequencesFinales();
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdTaille_Click(int index) {
    if (etat.NbSequencesFinales < 1) return;
    // The button's index goes to the logic, which chooses the resizing from it.
    RedimensionnerSequencesSelectionnees(etat.SequencesFinales, etat.NbSequencesFinales, index);
    CalculerVueSequencesFinales(etat);
    DessinerSequencesFinales();
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdInsererPointSequence_Click() {
    // When no linking point was inserted, nothing is redrawn and no snapshot is stored.
    if (!InsererPointsLiaison(etat)) return;
    {
        // A larger maximum never moves the value.
        const QSignalBlocker bloque(vscSequencesFinal);
        // Only the maximum grows, so the value stays where it was and the change handler stays
        // blocked.
        vscSequencesFinal->setMaximum(etat.NbSequencesFinales);
    }
    // The current final sequence is read back from the bar, whose value the larger maximum left
    // unchanged.
    etat.SequenceFinaleCourante = vscSequencesFinal->value();
    CalculerVueSequencesFinales(etat);
    ActualiserSequencesFinales();
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdOrdreSequence_Click(int index) {
    // DeplacerDansListe returns 0 when the move was made, otherwise the index used for both the
    // message and its title.
    if (const int refus = DeplacerDansListe(etat, index); refus != 0) {
        // On a refusal nothing is recomputed, redrawn or stored.
        MsgBox(Messages[refus], vbOKOnly + vbCritical, Titres[refus]);
        return;
    }
    CalculerVueSequencesFinales(etat);
    DessinerSequencesFinales();
    ActualiserSequencesFinales();
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdEffacer_Click() {
    switch (EffacerSequencesSelectionnees(etat)) {
        case IssueEffacement::Rien: return;
        case IssueEffacement::Tout:
            // Redrawing is switched on around the clear so that the blank picture is kept, then
            // switched back off.
            pctSequencesFinal->setAutoRedraw(true);
            pctSequencesFinal->Cls();
            pctSequencesFinal->setAutoRedraw(false);
            ActualiserSequencesFinales();
            // With no final sequence left, the scroll bar is hidden; BornerVscFinal shows it again
            // later.
            vscSequencesFinal->hide();
            break;
        case IssueEffacement::Certaines:
            // The range is narrowed first; PositionnerVscFinal then sets the current sequence and
            // runs exactly one refresh.
            BornerVscFinal();
            CalculerVueSequencesFinales(etat);
            PositionnerVscFinal(etat.SequenceFinaleCourante);
            break;
    }
    // Reached after a full or a partial deletion only; Rien returned above without a snapshot.
    MemoriserUndoSequences();
}

void frmCPX_Sequences::cmdUndoSequencesCPX_Click() {
    // When there is nothing to restore, the window is left as it is.
    if (!AnnulerSequences(etat)) return;
    // A restored empty final list is cleared the same way as a full deletion.
    if (etat.NbSequencesFinales < 1) {
        pctSequencesFinal->setAutoRedraw(true);
        pctSequencesFinal->Cls();
        pctSequencesFinal->setAutoRedraw(false);
        ActualiserSequencesFinales();
        vscSequencesFinal->hide();
    }
    // The imported counter follows the restored current sequence, so that its
    // labels name the sequences a click on them toggles.
    PositionnerVscInitial(etat.SequenceInitialeCourante);
    if (etat.NbSequencesFinales >= 1) {
        BornerVscFinal();
        PositionnerVscFinal(etat.SequenceFinaleCourante);
    }
    // The count is read after the restore; at one snapshot or fewer the button goes off until
    // MemoriserUndoSequences stores another.
    if (etat.NbUndoSequences <= 1) cmdUndoSequencesCPX->setEnabled(false);
}

// --- the repeating buttons -------------------------------------------------------

void frmCPX_Sequences::PasEcartement(int direction) {
    // A step that changes nothing causes no redraw and no snapshot, so a button held at a limit
    // adds nothing to the undo history.
    if (!EspacerSequences(etat, direction)) return;
    CalculerVueSequencesFinales(etat);
    DessinerSequencesFinales();
    MemoriserUndoSequences();
}

bool frmCPX_Sequences::PasPremierPoint(int direction, bool verifier) {
    // Only NonFermee returns false; Rien still returns true, so the caller keeps the repetition
    // going when nothing moved.
    switch (DeplacerPremierPoint(etat, direction, verifier)) {
        case IssuePremierPoint::Rien: return true;
        case IssuePremierPoint::NonFermee:
            MsgBox(Messages[44], vbOKOnly + vbCritical, Titres[44]);
            // Shows where each sequence starts and which way it runs.
            if (!chkVisuSens->isChecked()) chkVisuSens->setChecked(true);
            // False tells the press handler to stop the repetition; the message box has already
            // taken the release.
            return false;
        case IssuePremierPoint::Fait: break;
    }
    CalculerVueSequencesFinales(etat);
    DessinerSequencesFinales();
    MemoriserUndoSequences();
    return true;
}

void frmCPX_Sequences::cmdIntervale_MouseDown(int index) {
    // The record keeps the index, which the timer ticks reuse because they know no button.
    AppuyerRepetition(etat, etat.RepetitionIntervalle, static_cast<int16_t>(index));
    // The press steps at once; the index is also the direction.
    PasEcartement(index);
    Relancer(AttenteEcartement);
}

void frmCPX_Sequences::cmdIntervale_MouseUp() {
    RelacherRepetition(etat, etat.RepetitionIntervalle);
    // The wait timer may still be running; at its end FinirAttenteRepetition receives the released
    // record.
    Timer_Ecartement1->setEnabled(false);
}

void frmCPX_Sequences::Timer_Ecartement1_Timer() {
    // When TicRepetition refuses, the timer turns itself off instead of waiting for the release.
    if (!TicRepetition(etat.RepetitionIntervalle)) {
        Timer_Ecartement1->setEnabled(false);
        return;
    }
    PasEcartement(etat.IndexBoutonIntervalle);
}

void frmCPX_Sequences::cmdPremierPointSequence_MouseDown(int index) {
    AppuyerRepetition(etat, etat.RepetitionPremierPoint, static_cast<int16_t>(index));
    // The check is requested only on the press; ticks pass false.
    if (!PasPremierPoint(index, true)) {
        // The wait is not restarted, so no tick follows a refused press.
        ArreterRepetition(etat.RepetitionPremierPoint);
        return;
    }
    Relancer(AttenteRenumerotation);
}

void frmCPX_Sequences::cmdPremierPointSequence_MouseUp() {
    RelacherRepetition(etat, etat.RepetitionPremierPoint);
    Timer_Renumerotation1->setEnabled(false);
}

void frmCPX_Sequences::Timer_Renumerotation1_Timer() {
    if (!TicRepetition(etat.RepetitionPremierPoint)) {
        Timer_Renumerotation1->setEnabled(false);
        return;
    }
    // A tick ignores the result; a refusal on a tick cannot occur, since the check is skipped.
    PasPremierPoint(etat.IndexBoutonPremierPoint, false);
}

}  // namespace korvane
