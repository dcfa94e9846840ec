#pragma once
// The interpolator board as the program sees it: the three calls of its
// communication library over one interface. The board in use is the software
// interpolator board unless another one is installed.

#include <array>
#include <cstdint>

namespace korvane {

// The 65-byte command buffer: byte 0 is 0, byte 1 a command letter, then the
// arguments. After a successful send it holds the board's reply.
using TamponQTR5X = std::array<uint8_t, 65>;

// Failure codes of the library (a successful send returns 1).
enum : int32_t {
    QTR5X_OK = 1,
    QTR5X_ErreurBibliotheque = -500,
    QTR5X_ErreurAbsente = -200,
    QTR5X_ErreurCanal = -201,
    QTR5X_ErreurEnvoi = -202,
    QTR5X_ErreurReception = -203,
    QTR5X_ErreurCoherence = -204,
    QTR5X_ErreurVerrou = -101,
    QTR5X_ErreurTableTropPetite = -102,
};

class Board {
public:
    virtual ~Board() = default;
    // Version of the library; the program needs 16 or more.
    virtual int32_t Dll_Version() = 0;
    // 1 when the board answers.
    virtual int32_t IsConnected() = 0;
    // Sends the buffer and writes the reply into it; 1 on success, else a
    // failure code, and then the buffer holds what ReponseApresEchec leaves.
    // The second argument is passed as 0 and never read back.
    virtual int32_t Send(TamponQTR5X& tampon, int32_t& inutilise) = 0;
};

// What a failed exchange leaves in the buffer: no field reads as a
// confirmation. Byte 2 is neither 0 nor 1 and lacks bit 0x02 (no packet
// accepted, no heat state, no stop, switches not active); after 'P' byte 4
// differs from the byte sent; byte 7 says the heat may be on; byte 8 says
// the switches are open and the heat switches off; byte 12 says the motion has
// not stopped; every other byte is 0.
void ReponseApresEchec(TamponQTR5X& tampon);

// The board in use (never null: the software board by default).
Board& BoardEnService();
// Installs b (not owned) and returns the previous one; nullptr restores the default.
Board* InstallerBoard(Board* b);
// A number that changes at every InstallerBoard: what the link learnt of the
// board in use (a stop it still owes it) holds for one installation only.
uint64_t InstallationBoard();

// The library calls, on the board in use. Whatever the board, a failed send
// leaves the buffer as ReponseApresEchec says.
int32_t QTR5X_Dll_Version();
int32_t QTR5X_IsConnected();
int32_t QTR5X_Send(TamponQTR5X& tampon, int32_t& inutilise);

}  // namespace korvane
