#include "cut2d/fenetre_decoupe_2d.h"

namespace korvane {

namespace {

FenetreDecoupe2DMemoire& Remplacante() {
    static FenetreDecoupe2DMemoire f;
    return f;
}
InterfaceFenetreDecoupe2D* installee = nullptr;

std::string Oui(bool b) { return b ? " 1" : " 0"; }

}  // namespace

void FenetreDecoupe2DMemoire::AfficherPanneauDecoupe(bool visible) {
    PanneauDecoupe = visible;
    Journal.push_back("AfficherPanneauDecoupe" + Oui(visible));
}

void FenetreDecoupe2DMemoire::AfficherEtatDecoupe2D(int16_t etat) {
    if (etat != 0 && etat != 1) return;
    EtatDecoupe = etat;
    if (etat == 0) InformationDecoupe.clear();
    Journal.push_back("AfficherEtatDecoupe2D " + std::to_string(etat));
}

void FenetreDecoupe2DMemoire::DefinirInformationDecoupe(const std::string& texte) {
    InformationDecoupe = texte;
    Journal.push_back("DefinirInformationDecoupe");
}

void FenetreDecoupe2DMemoire::ActiverLancementDecoupe(bool actif) {
    LancementActif = actif;
    Journal.push_back("ActiverLancementDecoupe" + Oui(actif));
}

void FenetreDecoupe2DMemoire::PreparerChauffePendantDecoupe() { Journal.push_back("PreparerChauffePendantDecoupe"); }

void FenetreDecoupe2DMemoire::TraceDecoupe() {
    ++NombreTraces;
    Journal.push_back("TraceDecoupe");
}

void FenetreDecoupe2DMemoire::GestionMatiere(int16_t index) {
    Journal.push_back("GestionMatiere " + std::to_string(index));
}

InterfaceFenetreDecoupe2D& FenetreDecoupe2D() { return installee ? *installee : Remplacante(); }

InterfaceFenetreDecoupe2D* InstallerFenetreDecoupe2D(InterfaceFenetreDecoupe2D* f) {
    InterfaceFenetreDecoupe2D* precedente = installee;
    installee = f;
    return precedente;
}

FenetreDecoupe2DMemoire& ReinitialiserFenetreDecoupe2DMemoire() {
    Remplacante() = FenetreDecoupe2DMemoire{};
    return Remplacante();
}

}  // namespace korvane
