#pragma once
// The machine parameter tables window edits one table in about seventy
// controls, which hold the edited values until the table is saved. The
// functions here move a table between the record and the values of those
// controls, gathered in a plain struct, so that the showing, the reading back
// with its corrections and the entry rules run and are tested without the
// window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/type_machine.h"

namespace korvane {

// Entries of the output lists: 0..9 are "Out 1".."Out 10" (board output
// entry + 1), 10 is "-----" (no output).
inline constexpr int NombreEntreesSorties = 11;
inline constexpr int EntreeSansSortie = 10;
std::string TexteEntreeSortie(int entree);

// Values of a check box.
inline constexpr int16_t CaseDecochee = 0;
inline constexpr int16_t CaseCochee = 1;

// The four sliders of the window.
struct BornesCurseur {
    int Min, Max, PetitPas, GrandPas, Graduation, ValeurInitiale;
};
inline constexpr BornesCurseur CurseurPenteAcceleration{1, 9, 1, 5, 1, 6};
inline constexpr BornesCurseur CurseurFrequenceQTR5X{10, 50, 10, 10, 10, 30};      // kHz
inline constexpr BornesCurseur CurseurChauffeMaxi{1, 100, 1, 10, 10, 100};         // %
inline constexpr BornesCurseur CurseurAutoMoteursOffTimer{1, 127, 1, 5, 20, 30};  // s

// The values of the controls that hold a table, named as the controls.
// Per-axis arrays follow the rows of the window: 0 X1, 1 X2, 2 Y1, 3 Y2, 4 A
// (the record keeps X1, Y1, X2, Y2, A). txtDimensions uses the elements 0, 1,
// 2, 4, 5, 8 and 9 only.
struct ChampsParametres {
    // Tab "Interface et moteurs".
    std::array<int, 5> comboDirOut{-1, -1, -1, -1, -1};  // selected entry, -1 none
    std::array<int16_t, 5> chkInversionDir{};
    std::array<int, 5> comboStepOut{-1, -1, -1, -1, -1};
    std::array<int16_t, 5> chkInversionPas{};
    std::array<std::string, 5> txtPasParTour, txtMicroPas, txtMmParTour;  // (4): degrees per turn of A
    int16_t chkInverserSignalOnMoteurs = 0;
    // Tab "Réglages": (0) the XY axes, (1) the A axis.
    std::array<std::string, 2> txtVmaxSansAcc, txtVmaxAvecAcc;
    int slidPenteAcceleration = CurseurPenteAcceleration.ValeurInitiale;
    std::string lblPenteAcceleration;
    int slidFrequenceQTR5X = CurseurFrequenceQTR5X.ValeurInitiale;
    std::string lblFrequenceQTR5X;
    int slidChauffeMaxi = CurseurChauffeMaxi.ValeurInitiale;
    std::string lblChauffeMaxi;
    int slidAutoMoteursOffTimer = CurseurAutoMoteursOffTimer.ValeurInitiale;
    std::string lblAutoMoteursOffTimer;
    int16_t chkAutoMoteursOff = 0;
    std::array<std::string, 4> txtNomAxeGcode;  // X1, X2, Y1, Y2
    std::string txtTempoChauffe;
    // Tab "Paramètres" (txtDimensions 8 and 9 sit on tab "Procédures").
    std::array<std::string, 10> txtDimensions;
    int16_t chkPriseEnCompteEpaisseurPlateauRotatif = 0;
    std::string txtVDecoupeParDefaut, txtChauffeDecoupeParDefaut, txtSaigneeVDParDefaut,
        txtSaigneeVDsur2ParDefaut, txtVRapide;
    // Tab "Écartements".
    std::string txtLargeurEntreChariots, txtEspaceChariot1Plateau, txtEspacePlateauChariot2;
    std::string lblLargeurPlateau;
    std::string txtLongueurMaxiFil, txtRangementFilSousOrigine;
    // (0) DistanceOrigineAxePlateauRotatif, (1) DistanceX1AxePlateauRotatif, (2) HauteurPlateauRotatif.
    std::array<std::string, 3> txtPositionPlateau;
    // Tab "Procédures".
    std::string txtChauffeNettoyage, txtDecalageNettoyage, txtAttenteNettoyage;
    int16_t chkFinsDeCoursesActives = 0;
    int16_t chkDetectionOrigineParInters = 0;
    std::array<std::string, 4> txtMmFDCOrigine;  // X1, X2, Y1, Y2
    int16_t chkRangementAutomatique = 0;

