#pragma once
// Saving the table edited in the parameter tables window: the output check,
// the reading of the fields, the INI section (not for a reserved name), the
// current table and the table in use, the work windows fitted to it, and last
// the board memory chosen, written and activated.
//
// The window (frmParametresTables) implements FormulaireTable; the save's
// branches run here against its controls' values, the board and the INI.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/fenetres_travail.h"
#include "machine/type_machine.h"

namespace korvane {

// The ten output lists, in the order they are compared: comboDirOut (0) to
// (4), then comboStepOut (0) to (4).
inline constexpr int NombreListesSorties = 10;
inline constexpr const char* TexteSansSortie = "-----";

struct CollisionSorties {
    bool collision = false;
    int16_t premier = 0;  // index of the two lists naming one output, premier < second
    int16_t second = 0;

    bool operator==(const CollisionSorties&) const = default;
};

// The first pair of lists naming the same output: the smallest first index,
// then the smallest second. "-----" (no output) never collides.
CollisionSorties ControlerSortiesTable(const std::array<std::string, NombreListesSorties>& textes);

// Light red (&HBBGGRR) of the two lists in collision.
inline constexpr int32_t CouleurSortieEnCollision = 0x8080FF;

// Who asks for the save: "Valider et tester" (optReglagesVersManu (0)), which
// goes into the test mode, or "Valider et quitter" (cmdValiderParam).
enum class OrigineSauvegarde { optReglagesVersManu, cmdValiderParam };

// What the save reads and sets in the parameter tables window.
class FormulaireTable {
public:
    virtual ~FormulaireTable() = default;
    // The ten output lists' texts, in the order above.
    virtual std::array<std::string, NombreListesSorties> TextesSorties() const = 0;
    // The background of list index (order above) in CouleurSortieEnCollision.
    virtual void MarquerSortie(int16_t index) = 0;
    // optReglagesVersManu (1) "Modifier" selected when it is not: its Click
    // runs (heat test off, test area off, editing regions on).
    virtual void ChoisirModification() = 0;
    virtual void DesactiverCadreParametres() = 0;
    virtual void DesactiverCadreChoixMachine() = 0;
    virtual void ActiverCadreMouvements() = 0;
    // Reads the three board memories into TablesQTR5X and shows their names.
    virtual void LireEtAfficherNom3TablesQTR5X() = 0;
    // The board memory chosen with optChoixMemoire: 0, 1 or 2.
    virtual int16_t MemoireChoisie() const = 0;
    // The caption of optChoixMemoire (memoire).
    virtual void DefinirLegendeMemoire(int16_t memoire, const std::string& legende) = 0;
    // The text of comboMachines: the name the table is saved under.
    virtual std::string NomTable() const = 0;
    // Reads the fields into table (its messages shown, the boxes corrected).
    // 1, or -100 when a value could not be read; dejaSignale is then true when
    // that failure had a message of its own.
    virtual int16_t LireTableDepuisFormulaire(TypeMachine& table, bool& dejaSignale) = 0;
    // hscChauffeParam takes the range of the table's heat: Min 0, Max twice
    // ChauffeMaxiSur100 of MachineCourante, SmallChange 1, LargeChange 10.
    virtual void InitialiserCurseurChauffe() = 0;
    // The Change of hscChauffeParam (label; the heat sent again when the test heats).
    virtual void hscChauffeParam_Change() = 0;
    // The Click of cmdMoteursOff (motors off, or the running test move stopped).
    virtual void cmdMoteursOff_Click() = 0;
    // The heat test switched off when it is on (optChauffeParam (1) selected).
    virtual void CouperChauffeTest() = 0;
};

// The window's list holds "(Defaut)", the built-in 4-axis table and the INI
// tables; the table in use may be another one (a built-in 2D table named as the
// table in use). The list then selects nothing and its text is blank: true for
// such a text. The table is shown by its name as a reserved one, and the save
// writes nothing for it (a table is never saved without a name).
bool TableHorsListe(const std::string& texteListe);
// The parameter tabs stay locked: the current table has a reserved name, or the
// list does not hold it.
bool TableCouranteVerrouillee(const std::string& texteListe);

// Saves the edited table. True when the caller may go on: the table was
// saved, and written into the board when there is one. False when refused or
// failed (reported), when the board has just been plugged in (its memories are
// only read, for the user to choose one), and for "Valider et tester" without
// a board (the INI is written all the same). When the list holds no table
// (TableHorsListe) nothing is written: True for "Valider et quitter", and for
// "Valider et tester" a message and back to the editing mode (False).
bool SauverParamMachineIniEtQtr5x(FormulaireTable& f, OrigineSauvegarde origine);

// "Valider et quitter": the heat test off, the save, then the editing mode and,
// in the 4-axis part without a design, the block placement of the cutting
// window from the new table. True when the window is to be hidden. When the
// list holds no table (TableHorsListe), the editing mode only: nothing is saved
// and nothing else changes.
bool ValiderEtQuitter(FormulaireTable& f);

// The placement "Valider et quitter" gives the 4-axis cutting window, for table.
PlacementBlocParDefaut PlacementBlocDeLaTable(const TypeMachine& table);

// A recording stand-in of the window (tests): its values are set directly and
// every call is recorded by name ("MarquerSortie 2", "DefinirLegendeMemoire 2 n°3 : Essai"...).
class FormulaireTableEnregistre : public FormulaireTable {
public:
    std::array<std::string, NombreListesSorties> sorties;
    int16_t memoire = 0;
    std::string nom;
    // The table the fields hold; the reading returns resultatLecture.
    TypeMachine champs;
    int16_t resultatLecture = 1;
    bool lectureDejaSignalee = false;
    std::vector<std::string> appels;

    std::array<std::string, NombreListesSorties> TextesSorties() const override { return sorties; }
    void MarquerSortie(int16_t index) override { appels.push_back("MarquerSortie " + std::to_string(index)); }
    void ChoisirModification() override { appels.push_back("ChoisirModification"); }
    void DesactiverCadreParametres() override { appels.push_back("DesactiverCadreParametres"); }
    void DesactiverCadreChoixMachine() override { appels.push_back("DesactiverCadreChoixMachine"); }
    void ActiverCadreMouvements() override { appels.push_back("ActiverCadreMouvements"); }
    void LireEtAfficherNom3TablesQTR5X() override;
    int16_t MemoireChoisie() const override { return memoire; }
    void DefinirLegendeMemoire(int16_t m, const std::string& legende) override {
        appels.push_back("DefinirLegendeMemoire " + std::to_string(m) + " " + legende);
    }
    std::string NomTable() const override { return nom; }
    int16_t LireTableDepuisFormulaire(TypeMachine& table, bool& dejaSignale) override;
    void InitialiserCurseurChauffe() override { appels.push_back("InitialiserCurseurChauffe"); }
    void hscChauffeParam_Change() override { appels.push_back("hscChauffeParam_Change"); }
    void cmdMoteursOff_Click() override { appels.push_back("cmdMoteursOff_Click"); }
    void CouperChauffeTest() override { appels.push_back("CouperChauffeTest"); }
};

}  // namespace korvane
