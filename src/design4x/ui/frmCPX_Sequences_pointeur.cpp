// The pointer on the two panes of the sequence editor: selection frames and
// clicks, and in the lower pane the point search with Alt, the Ctrl drag of
// the selected sequences and the Alt drag of one point. The frame and the
// hover marks go onto each pane's temporary layer, above the lists.

#include "design4x/ui/frmCPX_Sequences.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// Radius of the mark on a point found under the pointer, twips.
constexpr double RayonPointSurvole = 60;
// The outline colour of a hover mark; its fill is white.
constexpr int32_t CouleurPointSurvole = RGB(255, 0, 255);

// The keys held, AltGr counting as Alt.
int Touches(int shift) { return shift | (EstToucheEnfoncee(Qt::Key_AltGr) ? vbAltMask : 0); }

}  // namespace

// The pane's temporary layer is cleared first, so only one dashed frame shows while the pointer
// drags.
void frmCPX_Sequences::Cadre(ZoneDessin* z, double x1, double y1, double x2, double y2) {
    z->Cls();
    z->DrawStyle = vbDash;
    z->setDrawWidth(1);
    z->FillStyle = vbFSTransparent;
    z->LineB(x1, y1, x2, y2, vbBlack);
}

// Only the left button starts a frame; its corner is kept in the state for the moves and the
// release.
void frmCPX_Sequences::pctSequences_MouseDown(int bouton, int, double x, double y) {
    if (bouton != vbLeftButton) return;
    etat.XDebutCadreInitial = static_cast<float>(x);
    etat.YDebutCadreInitial = static_cast<float>(y);
    pctSequences->DrawStyle = vbDash;
}

void frmCPX_Sequences::pctSequences_MouseMove(int bouton, int, double x, double y) {
    if (bouton != vbLeftButton) return;
    Cadre(pctSequences, etat.XDebutCadreInitial, etat.YDebutCadreInitial, x, y);
}

// The frame is erased and the style restored before the selection is toggled. The scrollbar is
// then put on whatever current sequence the toggle left.
void frmCPX_Sequences::pctSequences_MouseUp(int bouton, int, double x, double y) {
    if (bouton != vbLeftButton) return;
    pctSequences->Cls();
    pctSequences->DrawStyle = vbSolid;
    BasculerCadreInitial(etat, static_cast<float>(x), static_cast<float>(y));
    PositionnerVscInitial(etat.SequenceInitialeCourante);
}

void frmCPX_Sequences::pctSequencesFinal_MouseDown(int bouton, int shift, double x, double y) {
    if (bouton != vbLeftButton || etat.NbSequencesFinales < 1) return;
    // AltGr is folded into the modifiers, so the press decides its mode as it would with Alt.
    AppuyerFinal(etat, Touches(shift), static_cast<float>(x), static_cast<float>(y));
}

void frmCPX_Sequences::pctSequencesFinal_MouseMove(int bouton, int shift, double x, double y) {
    if (etat.NbSequencesFinales < 1) return;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    ZoneDessin* z = pctSequencesFinal;
    // With no button held, the pane only shows hover marks, and only while the search key is held.
    // The previous marks are cleared first, and each point found gets a white-filled circle 60
    // twips across in radius.
    if (bouton == 0) {
        if (!ToucheRecherchePoint(Touches(shift))) return;
        z->Cls();
        const std::vector<PointTrouve> trouves = ChercherPointsSurvoles(etat, fx, fy);
        z->DrawStyle = vbSolid;
        z->setDrawWidth(1);
        z->FillStyle = vbFSSolid;
        z->FillColor = vbWhite;
        for (const PointTrouve& p : trouves) z->Circle(p.x, p.y, RayonPointSurvole, CouleurPointSurvole);
        // The fill goes back to transparent so later frames and circles are not filled.
        z->FillStyle = vbFSTransparent;
        return;
    }
    if (bouton != vbLeftButton) return;
    // The drag mode was chosen by AppuyerFinal at the press.
    switch (etat.ModeSourisFinal) {
        case ModeSourisCadre: Cadre(z, etat.XDebutClicFinal, etat.YDebutClicFinal, x, y); break;
        case ModeSourisDeplacerSequences:
            // Moving sequences needs at least two of them.
            if (etat.NbSequencesFinales >= 2) {
                DeplacerSelectionEcran(etat, fx, fy);
                DessinerSequencesFinales();
            }
            break;
        case ModeSourisDeplacerPoint:
            // When the point cannot move there, message 41 is shown and the pane is not redrawn.
            if (DeplacerPointEcran(etat, fx, fy))
                DessinerSequencesFinales();
            else
                MsgBox(Messages[41], vbOKOnly + vbCritical, Titres[41]);
            break;
        default: break;
    }
}

void frmCPX_Sequences::pctSequencesFinal_MouseUp(int bouton, int, double x, double y) {
    if (bouton != vbLeftButton || etat.NbSequencesFinales < 1) return;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (etat.ModeSourisFinal) {
        case ModeSourisCadre:
            // The current sequence is kept before the toggle. The scrollbar is then set only when
            // the frame actually changed it.
            etat.SequenceFinaleCouranteAvantClic = etat.SequenceFinaleCourante;
            pctSequencesFinal->Cls();
            pctSequencesFinal->DrawStyle = vbSolid;
            BasculerCadreFinal(etat, fx, fy);
            if (etat.SequenceFinaleCourante != etat.SequenceFinaleCouranteAvantClic)
                vscSequencesFinal->setValue(etat.SequenceFinaleCourante);
            ActualiserSequencesFinales();
            break;
        case ModeSourisDeplacerSequences:
            if (etat.NbSequencesFinales >= 2) RelacherDeplacementSequences(etat, fx, fy);
            break;
        case ModeSourisDeplacerPoint: RelacherDeplacementPoint(etat, fx, fy); break;
        default: break;
    }
    // Whatever the mode, a release ends the drag, and the view is recomputed and redrawn.
    etat.ModeSourisFinal = ModeSourisAucun;
    CalculerVueSequencesFinales(etat);
    DessinerSequencesFinales();
}

}  // namespace korvane
