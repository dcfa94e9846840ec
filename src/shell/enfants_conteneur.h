#pragma once
// What the 4-axis container and the settings window use of the windows above
// this folder: the design window (frmCPX_Principale), the cutting window
// (frmD4X_Principale) and the 2D window (frmKorvane2D). Each window
// implements its interface and installs itself; until then a stand-in keeps
// what was asked (tests derive from it or read it).

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// ---------------------------------------------------------------------------
// The design window, as the container uses it.
class InterfaceConceptionConteneur {
public:
    virtual ~InterfaceConceptionConteneur() = default;
    // cmdSauverCPX: writes the design to its project file. True when written
    // (the window has shown its own message otherwise).
    virtual bool SauverConception() = 0;
    // The save-as of the design as a project: asks for a file and writes it.
    // True when written (ConceptionAvecFichier is then set); false when the
    // user cancelled or the writing failed.
    virtual bool SauverConceptionSous() = 0;
    // cmdSauverCPX is enabled (the design has its file).
    virtual void ActiverSauvegarde() = 0;
    // A mode that holds a temporary design (the profile insertion) while a
    // way out of the 4-axis mode asks about the real design: set aside, the
    // real design stands as the current one (for the question and its save)
    // and nothing shown changes; taken up again, the mode is back exactly as
    // it was (the real design as the save left it). Ended, as the way out goes
    // ahead, it puts the real design back. Nothing when no such mode runs.
    virtual void MettreModeTemporaireDeCote() = 0;
    virtual void ReprendreModeTemporaire() = 0;
    virtual void TerminerModeTemporaire() = 0;
    // The mode has been left: the design goes with it (none present, no file,
    // nothing to cut), so that the mode entered again starts a new project.
    virtual void ViderConception() = 0;
};

// ---------------------------------------------------------------------------
// The cutting window, as the container uses it.
class InterfaceDecoupeConteneur {
public:
    virtual ~InterfaceDecoupeConteneur() = default;
    // InitialiserControles4Axes: the controls of the design and cutting
    // windows as the container opens (ballast from EpaisseurLests, lists...).
    virtual void InitialiserControles4Axes() = 0;
    // Check boxes chkDresser and chkGuillotine (1 ticked, 0 not); setting one
    // runs its Click handler.
    virtual int16_t chkDresser() const = 0;
    virtual void DefinirChkDresser(int16_t valeur) = 0;
    virtual int16_t chkGuillotine() const = 0;
    virtual void DefinirChkGuillotine(int16_t valeur) = 0;
    // The selected button of optCoteD4X (0 original, 1 mirrored); selecting
    // one runs its Click handler.
    virtual int16_t optCoteD4X() const = 0;
    virtual void ChoisirOptCoteD4X(int16_t index) = 0;
    // lblDecoupeImpossible: shown with the text, or hidden for "".
    virtual void AfficherDecoupeImpossible(const std::string& texte) = 0;
    // cmdActualiserEnregistrementD4X is enabled.
    virtual void ActiverActualiserEnregistrement() = 0;
    // Clears the cutting view.
    virtual void EffacerDessinTableD4X() = 0;
};

// ---------------------------------------------------------------------------
// The 2D window and the 4-axis windows, as the settings window refreshes them.
class InterfaceReglagesFenetres {
public:
    virtual ~InterfaceReglagesFenetres() = default;
    // The 2D window exists (its sliders can be set).
    virtual bool Fenetre2DChargee() const = 0;
    // The kerf and speed slider ranges of the 2D window, and of the 4-axis
    // cutting and materials windows, for the current SaigneeMaxiSoft.
    virtual void InitialiserCurseursVitesseSaignee2D() = 0;
    virtual void InitialiserCurseursVitesseSaignee4Axes() = 0;
    // The 2D window's hscVitesseBDD and hscVitesseManuel (0.1 mm/s) and
    // hscSaigneeBDD (0.1 mm).
    virtual void DefinirCurseursVitesseSaignee2D(int32_t vitesse, int32_t saignee) = 0;
    // Captions of lblCoeffNettoyage (2D window) and lblCoeffNett (design window).
    virtual void DefinirCoeffNettoyage2D(const std::string& texte) = 0;
    virtual void DefinirCoeffNett4X(const std::string& texte) = 0;
};

