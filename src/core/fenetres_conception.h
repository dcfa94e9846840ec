#pragma once
// What the file readers and the project writer ask of the windows: the 4-axis
// design window (frmCPX_Principale), the 4-axis cutting window
// (frmD4X_Principale), the 2D window (frmKorvane2D) and the 4-axis container
// (ConteneurKRVN).
//
// Each window implements its interface and installs itself, or installs a
// creator that makes it on first use. Until then the accessors return a
// stand-in that keeps the values a freshly created window would show and does
// nothing for the operations, so the logic runs without windows. Tests derive
// from the stand-ins to record the calls.
//
// Setting a value here is what setting the control does in the window: the
// control's Click or Change handler runs (an option button's Click when it is
// set, a tab change when a tab is shown).

#include <cstdint>
#include <functional>
#include <string>

namespace korvane {

// A colour as the windows take it: red + 256 * green + 65536 * blue.
constexpr int32_t CouleurRGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// ---------------------------------------------------------------------------
// The 4-axis design window.

// Controls of the design window whose Value and Enabled the readers set.
// Arrays take their element number; single controls take 0.
enum class ControleCPX {
    chkFil,               // wire display
    chkSurface,           // surface display
    optSelection,         // selection kinds 0..4 (3 = breakpoints)
    chkVoirBlocCPX,       // block display
    chkAfficherPoints,    // 0 root, 1 tip
    chkAfficherProfil,    // 0 root, 1 tip
    chkInsertionProfils,  // 1 while a profile is being inserted
    cmdRAZVueCote,        // reset of the side view: Value 1 presses it
};

// The view-angle scroll bars (range 0..360).
enum class BarreCPX {
    hscOmega,  // horizontal angle, 120 when the window is created
    vscAlpha,  // vertical angle, 217 when the window is created
};

class InterfaceFenetreCPX {
public:
    virtual ~InterfaceFenetreCPX() = default;

    // Enables the window's tools after a design has been loaded.
    virtual void Activer() = 0;
    // Recomputes the oblique projection of ConceptionCourante and the screen
    // coordinates of the view.
    virtual void CalculerCoordonneesPerspectiveCPX(bool recalculer) = 0;
    // Sets the point-counter scroll bars for the current counts, counters back to 1.
    virtual void InitialiserScrollbarsSuivantNbPoints() = 0;
    // Refreshes the dimension labels and boxes from ConceptionCourante. By
    // default the core's label refresh (ActualiserAffichageCPX of
    // dimensions_cpx.h), which shows them through the dimension display the
    // window installs.
    virtual void ActualiserAffichageCPX();
    // When a design is present: projection, point counters, redraw.
    virtual void ActualiserAffichage() = 0;

    virtual int16_t Valeur(ControleCPX c, int16_t index = 0) const = 0;
    virtual void DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) = 0;
    virtual bool Actif(ControleCPX c, int16_t index = 0) const = 0;
    virtual void DefinirActif(ControleCPX c, int16_t index, bool actif) = 0;

    virtual int32_t ValeurBarre(BarreCPX b) const = 0;
    virtual void DefinirValeurBarre(BarreCPX b, int32_t valeur) = 0;

    // Text of the comment box txtCommentaire (lines separated by CR LF).
    virtual std::string TexteCommentaire() const = 0;
    virtual void DefinirTexteCommentaire(const std::string& texte) = 0;
    // Back colour of chkVoirCommentaires.
    virtual void DefinirCouleurVoirCommentaires(int32_t couleur) = 0;

    // The one reset of the design and of the window (NouveauProjet4X):
    // TypeProjet "C4X" (New of this window), "D4X" (New of the cutting window)
    // or "InsertionProfil" (an empty design that keeps block and span, for the
    // profile insertion, the project's comment and title left as they are).
    virtual void NouveauProjet4X(const std::string& TypeProjet) = 0;
};

// ---------------------------------------------------------------------------
// The 4-axis cutting window.

// Option groups of the cutting window (the index of the set button).
enum class GroupeD4X {
    optEntrerBloc,          // 0..2
    optBFapproche,          // 0..2
    optSortirBloc,          // 0..2
    optBFretour,            // 0..2
    optSortieBA,            // 0..2 intermediate exits
    optAlignementBlocZ,     // 0..3 (3 = given distance from the plate's edge)
    optCoteDecalageFilD4X,  // 0 left, 1 right, 2 none
    optTypeDecalageFilD4X,  // 0 simple, 1 variable
};

// Number of buttons of a group.
constexpr int16_t NombreBoutons(GroupeD4X g) {
    switch (g) {
        case GroupeD4X::optAlignementBlocZ: return 4;
        case GroupeD4X::optTypeDecalageFilD4X: return 2;
        default: return 3;
    }
}

class InterfaceFenetreD4X {
public:
    virtual ~InterfaceFenetreD4X() = default;

