#include "cut2d/ui/procedures_fenetre.h"

#include <QWidget>

#include "cut2d/decoupe_2d.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {
int boucles = 0;
}  // namespace

BoucleMachine2D::BoucleMachine2D(QWidget* onglets) : onglets_(onglets) {
    ++boucles;
    if (onglets_) {
        ongletsActifs_ = !onglets_->testAttribute(Qt::WA_ForceDisabled);
        onglets_->setEnabled(false);
    }
}

BoucleMachine2D::~BoucleMachine2D() {
    --boucles;
    if (onglets_) onglets_->setEnabled(ongletsActifs_);
}

bool ProcedureMachineEnCours2D() { return DecoupeEnCours2D || boucles > 0; }

bool RefuserFermeture2D() {
    if (!ProcedureMachineEnCours2D()) return false;
    // The loop runs under this handler: a box that waited would hold it, and
    // the wire with it.
    MsgBoxSansAttendre(TexteAjoute("d2d_fermeture_en_cours"), vbOKOnly + vbInformation,
                       TitreAjoute("d2d_fermeture_en_cours"));
    return true;
}

}  // namespace korvane