    bool operator==(const ChampsParametres&) const = default;
};

// Shows table in the controls: every value in its control as its pattern
// says ("." as the separator), the sliders within their ranges (a value beyond
// a slider's range shows its nearest end, the slope label the stored value),
// the frequency snapped as the slider's Change does, and the useful width,
// which is also stored into the record (the only field written).
void AfficherTableDansFormulaire(TypeMachine& table, ChampsParametres& champs);

// The name the messages give a box of a table's field, as the window names
// the box ("txtPasParTour_2": "Pas / tour moteur Y1"); empty for another box.
std::string NomBoiteTable(std::string_view controle);
// The input error of a box whose value the table cannot take: the refusal,
// then the box's name on a line of its own.
std::string TexteRefusBoiteTable(std::string_view controle);

// The boxes that the reading back corrects.
enum class BoiteCorrigee {
    Aucune,
    Dimensions0,                 // txtDimensions(0), the X travel
    Dimensions1,                 // txtDimensions(1), the Y travel
    ChauffeDecoupeParDefaut,     // txtChauffeDecoupeParDefaut
    ChauffeNettoyage,            // txtChauffeNettoyage
    VDecoupeParDefaut,           // txtVDecoupeParDefaut
    SaigneeVDParDefaut,          // txtSaigneeVDParDefaut
};

// One message of the reading back, to be shown in order, and what its box
// receives once the message has been shown.
struct AvisLecture {
    int numero = 0;  // entry of Messages and Titres; 0 for a text of our own
    std::string texte;
    std::string titre;
    int boutons = 0;
    BoiteCorrigee boite = BoiteCorrigee::Aucune;
    std::string nouveauTexte;
};

struct LectureTable {
    int16_t resultat = 1;  // 1 read; -100 stopped on a value that cannot be stored
    // The -100 comes with a message of its own among avis: the caller adds no report.
    bool echecSignale = false;
    std::vector<AvisLecture> avis;
    // The box whose value stopped the reading, as the window names it
    // ("txtPasParTour_2", "txtVRapide"); empty when no box did.
    std::string boiteRefusee;
};

// Reads the controls back into table, in the window's order: the output
// assignment, then every field, forcing the impossible values (each with its
// message, the corrected text also put into champs). A value that does not fit
// its field (a whole number beyond its type, a decimal beyond a 32-bit float or
// beyond a double, an origin distance that is no number, a motor whose
// microsteps per turn exceed 16 bits) stops the reading with -100 and its own
// message: a box's value names the box (boiteRefusee), the microsteps name the
// axis. The fields read before hold their new values, the later ones what the
// record held. Nom, NumeroTable, ParametresFixesCarte, MicroPasParTour and
// PasOrigine are never written.
LectureTable LireTableDepuisFormulaire(ChampsParametres& champs, TypeMachine& table);

// The output assignment: the ten Sortie fields, the ten inversion flags and
// CodeDefinitionSortie from the output lists and their check boxes. When two
// functions name one output, the later one (direction X1, X2, Y1, Y2, A, then
// step X1, X2, Y1, Y2, A) keeps its code there.
void AffecterSortiesTable(const ChampsParametres& champs, TypeMachine& table);

// The key filters of the numeric boxes: the key code is set to 0 (not typed)
// unless allowed. Integers: digits and Backspace. Decimals: digits, "." and
// Backspace, "," becoming ".". Enter is cancelled by both.
void FiltrerToucheEntierParam(int16_t& codeTouche);
void FiltrerToucheDecimalParam(int16_t& codeTouche);

// The interpolator frequency accepts 10, 20, 30, 40 and 50 kHz: a slider
// value is snapped to the nearest of them (halves upward).
int FrequenceAccrochee(int kHz);

// The usable table width: the distance between the wire pivots less the two
// distances from the pivots to the table edges, in 32-bit floats, from the
// texts of the three boxes. Nothing when a value is beyond a 32-bit float.
std::optional<float> LargeurUtile(const std::string& entreChariots, const std::string& chariot1Plateau,
                                  const std::string& plateauChariot2);

// The text a numeric box takes when it is left: the number read tolerantly,
// formatted with the box's pattern and the user's decimal separator.
std::string TexteNombreSaisi(const std::string& texte, std::string_view motif);

// The user's own conversion of a number text (the box of the origin
// distances is read this way): optional blanks and sign, digits with the
// user's separator or ".", nothing else. False for an empty text, any other
// text, or a value beyond a 32-bit float.
bool LireDecimalUtilisateur(const std::string& texte, float& valeur);

}  // namespace korvane
