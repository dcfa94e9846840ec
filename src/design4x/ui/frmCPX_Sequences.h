#pragma once
// The sequence editor: the modal window that the profile import opens when a
// drawing holds several polylines. The upper pane shows the imported
// sequences, the lower pane the final list that becomes the profile; the
// user selects sequences with the pointer, the counters and the select-all
// buttons, inserts them into the final list and validates. Every way of
// closing hands the final list back through PointsBruts.
//
// The state is the plain record EtatSequencesCPX (design4x/sequences_etat.h);
// the handlers call the logic of design4x/sequences_*.h and replay what it
// draws. The window is unloaded when it closes: each opening starts afresh.

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <functional>
#include <vector>

#include "core/import_profil.h"
#include "design4x/sequences_etat.h"
#include "design4x/sequences_pointeur.h"
#include "design4x/sequences_vue.h"

namespace korvane {

class Minuterie;
class ZoneDessin;

// A label that reports clicks.
class EtiquetteCompteur : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> surClic;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class frmCPX_Sequences : public QDialog {
public:
    // The single instance, created and loaded on first use.
    static frmCPX_Sequences& Instance();
    static bool EstChargee();
    static void Decharger();
    // Shows the window modally; returns once it has been closed and unloaded.
    static void Afficher();

    EtatSequencesCPX etat;

    // --- controls, named as the window's texts name them ---------------------
    ZoneDessin* pctSequences;
    ZoneDessin* pctSequencesFinal;
    QScrollBar* vscSequences;
    QScrollBar* vscSequencesFinal;
    std::array<EtiquetteCompteur*, 5> lblNumSequence{};
    std::array<EtiquetteCompteur*, 5> lblNumSequenceFinal{};
    QFrame* cadreCompteur;
    QGroupBox* frmSelectionInitial;
    QGroupBox* frmSelectionFinal;
    std::array<QPushButton*, 2> cmdSelectionSequence{};
    std::array<QPushButton*, 2> cmdSelectionSequenceFinal{};
    // The four pictures of the select-all buttons: 1 and 3 for the root
    // side, 2 and 4 for the tip side (index 0..3 here).
    std::array<QPixmap, 4> imglstBoutonTout;
    std::array<QPushButton*, 2> cmdInsererSequence{};
    QPushButton* cmdQuelquesSequences;
    std::array<QPushButton*, 2> cmdValiderSequence{};
    QPushButton* cmdSensSequence;
    QPushButton* cmdRotation90;
    QPushButton* cmdSymetrieSequence;
    QPushButton* cmdInsererPointSequence;
    QPushButton* cmdInverserFinal;
    QPushButton* cmdEffacer;
    std::array<QPushButton*, 2> cmdOrdreSequence{};
    std::array<QPushButton*, 2> cmdRotationSequence{};
    std::array<QPushButton*, 2> cmdTaille{};
    std::array<QPushButton*, 2> cmdIntervale{};
    std::array<QPushButton*, 2> cmdPremierPointSequence{};
    QPushButton* cmdUndoSequencesCPX;
    QCheckBox* chkVisuSens;
    EtiquetteCompteur* imgAideSequencesMultiples;
    // The repetition of the held spacing and start-point buttons: 100 ms, off
    // at load; each switched on by the end of its short wait after a press.
    Minuterie* Timer_Ecartement1;
    Minuterie* Timer_Renumerotation1;
    Minuterie* AttenteEcartement;     // 200 ms, once
    Minuterie* AttenteRenumerotation;  // 200 ms, once

    // The button a refresh governs.
    QPushButton* Bouton(BoutonSequences b) const;

    // --- routines of the window ---------------------------------------------
    void ConstruireSequencesCPX();
    void cmdInsererSequence_Click(int index);
    void cmdQuelquesSequences_Click();
    void cmdValiderSequence_Click();
    void ActualiserSequencesInitiales();
    void ActualiserSequencesFinales();
    void AfficherNumeroSequenceInitiale(int k, int32_t couleurFond, int32_t couleurTexte, int numero);
    void AfficherNumeroSequenceFinale(int k, int32_t couleurFond, int32_t couleurTexte, int numero);
    void DessinerSequencesInitiales();
    void DessinerSequencesFinales();

    // --- commands on the selected sequences --------------------------------
    void cmdSensSequence_Click();
    void cmdRotation90_Click();
    void cmdSymetrieSequence_Click();
    void cmdInverserFinal_Click();
    void cmdRotationSequence_Click(int index);
    void cmdTaille_Click(int index);
    void cmdInsererPointSequence_Click();
    void cmdOrdreSequence_Click(int index);
    void cmdEffacer_Click();
    void cmdUndoSequencesCPX_Click();
    // The repeating buttons act on a press and a release of any mouse button.
    void cmdIntervale_MouseDown(int index);
    void cmdIntervale_MouseUp();
    void cmdPremierPointSequence_MouseDown(int index);
    void cmdPremierPointSequence_MouseUp();
    void Timer_Ecartement1_Timer();
    void Timer_Renumerotation1_Timer();
    void MemoriserUndoSequences();

    // The hand-back runs once, whichever way the window closes.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    frmCPX_Sequences();
    void Construire();
    void Connecter();
    void ConnecterCommandes();
    void Form_Load();
    void Form_Activate();

    // Handlers.
    void vscSequences_Change();
    void vscSequencesFinal_Change();
    void lblNumSequence_Click(int k);
    void lblNumSequenceFinal_Click(int k);
    void cmdSelectionSequence_Click(int index);
    void cmdSelectionSequenceFinal_Click(int index);
    void chkVisuSens_Click();
    void imgAideSequencesMultiples_Click();
    void pctSequences_MouseDown(int bouton, int shift, double x, double y);
    void pctSequences_MouseMove(int bouton, int shift, double x, double y);
    void pctSequences_MouseUp(int bouton, int shift, double x, double y);
    void pctSequencesFinal_MouseDown(int bouton, int shift, double x, double y);
    void pctSequencesFinal_MouseMove(int bouton, int shift, double x, double y);
    void pctSequencesFinal_MouseUp(int bouton, int shift, double x, double y);

    // Sets a scroll bar from code; the refresh runs once, by its change
    // handler when the value changed, else here.
    void PositionnerVscInitial(int valeur);
    void PositionnerVscFinal(int valeur);
    void AppliquerBoutons(const EtatBoutonsSequences& b);
    void AfficherNumero(EtiquetteCompteur* l, int32_t couleurFond, int32_t couleurTexte, int numero, int32_t nombre);
    void Rejouer(ZoneDessin* z, const std::vector<PrimitiveSequences>& primitives);
    void Cadre(ZoneDessin* z, double x1, double y1, double x2, double y2);
    // After a change of the final list's length: the final scroll bar's range
    // (signals blocked) and its visibility.
    void BornerVscFinal();
    // Steps of the repeating buttons, with their redraws and snapshot.
    void PasEcartement(int direction);
    bool PasPremierPoint(int direction, bool verifier);

    static inline QPointer<frmCPX_Sequences> instance_;
    bool activee_ = false;
    bool renvoyee_ = false;
};

// The window behind the profile import's seam; main installs it with
// InstallerFenetreSequencesCPX.
InterfaceFenetreSequencesCPX* FenetreSequencesCPXQt();

}  // namespace korvane
