#pragma once
// The 4-axis cutting window (frmD4X_Principale) as the materials window meets
// it: the cutting window opens the materials window with its own list
// position and slider positions, and "Valider et sortir" hands the choice made
// there back to it. The cutting window sits above this folder: it implements
// DecoupeMatieres4Axes and installs itself; until then a recording stand-in
// keeps what was handed back.

#include <cstdint>
#include <vector>

namespace korvane {

// The material choice of a 4-axis window: the position of its material list
// and of its sliders (the same scales in both windows).
struct PositionsMatieres4Axes {
    int32_t Liste = 0;         // comboMatieres entry
    int32_t Chauffe = 0;       // heat, half percents
    int32_t Saignee = 0;       // kerf at V, 0.01 mm
    int32_t SaigneeVsur2 = 0;  // kerf at V/2, 0.01 mm
    int32_t Vitesse = 0;       // speed, 0.1 mm/s
    bool operator==(const PositionsMatieres4Axes&) const = default;
};

class DecoupeMatieres4Axes {
public:
    virtual ~DecoupeMatieres4Axes() = default;
    // Selects p.Liste in the cutting window's comboMatieres (its Click runs),
    // then sets hscChauffeDecoupe4X, hscSaigneeBDD, hscSaigneeVsur2BDD and
    // hscVitesseBDD to the positions (their Change rules set the values in use).
    virtual void ReprendreMatiere(const PositionsMatieres4Axes& p) = 0;
};

// The cutting window in use (never null).
DecoupeMatieres4Axes& DecoupeMatieres();
// Installs d (not owned) and returns the previous one; nullptr restores the stand-in.
DecoupeMatieres4Axes* InstallerDecoupeMatieres(DecoupeMatieres4Axes* d);

// The stand-in: keeps every choice handed back, in order.
class DecoupeMatieres4AxesEnregistree : public DecoupeMatieres4Axes {
public:
    void ReprendreMatiere(const PositionsMatieres4Axes& p) override { retours.push_back(p); }
    std::vector<PositionsMatieres4Axes> retours;
};

}  // namespace korvane
