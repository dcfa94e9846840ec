/*
 * Shows message 10 in a critical OK box, then selects the box's text; boite must not be null.
 */
#include "messages/ui/saisie_refusee.h"

#include <QLineEdit>

#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

void RefuserNombreSaisi(QLineEdit* boite) {
    MsgBox(Messages[10], vbOKOnly + vbCritical, Titres[10]);
    boite->selectAll();
}

}  // namespace korvane
