#pragma once
// The profile editing of the design window: the implementation of
// CommandesEditionCPX that the program installs (InstallerEditionCPX). It
// works on ConceptionCourante through the window in use (FenetreEditionCPX,
// fenetre_edition_cpx.h) and dispatches each command to the function that
// does it.
//
// Adding a command:
//   1. Write its handler in a file of its own concern, as a function of the
//      window, e.g. `void cmdSupprimer_Click(InterfaceFenetreEditionCPX& f);`
//      in design4x/suppression_cpx.h (no Qt; tests drive it with
//      FenetreEditionCPXEnregistree).
//   2. Add one case to the switch of EditionCPX::Executer (edition_cpx.cpp):
//          case CommandeCPX::cmdSupprimer: return cmdSupprimer_Click(f);
//      For a value box, one line to EditionCPX::Saisie, and when leaving the
//      box applies it, one line to EditionCPX::SortieAppliquee with its
//      condition (the window already sends every box's Enter and LostFocus).
//   3. The window needs nothing new: its buttons and boxes already reach the
//      dispatch. Controls the handler touches are reached by name through
//      InterfaceFenetreEditionCPX (add nothing to it for a plain Value,
//      Enabled or text).

#include <cstdint>
#include <string>

#include "design4x/commandes_cpx.h"

namespace korvane {

class EditionCPX : public CommandesEditionCPX {
public:
    void MemoPourUndo() override;
    void ReinitialiserUndo() override;
    const TypeConception4X& ProfilIntermediaire() const override;
    float DistanceProfilIntermediaire() const override;
    void DefinirDistanceProfilIntermediaire(float distance) override;
    void AbandonnerProfilIntermediaire() override;
    bool ModeInsertionProfils() const override;
    void optSelection_Click(int16_t index) override;
    void chkSelectionPointsCordes_Click(bool coche) override;
    void chkProfilIntermediaire_Click(bool coche) override;
    void chkInsertionProfils_Click(bool coche) override;
    void Executer(CommandeCPX commande, int16_t index) override;
    void Saisie(const std::string& boite, int16_t index, const std::string& texte) override;
    bool SortieAppliquee(const std::string& boite, int16_t index, const std::string& texte) override;
};

// The program's editing (one instance).
EditionCPX& EditionDuProgramme();
// Installs it behind CommandesEdition().
void InstallerEditionCPX();

}  // namespace korvane
