/*
 * Sends the library calls to the installed board, else the default software board, and leaves one
 * fixed buffer after any failed send.
 */
#include "platform/board/board.h"

#include "platform/board/carte_logicielle.h"

namespace korvane {

namespace {
Board* installee = nullptr;
uint64_t installation = 0;
}

void ReponseApresEchec(TamponQTR5X& t) {
    // Read before the clear: 'P' sent with byte 3 = 200 leaves byte 4 = 55.
    const uint8_t lettre = t[1], octet2 = t[3];
    t.fill(0);
    t[2] = 0xFC;
    if (lettre == 'P') t[4] = static_cast<uint8_t>(~octet2);
    t[7] = 0x10;
    t[8] = 0x0F;
}

Board& BoardEnService() { return installee ? *installee : CarteParDefaut(); }

Board* InstallerBoard(Board* b) {
    Board* p = installee;
    installee = b;
    ++installation;
    return p;
}

uint64_t InstallationBoard() { return installation; }

int32_t QTR5X_Dll_Version() { return BoardEnService().Dll_Version(); }
int32_t QTR5X_IsConnected() { return BoardEnService().IsConnected(); }
int32_t QTR5X_Send(TamponQTR5X& tampon, int32_t& inutilise) {
    const TamponQTR5X envoye = tampon;
    const int32_t statut = BoardEnService().Send(tampon, inutilise);
    if (statut != QTR5X_OK) {
        // Restored first, so the reply follows the command sent, whatever the board wrote.
        tampon = envoye;
        ReponseApresEchec(tampon);
    }
    return statut;
}

}  // namespace korvane