// ---------------------------------------------------------------------------
// Stand-ins: they keep what was asked; the save results are scripted.

class ConceptionConteneurMemoire : public InterfaceConceptionConteneur {
public:
    bool SauverConception() override;
    bool SauverConceptionSous() override;
    void ActiverSauvegarde() override { appels.push_back("ActiverSauvegarde"); }
    void MettreModeTemporaireDeCote() override { appels.push_back("MettreModeTemporaireDeCote"); }
    void ReprendreModeTemporaire() override { appels.push_back("ReprendreModeTemporaire"); }
    void TerminerModeTemporaire() override { ++modesTermines; }
    void ViderConception() override { appels.push_back("ViderConception"); }
    std::vector<std::string> appels;
    int modesTermines = 0;
    bool sauvegardeReussie = true;
    bool sauvegardeSousReussie = false;  // as a cancelled file choice
};

class DecoupeConteneurMemoire : public InterfaceDecoupeConteneur {
public:
    void InitialiserControles4Axes() override { appels.push_back("InitialiserControles4Axes"); }
    int16_t chkDresser() const override { return dresser; }
    void DefinirChkDresser(int16_t v) override { dresser = v; }
    int16_t chkGuillotine() const override { return guillotine; }
    void DefinirChkGuillotine(int16_t v) override { guillotine = v; }
    int16_t optCoteD4X() const override { return cote; }
    void ChoisirOptCoteD4X(int16_t index) override { cote = index; }
    void AfficherDecoupeImpossible(const std::string& texte) override { decoupeImpossible = texte; }
    void ActiverActualiserEnregistrement() override { appels.push_back("ActiverActualiserEnregistrement"); }
    void EffacerDessinTableD4X() override { appels.push_back("EffacerDessinTableD4X"); }
    std::vector<std::string> appels;
    int16_t dresser = 0, guillotine = 0, cote = 0;
    std::string decoupeImpossible;  // "" hidden
};

class ReglagesFenetresMemoire : public InterfaceReglagesFenetres {
public:
    bool Fenetre2DChargee() const override { return fenetre2D; }
    void InitialiserCurseursVitesseSaignee2D() override { appels.push_back("InitialiserCurseursVitesseSaignee2D"); }
    void InitialiserCurseursVitesseSaignee4Axes() override {
        appels.push_back("InitialiserCurseursVitesseSaignee4Axes");
    }
    void DefinirCurseursVitesseSaignee2D(int32_t vitesse, int32_t saignee) override {
        appels.push_back("Curseurs2D " + std::to_string(vitesse) + " " + std::to_string(saignee));
    }
    void DefinirCoeffNettoyage2D(const std::string& texte) override { coeffNettoyage2D = texte; }
    void DefinirCoeffNett4X(const std::string& texte) override { coeffNett4X = texte; }
    bool fenetre2D = false;
    std::vector<std::string> appels;
    std::string coeffNettoyage2D, coeffNett4X;
};

// The window in use: the installed one, else the stand-in. Installing (not
// owned) returns the previous one; nullptr restores the stand-in.
InterfaceConceptionConteneur& ConceptionConteneur();
InterfaceDecoupeConteneur& DecoupeConteneur();
InterfaceReglagesFenetres& ReglagesFenetres();
InterfaceConceptionConteneur* InstallerConceptionConteneur(InterfaceConceptionConteneur* f);
InterfaceDecoupeConteneur* InstallerDecoupeConteneur(InterfaceDecoupeConteneur* f);
InterfaceReglagesFenetres* InstallerReglagesFenetres(InterfaceReglagesFenetres* f);

}  // namespace korvane
