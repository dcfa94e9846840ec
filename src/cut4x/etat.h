#pragma once
// State of the 4-axis cut computation: the placed design, the path on the
// block faces, the path of the two carriages, the approach and return paths,
// the groove-bottom marks, the face positions, the options of the cutting
// window, and what the computation asks of that window. Tests reset it with
// ReinitialiserEtatDecoupeD4X.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tableau.h"
#include "core/types.h"
#include "machine/type_mouvement.h"

namespace korvane {

// Working copy of ConceptionCourante, mirrored on request and placed on the
// block faces.
extern TypeConception4X ConceptionD4X;
// The path on the block faces: root array on the root face, tip array on the
// tip face, paired by index.
extern TypeConception4X TrajetD4X;
// The wire line of each pair of face points extended onto the carriage planes:
// root array = carriage 2 (Z = EcartementY1Y2), tip array = carriage 1 (Z = 0).
extern TypeConception4X TrajetMachineD4X;

// A five-point lead (approach or return) on both faces.
struct TrajetPartielD4X {
    Tableau<TypePoint, 1> PointsE;
    Tableau<TypePoint, 1> PointsS;
    int32_t NombrePoints = 0;
};
extern TrajetPartielD4X TrajetApprocheD4X;
extern TrajetPartielD4X TrajetRetourD4X;

// Bottom of the groove under the lowest point of each face's path (element 1)
// and the block's underside below it (element 2).
extern TableauFixe<TypePoint3D, 2> CoteDessousEmplantureD4X;
extern TableauFixe<TypePoint3D, 2> CoteDessousSaumonD4X;

// Z (mm from carriage plane 1) of the faces carrying the root and the tip.
extern float ZFaceEmplantureD4X;
extern float ZFaceSaumonD4X;

// A design is loaded in the cutting window and its cut can be computed;
// cleared when its cut is refused (a kerf offset, or a span or a speed the
// projection cannot divide by).
extern bool ProjetD4XCharge;

// The design the paths above were last computed from: ConceptionCourante as it
// was then, and whether there was one (Valide false: no computation since the
// start, or one that crashed half-way). See TrajetsAJourD4X.
struct EmpreinteTrajetsD4X {
    bool Valide = false;
    bool ConceptionPresente = false;
    TypeConception4X Conception;
};
extern EmpreinteTrajetsD4X EmpreinteTrajets;
// The guillotine's boxes (height, then angle, one line each) whose refusal was
// last said; empty when none stands. See CalculerGuillotineD4X.
extern std::string RefusGuillotineDit;
// The variable kerf offset is in force (type "variable", side left or right).
extern bool OptionDecalageFilD4X;

// The cutting window's controls that the computation reads. Option groups
// hold the index of the set button, -1 when none is set; check boxes their
// Value.
struct OptionsDecoupeD4X {
    int16_t optCoteD4X = 0;             // 0 "Original", 1 "Symétrie"
    int16_t chkDresser = 0;             // trimming tool
    int16_t chkSurfacer = 0;            // trimming skims the top
    int16_t chkGuillotine = 0;          // guillotine tool
    int16_t chkMonteeRapide = 0;        // guillotine rises at rapid speed
    int16_t chkBlocDresse = 0;          // the block is trimmed to its size
    int16_t optCoteDecalageFilD4X = 2;  // 0 left, 1 right, 2 none
    int16_t optTypeDecalageFilD4X = 0;  // 0 simple, 1 variable
    int16_t optEntrerBloc = 0;          // 0 trailing edge, 1 from above, 2 leading edge
    int16_t optBFapproche = 0;          // 0 horizontal, 1 aligned with the first segment, 2 parallel to the last
    int16_t optSortirBloc = 0;          // 0 trailing edge, 1 upwards, 2 leading edge
    int16_t optBFretour = 0;            // 0 horizontal, 1 parallel to the first segment, 2 aligned with the last
    int16_t optSortieBA = 0;            // 0 none, 1 one intermediate exit, 2 two
    // Elements 1 and 2: design point numbers of the intermediate exits.
    std::array<int32_t, 3> hscPositionSortieIntermediaire{0, 1, 1};
    // Element 0 the guillotine's height (mm), 1 its angle to the X axis (degrees).
    std::array<std::string, 2> txtGuillotine{"0", "90"};
};

// One point of a batch in motor steps: its position, and after the records
// are built the displacement to the next point.
struct TypePointPasD4X {
    int32_t PasX = 0;
    int32_t PasY = 0;
    bool Rapide = false;  // the segment from this point is a rapid move
    float Vitesse = 0;    // mm/s of the segment from this point
    float Duree = 0;      // s of the segment from this point
    bool operator==(const TypePointPasD4X&) const = default;
};

// One batch of the cut: the points between two breakpoints (elements
// 1..NombrePoints; element 0 is unused), and its move records: 0 the pause
// and heat, j the move from point j to point j + 1, NombrePoints the end.
struct TypeLotSalves {
    Tableau<TypePointPasD4X, 0> PasChariot1;  // X1, Y1
    Tableau<TypePointPasD4X, 0> PasChariot2;  // X2, Y2
    Tableau<TypePointPasD4X, 0> PasA;         // only PasX, always 0: A never moves
    int32_t NombrePoints = 0;
    int32_t PremierPoint = 0;  // index in TrajetMachineD4X of the batch's first point
    Tableau<TypeMouvement, 0> Mouvements;
    float Duree = 0;  // s: the preheat and the moves
    bool operator==(const TypeLotSalves&) const = default;
};

// The cut last prepared: its batches, and the number of its move records
// (n - 1 for a path of n points, whatever the breakpoints).
extern Tableau<TypeLotSalves, 1> LotsSalves;
extern int32_t NombreLotsSalves;
extern int32_t NombreSalvesTotal;

// The run of the cut on the board and the wire cleaning. The buttons set
// these flags; the loops read them.
extern bool DemandePoursuiteD4X;   // Continue at a breakpoint
extern bool DemandeAnnulationD4X;  // Cancel at a breakpoint
// Record the board executes in the batch being streamed, as the last status
// gave it (1 the preheat, 2 the first move; 0 none read yet); the cleaning's
// record number too.
extern int32_t IndexSalveAtteinte;
// A cut or a wire cleaning runs: the cut, cleaning and export commands are refused.
extern bool DecoupeD4XEnCours;

// Where the run stands, for whoever watches it between two events.
enum class EtapeDecoupeD4X { Repos, Controles, Lot, AttentePointArret, Fin, Nettoyage };
enum class EtapeEnvoiSalvesD4X { Repos, Remplissage, Demarrage, Interrogation };
extern EtapeDecoupeD4X EtapeRunD4X;
extern EtapeEnvoiSalvesD4X EtapeEnvoiD4X;
extern int32_t LotEnCoursD4X;  // batch being run, 1-based; 0 outside a run

// The trimmed-block option chkBlocDresse with its two help pictures.
enum class EtatBlocDresseD4X { Affiche, Actif, Inactif };

// What the computation and the runs ask of the cutting window. The window
// implements it and installs itself; until then a stand-in records the requests.
class InterfaceFenetreDecoupeD4X {
public:
    virtual ~InterfaceFenetreDecoupeD4X() = default;
    // Enables (true) or disables each of the sixteen groups of controls, in
    // the window's order (refresh button, entry and exit choices, intermediate
    // exits, block placement, side, trimming, browser, guillotine, file and
    // parameter buttons, materials, heat, material definition, cleaning and
    // manual moves, view, offset, cut).
    virtual void ActualiserEtatControlesD4X(const std::array<bool, 16>& actifs) = 0;
    // Enabled state of cmdEnregistrerSousD4X and cmdActualiserEnregistrementD4X.
    virtual void ActiverEnregistrementD4X(bool actif) = 0;
    virtual void CalculerPerspectiveD4X(bool a, bool b, bool c) = 0;
    // Caption of lblStatusBarD4X.
    virtual void DefinirStatusBarD4X(const std::string& texte) = 0;
    virtual void DessinerDecoupeD4X() = 0;
    // Maximum of the path browser hscParcourir.
    virtual void DefinirMaxParcourir(int32_t maximum) = 0;
    // The cutting view draws on its temporary layer from now on, and that
    // layer is cleared (the table, block and paths stay).
    virtual void EffacerCalqueTemporaireD4X() = 0;
    // The wire between the two carriage points of index i of TrajetMachineD4X.
    virtual void DessinerPositionFilD4X(int32_t i) = 0;

