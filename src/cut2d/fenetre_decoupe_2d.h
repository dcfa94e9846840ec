#pragma once
// What the 2D cut asks of the 2D window (frmKorvane2D): its cut panel, its
// labels and its drawing. The window implements the interface and installs
// itself; until then a stand-in keeps what was asked, so the logic runs, and
// is tested, without the window.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cut2d/dessin_table.h"
#include "cut2d/options.h"

namespace korvane {

// The panels and frames of the window that the cut and the wire procedures
// show and hide.
enum class Panneau2D { pctValidationDecoupe, pctRepriseDecoupe, pctFil, frameFilManuel, frameChauffeFil };
// The option groups of the wire and resume panels. optNidu stands for the
// origin frame: element 0 optNiduX, 1 optNiduY, 2 optAnnulerNidu.
enum class GroupeFil2D { optManuel, optGoManuel, optChauffe, optNidu, optTrajetRetour };
// Controls the procedures enable and disable.
enum class Controle2D { optNiduX, optNiduY, optAnnulerNidu, optGoManuel0, optChauffePendantDecoupe0 };
enum class Etiquette2D { lblProcedure, lblAvertissementFil, lblAvertissementFil2, lblAvertissementDecoupe };

class InterfaceFenetreDecoupe2D {
public:
    virtual ~InterfaceFenetreDecoupe2D() = default;

    // The option arrays of the cut tab and the mode in use.
    virtual OptionsDecoupe2D OptionsDecoupe() const = 0;

    virtual void AfficherPanneau(Panneau2D p, bool visible) = 0;
    virtual bool PanneauVisible(Panneau2D p) const = 0;

    // --- The cut panel (pctValidationDecoupe) ---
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

    // --- The wire panel (pctFil) ---
    // Selects the element of the group (the others are cleared); when it was
    // not selected, its click runs, as when the user selects it.
    virtual void Selectionner(GroupeFil2D g, int16_t element) = 0;
    // The selected element, -1 when none is.
    virtual int16_t Choisi(GroupeFil2D g) const = 0;
    virtual void Activer(Controle2D c, bool actif) = 0;
    virtual bool Actif(Controle2D c) const = 0;
    // Caption and colour (0x00BBGGRR; -1 keeps the colour) of a label.
    virtual void DefinirEtiquette(Etiquette2D e, const std::string& texte, int32_t couleur) = 0;
    virtual void AfficherEtiquette(Etiquette2D e, bool visible) = 0;
    // progrbarChauffeManu.
    virtual void BarreChauffeManuelle(int32_t maximum, int32_t valeur, bool visible) = 0;
    // TimerTempoChauffeManu, one tick a second.
    virtual void ActiverMinuterieChauffeManuelle(bool actif) = 0;
    // The heat button (0 ON, 1 OFF) drawn in front of its twin.
    virtual void ChauffeDevant(int16_t element) = 0;
    // The heat frame is on screen: the panel shows it in the cut tab of the
    // window shown.
    virtual bool ChauffeALEcran() const = 0;
    // TimerCoupureChauffe, one tick a second while a heat-off is owed
    // (CoupureChauffe2D).
    virtual void ActiverMinuterieCoupureChauffe(bool actif) = 0;
    virtual bool MinuterieCoupureChauffeActive() const = 0;

    // --- The run ---
    // progrbarChauffe of the cut panel: its maximum, and its value and visibility.
    virtual int32_t MaxBarreChauffeDecoupe() const = 0;
    virtual void BarreChauffeDecoupe(int32_t valeur, bool visible) = 0;
    // The cut view, where the run draws the wire.
    virtual SurfaceDecoupe2D& VueDecoupe() = 0;

    // Redraws the cut paths of the cut view.
    virtual void TraceDecoupe() = 0;
    // The material panel's store command, cmdGestionMatiere_Click(index).
    virtual void GestionMatiere(int16_t index) = 0;
};

// A cut view that keeps the lines drawn on it.
class VueDecoupeMemoire : public SurfaceDecoupe2D {
public:
    struct Segment {
        double x1, y1, x2, y2;
        int32_t couleur;
        int largeur;
    };
    void DessinPersistant(bool) override {}
    void Effacer() override {}
    void Trait(int largeur, StyleTrait2D) override { largeur_ = largeur; }
    void Ligne(double x1, double y1, double x2, double y2, int32_t couleur) override {
        Lignes.push_back({x1, y1, x2, y2, couleur, largeur_});
    }
    void Boite(double, double, double, double, int32_t, bool, int32_t) override {}
    void Cercle(double, double, double, int32_t, bool, int32_t) override {}
    std::vector<Segment> Lignes;

private:
    int largeur_ = 1;
};

// The stand-in: keeps the state a window would show, and a journal of the
// requests in order ("AfficherEtatDecoupe2D 0", "TraceDecoupe", ...).
class FenetreDecoupe2DMemoire : public InterfaceFenetreDecoupe2D {
public:
    OptionsDecoupe2D OptionsDecoupe() const override { return Options; }
    void AfficherPanneau(Panneau2D p, bool visible) override;
    bool PanneauVisible(Panneau2D p) const override { return Panneaux[int(p)]; }
    void AfficherEtatDecoupe2D(int16_t etat) override;
    void DefinirInformationDecoupe(const std::string& texte) override;
    void ActiverLancementDecoupe(bool actif) override;
    void PreparerChauffePendantDecoupe() override;
    void Selectionner(GroupeFil2D g, int16_t element) override;
    int16_t Choisi(GroupeFil2D g) const override { return Choix[int(g)]; }
    void Activer(Controle2D c, bool actif) override;
    bool Actif(Controle2D c) const override { return Actifs[int(c)]; }
    void DefinirEtiquette(Etiquette2D e, const std::string& texte, int32_t couleur) override;
    void AfficherEtiquette(Etiquette2D e, bool visible) override;
    void BarreChauffeManuelle(int32_t maximum, int32_t valeur, bool visible) override;
    void ActiverMinuterieChauffeManuelle(bool actif) override;
    void ChauffeDevant(int16_t element) override { ChauffeEnAvant = element; }
    // The heat frame in the panel shown.
    bool ChauffeALEcran() const override;
    void ActiverMinuterieCoupureChauffe(bool actif) override;
    bool MinuterieCoupureChauffeActive() const override { return MinuterieCoupure; }
    int32_t MaxBarreChauffeDecoupe() const override { return 100; }
    void BarreChauffeDecoupe(int32_t valeur, bool visible) override { BarreDecoupe = {100, valeur, visible}; }
    SurfaceDecoupe2D& VueDecoupe() override { return Vue; }
    void TraceDecoupe() override;
    void GestionMatiere(int16_t index) override;

    struct Etiquette {
        std::string Texte;
        int32_t Couleur = 0;
        bool Visible = false;
    };
    struct Barre {
        int32_t Max = 0;
        int32_t Valeur = 0;
        bool Visible = false;
    };

    OptionsDecoupe2D Options;
    std::array<bool, 5> Panneaux{};
    // As the window opens: the down arrow, no GO/STOP, heat OFF, no search,
    // the diagonal return.
    std::array<int16_t, 5> Choix{6, -1, 1, 2, 0};
    std::array<bool, 5> Actifs{true, true, true, true, true};
    std::array<Etiquette, 4> Etiquettes{};
    Barre BarreChauffe;
    Barre BarreDecoupe;
    VueDecoupeMemoire Vue;
    bool MinuterieChauffe = false;
    int16_t ChauffeEnAvant = 0;
    bool MinuterieCoupure = false;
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
