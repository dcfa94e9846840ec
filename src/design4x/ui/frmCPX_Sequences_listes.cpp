// The sequence editor's two lists on screen: the refreshes that recount the
// selection, enable the buttons and fill the counters, the drawing of both
// panes, the counters, the select-all buttons, the direction box and the help.

#include <QApplication>
#include <QPalette>

#include "design4x/ui/frmCPX_Sequences.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

// Each entry of b names a button and whether it is enabled. Buttons absent from b keep their
// current state.
void frmCPX_Sequences::AppliquerBoutons(const EtatBoutonsSequences& b) {
    for (const auto& [bouton, actif] : b) Bouton(bouton)->setEnabled(actif);
}

// The five counter labels show the numbers v - 2 through v + 2 around the scrollbar's value, with
// label 2 in the middle. For example, v = 7 gives 5, 6, 7, 8, 9. The upper pane is then redrawn
// from the state.
void frmCPX_Sequences::ActualiserSequencesInitiales() {
    AppliquerBoutons(ActiverBoutonsInitiales(etat));
    const int v = vscSequences->value();
    const auto legendes = LegendesCompteur(etat.SequencesInitiales, etat.NbSequencesInitiales, v);
    // LegendesCompteur gives one background and text colour per label, indexed 0 to 4 like the
    // labels.
    for (int k = 0; k < 5; ++k)
        AfficherNumeroSequenceInitiale(k, legendes[static_cast<std::size_t>(k)].fond,
                                       legendes[static_cast<std::size_t>(k)].couleurTexte, v + k - 2);
    DessinerSequencesInitiales();
}

void frmCPX_Sequences::ActualiserSequencesFinales() {
    AppliquerBoutons(ActiverBoutonsFinales(etat));
    // The centre comes from the state's current final sequence, not from the scrollbar. This is
    // because the lower pane's frame selection can move the current sequence itself.
    const int v = etat.SequenceFinaleCourante;
    const auto legendes = LegendesCompteur(etat.SequencesFinales, etat.NbSequencesFinales, v);
    for (int k = 0; k < 5; ++k)
        AfficherNumeroSequenceFinale(k, legendes[static_cast<std::size_t>(k)].fond,
                                     legendes[static_cast<std::size_t>(k)].couleurTexte, v + k - 2);
    DessinerSequencesFinales();
}

// Shared by both counters. Only the colours and the text change, and nombre bounds which numbers
// are written.
void frmCPX_Sequences::AfficherNumero(EtiquetteCompteur* l, int32_t couleurFond, int32_t couleurTexte, int numero,
                                      int32_t nombre) {
    QPalette p = l->palette();
    // CouleurFaceBouton is not drawn as a colour. It means "use the application's button colour",
    // so that label matches the buttons around it.
    const QColor fond = couleurFond == CouleurFaceBouton ? QApplication::palette().color(QPalette::Button)
                                                         : CouleurQt(couleurFond);
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, CouleurQt(couleurTexte));
    l->setPalette(p);
    // A number outside 1..nombre leaves the label blank. For example, with nombre = 3 and v = 2,
    // the labels get 0, 1, 2, 3 and 4, so the first and last stay empty.
    l->setText(numero >= 1 && numero <= nombre ? QString::number(numero) : QString());
}

void frmCPX_Sequences::AfficherNumeroSequenceInitiale(int k, int32_t couleurFond, int32_t couleurTexte, int numero) {
    AfficherNumero(lblNumSequence[static_cast<std::size_t>(k)], couleurFond, couleurTexte, numero,
                   etat.NbSequencesInitiales);
}

void frmCPX_Sequences::AfficherNumeroSequenceFinale(int k, int32_t couleurFond, int32_t couleurTexte, int numero) {
    AfficherNumero(lblNumSequenceFinal[static_cast<std::size_t>(k)], couleurFond, couleurTexte, numero,
                   etat.NbSequencesFinales);
}

