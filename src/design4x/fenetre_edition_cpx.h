#pragma once
// The way the editing commands reach the design window: what they need of it
// beyond InterfaceFenetreCPX (the general refresh, the tool set, the drawing,
// the fit button, and the Value, Enabled and text of its controls by name).
// The window implements it and installs itself while it lives; until then a
// stand-in records every call in order, so the commands run headless.
//
// Controls are named as the window names them, with the element number of a
// control array ("optSelection", 3; "cmdAligner", 0).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/fenetres_conception.h"
#include "core/types.h"

namespace korvane {

class InterfaceFenetreEditionCPX : public InterfaceFenetreCPX {
public:
    // The general refresh: tool states by the counts and the selection,
    // NbPointsSelectionnesE / S recounted in the tools kind, drawing, counters.
    virtual void AfficheCompteurs() = 0;
    // Switches the whole tool set off.
    virtual void Desactiver() = 0;
    // Draws the design view.
    virtual void DessinerProfilsCPX() = 0;
    // cmdZoomAll pressed (its value set to true): refit, then AfficheCompteurs.
    virtual void cmdZoomAll_Click() = 0;

    // Value of a check box or option (1 ticked). Setting it runs the control's
    // Click when the value really changes; an option set to 0 is unticked
    // without another being ticked. A command button set to 1 is pressed.
    virtual int16_t ValeurControle(const std::string& nom, int16_t index = 0) const = 0;
    virtual void DefinirValeurControle(const std::string& nom, int16_t index, int16_t valeur) = 0;
    virtual bool ControleActif(const std::string& nom, int16_t index = 0) const = 0;
    virtual void ActiverControle(const std::string& nom, int16_t index, bool actif) = 0;

    // The text of a box (or of a label: lblStatusBarCPX), and the selection of its whole text.
    virtual std::string TexteBoite(const std::string& nom, int16_t index = 0) const = 0;
    virtual void DefinirTexteBoite(const std::string& nom, int16_t index, const std::string& texte) = 0;
    virtual void SelectionnerTexteBoite(const std::string& nom, int16_t index = 0) = 0;
    // Shows or hides a control (lblInsertionProfils).
    virtual void AfficherControle(const std::string& nom, int16_t index, bool visible) = 0;
};

// The stand-in: the values of a freshly loaded window (optSelection(0) and the
// four display boxes ticked, everything enabled), every call recorded in order
// ("AfficheCompteurs", "cmdZoomAll_Click", "Valeur optSelection 3 1",
// "Actif cmdAligner 0 0", "Texte txtCorde 0 120.0", "Selection txtCorde 0"...).
// Its AfficheCompteurs recounts NbPointsSelectionnesE / S as the window does;
// an option, chkSelectionPointsCordes, chkInsertionProfils or
// chkProfilIntermediaire set to a new value runs its Click on the editing in
// use.
class FenetreEditionCPXEnregistree : public InterfaceFenetreEditionCPX {
public:
    FenetreEditionCPXEnregistree();

    void Activer() override { appels.push_back("Activer"); }
    void CalculerCoordonneesPerspectiveCPX(bool recalculer) override;
    void InitialiserScrollbarsSuivantNbPoints() override;
    void ActualiserAffichageCPX() override;
    void ActualiserAffichage() override;
    int16_t Valeur(ControleCPX c, int16_t index = 0) const override;
    void DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) override;
    bool Actif(ControleCPX c, int16_t index = 0) const override;
    void DefinirActif(ControleCPX c, int16_t index, bool actif) override;
    int32_t ValeurBarre(BarreCPX b) const override { return b == BarreCPX::hscOmega ? omega_ : alpha_; }
    void DefinirValeurBarre(BarreCPX b, int32_t v) override { (b == BarreCPX::hscOmega ? omega_ : alpha_) = v; }
    std::string TexteCommentaire() const override { return commentaire_; }
    void DefinirTexteCommentaire(const std::string& t) override { commentaire_ = t; }
    void DefinirCouleurVoirCommentaires(int32_t) override {}

    void AfficheCompteurs() override;
    void Desactiver() override { appels.push_back("Desactiver"); }
    void DessinerProfilsCPX() override { appels.push_back("DessinerProfilsCPX"); }
    void cmdZoomAll_Click() override;
    int16_t ValeurControle(const std::string& nom, int16_t index = 0) const override;
    void DefinirValeurControle(const std::string& nom, int16_t index, int16_t valeur) override;
    bool ControleActif(const std::string& nom, int16_t index = 0) const override;
    void ActiverControle(const std::string& nom, int16_t index, bool actif) override;
    std::string TexteBoite(const std::string& nom, int16_t index = 0) const override;
    void DefinirTexteBoite(const std::string& nom, int16_t index, const std::string& texte) override;
    void SelectionnerTexteBoite(const std::string& nom, int16_t index = 0) override;
    void AfficherControle(const std::string& nom, int16_t index, bool visible) override;
    // Recorded, then the data part of the reset.
    void NouveauProjet4X(const std::string& TypeProjet) override;

    // The calls since the last Effacer.
    std::vector<std::string> appels;
    void Effacer() { appels.clear(); }
    // The calls whose text starts with debut.
    std::vector<std::string> Appels(const std::string& debut) const;

private:
    using Cle = std::pair<std::string, int16_t>;
    std::map<Cle, int16_t> valeurs_;
    std::map<Cle, bool> inactifs_;
    std::map<Cle, std::string> textes_;
    int32_t omega_ = 120;
    int32_t alpha_ = 217;
    std::string commentaire_;
};

// The window the editing works on (never null): the installed one, else a
// stand-in of its own.
InterfaceFenetreEditionCPX& FenetreEditionCPX();
// Installs f (not owned) and returns the previous one; nullptr goes back to the stand-in.
InterfaceFenetreEditionCPX* InstallerFenetreEditionCPX(InterfaceFenetreEditionCPX* f);

// The name of a control of InterfaceFenetreCPX ("optSelection").
const char* NomControle(ControleCPX c);

// The input error of a box that takes a number: message 10, and the box's
// text selected again.
void RefuserSaisieCPX(InterfaceFenetreEditionCPX& f, const std::string& boite, int16_t index);

// The number typed into box (element index) of the window, as the 32-bit float
// every box and dimension holds; nothing when the text is no number or its
// value does not fit a single: message 10, and the box's text selected again.
std::optional<float> LireBoiteCPX(InterfaceFenetreEditionCPX& f, const std::string& boite, int16_t index,
                                  const std::string& texte);

// Every point of the design a single holds (finite), and so does every
// dimension computed from them.
bool ConceptionTenue(const TypeConception4X& k);

// A value typed into box (element index) applied by changer to a copy of the
// current design: the copy when the design holds the result (ConceptionTenue);
// otherwise the box's input error (RefuserSaisieCPX) and nothing, the current
// design untouched.
std::optional<TypeConception4X> AppliqueeSiTenue(InterfaceFenetreEditionCPX& f, const std::string& boite,
                                                 int16_t index,
                                                 const std::function<void(TypeConception4X&)>& changer);

}  // namespace korvane
