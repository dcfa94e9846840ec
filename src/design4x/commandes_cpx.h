#pragma once
// What the design window asks of the profile editing: the undo snapshots, the
// intermediate profile, the selection kinds and the editing commands. The
// editing installs its implementation; until then a stand-in records every
// call, and its selection click only sets MasqueSelection and refreshes the
// window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"

namespace korvane {

// The editing commands the window's buttons and boxes start.
enum class CommandeCPX {
    cmdCouper,
    cmdCopier,
    cmdColler,
    cmdSelectAll,         // index 0 root, 1 tip
    cmdRAZSelection,      // index 0 root, 1 tip
    cmdUndoCPX,           // index 0 back, 1 forward
    cmdSupprimer,
    cmdInsererPoint,
    cmdSymetrie,          // index 0, 1
    cmdInverserSelection,
    cmdIntersection,
    cmdMesurerCPX,
    cmdRenumeroter,
    cmdLisser,
    cmdAligner,
    cmdNettoyage,
    cmdSynchroOptimale,
    cmdInverserProfilsES,
    cmdFermerProfil,      // index 0 root, 1 tip
    cmdSelectionAuto,     // index 0..3
    cmdSelectionAngle,    // index 0, 1
    cmdDupliquer,         // index 0, 1
    cmdIntermediaireToEmplanture,
    cmdIntermediaireToSaumon,
    cmdDiedre,            // index 0..4
    cmdFleche,            // index 0..2
};

class CommandesEditionCPX {
public:
    virtual ~CommandesEditionCPX() = default;
    // Pushes an undo snapshot of the design, counters, selection kind and
    // display options.
    virtual void MemoPourUndo() = 0;
    // The undo buffer back to one empty entry, position 0, no cut pending.
    virtual void ReinitialiserUndo() = 0;
    // Another project read in (opened, or imported whole): its history starts
    // again, its one entry the design as read, so that no step back reaches
    // the design of another file.
    void CommencerHistoriqueUndo() {
        ReinitialiserUndo();
        MemoPourUndo();
    }
    // The intermediate profile (root array) and its distance from the root.
    virtual const TypeConception4X& ProfilIntermediaire() const = 0;
    virtual float DistanceProfilIntermediaire() const = 0;
    virtual void DefinirDistanceProfilIntermediaire(float distance) = 0;
    // The design on screen replaced or made anew: a section shown, which was
    // that of the design before, is left as unticking its box leaves it,
    // without the refresh. By default nothing.
    virtual void AbandonnerProfilIntermediaire() {}
    // A profile is being inserted (ModeInsertionProfils).
    virtual bool ModeInsertionProfils() const = 0;
    // optSelection(index) chosen.
    virtual void optSelection_Click(int16_t index) = 0;
    // chkSelectionPointsCordes ticked or unticked.
    virtual void chkSelectionPointsCordes_Click(bool coche) = 0;
    // chkProfilIntermediaire and chkInsertionProfils ticked or unticked.
    virtual void chkProfilIntermediaire_Click(bool coche) = 0;
    virtual void chkInsertionProfils_Click(bool coche) = 0;
    // A command button (index for the arrays).
    virtual void Executer(CommandeCPX commande, int16_t index) = 0;
    // A value box validated with Enter (its KeyUp with key code 13): txtCorde
    // (0, 1), txtEcartementZ, txtFleche, txtDiedreMm, txtDiedreDeg, txtDeplacer
    // (0, 1), txtEtirer (0, 1), txtTourner, txtDecaler, txtEcartementAiles,
    // txtEcartementIntermediaire.
    virtual void Saisie(const std::string& boite, int16_t index, const std::string& texte) = 0;
    // Leaving such a box with texte typed, a design being present: true when
    // its Enter operation must run. By default leaving applies nothing.
    virtual bool SortieAppliquee(const std::string& boite, int16_t index, const std::string& texte) {
        (void)boite, (void)index, (void)texte;
        return false;
    }
};

// The stand-in: every call recorded by name ("Executer cmdSupprimer 0"...).
class CommandesEditionCPXEnregistrees : public CommandesEditionCPX {
public:
    void MemoPourUndo() override { appels.push_back("MemoPourUndo"); }
    void ReinitialiserUndo() override { appels.push_back("ReinitialiserUndo"); }
    const TypeConception4X& ProfilIntermediaire() const override { return profil; }
    float DistanceProfilIntermediaire() const override { return distance; }
    void DefinirDistanceProfilIntermediaire(float d) override { distance = d; }
    bool ModeInsertionProfils() const override { return insertion; }
    // Sets MasqueSelection to the kind's bit and refreshes the window.
    void optSelection_Click(int16_t index) override;
    void chkSelectionPointsCordes_Click(bool coche) override;
    void chkProfilIntermediaire_Click(bool coche) override;
    void chkInsertionProfils_Click(bool coche) override;
    void Executer(CommandeCPX commande, int16_t index) override;
    void Saisie(const std::string& boite, int16_t index, const std::string& texte) override;

    std::vector<std::string> appels;
    TypeConception4X profil;
    float distance = 0;
    bool insertion = false;
};

// Name of a command ("cmdSupprimer").
const char* NomCommande(CommandeCPX c);

// The editing in use (never null): the installed one, else the stand-in.
CommandesEditionCPX& CommandesEdition();
// Installs c (not owned) and returns the previous one; nullptr restores the stand-in.
CommandesEditionCPX* InstallerCommandesEdition(CommandesEditionCPX* c);
// The stand-in itself (tests read its calls).
CommandesEditionCPXEnregistrees& CommandesEditionEnregistrees();

// The window's general refresh, which the editing calls after a change
// (AfficheCompteurs); the window installs it while it lives.
void InstallerRafraichissementCPX(std::function<void()> rafraichir);
void RafraichirFenetreCPX();

}  // namespace korvane
