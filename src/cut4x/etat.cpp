#include "cut4x/etat.h"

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
bool OptionDecalageFilD4X = false;
Tableau<TypeLotSalves, 1> LotsSalves;
int32_t NombreLotsSalves = 0;
int32_t NombreSalvesTotal = 0;

namespace {
FenetreDecoupeD4XMemoire& Remplacante() {
    static FenetreDecoupeD4XMemoire f;
    return f;
}
InterfaceFenetreDecoupeD4X* installee = nullptr;
}  // namespace

void FenetreDecoupeD4XMemoire::ActualiserEtatControlesD4X(const std::array<bool, 16>& actifs) {
    Actifs = actifs;
    EtatRestreint = actifs == EtatControlesDecalageRefuse;
}

InterfaceFenetreDecoupeD4X& FenetreDecoupeD4X() {
    return installee ? *installee : Remplacante();
}

InterfaceFenetreDecoupeD4X* InstallerFenetreDecoupeD4X(InterfaceFenetreDecoupeD4X* f) {
    InterfaceFenetreDecoupeD4X* precedente = installee;
    installee = f;
    return precedente;
}

void ReinitialiserEtatDecoupeD4X() {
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
    OptionDecalageFilD4X = false;
    LotsSalves.Erase();
    NombreLotsSalves = 0;
    NombreSalvesTotal = 0;
    installee = nullptr;
    Remplacante() = FenetreDecoupeD4XMemoire{};
}

}  // namespace korvane
