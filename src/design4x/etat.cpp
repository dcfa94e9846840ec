/*
 * Defines the design window's view state with the values a freshly loaded window starts from.
 * ReinitialiserEtatDesign4X assigns the same values again. A variable added here needs its reset
 * line there, with the same value, or tests would start from a different state.
 */
#include "design4x/etat.h"

namespace korvane {

// One twip per millimetre until the first fit sets a real zoom.
float ZoomCPX = 1.0f;
float OrigineVueCPXX = 0;
float OrigineVueCPXY = 0;
float LargeurVueCPX = 0;
float HauteurVueCPX = 0;
float DecalageEcranX = 0;
float DecalageEcranY = 0;
// 180 twips of margin, the same value the reset restores.
float MargeVueCPX = 180.0f;
int32_t ValeurReferenceZoom = MilieuBarreZoom;
int32_t RecentrageZoom = 0;

Tableau<TypePoint3D, 1> EcranE;
Tableau<TypePoint3D, 1> EcranS;
Tableau<TypePoint3D, 1> PerspectiveIntermediaire;
Tableau<TypePoint3D, 1> EcranIntermediaire;
TableauFixe<TypePoint3D, 5> BlocEcranE;
TableauFixe<TypePoint3D, 5> BlocEcranS;
TableauFixe<TypePoint3D, 3> ReperesPerspectiveE;
TableauFixe<TypePoint3D, 3> ReperesPerspectiveS;
TableauFixe<TypePoint3D, 3> ReperesEcranE;
TableauFixe<TypePoint3D, 3> ReperesEcranS;

bool DessinCPXEnCours = false;
bool VueCPXDessinee = false;

// Selection starts on the tools kind, with both counters on index 0.
int16_t MasqueSelection = SelectionOutils;
int32_t IndexPointE = 0;
int32_t IndexPointS = 0;

int32_t FenetreVue3D = 0;
bool SelectionModifiee = false;
float CoinZoomX1 = 0;
float CoinZoomY1 = 0;

std::string CoteDernierCompteur;
bool CompteursPlacesParClic = false;

int16_t ModeGlisser = GlisserAucun;
float SourisDepartX = 0;
float SourisDepartY = 0;
float PanDepartX = 0;
float PanDepartY = 0;
float CoinZoomX2 = 0;
float CoinZoomY2 = 0;
float DebutSelectionX = 0;
float DebutSelectionY = 0;
// A click selects within a 120-twip square centred on the mouse.
float DemiCoteSelectionClic = 60.0f;
float DecalagePanX = 0;
float DecalagePanY = 0;

// Built with one entry while PositionUndoCPX is 0: the blank entry of a loaded window, with
// nothing recorded yet.
Tableau<TypeUndoCPX, 1> BufferUndoCPX(1);
float PositionUndoCPX = 0;

TypeConception4X PressePapierPointsCPX;
bool CouperSelection = false;

void ReinitialiserEtatDesign4X() {
    ZoomCPX = 1.0f;
    OrigineVueCPXX = OrigineVueCPXY = 0;
    LargeurVueCPX = HauteurVueCPX = 0;
    DecalageEcranX = DecalageEcranY = 0;
    MargeVueCPX = 180.0f;
    ValeurReferenceZoom = MilieuBarreZoom;
    RecentrageZoom = 0;
    // Erase empties the dynamic arrays. The fixed ones below are reset by assigning {}, which
    // value-initialises each of their points.
    EcranE.Erase();
    EcranS.Erase();
    PerspectiveIntermediaire.Erase();
    EcranIntermediaire.Erase();
    BlocEcranE = {};
    BlocEcranS = {};
    ReperesPerspectiveE = {};
    ReperesPerspectiveS = {};
    ReperesEcranE = {};
    ReperesEcranS = {};
    DessinCPXEnCours = false;
    VueCPXDessinee = false;
    MasqueSelection = SelectionOutils;
    // ReDim(1), not Erase: the buffer goes back to its single entry rather than to nothing.
    BufferUndoCPX.ReDim(1);
    PositionUndoCPX = 0;
    IndexPointE = IndexPointS = 0;
    FenetreVue3D = 0;
    SelectionModifiee = false;
    CoinZoomX1 = CoinZoomY1 = 0;
    CoteDernierCompteur.clear();
    CompteursPlacesParClic = false;
    ModeGlisser = GlisserAucun;
    SourisDepartX = SourisDepartY = PanDepartX = PanDepartY = 0;
    CoinZoomX2 = CoinZoomY2 = 0;
    DebutSelectionX = DebutSelectionY = 0;
    DemiCoteSelectionClic = 60.0f;
    DecalagePanX = DecalagePanY = 0;
    // An empty design clears both counts and point arrays, so nothing stays in the clipboard.
    PressePapierPointsCPX = TypeConception4X{};
    CouperSelection = false;
}

}  // namespace korvane
