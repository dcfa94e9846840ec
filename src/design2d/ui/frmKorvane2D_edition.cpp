// The edit commands on the project's selection: junction points between
// selected neighbours, duplicate, reverse, delete and mirror. The list's order
// is the cut order, so these build the path as much as the drawing. Each one
// that changes the project redraws it once, which records it for undo; none
// fits the project to the block.
//
// ConnecterEdition also connects what adds to the project: the source
// preview's pointer and the drags over the project view (frmKorvane2D_ajout.cpp).

#include <QLabel>
#include <QPushButton>

#include "core/etat.h"
#include "design2d/edition.h"
#include "design2d/etat.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

void frmKorvane2D::ConnecterEdition() {
    // The preview follows the pointer with no button down. The hints over the
    // views read on a pale ground and let the pointer, and what it drags,
    // through to the view.
    pctSequKV2D->setMouseTracking(true);
    for (QLabel* l : {lblAvertissementSequ, lblAvertissementTransf}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        l->setPalette(p);
    }

    connect(pctSequKV2D, &ZoneDessin::MouseMove, this,
            [this](int bouton, int shift, double x, double y) { pctSequKV2D_MouseMove(bouton, shift, x, y); });
    connect(pctSequKV2D, &ZoneDessin::MouseDown, this,
            [this](int bouton, int shift, double x, double y) { pctSequKV2D_MouseDown(bouton, shift, x, y); });
    connect(pctSequKV2D, &ZoneDessin::DragOver, this,
            [this](ZoneDessin* source, double x, double y, int etat) { pctSequKV2D_DragOver(source, x, y, etat); });
    connect(pctSequKV2D, &ZoneDessin::DragDrop, this,
            [this](ZoneDessin* source, double x, double y) { pctSequKV2D_DragDrop(source, x, y); });
    // The first click of the pair started a drag that the release dropped on
    // the preview, which let go of the highlight: the double click adds what
    // lies under it.
    connect(pctSequKV2D, &ZoneDessin::DblClick, this, [this](int, double x, double y) {
        SurvolerApercu2D(static_cast<float>(x), static_cast<float>(y));
        pctSequKV2D_DblClick();
    });
    connect(pctTransf, &ZoneDessin::DragOver, this,
            [this](ZoneDessin* source, double x, double y, int etat) { pctTransf_DragOver(source, x, y, etat); });
    connect(pctTransf, &ZoneDessin::DragDrop, this,
            [this](ZoneDessin* source, double x, double y) { pctTransf_DragDrop(source, x, y); });

    // While the wire is driven the project is the cut's: the commands say so.
    const auto commande = [this](QPushButton* b, void (frmKorvane2D::*clic)()) {
        connect(b, &QPushButton::clicked, this, [this, clic] {
            if (!RefuserCarteTenue()) (this->*clic)();
        });
    };
    commande(cmdInsererPoint, &frmKorvane2D::cmdInsererPoint_Click);
    commande(cmdDupliquer, &frmKorvane2D::cmdDupliquer_Click);
    commande(cmdInverser, &frmKorvane2D::cmdInverser_Click);
    commande(cmdPoubelle, &frmKorvane2D::cmdPoubelle_Click);
    commande(cmdMiroir, &frmKorvane2D::cmdMiroir_Click);
}

void frmKorvane2D::cmdInsererPoint_Click() {
    NbSequencesSelectionnees = InsererPointsJonction(SequencesTransf, NbSequencesTransf, NbSequencesSelectionnees);
    if (NbSequencesTransf < 1) return;
    InitialiserOutils();  // the new points are the selection
    TracerProjet2D(false);
}

void frmKorvane2D::cmdDupliquer_Click() {
    if (!DupliquerSelection(SequencesTransf, NbSequencesTransf)) return;
    TracerProjet2D(false);
    // The copies can be moved at once: the move tool, chosen again if it was.
    if (optOutils[0]->isChecked())
        optOutils_Click(0);
    else
        optOutils[0]->setChecked(true);
}

void frmKorvane2D::cmdInverser_Click() {
    if (NbSequencesSelectionnees >= 1) InverserSelection(SequencesTransf, NbSequencesTransf);
    TracerProjet2D(false);
}

void frmKorvane2D::cmdPoubelle_Click() { SupprimerSequencesSelectionnees(); }

void frmKorvane2D::SupprimerSequencesSelectionnees() {
    if (CarteTenue()) return;
    switch (SupprimerSelection(SequencesTransf, NbSequencesTransf)) {
        case Suppression::Rien:
            return;
        case Suppression::Tout:
            NbSequencesSelectionnees = 0;
            ZoomerVueProjet2D(0, static_cast<float>(MachineCourante.CourseX), 0,
                              static_cast<float>(MachineCourante.CourseY));
            TracerProjet2D(false);
            // An empty project draws no selection: its size goes with it.
            lblDimensionSelection->hide();
            DesactiverSaisieClavier();
            return;
        case Suppression::Partie:
            NbSequencesSelectionnees = 0;
            TracerProjet2D(false);
            return;
    }
}

void frmKorvane2D::cmdMiroir_Click() {
    if (MiroirSelection(SequencesTransf, NbSequencesTransf)) TracerProjet2D(false);
}

}  // namespace korvane
