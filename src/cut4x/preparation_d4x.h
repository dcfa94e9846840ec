#pragma once
// The 4-axis cut made ready: the machine-limit check, the batches of move
// records that end at the breakpoints, the duration and summary texts, and
// the preparation that asks to start the cut or writes it as G-code.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"
#include "cut4x/etat.h"
#include "cut4x/gcode_d4x.h"
#include "machine/mouvements.h"
#include "machine/type_machine.h"

namespace korvane {

// Statuses of PreparerDecoupeD4X.
inline constexpr int16_t PreparationLancee = 1;       // batches built, the user starts the cut
inline constexpr int16_t PreparationGcode = 0;        // G-code written, or the file choice abandoned
inline constexpr int16_t PreparationAnnulee = -100;   // cancelled at the summary, or refused with a message
inline constexpr int16_t PreparationSansObjet = -101; // nothing to cut
inline constexpr int16_t PreparationHorsLimites = -102;

// The extents of X and Y over points 2 to n - 1 of both sides of trajet (a
// side of exactly two points gives its point 2; a side of fewer gives the
// origin), compared as 32-bit floats.
void CalculerEncombrementD4X(const TypeConception4X& trajet, float& Xmin, float& Xmax, float& Ymin, float& Ymax);

// Checks TrajetD4X and TrajetMachineD4X against MachineCourante's limits and
// shows the refusal: 1 all passed; -1 the wire goes below the plate margin
// (trimming and guillotine excepted) or beyond the travels; -11 a carriage
// axis is too fast; -101 the wire is too long; -111 both (each with or
// without the travels).
int16_t ControlerLimitesMachineD4X(const OptionsDecoupeD4X& options);

// The batches of a cut, or the first record that could not be built.
struct LotsSalvesD4X {
    Tableau<TypeLotSalves, 1> Lots;
    int32_t NombreSalvesTotal = 0;
    int32_t LotEchec = 0;     // batch of the failed record
    int32_t SalveEchec = 0;   // its index in the batch
    int16_t ResultatEchec = MouvementCalcule;
    bool Reussis() const { return ResultatEchec == MouvementCalcule; }
};

// Cuts the carriage paths (root array = carriage 2, tip array = carriage 1;
// at least 2 points, paired) into batches that end at the breakpoints and
// builds their records for the machine: a pause of TempoChauffe at the heat
// `chauffe` (percent), one record per segment, an end record. The G-code
// writer, when given, receives every segment once and every breakpoint.
LotsSalvesD4X ConstruireLotsSalvesD4X(const TypeConception4X& trajet, const TypeMachine& machine, float chauffe,
                                      EcrivainGcodeD4X* gcode = nullptr);

// The cut's duration in whole seconds: the batch durations added one by one,
// rounded after each addition.
int64_t DureeLotsSalvesD4X(const Tableau<TypeLotSalves, 1>& lots);
// "3min7s", "1h0min5s", "1j1h0min0s", "42s" in the words of the language.
std::string TexteDureeD4X(int64_t secondes);
// The box that asks to start the cut.
std::string TexteResumeD4X(const std::string& duree, float vitesse, float chauffe);
// The summary comment of the G-code file.
std::string TexteCommentaireResumeD4X(const std::string& duree, float vitesse, float chauffe);

// Makes the cut computed last ready to run (gcode false) or writes it as a
// G-code file (gcode true). On success LotsSalves, NombreLotsSalves and
// NombreSalvesTotal hold it; a failed record leaves no batch to send.
int16_t PreparerDecoupeD4X(const OptionsDecoupeD4X& options, bool gcode);

}  // namespace korvane
