#pragma once
// The spar or shape that the design window's insertion command puts into both
// profiles, as the spar dialog (frmCPX_Longerons) chose it, and the opener of
// that dialog. The dialog writes InsertionLongeron only when it is validated;
// the insertion command reads it once the dialog has closed.

#include <cstdint>

namespace korvane {

// Kinds of path (TypeTrajet), the index of the dialog's option.
inline constexpr int16_t TrajetLongeronRondParLeBas = 0;
inline constexpr int16_t TrajetLongeronRondParLeHaut = 1;
inline constexpr int16_t TrajetLongeronCarreParLeBas = 2;
inline constexpr int16_t TrajetLongeronCarreParLeHaut = 3;
inline constexpr int16_t TrajetSortieEnX = 4;
inline constexpr int16_t TrajetProfilQuelconque = 5;

// A plain record, fields in this order. The insertion reads the three sizes as
// its first, second and third dimension.
struct TypeInsertionLongeron {
    int16_t TypeTrajet = 0;
    // e: diameter of a round spar, width of a square spar, length of the exit (mm).
    float DimensionE = 0;
    // h: height of a square spar or of the exit (mm).
    float DimensionH = 0;
    // d: distance between the insertion point and the shape (mm).
    float DimensionD = 0;
    bool operator==(const TypeInsertionLongeron&) const = default;
};

// The choice of the last validation (zeros before the first one).
extern TypeInsertionLongeron InsertionLongeron;

// The spar dialog as the insertion command opens it.
class OuvreurDialogueLongeronsCPX {
public:
    virtual ~OuvreurDialogueLongeronsCPX() = default;
    // Shows the dialog modally and returns once it is closed: true when it was
    // validated (InsertionLongeron then holds the choice), false when it was
    // closed by its close box or Escape (InsertionLongeron is untouched).
    virtual bool AfficherModal() = 0;
};

// The stand-in used while no dialog is installed: it counts its openings and
// closes without validating.
class OuvreurDialogueLongeronsFerme final : public OuvreurDialogueLongeronsCPX {
public:
    bool AfficherModal() override {
        ++ouvertures;
        return false;
    }
    int ouvertures = 0;
};

// Installing (not owned; nullptr restores the stand-in) returns the previous
// opener (nullptr when it was the stand-in).
OuvreurDialogueLongeronsCPX* InstallerOuvreurDialogueLongeronsCPX(OuvreurDialogueLongeronsCPX* o);
// The opener in use (never null): the installed one, else the stand-in.
OuvreurDialogueLongeronsCPX& DialogueLongeronsCPX();
// The stand-in itself (tests read its openings).
OuvreurDialogueLongeronsFerme& DialogueLongeronsFerme();

// What the insertion command does to ask: TypeTrajet set to 0, the dialog shown.
// True when it was validated; false means insert nothing.
bool ChoisirInsertionLongeron();

}  // namespace korvane
