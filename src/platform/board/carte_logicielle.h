#pragma once
// The software interpolator board: a deterministic model of the QTR5X board
// behind the library calls. It keeps three table memories (in a file when one
// is given), executes a stream of move records on its own clock, drives the
// heat and the motors, watches the origin and end-of-travel switches of the
// four carriage axes and the machine's STOP button and heat switches.
//
// Time is counted in cycles of the board's 6 MHz base clock: an interpolator
// tick at ramp code j lasts T(i, j) cycles (i = frequency / 10 kHz), and the
// ramp code moves by one every K / 2 cycles (K = 2^(slope + 9)).

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/board/board.h"
#include "platform/board/horloge.h"

namespace korvane {

// One table memory as the board keeps it: the bytes 4..33 of the 'T' 4, 'T' 6
// and 'T' 8 packets that wrote it.
struct MemoireTableCarte {
    std::array<uint8_t, 30> entete{};
    std::array<uint8_t, 30> reglages{};
    std::array<uint8_t, 30> origines{};
    bool operator==(const MemoireTableCarte&) const = default;
};

// The built-in default table, held by memory 0 on a fresh board.
MemoireTableCarte MemoireParDefautCarte();
// An empty memory (blank name).
MemoireTableCarte MemoireVideCarte();

// Name of the memories file in the data folder.
inline constexpr const char* NomFichierMemoiresQTR5X = "QTR5X_Memoires.txt";

// Settings of the simulated machine. Each axis has a switch at both ends of
// its travel: at 0 (X left, Y bottom) and at its travel. The one at the origin
// is on the origin loop, the other on the end-of-travel loop.
struct ReglagesMachineCarte {
    // Travel of X1, Y1, X2, Y2 in mm: the switch at the far end opens there.
    std::array<double, 4> courseMm{1000, 1000, 1000, 1000};
    // Distance of each carriage from its origin switch when the board starts
    // (tests place the carriages where they need them).
    std::array<double, 4> departMm{10, 10, 10, 10};
    // The Y origin switches at the top of the travel (the bottom ones then on
    // the end-of-travel loop), as tables with the origin at the top have them.
    bool origineEnHaut = false;
};

class CarteLogicielle : public Board {
public:
    enum Axe { X1 = 0, Y1 = 1, X2 = 2, Y2 = 3, A = 4 };
    enum class Interrupteur { Origine, FinDeCourse };
    enum class Forcage { Aucun, Ouvert, Ferme };

    // fichierMemoires empty: the memories live in memory only.
    explicit CarteLogicielle(Horloge& horloge, std::filesystem::path fichierMemoires = {},
                             ReglagesMachineCarte reglages = {});

    int32_t Dll_Version() override { return 16; }
    int32_t IsConnected() override;
    int32_t Send(TamponQTR5X& tampon, int32_t& inutilise) override;

    // Reads the memories from this file (defaults when it is missing or broken)
    // and keeps them there from now on.
    void UtiliserFichierMemoires(const std::filesystem::path& fichier);
    const std::filesystem::path& FichierMemoires() const { return fichier_; }

    // --- What the machine does (tests read it) ---
    void Synchroniser();  // runs the board up to the clock's present
    int32_t Position(int axe) const;
    void DefinirPosition(int axe, int32_t pas);
    bool InterrupteurOuvert(int axe, Interrupteur i) const;
    bool ChauffeActive() const { return chauffeOn_; }
    uint8_t OctetChauffe() const { return chauffe_; }
    bool MoteursSousTension() const { return moteurs_; }
    uint8_t DelaiMoteurs() const { return delaiMoteurs_; }
    uint8_t EtatMarche() const { return etat12_; }
    uint32_t NumeroEnregistrement() const { return numeroCourant_; }
    uint32_t CompteurTicks() const;
    std::size_t EnregistrementsEnAttente() const { return file_.size(); }
    bool EnMarche() const { return flux_ == Flux::EnMarche; }
    bool SurveillanceOrigines() const { return !ignorerOrigines_; }
    int MemoireActive() const { return active_; }
    const MemoireTableCarte& Memoire(int m) const { return memoires_.at(m); }
    int32_t PasParMm(int axe) const;
    int64_t TempsCycles() const { return temps_; }
    static constexpr int TailleFile = 64;

    // --- Inputs and faults (tests and the program's demo settings) ---
    void Debrancher() { branchee_ = false; }
    void Rebrancher() { branchee_ = true; }
    bool Branchee() const { return branchee_; }
    // After `apres` good sends, the next n sends fail with this code (nothing
    // reaches the board).
    void EchouerEnvois(int n, int32_t code, int apres = 0);
    void BoutonStop(bool appuye);
    void InterrupteurChauffeOn(bool on);
    void SelecteurChauffeManu(bool manu);
    void ForcerInterrupteur(int axe, Interrupteur i, Forcage f);
    // The motion freezes where it is: the board still answers every command,
    // but a running stream never ends, not even on the stop command 'S'.
    void FigerMouvement(bool fige) { mouvementFige_ = fige; }
    // Runs action when the board's time reaches instantNs (clock time).
    void Programmer(int64_t instantNs, std::function<void(CarteLogicielle&)> action);
    ReglagesMachineCarte& Reglages() { return reglagesMachine_; }
    // The machine behind the board becomes the one a table describes: the
    // travel of each carriage axis X1, Y1, X2, Y2 (mm) and the side of the Y
    // origin switches. Carriages that have not moved since the board started
    // are placed at their start distances from the new origin switches; the
    // others stay where they are, and one beyond a shorter travel stops at its
    // end (a carriage in motion is left to the switch monitoring).
    void ChangerMachine(const std::array<double, 4>& courseMm, bool origineEnHaut);

private:
    enum class Flux { Ferme, Ouvert, EnMarche, Arrete };
    struct Enregistrement {
        std::array<uint8_t, 31> octets{};
        uint32_t numero = 0;
    };
    struct Execution {
        bool present = false;
        Enregistrement e;
        uint32_t duree = 0;       // ticks
        uint64_t faits = 0;       // ticks done
        std::array<int32_t, 5> depart{};
        std::array<uint32_t, 5> pas{};
        std::array<int, 5> sens{};
        bool rampe = false;
        bool descente = false;
        uint32_t tickDescente = 0;
        int code = 255;
        int codeFin = 255;
        int64_t depuisTick = 0;   // cycles since the last tick
        int64_t depuisCode = 0;   // cycles since the last code step
    };
    struct Evenement {
        int64_t cycle;
        uint64_t ordre;
        std::function<void(CarteLogicielle&)> action;
    };

