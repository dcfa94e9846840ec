#pragma once
// The 4-axis design window as the program wires it, for the window tests: a
// fresh state, the container and the design window installed (and the 2D
// window, whose settings half forwards the 4-axis half to the design window),
// a 600 mm machine, French, "." as separator.

#include <QCoreApplication>
#include <QEvent>

#include <functional>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design4x/commandes_cpx.h"
#include "design4x/edition_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "shell/enfants_conteneur.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane::test {

// Deletes the windows whose deletion was posted (a closed container).
inline void Purger() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// source: the tools library's version seen by the window ({} the real one).
inline void PreparerConceptionCPX(std::function<void()> retourAuChoix = [] {},
                                  std::function<int32_t()> versionOutils = {}) {
    OublierProfilsEnCache();
    ReinitialiserOuvreurs();
    ReinitialiserFenetresConception();
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatProjet();
    ReinitialiserEtatDesign4X();
    InstallerConteneurKRVN();
    InstallerFenetreConceptionCPX();
    InstallerFenetre2D();
    InstallerOuvreur(FenetreMode::ChoixDuMode, std::move(retourAuChoix));
    MachineCourante = TypeMachine{};
    MachineCourante.EcartementUtile = 600;
    Langue = "Francais";
    DefinirSeparateurDecimal(".");
    TraduireMessages({});
    InstallerSourceVersionOutils(std::move(versionOutils));
    // The editing's recording stand-in, unless a test installs the program's.
    InstallerCommandesEdition(nullptr);
}

// The same with the program's editing behind the window's commands.
inline void PreparerEditionCPX(std::function<void()> retourAuChoix = [] {}) {
    PreparerConceptionCPX(std::move(retourAuChoix));
    InstallerEditionCPX();
}

// Back to the chooser if the container is open, then the installations undone.
inline void FermerConceptionCPX() {
    ConceptionPresente = false;
    if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().RetournerAuChoix();
    Purger();
    InstallerCreateurFenetreConteneur(0, {});
    InstallerReglagesFenetres(nullptr);
}

}  // namespace korvane::test