// The pane is cleared, then every primitive is drawn in list order with its own line width. Each
// kind sets the line style it needs.
void frmCPX_Sequences::Rejouer(ZoneDessin* z, const std::vector<PrimitiveSequences>& primitives) {
    // The lists are the panes' persistent pictures; the pointer's marks lie above.
    z->setAutoRedraw(true);
    z->Cls();
    z->FillStyle = vbFSTransparent;
    for (const PrimitiveSequences& p : primitives) {
        z->setDrawWidth(p.largeur);
        switch (p.genre) {
            case PrimitiveSequences::Genre::Polyligne: {
                QPolygonF poly;
                poly.reserve(static_cast<int>(p.points.size() / 2));
                // The points are flat x, y pairs, so a list of 2n values gives n vertices. An odd
                // last coordinate is ignored.
                for (std::size_t i = 0; i + 1 < p.points.size(); i += 2) poly << QPointF(p.points[i], p.points[i + 1]);
                z->DrawStyle = vbSolid;
                z->Polyline(poly, p.couleur);
                break;
            }
            case PrimitiveSequences::Genre::Cercle:
                z->DrawStyle = vbSolid;
                z->Circle(p.x1, p.y1, p.rayon, p.couleur);
                break;
            case PrimitiveSequences::Genre::CadrePointille:
                z->DrawStyle = vbDot;
                z->LineB(p.x1, p.y1, p.x2, p.y2, p.couleur);
                // The dotted style is put back to solid so it does not carry over to what is drawn
                // later.
                z->DrawStyle = vbSolid;
                break;
        }
    }
    // Width and auto-redraw are reset after the lists. Without this, the pointer's frames and
    // marks would become part of the persistent picture.
    z->setDrawWidth(1);
    z->setAutoRedraw(false);
}

void frmCPX_Sequences::DessinerSequencesInitiales() {
    // The direction box is passed on so the tracing can show each sequence's direction.
    Rejouer(pctSequences, TracerSequencesInitiales(etat, CoteImport, chkVisuSens->isChecked()));
}

void frmCPX_Sequences::DessinerSequencesFinales() {
    Rejouer(pctSequencesFinal, TracerSequencesFinales(etat, CoteImport, chkVisuSens->isChecked()));
}

// The scrollbar moves the current initial sequence and raises the change flag before the counters
// and pane are refreshed.
void frmCPX_Sequences::vscSequences_Change() {
    etat.ChangementVscInitial = true;
    etat.SequenceInitialeCourante = vscSequences->value();
    ActualiserSequencesInitiales();
}

void frmCPX_Sequences::vscSequencesFinal_Change() {
    etat.ChangementVscFinal = true;
    etat.SequenceFinaleCourante = vscSequencesFinal->value();
    // The before-click copy follows the scrollbar, so the scrollbar and the state agree on the
    // current final sequence.
    etat.SequenceFinaleCouranteAvantClic = etat.SequenceFinaleCourante;
    ActualiserSequencesFinales();
}

// k is the clicked label, 0 to 4 as the refresh lays them out. BasculerNumero receives it together
// with the current sequence that the labels are centred on.
void frmCPX_Sequences::lblNumSequence_Click(int k) {
    BasculerNumero(etat.SequencesInitiales, etat.NbSequencesInitiales, etat.SequenceInitialeCourante, k);
    ActualiserSequencesInitiales();
}

void frmCPX_Sequences::lblNumSequenceFinal_Click(int k) {
    BasculerNumero(etat.SequencesFinales, etat.NbSequencesFinales, etat.SequenceFinaleCourante, k);
    ActualiserSequencesFinales();
}

// Button 0 selects everything; any other index clears the selection.
void frmCPX_Sequences::cmdSelectionSequence_Click(int index) {
    SelectionnerTout(etat.SequencesInitiales, etat.NbSequencesInitiales, index == 0);
    ActualiserSequencesInitiales();
}

void frmCPX_Sequences::cmdSelectionSequenceFinal_Click(int index) {
    SelectionnerTout(etat.SequencesFinales, etat.NbSequencesFinales, index == 0);
    ActualiserSequencesFinales();
}

// With no initial sequences there is nothing to redraw. Otherwise both panes are redrawn, since
// both tracings take the direction box.
void frmCPX_Sequences::chkVisuSens_Click() {
    if (etat.NbSequencesInitiales <= 0) return;
    DessinerSequencesInitiales();
    DessinerSequencesFinales();
}

void frmCPX_Sequences::imgAideSequencesMultiples_Click() {
    MsgBox(Messages[93], vbOKOnly + vbInformation, Titres[93]);
}

}  // namespace korvane
