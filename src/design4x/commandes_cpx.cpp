#include "design4x/commandes_cpx.h"

#include "design4x/etat.h"

namespace korvane {

namespace {

CommandesEditionCPXEnregistrees& Remplacante() {
    static CommandesEditionCPXEnregistrees r;
    return r;
}
CommandesEditionCPX*& Installee() {
    static CommandesEditionCPX* c = nullptr;
    return c;
}
std::function<void()>& Rafraichissement() {
    static std::function<void()> f;
    return f;
}

}  // namespace

const char* NomCommande(CommandeCPX c) {
    switch (c) {
        case CommandeCPX::cmdCouper: return "cmdCouper";
        case CommandeCPX::cmdCopier: return "cmdCopier";
        case CommandeCPX::cmdColler: return "cmdColler";
        case CommandeCPX::cmdSelectAll: return "cmdSelectAll";
        case CommandeCPX::cmdRAZSelection: return "cmdRAZSelection";
        case CommandeCPX::cmdUndoCPX: return "cmdUndoCPX";
        case CommandeCPX::cmdSupprimer: return "cmdSupprimer";
        case CommandeCPX::cmdInsererPoint: return "cmdInsererPoint";
        case CommandeCPX::cmdSymetrie: return "cmdSymetrie";
        case CommandeCPX::cmdInverserSelection: return "cmdInverserSelection";
        case CommandeCPX::cmdIntersection: return "cmdIntersection";
        case CommandeCPX::cmdMesurerCPX: return "cmdMesurerCPX";
        case CommandeCPX::cmdRenumeroter: return "cmdRenumeroter";
        case CommandeCPX::cmdLisser: return "cmdLisser";
        case CommandeCPX::cmdAligner: return "cmdAligner";
        case CommandeCPX::cmdNettoyage: return "cmdNettoyage";
        case CommandeCPX::cmdSynchroOptimale: return "cmdSynchroOptimale";
        case CommandeCPX::cmdInverserProfilsES: return "cmdInverserProfilsES";
        case CommandeCPX::cmdFermerProfil: return "cmdFermerProfil";
        case CommandeCPX::cmdSelectionAuto: return "cmdSelectionAuto";
        case CommandeCPX::cmdSelectionAngle: return "cmdSelectionAngle";
        case CommandeCPX::cmdDupliquer: return "cmdDupliquer";
        case CommandeCPX::cmdIntermediaireToEmplanture: return "cmdIntermediaireToEmplanture";
        case CommandeCPX::cmdIntermediaireToSaumon: return "cmdIntermediaireToSaumon";
        case CommandeCPX::cmdDiedre: return "cmdDiedre";
        case CommandeCPX::cmdFleche: return "cmdFleche";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

void CommandesEditionCPXEnregistrees::optSelection_Click(int16_t index) {
    appels.push_back("optSelection_Click " + std::to_string(index));
    // Only indices 0..4 set a bit (index 2 gives 4); any other index is recorded and still
    // refreshes but leaves MasqueSelection as it was.
    if (index >= 0 && index <= 4) MasqueSelection = static_cast<int16_t>(1 << index);
    RafraichirFenetreCPX();
}

void CommandesEditionCPXEnregistrees::chkSelectionPointsCordes_Click(bool coche) {
    appels.push_back(std::string("chkSelectionPointsCordes_Click ") + (coche ? "1" : "0"));
}

void CommandesEditionCPXEnregistrees::chkProfilIntermediaire_Click(bool coche) {
    appels.push_back(std::string("chkProfilIntermediaire_Click ") + (coche ? "1" : "0"));
}

void CommandesEditionCPXEnregistrees::chkInsertionProfils_Click(bool coche) {
    appels.push_back(std::string("chkInsertionProfils_Click ") + (coche ? "1" : "0"));
}

void CommandesEditionCPXEnregistrees::Executer(CommandeCPX c, int16_t index) {
    appels.push_back(std::string("Executer ") + NomCommande(c) + " " + std::to_string(index));
}

void CommandesEditionCPXEnregistrees::Saisie(const std::string& boite, int16_t index, const std::string& texte) {
    // The text is recorded verbatim after a space, so an empty text leaves a trailing space.
    appels.push_back("Saisie " + boite + " " + std::to_string(index) + " " + texte);
}

CommandesEditionCPX& CommandesEdition() { return Installee() ? *Installee() : Remplacante(); }

// Only the pointer is swapped; the caller keeps ownership and must uninstall the object before it
// is destroyed.
CommandesEditionCPX* InstallerCommandesEdition(CommandesEditionCPX* c) {
    CommandesEditionCPX* p = Installee();
    Installee() = c;
    return p;
}

CommandesEditionCPXEnregistrees& CommandesEditionEnregistrees() { return Remplacante(); }

void InstallerRafraichissementCPX(std::function<void()> rafraichir) { Rafraichissement() = std::move(rafraichir); }

void RafraichirFenetreCPX() {
    // Does nothing while no refresh is installed, so calls made before the window exists are
    // no-ops.
    if (Rafraichissement()) Rafraichissement()();
}

}  // namespace korvane