    void AvancerJusqua(int64_t cycle);
    void Simuler(int64_t cycle);
    void CommencerEnregistrement();
    void TerminerEnregistrement();
    void Arreter(uint8_t raison);
    uint8_t RaisonSurveillance() const;
    bool ChauffeAutorisee() const;
    void ReponseEtat(TamponQTR5X& r) const;
    void Commande(const TamponQTR5X& c, TamponQTR5X& r);
    void CommandeTable(const TamponQTR5X& c, TamponQTR5X& r);
    void ActiverMemoire(int m);
    int32_t PositionAxe(int axe) const;
    int64_t Cycles(int64_t ns) const;
    // The origin switch of the axis is at 0 (else at the end of its travel).
    bool OrigineEnBas(int axe) const;
    int64_t CourseEnPas(int axe) const;
    // Places the carriages at their start distances from their origin switches.
    void PlacerAuDepart();
    int64_t CyclesParTick(int code) const;
    int64_t DemiK() const;
    void ChargerMemoires();
    void SauverMemoires() const;

    Horloge& horloge_;
    std::filesystem::path fichier_;
    ReglagesMachineCarte reglagesMachine_;
    std::array<MemoireTableCarte, 3> memoires_;
    int active_ = 0;
    // Settings of the active table.
    int indiceFrequence_ = 5;
    int pente_ = 6;
    bool switchsActifs_ = false;
    std::array<int32_t, 4> pasParMm_{};
    std::array<std::array<int64_t, 256>, 6> codesVitesse_{};

    int64_t temps_ = 0;  // cycles
    bool branchee_ = true;
    int echecsRestants_ = 0;
    int envoisAvantEchec_ = 0;
    int32_t codeEchec_ = QTR5X_ErreurEnvoi;

    Flux flux_ = Flux::Ferme;
    std::deque<Enregistrement> file_;
    bool dernierRecu_ = false;
    uint32_t prochainNumero_ = 1;
    uint32_t numeroCourant_ = 0;
    uint32_t compteurFige_ = 0;  // counter of the record a stop interrupted
    uint8_t etat12_ = 0x02;
    Execution ex_;
    std::array<int32_t, 5> positions_{};
    bool auDepart_ = true;  // no carriage has moved since the board started
    bool ignorerOrigines_ = false;

    bool chauffeOn_ = false;
    uint8_t chauffe_ = 0;
    bool interrupteurChauffeOn_ = true;
    bool selecteurManu_ = false;
    bool boutonStop_ = false;
    bool mouvementFige_ = false;

    bool moteurs_ = false;
    uint8_t delaiMoteurs_ = 0;
    int64_t reposDepuis_ = 0;  // cycle at which the carriages last stood still

    std::array<std::array<Forcage, 2>, 4> forcages_{};
    std::vector<Evenement> evenements_;
    uint64_t ordreEvenements_ = 0;
};

// The machine behind the program's board, as a machine is found at power-on:
// no two carriages at the same distance from their switches, and X2 farther
// than X1 (the origin search of a table other than "RB4X v10" moves X2 in its
// first approach only, so X2 may never be the first to open its switch).
ReglagesMachineCarte ReglagesCarteDuProgramme();

// The board the program uses by default, on ReglagesCarteDuProgramme(): on the
// wall clock, sped up by FacteurVitesseCarte(). The start-up gives it its
// memories file.
CarteLogicielle& CarteParDefaut();

// A fresh software board on a virtual clock, installed as the board in use and
// its clock as the link's clock for the lifetime of the object (tests).
class CarteDeTest {
public:
    explicit CarteDeTest(std::filesystem::path fichierMemoires = {}, ReglagesMachineCarte reglages = {})
        : carte(horloge, std::move(fichierMemoires), reglages) {
        boardPrecedente_ = InstallerBoard(&carte);
        horlogePrecedente_ = InstallerHorlogeLien(&horloge);
    }
    ~CarteDeTest() {
        InstallerBoard(boardPrecedente_);
        InstallerHorlogeLien(horlogePrecedente_);
    }
    CarteDeTest(const CarteDeTest&) = delete;
    CarteDeTest& operator=(const CarteDeTest&) = delete;
    CarteLogicielle* operator->() { return &carte; }

    HorlogeVirtuelle horloge;
    CarteLogicielle carte;

private:
    Board* boardPrecedente_;
    Horloge* horlogePrecedente_;
};

}  // namespace korvane
