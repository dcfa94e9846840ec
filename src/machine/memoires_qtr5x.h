#pragma once
// The board's three table memories: writing the current table into one and
// activating it, reading back what identifies a table, and the link refresh
// that finds and activates the memory holding the current table.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "machine/type_machine.h"
#include "platform/board/board.h"

namespace korvane {

// What each board memory held at the last reading (only the header fields).
extern std::array<TypeMachine, 3> TablesQTR5X;
// The board answered at the last detection.
extern bool InterfaceQTR5XPresente;
// A board memory holds the current table and has been activated: motion is allowed.
extern bool TableTrouveeDansQTR5X;

// The 'T' 4, 'T' 6 and 'T' 8 packets of a table for a memory (in full buffers).
TamponQTR5X PaquetEnteteTableQTR5X(const TypeMachine& table, uint8_t memoire);
TamponQTR5X PaquetReglagesTableQTR5X(const TypeMachine& table, uint8_t memoire);
TamponQTR5X PaquetOriginesTableQTR5X(const TypeMachine& table, uint8_t memoire);

// Writes MachineCourante into the memory and activates it; stops at the first
// failed packet with the failure report. A table whose name the board would
// hold as blank (an empty name) is refused with a message of its own and
// nothing is sent. True when the table was written and activated.
bool EcrireTableDansQTR5XEtChargerEnRam(uint8_t memoire);
// Fills the header fields of table from the memory; a failed read leaves it as it was.
void LireMemoireQTR5X(TypeMachine& table, int16_t memoire);

// True when the memory's copy (as LireMemoireQTR5X gives it) holds this table:
// same name (exact), and every header field equal as the board keeps them.
bool TableCorrespondAMemoireQTR5X(const TypeMachine& table, const TypeMachine& copieCarte);
// The first of the three copies that holds table (as above), or -1.
int16_t MemoireTenantTableQTR5X(const TypeMachine& table, const std::array<TypeMachine, 3>& copies);

// Detects the board, reads its three memories and activates the first that holds
// MachineCourante; sets InterfaceQTR5XPresente, TableTrouveeDansQTR5X and
// NumeroTable. Returns the status of the activation (1 when there was none to
// make); a failed activation leaves TableTrouveeDansQTR5X False.
int32_t DetecterTableDansQTR5X();

// Reloads the current table, detects the board, activates the matching memory
// and shows the result in the status labels of the 4-axis cutting window
// (mode "D4X") or of the 2D window (any other mode).
void RafraichirUsb(const std::string& mode);

// The three status labels of a window, as RafraichirUsb writes them.
class EtiquettesLienQTR5X {
public:
    virtual ~EtiquettesLienQTR5X() = default;
    virtual void NomMachine(const std::string& nom) = 0;                 // machine-name caption
    virtual void CouleurInterface(int32_t couleurBGR) = 0;               // board present
    virtual void CouleurCorrespondance(int32_t couleurBGR) = 0;          // table matches
};
inline constexpr int32_t CouleurVertClair = 0xC0FFC0;   // &HBBGGRR
inline constexpr int32_t CouleurRougeClair = 0xC0C0FF;
enum class FenetreLienQTR5X { KV2D, D4X };
// The window installs a function that gives its labels (creating the window
// when needed); an empty function removes them. Returns the previous one.
using AccesEtiquettesLienQTR5X = std::function<EtiquettesLienQTR5X*()>;
AccesEtiquettesLienQTR5X InstallerEtiquettesLienQTR5X(FenetreLienQTR5X fenetre, AccesEtiquettesLienQTR5X acces);

}  // namespace korvane
