#pragma once
// The 4-axis container's rules, without its window: the geometry kept in the
// INI (twips), the children's sizes, what a change of tab does, whether the
// current design can be cut, and the closing question.

#include <cstdint>
#include <functional>
#include <string>

namespace korvane {

// Whether the design can be cut on the machine: ProjetD4XCharge and the text
// of lblDecoupeImpossible ("" hidden). The span may exceed the useful width by
// 0.0001 mm (compared as 32-bit floats); root and tip must have as many points.
struct Faisabilite {
    bool charge = false;
    std::string message;
};
Faisabilite FaisabiliteDecoupe(bool conceptionPresente, float ecartement, float ecartementUtile, int32_t nbPointsE,
                               int32_t nbPointsS);

// The place the container opens at, in twips, from WindowState and the four
// window keys: state 0 the stored place, 1 or 2 the full-screen default
// (0, 0, 15701 x 10261), anything else leaves the window where it is.
struct GeometrieTwips {
    bool appliquer = false;
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};
GeometrieTwips GeometrieOuverture();

// The children's sizes for the container's outer and inner sizes (twips):
// below 15700 x 10200 outer, the fixed sizes 15420 x 9270. (The tab bar spans
// the window in its layout.)
struct TaillesEnfants {
    int32_t largeurEnfants = 0;
    int32_t hauteurEnfants = 0;  // also the lower end of the border lines
};
TaillesEnfants CalculerTaillesEnfants(int32_t largeurExterieure, int32_t hauteurExterieure, int32_t largeurInterieure,
                                      int32_t hauteurInterieure);

// A change of SSTabModeSoft, once the tab has changed: the cutting tab left
// gives up its tools and view; the cutting tab is refused (message 49) on a
// machine whose origin is at the top; the tab shown writes OngletActif.
// accepte false: the window shows the tab left again and changes nothing.
struct ChangementOnglet {
    bool accepte = true;
    std::string legende;  // the container's caption
};
ChangementOnglet SSTabModeSoft_Click(int16_t ongletQuitte, int16_t nouvelOnglet);
// Its two halves for the cutting tab. Left: the trimming and guillotine tools
// are put down, the mirror is put back to "Original" (CoteD4XARegler keeps it
// for the next activation) and the view is cleared. Entered: the design is
// checked for the cut (ProjetD4XCharge, lblDecoupeImpossible) and the save
// button follows the design's file. While a 4-axis cut is under way neither
// runs: the cutting window stays as the run set it.
void QuitterOngletDecoupe();
void PrendreConceptionOngletDecoupe();

// The container's caption: the design's file name, or message 50.
std::string LegendeConteneur();

// Window states as the INI keeps them.
enum EtatFenetre : int16_t { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Message 5 before leaving the 4-axis mode, when there is a design: Yes saves
// it (to its file, else through the save-as), No leaves it. Asked about the
// real design: a profile being inserted is set aside meanwhile, and is back as
// it was whatever the answer (the way out ends it when it goes ahead). True
// when the way out may go ahead; Cancel, or a save that failed or was
// cancelled, keeps the mode.
bool DemanderSauvegardeAvantSortie();

// Carries out a way out of the 4-axis mode whose questions have been answered:
// at once, or, under a loop that serves the events (the 3D preview), once the
// loop has been closed and has returned. Never on answers gone stale: a design
// changed by then is asked about again (DemanderSauvegardeAvantSortie), and
// the way out is dropped when that keeps the mode.
void QuitterModeApresBoucles(std::function<void()> sortie);

// The closing of the container. With a design (and not going back to the
// chooser) DemanderSauvegardeAvantSortie asks whether to save; what it keeps
// keeps the container open, a profile being inserted included. Going ahead, a
// temporary mode ends, then the tab shown, the place (when normal),
// WindowState and the material in use are written.
enum class IssueFermeture {
    Annulee,        // the container stays open
    FinProgramme,   // the settings are written: the program ends
    RetourAuChoix,  // RetourVers2D was set: the container closes, the caller shows the chooser
};
IssueFermeture FermetureConteneur(int16_t ongletAffiche, EtatFenetre etat, const GeometrieTwips& place);

// A cut, a wire cleaning or a hand move drives the wire: the container's close
// and the way back to the chooser are refused at once, before any question,
// with the 2D window's message, in a box that does not hold the run (it goes
// on meanwhile, its STOP at hand), and nothing waits for its end. True when
// refused.
bool RefuserFermetureRunD4X();

}  // namespace korvane
