#include "cut2d/ui/procedures_fenetre.h"

#include <QTimer>
#include <QWidget>

#include "cut2d/decoupe_2d.h"
#include "machine/carte_tenue.h"
#include "platform/ui/qt/focus_utilisateur.h"

namespace korvane {

namespace {
int boucles = 0;
}  // namespace

BoucleMachine2D::BoucleMachine2D(QWidget* onglets, QWidget* sansQuestion)
    : onglets_(onglets), sansQuestion_(sansQuestion) {
    ++boucles;
    if (sansQuestion) LaisserLeFocusALaFenetre(sansQuestion);
    if (onglets_) {
        focus_.emplace(onglets_->window());
        focus_->Garder(onglets_);
        ongletsActifs_ = !onglets_->testAttribute(Qt::WA_ForceDisabled);
        onglets_->setEnabled(false);
    }
}

BoucleMachine2D::~BoucleMachine2D() {
    --boucles;
    if (onglets_) {
        onglets_->setEnabled(ongletsActifs_);
        focus_->RendreApresRun();
    }
    if (!sansQuestion_) return;
    // Whatever control of the window the user pressed while it ran (the heat
    // during the cut), the window keeps the keys past the end.
    LaisserLeFocusALaFenetre(FenetreDuControle(sansQuestion_));
    QTimer::singleShot(0, sansQuestion_, [b = sansQuestion_] { LaisserLeFocusALaFenetre(b); });
}

bool ProcedureMachineEnCours2D() { return DecoupeEnCours2D || boucles > 0; }

bool RefuserFermeture2D() {
    // The loop runs under this handler: the box does not wait, as one that
    // waited would hold it, and the wire with it.
    return RefuserSortiePendantMouvement(ProcedureMachineEnCours2D());
}

}  // namespace korvane
