#pragma once
// The spar or shape that the design window's insertion command puts into both
// profiles, as the spar dialog (frmCPX_Longerons) chose it, and the opener of
// that dialog. The dialog writes InsertionLongeron only when it is validated;
// the insertion command reads it once the dialog has closed.

#include <array>
#include <cstdint>
#include <string>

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

// --- the dialog's logic ---------------------------------------------------------

// The dialog's boxes: e, h, d (mm) and the opening angle a (degrees).
inline constexpr int16_t BoiteLongeronE = 0;
inline constexpr int16_t BoiteLongeronH = 1;
inline constexpr int16_t BoiteLongeronD = 2;
inline constexpr int16_t BoiteLongeronAngle = 3;

// A value as the boxes show it: "#####0.0##" with the user's separator.
std::string TexteDimensionLongeron(float valeur);
// A box's text read through NormaliserNombre as a Single (0 when unreadable).
float LireDimensionLongeron(const std::string& texte);

// The link between d and the angle: tan(a / 2) = h / (2 d).
struct LienDistanceAngle {
    enum class Issue {
        Lie,                // both values linked
        NombreInvalide,     // message 10: the box's text is selected, nothing changes
        AngleHorsLimites,   // the angle is not strictly between 0 and 180: refused the same way
    };
    Issue issue = Issue::Lie;
    bool distanceNulle = false;  // d was 0: message 56 is due, d becomes 1
    float distance = 0, angle = 0;
    // The new texts of box 2 (d) and box 3 (angle).
    std::string texteDistance, texteAngle;
};
// Enter in box 2 (d) or box 3 (angle), or leaving it: texte is that box's
// text, texteH box 1's. The other box gets the linked value; box 2 shows 1
// after a zero.
LienDistanceAngle LierDistanceAngle(int16_t boite, const std::string& texte, const std::string& texteH);
// The angle of a distance: 2 atan(h / (2 d)) in degrees.
float AngleDeDistance(float h, float distance);

// cmdValiderTypeInsertionProfil: the record from boxes 0 to 2 and the chosen
// option (-1 when none is selected: the caller's TypeTrajet stays).
struct ValidationLongeron {
    TypeInsertionLongeron choix;
    bool zerosRemplaces = false;  // message 55: zero sizes became 1 (not for "any profile")
    bool attendre = false;        // the exit path: the dialog waits 800 ms before closing
};
ValidationLongeron ValiderTypeInsertionLongeron(const std::array<std::string, 3>& textes, int16_t option,
                                                int16_t typeAvant);

}  // namespace korvane
