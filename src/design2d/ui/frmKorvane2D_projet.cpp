// The project as a whole: undo and redo, fitting to the block by the three
// fitting boxes, and the block size in its boxes.

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/etat.h"
#include "design2d/bloc_projet.h"
#include "design2d/etat.h"
#include "design2d/undo_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"

namespace korvane {

std::array<int16_t, 3> frmKorvane2D::ValeursCasesCentrer() const {
    return {static_cast<int16_t>(chkCentrer[0]->isChecked() ? 1 : 0),
            static_cast<int16_t>(chkCentrer[1]->isChecked() ? 1 : 0),
            static_cast<int16_t>(chkCentrer[2]->isChecked() ? 1 : 0)};
}

void frmKorvane2D::ColorerCasesCentrer() {
    for (QPushButton* c : chkCentrer) {
        QPalette p = c->palette();
        p.setColor(QPalette::Button, c->isChecked() ? QColor(255, 0, 0) : palette().color(QPalette::Button));
        c->setPalette(p);
    }
}

void frmKorvane2D::RecommencerUndo2D() {
    InitialiserUndo2D();
    BoutonsUndo2D boutons;
    SauverEtatUndo(ValeursCasesCentrer(), boutons);
    cmdUndoKV2D[0]->setEnabled(false);
    cmdUndoKV2D[1]->setEnabled(false);
}

void frmKorvane2D::cmdUndoKV2D_Click(int index) {
    // While the wire is driven the project is the cut's.
    if (RefuserCarteTenue()) return;
    BoutonsUndo2D boutons{cmdUndoKV2D[0]->isEnabled(), cmdUndoKV2D[1]->isEnabled()};
    const TypeUndo2D* s = DeplacerPositionUndo2D(static_cast<int16_t>(index), boutons);
    cmdUndoKV2D[0]->setEnabled(boutons.annuler);
    cmdUndoKV2D[1]->setEnabled(boutons.refaire);
    if (!s) return;
    const TypeUndo2D instantane = *s;  // the boxes' handlers below must not see the stack move

    // With no sequence in the project while the boxes change, their handler
    // only recolours them: nothing is fitted during a restore.
    NbSequencesTransf = 0;
    const int16_t champs[3] = {instantane.MettreAEchelle, instantane.CentrerHorizontalement,
                               instantane.CentrerVerticalement};
    for (int i = 0; i < 3; ++i)
        if (champs[i]) chkCentrer[i]->setChecked(true);
    if (instantane.NbSequencesTransf > 0)
        for (QPushButton* c : chkCentrer) c->setChecked(false);
    RestaurerProjetUndo2D(instantane);
    txtBloc[0]->setText(QString::fromStdString(TexteDimensionBloc(BlocY)));
    txtBloc[1]->setText(QString::fromStdString(TexteDimensionBloc(BlocX)));

    MemoriserUndo2D = false;
    TracerProjet2D(false);
}

void frmKorvane2D::chkCentrer_Click(int index) {
    if (RefuserCarteTenue()) {
        // The box goes back to what it stood for.
        const QSignalBlocker bloque(chkCentrer[index]);
        chkCentrer[index]->setChecked(!chkCentrer[index]->isChecked());
        return;
    }
    ColorerCasesCentrer();
    if (NbSequencesTransf >= 1) {
        CentrerSelectionDansBloc();
        TracerProjet2D(false);  // recorded for undo
    }
}

void frmKorvane2D::CentrerSelectionDansBloc() {
    korvane::CentrerSelectionDansBloc({chkCentrer[0]->isChecked(), chkCentrer[1]->isChecked(), chkCentrer[2]->isChecked()});
}

void frmKorvane2D::AfficherDimensionsBloc() {
    CorrigerDimensionsBloc(BlocX, BlocY, MachineCourante.MargeOrigineBloc, MachineCourante.MargeFilBloc);
    txtBloc[0]->setText(QString::fromStdString(TexteDimensionBloc(BlocY)));
    txtBloc[1]->setText(QString::fromStdString(TexteDimensionBloc(BlocX)));
}

}  // namespace korvane