    // Index of the first set button of the group (in index order), -1 when none is set.
    virtual int16_t BoutonChoisi(GroupeD4X g) const = 0;
    // Sets button index of the group (its Click handler runs).
    virtual void ChoisirBouton(GroupeD4X g, int16_t index) = 0;

    virtual std::string TexteEpaisseurLest() const = 0;
    virtual void DefinirTexteEpaisseurLest(const std::string& texte) = 0;
    // Elements of txtPositionBloc: 0 X offset, 1 Y shim, 2 Z position, 3 Z distance.
    virtual std::string TextePositionBloc(int16_t index) const = 0;
    virtual void DefinirTextePositionBloc(int16_t index, const std::string& texte) = 0;

    // The boxes' KeyUp handlers: they act for KeyCode 13 (validate, store in
    // ParametresDecoupe4X, recompute and redraw the cut).
    virtual void txtEpaisseurLest_KeyUp(int16_t& KeyCode, int16_t& Shift) = 0;
    virtual void txtPositionBloc_KeyUp(int16_t& Index, int16_t& KeyCode, int16_t& Shift) = 0;

    // Sets the maximum of both intermediate-exit scroll bars to the root point
    // count and gives them their starting values.
    virtual void DefinirMaxisScrollBarsSortiesBA() = 0;
    // Elements 1 and 2 of hscPositionSortieIntermediaire.
    virtual int32_t PositionSortieIntermediaire(int16_t element) const = 0;
    virtual int32_t MaxPositionSortieIntermediaire(int16_t element) const = 0;
    virtual void DefinirPositionSortieIntermediaire(int16_t element, int32_t valeur) = 0;
    // Sets the maximum of element 1 or 2 of hscPositionSortieIntermediaire; a
    // value beyond it comes back to it (the bar's change handling runs).
    virtual void DefinirMaxPositionSortieIntermediaire(int16_t element, int32_t maximum) = 0;
    // Captions of the exits' point labels lblNumPtSortieIntermediaire, elements 1 and 2.
    virtual std::string LegendeNumPtSortieIntermediaire(int16_t element) const = 0;
    virtual void DefinirLegendeNumPtSortieIntermediaire(int16_t element, const std::string& legende) = 0;
};

// ---------------------------------------------------------------------------
// The 2D window, as the project writer reads it.

enum class Groupe2D {
    optEntrerBloc,  // 0..2, 0 set when the window is created
    optSortirBloc,  // 0..2, 0 set when the window is created
    optApproche,    // 0 at cutting speed, 1 rapid (set when the window is created)
    optRetour,      // 0 at cutting speed, 1 rapid (set when the window is created)
};

class InterfaceFenetreKV2D {
public:
    virtual ~InterfaceFenetreKV2D() = default;
    // Index of the first set button of the group, -1 when none is set.
    virtual int16_t BoutonChoisi(Groupe2D g) const = 0;
};

// ---------------------------------------------------------------------------
// The 4-axis container.

class InterfaceConteneurKRVN {
public:
    virtual ~InterfaceConteneurKRVN() = default;
    // Shows tab n of SSTabModeSoft (0 design, 1 cutting); its tab-change handler runs.
    virtual void AfficherOnglet(int16_t n) = 0;
    virtual int16_t OngletAffiche() const = 0;
    // Caption of tab n (0 design, 1 cutting): the children shown in front of the
    // cutting window (manual moves, materials) replace it while they are open.
    virtual void DefinirLegendeOnglet(int16_t n, const std::string& legende) = 0;
    virtual std::string LegendeOnglet(int16_t n) const = 0;
    // Enabling of SSTabModeSoft (off while a child window is in front).
    virtual void ActiverOnglets(bool actif) = 0;
    virtual bool OngletsActifs() const = 0;
};

// ---------------------------------------------------------------------------
// Stand-ins: the values of a freshly created window, operations that do nothing.

class FenetreCPXMemoire : public InterfaceFenetreCPX {
public:
    void Activer() override {}
    void CalculerCoordonneesPerspectiveCPX(bool) override {}
    void InitialiserScrollbarsSuivantNbPoints() override {}
    void ActualiserAffichage() override {}

    int16_t Valeur(ControleCPX c, int16_t index = 0) const override;
    void DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) override;
    bool Actif(ControleCPX c, int16_t index = 0) const override;
    void DefinirActif(ControleCPX c, int16_t index, bool actif) override;
    int32_t ValeurBarre(BarreCPX b) const override;
    void DefinirValeurBarre(BarreCPX b, int32_t valeur) override;
    std::string TexteCommentaire() const override { return commentaire_; }
    void DefinirTexteCommentaire(const std::string& texte) override { commentaire_ = texte; }
    void DefinirCouleurVoirCommentaires(int32_t couleur) override { couleurVoirCommentaires_ = couleur; }
    int32_t CouleurVoirCommentaires() const { return couleurVoirCommentaires_; }
    void NouveauProjet4X(const std::string&) override {}

