#include "machine/decoupe_en_cours.h"

#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

bool DecoupeTientLaCarte = false;

bool RefuserPendantDecoupe() {
    if (!DecoupeTientLaCarte) return false;
    // A box that waited would hold the run's loop under the caller's handler,
    // and the wire would stand still, heat on, once the board's queue ran dry.
    MsgBoxSansAttendre(TexteAjoute("decoupe_en_cours"), vbOKOnly + vbInformation, TitreAjoute("decoupe_en_cours"));
    return true;
}

}  // namespace korvane
