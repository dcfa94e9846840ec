#pragma once
// Saving a machine table fits the work window of the active mode to it: its
// heat, speed and kerf sliders take the table's ranges, its material list is
// refilled, and in the 4-axis mode the block placement of the cutting window
// may go back to the table's defaults.
//
// The work windows sit above this part. The 2D window (frmKorvane2D) and the
// 4-axis cutting window (frmD4X_Principale) each implement FenetreTravail and
// install themselves for their mode. Until one is installed a stand-in takes
// the calls; the 4-axis one still refills the 4-axis material lists through the
// material services, which is all that routine needs of the windows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// The block placement a table gives the 4-axis cut when no design is loaded.
struct PlacementBlocParDefaut {
    // txtPositionBloc (0) to (3): (0) the table's MargeOrigineBloc, (1) and (2)
    // "0.0", (3) its EcartementUtile, formatted "#####0.0##".
    std::array<std::string, 4> txtPositionBloc;
    int16_t optAlignementBlocZ = 1;                       // the option selected
    std::array<int32_t, 2> maxSortieIntermediaire{6, 7};  // Max of hscPositionSortieIntermediaire (1), (2)
    std::string lblNumPtSortieIntermediaire = "N°   ";    // caption of lblNumPtSortieIntermediaire (1), (2)

    bool operator==(const PlacementBlocParDefaut&) const = default;
};

class FenetreTravail {
public:
    virtual ~FenetreTravail() = default;
    // The heat sliders: SmallChange 1, LargeChange 10, Min 0, Max twice
    // ChauffeMaxiSur100 of MachineCourante (InitialiserCurseursChauffe2D,
    // InitialiserCurseursChauffe4Axes).
    virtual void InitialiserCurseursChauffe() = 0;
    // The speed and kerf sliders (InitialiserCurseursVitesseSaignee2D,
    // InitialiserCurseursVitesseSaignee4Axes).
    virtual void InitialiserCurseursVitesseSaignee() = 0;
    // The material lists, the material in use selected in them
    // (RemplirComboMatieres2D, RemplirCombosMatieres4Axes).
    virtual void RemplirMatieres() = 0;
    // The cutting window only. Sets, in this order, txtPositionBloc (0) and
    // (1), optAlignementBlocZ, txtPositionBloc (3) and (2), the maxima of the
    // intermediate-exit scroll bars and their labels' captions.
    virtual void PlacerBlocParDefaut(const PlacementBlocParDefaut& placement) = 0;
    // The cutting window only: its cutting view cleared, persistent image and screen.
    virtual void EffacerDessinTableD4X() = 0;
};

enum class ModeTravail { KV2D, Axes4 };

// The mode OngletActif names: "KV2D" the 2D window, any other value the 4-axis windows.
ModeTravail ModeTravailActif();

// The window of a mode (never null): the installed one, else the stand-in.
FenetreTravail& FenetreDeTravail(ModeTravail mode);
// Installs f (not owned) for the mode and returns the previous one; nullptr
// restores the stand-in.
FenetreTravail* InstallerFenetreTravail(ModeTravail mode, FenetreTravail* f);

// Records every call by name, in order, and the last placement.
class FenetreTravailEnregistree : public FenetreTravail {
public:
    std::vector<std::string> appels;
    PlacementBlocParDefaut placement;
    void InitialiserCurseursChauffe() override { appels.push_back("InitialiserCurseursChauffe"); }
    void InitialiserCurseursVitesseSaignee() override { appels.push_back("InitialiserCurseursVitesseSaignee"); }
    void RemplirMatieres() override { appels.push_back("RemplirMatieres"); }
    void PlacerBlocParDefaut(const PlacementBlocParDefaut& p) override {
        appels.push_back("PlacerBlocParDefaut");
        placement = p;
    }
    void EffacerDessinTableD4X() override { appels.push_back("EffacerDessinTableD4X"); }
};

}  // namespace korvane