private:
    static constexpr int kControles = 8;
    static constexpr int kElements = 5;
    int16_t valeurs_[kControles][kElements] = {};
    bool inactifs_[kControles][kElements] = {};
    int32_t omega_ = 120;
    int32_t alpha_ = 217;
    std::string commentaire_;
    int32_t couleurVoirCommentaires_ = CouleurRGB(224, 224, 224);
};

class FenetreD4XMemoire : public InterfaceFenetreD4X {
public:
    int16_t BoutonChoisi(GroupeD4X g) const override;
    void ChoisirBouton(GroupeD4X g, int16_t index) override;
    std::string TexteEpaisseurLest() const override { return epaisseurLest_; }
    void DefinirTexteEpaisseurLest(const std::string& texte) override { epaisseurLest_ = texte; }
    std::string TextePositionBloc(int16_t index) const override;
    void DefinirTextePositionBloc(int16_t index, const std::string& texte) override;
    void txtEpaisseurLest_KeyUp(int16_t&, int16_t&) override {}
    void txtPositionBloc_KeyUp(int16_t&, int16_t&, int16_t&) override {}
    void DefinirMaxisScrollBarsSortiesBA() override {}
    int32_t PositionSortieIntermediaire(int16_t element) const override;
    int32_t MaxPositionSortieIntermediaire(int16_t element) const override;
    void DefinirPositionSortieIntermediaire(int16_t element, int32_t valeur) override;
    void DefinirMaxPositionSortieIntermediaire(int16_t element, int32_t maximum) override;
    std::string LegendeNumPtSortieIntermediaire(int16_t element) const override;
    void DefinirLegendeNumPtSortieIntermediaire(int16_t element, const std::string& legende) override;

protected:
    int16_t boutons_[8] = {};  // set button per group; 0 when the window is created
    std::string epaisseurLest_;
    std::string positionBloc_[4];
    int32_t positionSortie_[3] = {0, 1, 1};
    int32_t maxSortie_[3] = {0, 2, 2};
    std::string legendeSortie_[3];
};

class FenetreKV2DMemoire : public InterfaceFenetreKV2D {
public:
    int16_t BoutonChoisi(Groupe2D g) const override { return boutons_[static_cast<int>(g)]; }
    void ChoisirBouton(Groupe2D g, int16_t index) { boutons_[static_cast<int>(g)] = index; }

private:
    int16_t boutons_[4] = {0, 0, 1, 1};
};

class ConteneurKRVNMemoire : public InterfaceConteneurKRVN {
public:
    void AfficherOnglet(int16_t n) override { onglet_ = n; }
    int16_t OngletAffiche() const override { return onglet_; }
    void DefinirLegendeOnglet(int16_t n, const std::string& legende) override {
        if (n == 0 || n == 1) legendes_[n] = legende;
    }
    std::string LegendeOnglet(int16_t n) const override { return n == 0 || n == 1 ? legendes_[n] : std::string(); }
    void ActiverOnglets(bool actif) override { ongletsActifs_ = actif; }
    bool OngletsActifs() const override { return ongletsActifs_; }

private:
    int16_t onglet_ = 0;
    std::string legendes_[2];
    bool ongletsActifs_ = true;
};

// ---------------------------------------------------------------------------
// Accessors and installation. The accessors never return a dangling object:
// the installed window, else the one its creator makes on first use, else the
// stand-in. Installing (not owned) returns the previous window; nullptr goes
// back to the creator or the stand-in. ReinitialiserFenetresConception drops
// every installed window and creator and resets the stand-ins (tests).

InterfaceFenetreCPX& FenetreCPX();
InterfaceFenetreD4X& FenetreD4X();
InterfaceFenetreKV2D& FenetreKV2D();
InterfaceConteneurKRVN& Conteneur4X();

InterfaceFenetreCPX* InstallerFenetreCPX(InterfaceFenetreCPX* f);
InterfaceFenetreD4X* InstallerFenetreD4X(InterfaceFenetreD4X* f);
InterfaceFenetreKV2D* InstallerFenetreKV2D(InterfaceFenetreKV2D* f);
InterfaceConteneurKRVN* InstallerConteneurKRVN(InterfaceConteneurKRVN* c);

void DefinirCreateurFenetreCPX(std::function<InterfaceFenetreCPX*()> creer);
void DefinirCreateurFenetreD4X(std::function<InterfaceFenetreD4X*()> creer);
void DefinirCreateurFenetreKV2D(std::function<InterfaceFenetreKV2D*()> creer);
void DefinirCreateurConteneurKRVN(std::function<InterfaceConteneurKRVN*()> creer);

void ReinitialiserFenetresConception();

}  // namespace korvane