    // --- The runs ---
    // The heat slider hscChauffeDecoupe4X (half-percent steps).
    virtual int32_t ValeurChauffeD4X() = 0;
    // The wire where the board is: the fraction f of the segment from point k to
    // k + 1 of the screen paths, with its two marks; the temporary layer is
    // erased first.
    virtual void DessinerFilD4X(int32_t k, float f) = 0;
    // STOP (cmdStopDecoupeD4X) enabled and shown, or hidden.
    virtual void AfficherStopD4X(bool visible) = 0;
    // The breakpoint frame frameArretD4X, the focus on Continue when shown.
    virtual void AfficherCadreArretD4X(bool visible) = 0;
    // The automatic browsing of the path (tmrParcourir) stops if it runs.
    virtual void ArreterParcoursAutoD4X() = 0;
    // The browser hscParcourir goes to point i and shows it (its change handler runs).
    virtual void AfficherPointParcoursD4X(int32_t i) = 0;
    // lblDecoupeImpossible and the option chkVoir(5) are remembered, then hidden
    // and unticked; Retablir... puts back what was remembered.
    virtual void MasquerAffichagesD4X() = 0;
    virtual void RetablirAffichagesD4X() = 0;
    virtual void ActiverMemoBlocD4X(bool actif) = 0;
    // The view: frameVueD4X, pctDecoupe4X and pctChoixTraitsD4X.
    virtual void ActiverVueD4X(bool actif) = 0;
    // The tabs of the 4-axis container (SSTabModeSoft).
    virtual void ActiverOngletsD4X(bool actif) = 0;
    virtual void ActiverRafraichirUsbD4X(bool actif) = 0;
    // The cut button cmdDecouperD4X and the export box chkExportGcode.
    virtual void ActiverDecoupeD4X(bool actif) = 0;
    virtual void DefinirBlocDresseD4X(EtatBlocDresseD4X etat) = 0;
    // cmdActualiserEnregistrementD4X alone.
    virtual void ActiverActualiserEnregistrementD4X(bool actif) = 0;
};

// The stand-in: keeps what was asked, and every request in order in Journal
// ("AfficherStopD4X 1", "ActualiserEtatControlesD4X TFFF...", ...).
class FenetreDecoupeD4XMemoire : public InterfaceFenetreDecoupeD4X {
public:
    void ActualiserEtatControlesD4X(const std::array<bool, 16>& actifs) override;
    void ActiverEnregistrementD4X(bool actif) override;
    void CalculerPerspectiveD4X(bool, bool, bool) override;
    void DefinirStatusBarD4X(const std::string& texte) override;
    void DessinerDecoupeD4X() override;
    void DefinirMaxParcourir(int32_t maximum) override;
    void EffacerCalqueTemporaireD4X() override;
    void DessinerPositionFilD4X(int32_t i) override;
    int32_t ValeurChauffeD4X() override;
    void DessinerFilD4X(int32_t k, float f) override;
    void AfficherStopD4X(bool visible) override;
    void AfficherCadreArretD4X(bool visible) override;
    void ArreterParcoursAutoD4X() override;
    void AfficherPointParcoursD4X(int32_t i) override;
    void MasquerAffichagesD4X() override;
    void RetablirAffichagesD4X() override;
    void ActiverMemoBlocD4X(bool actif) override;
    void ActiverVueD4X(bool actif) override;
    void ActiverOngletsD4X(bool actif) override;
    void ActiverRafraichirUsbD4X(bool actif) override;
    void ActiverDecoupeD4X(bool actif) override;
    void DefinirBlocDresseD4X(EtatBlocDresseD4X etat) override;
    void ActiverActualiserEnregistrementD4X(bool actif) override;

