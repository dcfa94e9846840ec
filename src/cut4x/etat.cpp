#include "cut4x/etat.h"

#include "cut4x/decoupe_d4x.h"

namespace korvane {

TypeConception4X ConceptionD4X;
TypeConception4X TrajetD4X;
TypeConception4X TrajetMachineD4X;
TrajetPartielD4X TrajetApprocheD4X;
TrajetPartielD4X TrajetRetourD4X;
TableauFixe<TypePoint3D, 2> CoteDessousEmplantureD4X;
TableauFixe<TypePoint3D, 2> CoteDessousSaumonD4X;
float ZFaceEmplantureD4X = 0;
float ZFaceSaumonD4X = 0;
bool ProjetD4XCharge = false;
EmpreinteTrajetsD4X EmpreinteTrajets;
std::string RefusGuillotineDit;
bool OptionDecalageFilD4X = false;
Tableau<TypeLotSalves, 1> LotsSalves;
int32_t NombreLotsSalves = 0;
int32_t NombreSalvesTotal = 0;
bool DemandePoursuiteD4X = false;
bool DemandeAnnulationD4X = false;
int32_t IndexSalveAtteinte = 0;
bool DecoupeD4XEnCours = false;
EtapeDecoupeD4X EtapeRunD4X = EtapeDecoupeD4X::Repos;
EtapeEnvoiSalvesD4X EtapeEnvoiD4X = EtapeEnvoiSalvesD4X::Repos;
int32_t LotEnCoursD4X = 0;

namespace {
// A function-local static is built on first use, so it exists whatever order other globals are
// initialised in; it is returned by reference so the reset can assign a fresh one over it.
FenetreDecoupeD4XMemoire& Remplacante() {
    static FenetreDecoupeD4XMemoire f;
    return f;
}
InterfaceFenetreDecoupeD4X* installee = nullptr;
}  // namespace

// One character per flag, in order: {true, false, true, ...} gives "TFT...", always sixteen
// characters.
std::string TexteEtatControlesD4X(const std::array<bool, 16>& actifs) {
    std::string t;
    for (bool a : actifs) t += a ? 'T' : 'F';
    return t;
}

namespace {
// The leading space makes journal lines such as "AfficherStopD4X 1".
std::string Oui(bool b) { return b ? " 1" : " 0"; }
}  // namespace

void FenetreDecoupeD4XMemoire::ActualiserEtatControlesD4X(const std::array<bool, 16>& actifs) {
    Actifs = actifs;
    // Restricted only when all sixteen flags match the refused-offset pattern exactly; any other
    // set of flags clears it.
    EtatRestreint = actifs == EtatControlesDecalageRefuse;
    Noter("ActualiserEtatControlesD4X " + TexteEtatControlesD4X(actifs));
}
void FenetreDecoupeD4XMemoire::ActiverEnregistrementD4X(bool actif) {
    EnregistrementActif = actif;
    Noter("ActiverEnregistrementD4X" + Oui(actif));
}
void FenetreDecoupeD4XMemoire::CalculerPerspectiveD4X(bool, bool, bool) {
    ++NombrePerspectives;
    Noter("CalculerPerspectiveD4X");
}
void FenetreDecoupeD4XMemoire::DefinirStatusBarD4X(const std::string& texte) {
    StatusBar = texte;
    Noter("DefinirStatusBarD4X " + texte);
}
void FenetreDecoupeD4XMemoire::DessinerDecoupeD4X() {
    ++NombreDessins;
    Noter("DessinerDecoupeD4X");
}
void FenetreDecoupeD4XMemoire::DefinirMaxParcourir(int32_t maximum) {
    MaxParcourir = maximum;
    Noter("DefinirMaxParcourir " + std::to_string(maximum));
}
void FenetreDecoupeD4XMemoire::EffacerCalqueTemporaireD4X() { Noter("EffacerCalqueTemporaireD4X"); }
void FenetreDecoupeD4XMemoire::DessinerPositionFilD4X(int32_t i) {
    Noter("DessinerPositionFilD4X " + std::to_string(i));
}
// Answers whatever the test stored in ValeurChauffe, and journals the call as well.
int32_t FenetreDecoupeD4XMemoire::ValeurChauffeD4X() {
    Noter("ValeurChauffeD4X");
    return ValeurChauffe;
}
void FenetreDecoupeD4XMemoire::DessinerFilD4X(int32_t k, float f) {
    Noter("DessinerFilD4X " + std::to_string(k) + " " + std::to_string(f));
}
void FenetreDecoupeD4XMemoire::AfficherStopD4X(bool visible) { Noter("AfficherStopD4X" + Oui(visible)); }
void FenetreDecoupeD4XMemoire::AfficherCadreArretD4X(bool visible) { Noter("AfficherCadreArretD4X" + Oui(visible)); }
void FenetreDecoupeD4XMemoire::ArreterParcoursAutoD4X() { Noter("ArreterParcoursAutoD4X"); }
void FenetreDecoupeD4XMemoire::AfficherPointParcoursD4X(int32_t i) {
    Noter("AfficherPointParcoursD4X " + std::to_string(i));
}
void FenetreDecoupeD4XMemoire::MasquerAffichagesD4X() { Noter("MasquerAffichagesD4X"); }
void FenetreDecoupeD4XMemoire::RetablirAffichagesD4X() { Noter("RetablirAffichagesD4X"); }
void FenetreDecoupeD4XMemoire::ActiverMemoBlocD4X(bool actif) { Noter("ActiverMemoBlocD4X" + Oui(actif)); }
void FenetreDecoupeD4XMemoire::ActiverVueD4X(bool actif) { Noter("ActiverVueD4X" + Oui(actif)); }
void FenetreDecoupeD4XMemoire::ActiverOngletsD4X(bool actif) { Noter("ActiverOngletsD4X" + Oui(actif)); }
void FenetreDecoupeD4XMemoire::ActiverRafraichirUsbD4X(bool actif) { Noter("ActiverRafraichirUsbD4X" + Oui(actif)); }
void FenetreDecoupeD4XMemoire::ActiverDecoupeD4X(bool actif) { Noter("ActiverDecoupeD4X" + Oui(actif)); }
// Any value other than Affiche or Actif is written as "Inactif".
void FenetreDecoupeD4XMemoire::DefinirBlocDresseD4X(EtatBlocDresseD4X etat) {
    Noter(std::string("DefinirBlocDresseD4X ") +
          (etat == EtatBlocDresseD4X::Affiche ? "Affiche" : etat == EtatBlocDresseD4X::Actif ? "Actif" : "Inactif"));
}
void FenetreDecoupeD4XMemoire::ActiverActualiserEnregistrementD4X(bool actif) {
    Noter("ActiverActualiserEnregistrementD4X" + Oui(actif));
}

InterfaceFenetreDecoupeD4X& FenetreDecoupeD4X() {
    return installee ? *installee : Remplacante();
}

// The previous window is returned so the caller can restore it later by installing it again.
InterfaceFenetreDecoupeD4X* InstallerFenetreDecoupeD4X(InterfaceFenetreDecoupeD4X* f) {
    InterfaceFenetreDecoupeD4X* precedente = installee;
    installee = f;
    return precedente;
}

// Starts at 1, and the reset puts it back to 1.
int32_t SigneCoteDecalageD4X = 1;

void ReinitialiserEtatDecoupeD4X() {
    SigneCoteDecalageD4X = 1;
    ConceptionD4X = {};
    TrajetD4X = {};
    TrajetMachineD4X = {};
    TrajetApprocheD4X = {};
    TrajetRetourD4X = {};
    CoteDessousEmplantureD4X = {};
    CoteDessousSaumonD4X = {};
    ZFaceEmplantureD4X = 0;
    ZFaceSaumonD4X = 0;
    ProjetD4XCharge = false;
    EmpreinteTrajets = {};
    RefusGuillotineDit.clear();
    OptionDecalageFilD4X = false;
    LotsSalves.Erase();
    NombreLotsSalves = 0;
    NombreSalvesTotal = 0;
    DemandePoursuiteD4X = false;
    DemandeAnnulationD4X = false;
    IndexSalveAtteinte = 0;
    DecoupeD4XEnCours = false;
    EtapeRunD4X = EtapeDecoupeD4X::Repos;
    EtapeEnvoiD4X = EtapeEnvoiSalvesD4X::Repos;
    LotEnCoursD4X = 0;
    installee = nullptr;
    Remplacante() = FenetreDecoupeD4XMemoire{};
    // Last, so the next path that is too long, or the next overflow, is said again.
    OublierAvisParcoursD4X();
}

}  // namespace korvane
