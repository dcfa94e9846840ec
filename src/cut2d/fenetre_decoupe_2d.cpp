#include "cut2d/fenetre_decoupe_2d.h"

#include "cut2d/procedures_fil_2d.h"

namespace korvane {

namespace {

FenetreDecoupe2DMemoire& Remplacante() {
    static FenetreDecoupe2DMemoire f;
    return f;
}
InterfaceFenetreDecoupe2D* installee = nullptr;

// The leading blank gives journal lines such as "AfficherPanneau pctFil 1".
std::string Oui(bool b) { return b ? " 1" : " 0"; }

// These tables are indexed by the enum value, so each must keep the order of its enum's members.
const char* const NomsPanneaux[] = {"pctValidationDecoupe", "pctRepriseDecoupe", "pctFil", "frameFilManuel",
                                    "frameChauffeFil"};
const char* const NomsGroupes[] = {"optManuel", "optGoManuel", "optChauffe", "optNidu", "optTrajetRetour"};
const char* const NomsControles[] = {"optNiduX", "optNiduY", "optAnnulerNidu", "optGoManuel0",
                                     "optChauffePendantDecoupe0"};
const char* const NomsEtiquettes[] = {"lblProcedure", "lblAvertissementFil", "lblAvertissementFil2",
                                      "lblAvertissementDecoupe"};

// What selecting an element runs, as in the window.
void Cliquer(GroupeFil2D g, int16_t element) {
    switch (g) {
        case GroupeFil2D::optManuel: ChangerDirectionManuelle2D(); break;
        case GroupeFil2D::optGoManuel:
            if (element == 0) DeplacementManuel2D();
            else ArreterDeplacementManuel2D();
            break;
        case GroupeFil2D::optChauffe:
            if (element == 0) AllumerChauffeManuelle2D();
            else CouperChauffeManuelle2D();
            break;
        case GroupeFil2D::optNidu:
            // Element 2 is optAnnulerNidu; 0 searches X and any other element searches Y.
            if (element == 2) AnnulerRechercheOrigine2D();
            else RechercheOrigineAxe2D(element == 0 ? 'X' : 'Y');
            break;
        // optTrajetRetour runs nothing when selected.
        case GroupeFil2D::optTrajetRetour: break;
    }
}

}  // namespace

void FenetreDecoupe2DMemoire::AfficherPanneau(Panneau2D p, bool visible) {
    Panneaux[int(p)] = visible;
    Journal.push_back(std::string("AfficherPanneau ") + NomsPanneaux[int(p)] + Oui(visible));
}

void FenetreDecoupe2DMemoire::Selectionner(GroupeFil2D g, int16_t element) {
    // Selecting the element already chosen neither journals nor reruns its click.
    if (Choix[int(g)] == element) return;
    // Stored before the click runs, so a handler that reads Choisi sees the new element; a handler
    // may call Selectionner again, which nests.
    Choix[int(g)] = element;
    Journal.push_back(std::string("Selectionner ") + NomsGroupes[int(g)] + " " + std::to_string(element));
    Cliquer(g, element);
}

void FenetreDecoupe2DMemoire::Activer(Controle2D c, bool actif) {
    Actifs[int(c)] = actif;
    Journal.push_back(std::string("Activer ") + NomsControles[int(c)] + Oui(actif));
}

void FenetreDecoupe2DMemoire::DefinirEtiquette(Etiquette2D e, const std::string& texte, int32_t couleur) {
    Etiquettes[int(e)].Texte = texte;
    // A negative colour keeps the previous one, while the text is always replaced.
    if (couleur >= 0) Etiquettes[int(e)].Couleur = couleur;
    Journal.push_back(std::string("DefinirEtiquette ") + NomsEtiquettes[int(e)] + " " + texte);
}

void FenetreDecoupe2DMemoire::AfficherEtiquette(Etiquette2D e, bool visible) {
    Etiquettes[int(e)].Visible = visible;
    Journal.push_back(std::string("AfficherEtiquette ") + NomsEtiquettes[int(e)] + Oui(visible));
}

void FenetreDecoupe2DMemoire::BarreChauffeManuelle(int32_t maximum, int32_t valeur, bool visible) {
    // Not journalled; only the latest maximum, value and visibility are kept.
    BarreChauffe = {maximum, valeur, visible};
}

void FenetreDecoupe2DMemoire::ActiverMinuterieChauffeManuelle(bool actif) {
    MinuterieChauffe = actif;
    Journal.push_back(std::string("ActiverMinuterieChauffeManuelle") + Oui(actif));
}

bool FenetreDecoupe2DMemoire::ChauffeALEcran() const {
    // True only when pctFil and its heat frame are both shown.
    return PanneauVisible(Panneau2D::pctFil) && PanneauVisible(Panneau2D::frameChauffeFil);
}

void FenetreDecoupe2DMemoire::ActiverMinuterieCoupureChauffe(bool actif) {
    MinuterieCoupure = actif;
    Journal.push_back(std::string("ActiverMinuterieCoupureChauffe") + Oui(actif));
}

void FenetreDecoupe2DMemoire::AfficherEtatDecoupe2D(int16_t etat) {
    // Values other than 0 and 1 change nothing and write no journal line.
    if (etat != 0 && etat != 1) return;
    EtatDecoupe = etat;
    // Going idle also empties the information text.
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
    // NombreTraces counts every redraw requested.
    ++NombreTraces;
    Journal.push_back("TraceDecoupe");
}

void FenetreDecoupe2DMemoire::GestionMatiere(int16_t index) {
    Journal.push_back("GestionMatiere " + std::to_string(index));
}

InterfaceFenetreDecoupe2D& FenetreDecoupe2D() { return installee ? *installee : Remplacante(); }

InterfaceFenetreDecoupe2D* InstallerFenetreDecoupe2D(InterfaceFenetreDecoupe2D* f) {
    // The previous pointer is returned so it can be put back; the window is not owned and must
    // outlive its installation.
    InterfaceFenetreDecoupe2D* precedente = installee;
    installee = f;
    return precedente;
}

FenetreDecoupe2DMemoire& ReinitialiserFenetreDecoupe2DMemoire() {
    Remplacante() = FenetreDecoupe2DMemoire{};
    return Remplacante();
}

}  // namespace korvane
