/*
 * Defines the shell's shared globals with their start-up values; ReinitialiserEtatShell sets each
 * one back to the same value, so a new global needs both an initializer here and a line there.
 */
#include "shell/etat.h"

namespace korvane {

std::string DossierRacine;
std::string DossierKorvane;
std::string DossierBibliotheque;
std::string DossierDatas;
std::string DossierPlugins;

std::string ModeNormalExpert = "Normal";
int16_t SaigneeMaxiSoft = 6;

bool RetourVers2D = false;
bool CoteD4XARegler = false;

void ReinitialiserEtatShell() {
    DossierRacine.clear();
    DossierKorvane.clear();
    DossierBibliotheque.clear();
    DossierDatas.clear();
    DossierPlugins.clear();
    ModeNormalExpert = "Normal";
    SaigneeMaxiSoft = 6;
    RetourVers2D = false;
    CoteD4XARegler = false;
}

}  // namespace korvane