    std::array<bool, 16> Actifs{};  // all true until the first request
    bool EtatRestreint = false;     // the last request left the restricted state of a refused design
    bool EnregistrementActif = true;
    int NombrePerspectives = 0;
    int NombreDessins = 0;
    std::string StatusBar;
    int32_t MaxParcourir = 0;
    int32_t ValeurChauffe = 0;  // what ValeurChauffeD4X answers
    std::vector<std::string> Journal;

    FenetreDecoupeD4XMemoire() { Actifs.fill(true); }

private:
    void Noter(std::string appel) { Journal.push_back(std::move(appel)); }
};

// The sixteen flags as "T" and "F", in order.
std::string TexteEtatControlesD4X(const std::array<bool, 16>& actifs);

// The window in use: the installed one, else the stand-in.
InterfaceFenetreDecoupeD4X& FenetreDecoupeD4X();
// Installs f (not owned) and returns the previous one; nullptr restores the stand-in.
InterfaceFenetreDecoupeD4X* InstallerFenetreDecoupeD4X(InterfaceFenetreDecoupeD4X* f);

// The flags of ActualiserEtatControlesD4X after a refused kerf offset, or a
// design the projection refuses: only the refresh button, the guillotine, the
// file and parameter buttons, the materials and heat, the cleaning and manual
// moves and the view stay usable.
inline constexpr std::array<bool, 16> EtatControlesDecalageRefuse{
    true, false, false, false, false, false, false, true,
    true, true,  true,  true,  true,  true,  false, false};

// The flags while a cut or a cleaning runs: the heat slider alone.
inline constexpr std::array<bool, 16> EtatControlesDecoupeEnCours{
    false, false, false, false, false, false, false, false,
    false, false, true,  false, false, false, false, false};

// Puts every global above back to its start value and the stand-in in place.
// Side sign of the last wire offset; kept when no side button is set.
extern int32_t SigneCoteDecalageD4X;

void ReinitialiserEtatDecoupeD4X();

}  // namespace korvane
