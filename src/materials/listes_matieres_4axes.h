#pragma once
// The material lists of the 4-axis windows: comboMatieres of the cutting window
// (frmD4X_Principale) and of the materials window (frmD4X_matieres). Each
// window implements ListeMatieres4Axes and installs itself; until then nothing
// is shown and the material in use is still made current.

#include <string>
#include <vector>

#include "materials/type_matiere.h"

namespace korvane {

enum class FenetreMatieres4Axes { Decoupe, Matieres };

class ListeMatieres4Axes {
public:
    virtual ~ListeMatieres4Axes() = default;
    // Clears the list, adds the entries in order and selects entry selection
    // (-1: none), running the list's Click as a choice made by the program does.
    // The materials window also disables its rename and delete buttons on entry 0.
    virtual void Remplir(const std::vector<std::string>& entrees, int selection) = 0;
};

// Installs (nullptr: removes) the list of a window; returns the previous one.
ListeMatieres4Axes* InstallerListeMatieres4Axes(FenetreMatieres4Axes fenetre, ListeMatieres4Axes* liste);

// "Name, speedmm/s, heat%, S(V) kerfmm, S(V/2) kerfmm", numbers in the user's form.
std::string TexteEntreeMatiere4Axes(const TypeMatiere& m);

// Refills both lists from MatieresMachine, selecting the material named like
// MatiereUtilisee (entry 0 when none is), which becomes MatiereUtilisee.
void RemplirCombosMatieres4Axes();

// Installs the material base and these lists as the services the machine
// part's windows call (machine/services_matieres.h). Called once by main.
void BrancherServicesMatieres();

// A list that keeps what it was given (tests, and windows not built yet).
class ListeMatieres4AxesEnregistree : public ListeMatieres4Axes {
public:
    std::vector<std::string> entrees;
    int selection = -1;
    int remplissages = 0;
    void Remplir(const std::vector<std::string>& e, int s) override {
        entrees = e;
        selection = s;
        ++remplissages;
    }
};

}  // namespace korvane
