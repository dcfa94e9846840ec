#include "platform/board/board.h"

#include "platform/board/carte_logicielle.h"

namespace korvane {

namespace {
Board* installee = nullptr;
}

Board& BoardEnService() { return installee ? *installee : CarteParDefaut(); }

Board* InstallerBoard(Board* b) {
    Board* p = installee;
    installee = b;
    return p;
}

int32_t QTR5X_Dll_Version() { return BoardEnService().Dll_Version(); }
int32_t QTR5X_IsConnected() { return BoardEnService().IsConnected(); }
int32_t QTR5X_Send(TamponQTR5X& tampon, int32_t& inutilise) { return BoardEnService().Send(tampon, inutilise); }

}  // namespace korvane
