#pragma once
// What the 2D cut asks of the 2D window (frmKorvane2D): its cut panel, its
// labels and its drawing. The window implements the interface and installs
// itself; until then a stand-in keeps what was asked, so the logic runs, and
// is tested, without the window.

#include <cstdint>
#include <string>
#include <vector>

#include "cut2d/options.h"

namespace korvane {

class InterfaceFenetreDecoupe2D {
public:
    virtual ~InterfaceFenetreDecoupe2D() = default;

    // The option arrays of the cut tab and the mode in use.
    virtual OptionsDecoupe2D OptionsDecoupe() const = 0;

    // --- The cut panel (pctValidationDecoupe) ---
    virtual void AfficherPanneauDecoupe(bool visible) = 0;
    virtual bool PanneauDecoupeVisible() const = 0;
    // 0 idle (which also empties the information label), 1 running; any other
    // value does nothing.
    virtual void AfficherEtatDecoupe2D(int16_t etat) = 0;
    // Caption of lblInformationDecoupe.
    virtual void DefinirInformationDecoupe(const std::string& texte) = 0;
    // cmdLancerLaDecoupeKV2D: enabled only while records are ready.
    virtual void ActiverLancementDecoupe(bool actif) = 0;
    // Before the panel opens: optChauffePendantDecoupe(1) selected (its click
    // runs), the heat slider and optChauffePendantDecoupe(0) disabled.
    virtual void PreparerChauffePendantDecoupe() = 0;

    // Redraws the cut paths of the cut view.
    virtual void TraceDecoupe() = 0;
    // The material panel's store command, cmdGestionMatiere_Click(index).
    virtual void GestionMatiere(int16_t index) = 0;
};

// The stand-in: keeps the state a window would show, and a journal of the
// requests in order ("AfficherEtatDecoupe2D 0", "TraceDecoupe", ...).
class FenetreDecoupe2DMemoire : public InterfaceFenetreDecoupe2D {
public:
    OptionsDecoupe2D OptionsDecoupe() const override { return Options; }
    void AfficherPanneauDecoupe(bool visible) override;
    bool PanneauDecoupeVisible() const override { return PanneauDecoupe; }
    void AfficherEtatDecoupe2D(int16_t etat) override;
    void DefinirInformationDecoupe(const std::string& texte) override;
    void ActiverLancementDecoupe(bool actif) override;
    void PreparerChauffePendantDecoupe() override;
    void TraceDecoupe() override;
    void GestionMatiere(int16_t index) override;

    OptionsDecoupe2D Options;
    bool PanneauDecoupe = false;
    int16_t EtatDecoupe = 0;
    std::string InformationDecoupe;
    bool LancementActif = true;
    int NombreTraces = 0;
    std::vector<std::string> Journal;
};

// The window in use: the installed one, else the stand-in.
InterfaceFenetreDecoupe2D& FenetreDecoupe2D();
// Installs f (not owned) and returns the previous one; nullptr restores the stand-in.
InterfaceFenetreDecoupe2D* InstallerFenetreDecoupe2D(InterfaceFenetreDecoupe2D* f);
// The stand-in, put back to a fresh state (tests).
FenetreDecoupe2DMemoire& ReinitialiserFenetreDecoupe2DMemoire();

}  // namespace korvane
