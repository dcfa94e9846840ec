#pragma once
// One machine parameter table: how the interpolator board's outputs are wired,
// the motors and their gearing, speed and heat limits, travels, margins, tower
// geometry, and the wire-cleaning, origin and parking settings.
//
// Per-axis fields keep the axis order X1, Y1, X2, Y2, A. The arrays of derived
// per-axis values are indexed with the Axe constants below.

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

// Index of an axis in MicroPasParTour (0..4) and PasOrigine (0..3).
enum Axe : int { AxeX1 = 0, AxeY1 = 1, AxeX2 = 2, AxeY2 = 3, AxeA = 4 };

// Axis number used in the output codes (1 X1, 2 Y1, 3 X2, 4 Y2, 5 A).
inline constexpr uint8_t NumeroAxeSortie(Axe a) { return static_cast<uint8_t>(a + 1); }

// Output code bits: axis number, +128 for a step signal, +64 when inverted.
inline constexpr uint8_t CodeSortieStep = 128;
inline constexpr uint8_t CodeSortieInverse = 64;

struct TypeMachine {
    std::string Nom;
    uint8_t NumeroTable = 0;  // board memory 0..2 holding this table
    std::array<uint8_t, 5> ParametresFixesCarte{};  // always 5, 9, 6, 10, 16
    uint8_t OrientationX = 0;                        // always 0
    // Function of board output n + 1: axis number, +128 step, +64 inverted; 0 = none.
    std::array<uint8_t, 10> CodeDefinitionSortie{};

    uint8_t SortieDirX1 = 0, SortieDirY1 = 0, SortieDirX2 = 0, SortieDirY2 = 0, SortieDirA = 0;
    uint8_t SortieStepX1 = 0, SortieStepY1 = 0, SortieStepX2 = 0, SortieStepY2 = 0, SortieStepA = 0;
    bool InvSignalSortieDirX1 = false, InvSignalSortieDirY1 = false, InvSignalSortieDirX2 = false,
         InvSignalSortieDirY2 = false, InvSignalSortieDirA = false;
    bool InvSignalSortieStepX1 = false, InvSignalSortieStepY1 = false, InvSignalSortieStepX2 = false,
         InvSignalSortieStepY2 = false, InvSignalSortieStepA = false;

    float PasParTourMoteurX1 = 0, PasParTourMoteurY1 = 0, PasParTourMoteurX2 = 0,
          PasParTourMoteurY2 = 0, PasParTourMoteurA = 0;  // full steps per motor turn
    int16_t MicroPasX1 = 0, MicroPasY1 = 0, MicroPasX2 = 0, MicroPasY2 = 0, MicroPasA = 0;
    // Derived: MicroPas x PasParTourMoteur rounded, indexed by Axe (X1, Y1, X2, Y2, A).
    std::array<int16_t, 5> MicroPasParTour{};
    float MmParTourX1 = 0, MmParTourY1 = 0, MmParTourX2 = 0, MmParTourY2 = 0;  // mm per turn
    float DegParTourA = 0;                                                     // degrees per turn

    bool InversionSignalOnOffMoteurs = false;
    float VmaxSansAccXY = 0;  // mm/s
    float VmaxAvecAccXY = 0;  // mm/s
    float OmegaMaxSansAccA = 0, OmegaMaxAvecAccA = 0;  // degrees/s
    uint8_t PenteAcceleration = 0;
    int32_t FrequenceInterpolateur = 0;  // Hz
    int16_t ChauffeMaxiSur100 = 0;       // percent
    int16_t PWMmaxi0to255 = 0;           // derived: ChauffeMaxiSur100 as a heat byte
    bool AutoMoteursOff = false;
    uint8_t DelaiAutoMoteursOff = 0;     // s

    std::string NomAxeGcodeX1, NomAxeGcodeX2, NomAxeGcodeY1, NomAxeGcodeY2;

    int32_t CourseX = 0, CourseY = 0;  // mm
    bool OrigineEnHaut = false;
    bool TenirCompteEpaisseurPlateauRotatif = false;
    float MargeFilPlateau = 0;   // mm
    float MargeFilBloc = 0;      // mm
    float MargeOrigineBloc = 0;  // mm
    int16_t TempoChauffe = 0;    // s, at least 1 after loading
    int16_t ChauffeParDefaut = 0;       // percent
    float VitesseDecoupeParDefaut = 0;  // mm/s
    float SaigneeVDParDefaut = 0;       // mm
    float SaigneeVDsur2ParDefaut = 0;   // mm
    float VitesseRapide = 0;            // mm/s
    float EcartementY1Y2 = 0;           // mm, between the two towers
    float EcartementY1Plateau = 0;      // mm
    float EcartementPlateauY2 = 0;      // mm
    float EcartementUtile = 0;          // derived: usable table width
    float LongueurMaxiFil = 0;          // mm
    float DistanceRangementFilSousOrigine = 0;   // mm
    float DistanceOrigineAxePlateauRotatif = 0;  // mm
    float DistanceX1AxePlateauRotatif = 0;       // mm
    float HauteurPlateauRotatif = 0;             // mm
    int16_t ChauffeNettoyage = 0;   // percent
    int16_t DecalageNettoyage = 0;  // mm
    int16_t AttenteNettoyage = 0;   // s
    bool SwitchsActifs = false;
    bool OrigineAutomatique = false;
    float MmToOrigineX1 = 0, MmToOrigineY1 = 0, MmToOrigineX2 = 0, MmToOrigineY2 = 0;  // mm
    // Derived: the same distances in board steps, whole numbers, indexed by Axe (X1, Y1, X2, Y2).
    std::array<double, 4> PasOrigine{};
    bool ActiverRangementAuto = false;
    int32_t RangementSuivantX = 0, RangementSuivantY = 0;  // mm

    bool operator==(const TypeMachine&) const = default;
};

}  // namespace korvane
