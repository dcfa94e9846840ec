#pragma once
// Checks on the names the user gives to machine tables and materials. The name
// becomes part of an INI section name ("Machine_<nom>", "Matiere_<nom>"), and
// sections are found without regard to letter case.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// False when nom holds "[", "]", "=", a carriage return or a line feed.
bool NomSansCaractereInterdit(const std::string& nom);

// nom without the blanks around it: every character that shows as a blank or
// not at all (space, tab, the no-break space of AltGr+Space, which the INI's
// code page holds, the typographic and ideographic spaces, the zero-width
// ones). Every writer of a table or material name and every reader that takes
// one from a list trims it this way; a name that it leaves empty is no name.
std::string NomRogne(std::string_view nom);

// Trims the blanks around nom (NomRogne, in place), then refuses a name that would break
// the INI with a message saying which characters are not allowed. True when
// the trimmed name can be used.
bool ValiderNom(std::string& nom);

// True when the INI's code page holds every character of nom. Otherwise says
// so and returns false: a character it cannot hold would be stored as "?", and
// the name would come back as another one.
bool NomDansPageDeCode(const std::string& nom);

// Equal once letter case is set aside, as the INI compares section names
// (A-Z and the accented capitals of the Windows code page).
bool NomsEgauxSansCasse(const std::string& a, const std::string& b);

// True when noms already holds nom in any letter case: a window must refuse to
// create nom then, or the two would share one INI section.
bool NomDejaPris(const std::string& nom, const std::vector<std::string>& noms);

// The name in a section header line that starts with prefixe ("[Machine_",
// "[Matiere_", exact letter case): the text up to the closing bracket that ends
// the line (blanks on either side of that bracket are ignored, as the INI
// reader does). False for any other line, a header without its closing
// bracket or with a "]" inside the name included.
bool NomDepuisEnTete(std::string_view ligne, std::string_view prefixe, std::string& nom);

// True when the main INI holds a section of that name in any letter case,
// listed or not (a header in another letter case, a header on the last line).
bool SectionPresenteDansIni(const std::string& section);

// A new machine table name already taken by a listed table (NomsMachines), by
// one of the built-in tables or by a section of the INI, in any letter case.
bool NomTableDejaPris(const std::string& nom);
// The same with the tables listed in a window (which gains new tables and
// loses erased ones while NomsMachines keeps the start-up's list).
bool NomTableDejaPris(const std::string& nom, const std::vector<std::string>& tablesListees);

// The new-table dialog takes a name of at most eight characters, one per box.
inline constexpr int NombreCasesNomTable = 8;

// Checks the name typed in the boxes of the new-table dialog (one character
// at most in each), as its
// "Sauver le nom" button does: every empty box gets a blank, the blank boxes
// that end the name are emptied, and the name is the boxes' characters in
// order, trimmed. A blank name (message 218), a name with a character that
// breaks the INI or that its code page cannot hold, a reserved name (219) or a
// name taken in any letter case by a listed table, a built-in one or an INI
// section (220) is refused with its message. True, with nom, when accepted.
bool ValiderNomNouvelleTable(std::array<std::string, NombreCasesNomTable>& cases,
                             const std::vector<std::string>& tablesListees, std::string& nom);

}  // namespace korvane
