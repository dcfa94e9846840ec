#pragma once
// What the 4-axis cutting window decides without its controls: the enabling
// pass as a list of operations on named controls, the Z alignment of the
// block, the status line, the wire-offset rule, the layout of the resizable
// parts, and the arithmetic of the view controls (zoom steps, recentring,
// pan, zoom by frame, rotation by mouse, fit buttons and preset views).
//
// Lengths of the window are twips (15 per pixel); the window converts last.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cutwindow4x/etat.h"

namespace korvane {

// ---- the enabling pass ------------------------------------------------------

enum class ActionEtatD4X {
    Activer,       // cible.Enabled := valeur
    Cadre,         // ActiverCadre(cible, valeur): its direct children
    Devant,        // picture cible to the front (its greyed or active twin behind)
    CouleurTitre,  // caption colour of frame cible := valeur (0x00BBGGRR)
    Montrer,       // cible visible := valeur
};

struct OperationEtatD4X {
    ActionEtatD4X action;
    std::string cible;  // objectName ("name_N" for element N of an array)
    int32_t valeur = 1;
    bool operator==(const OperationEtatD4X&) const = default;
};

// The choices the pass looks at: option groups hold the index of the set
// button (-1 none), chkGuillotine its value.
struct ChoixEtatD4X {
    int16_t optEntrerBloc = 0;
    int16_t optSortirBloc = 0;
    int16_t optSortieBA = 0;
    int16_t optAlignementBlocZ = 1;
    int16_t chkGuillotine = 0;
};

inline constexpr int32_t CouleurTexteFenetreD4X = static_cast<int32_t>(0x80000008);  // system window text
inline constexpr int32_t CouleurTitreGriseD4X = 0xA0A0A0;

// The operations of ActualiserEtatControlesD4X for the sixteen flags, in order.
std::vector<OperationEtatD4X> OperationsEtatControlesD4X(const std::array<bool, 16>& f, const ChoixEtatD4X& c);

// ---- activation -------------------------------------------------------------

// The wire-offset rule: false with the "simple" algorithm, or "variable" with side "aucun".
bool RegleOptionDecalageFilD4X(int16_t optTypeDecalageFilD4X, int16_t optCoteDecalageFilD4X);

// The Z alignment of the block for option (0 edge 1, 1 edge 2, 2 centred,
// 3 typed distance; -1 none), the usable width W, the plate edge P, the span
// d and the stored OffsetBlocZ. The activation checks that a typed distance
// still fits (controler); the option's own handler applies it as it is.
struct AlignementZD4X {
    bool applique = false;      // a row was applied (false: nothing changes)
    bool debordement = false;   // option 3 overflows: message 110/111, then option 1 chosen
    double OffsetBlocZ = 0;
    float ZFaceS = 0;
    std::string txtPositionBloc3, txtPositionBloc2;  // "#####0.0##"
    bool boitesActives = false;  // txtPositionBloc (2) and (3) enabled again (option 3)
};
AlignementZD4X AlignerBlocZD4X(int16_t option, float W, float P, float d, double offsetBlocZ,
                               bool controler = true);

// " Point n° 1 / max - Vx2 : ...mm/s - Vy2 : ...mm/s - Vx1 : ...mm/s - Vy1 : ...mm/s",
// with debut the text of message 112.
std::string LigneEtatD4X(const std::string& debut, int32_t point, int32_t maximum, float vx2, float vy2, float vx1,
                         float vy1);

// ---- layout -----------------------------------------------------------------

struct DispositionD4X {
    int32_t frameVueD4XLeft = 0;  // also frameDecalageD4X, cmdDecouperD4X, frameArretD4X
    int32_t chkBlocDresseLeft = 0;  // also chkExportGcode
    int32_t imgAideBlocDresseLeft = 0;
    int32_t cmdStopDecoupeD4XLeft = 0;  // also cmdMemoBloc
    int32_t pctDecoupe4XWidth = 0, pctDecoupe4XHeight = 0;
    int32_t pctChoixTraitsD4XLeft = 0;
    int32_t lblStatusBarD4XWidth = 0, lblStatusBarD4XTop = 0;
    int32_t sliderZoomD4XLeft = 0, sliderZoomD4XTop = 0;
};
// W, H: the window's inner size; the picture's left and top and the
// slider's size. Sizes never go below 0: a small window shows nothing.
DispositionD4X CalculerDispositionD4X(int32_t W, int32_t H, int32_t pctLeft, int32_t pctTop, int32_t sliderWidth,
                                      int32_t sliderHeight);

// ---- view controls ----------------------------------------------------------

// One zoom step: +1 in (x 1.1), -1 out (x 0.9).
float ZoomPasD4X(float zoom, int sens);

// Mouse button down on the picture: the gesture for the modifiers (Shift 1,
// Ctrl 2, Alt 4): 2 pan, 4 rotation, 1 plain click, 0 nothing.
int16_t ModeGlisserD4X(int shift);

// A left click at (X, Y) on a picture of height H: that point becomes the centre.
void RecentrerVueD4X(EtatVueD4X& vue, float X, float Y, float H);

// Every picture point shifted by (-dx, -dy) (a pan step).
void DecalerImageD4X(EcransD4X& e, double dx, double dy);

// The end of a pan from (departX, departY) to (X, Y): the centre follows the picture.
void TerminerPanD4X(EtatVueD4X& vue, float X, float Y, float departX, float departY, float HauteurVue);

// The zoom by frame from picture corner (x1, y1) to (x2, y2). False at a frame
// of zero width or height: the centre has moved, the zoom is unchanged.
bool ZoomCadreD4X(EtatVueD4X& vue, float x1, float y1, float x2, float y2, float H, float LargeurVue,
                  float HauteurVue);

// A rotation bar's new value after a mouse step from depart to position
// (30 twips a degree, halves to even; beyond 0..360 it wraps by direction).
int16_t RotationSourisD4X(int16_t valeur, float depart, float position);

// The fit flags of cmdZoomD4X(index).
struct CadrageD4X {
    bool CadrerVue = false, CadrerAvecChariots = false, CadrerAvecTable = false;
    bool operator==(const CadrageD4X&) const = default;
};
CadrageD4X CadrageBoutonZoomD4X(int16_t index, bool projetCharge, bool guillotine);

// The preset views: omega, alpha and the fit button pressed after.
struct PresetVueD4X {
    int16_t omega, alpha, bouton;
};
inline constexpr PresetVueD4X PresetPerspectiveD4X{120, 217, 0};  // cmdRAZPerspectiveD4X
inline constexpr PresetVueD4X PresetCoteD4X{90, 180, 2};          // cmdRAZVueCoteD4X
inline constexpr PresetVueD4X PresetDessusD4X{180, 270, 2};       // cmdVueDessusBloc

}  // namespace korvane
