#pragma once
// One foam material with the settings that cut it well on one machine.

#include <string>

namespace korvane {

struct TypeMatiere {
    std::string Nom;             // also the INI section name after "Matiere_"
    float ChauffeDecoupe = 0;    // percent of full heat
    float VitesseDecoupe = 0;    // mm/s, the cutting speed V
    float SaigneeVD = 0;         // mm, kerf at V
    float SaigneeVDsur2 = 0;     // mm, kerf at V/2
    std::string Machine;         // name of the machine table it belongs to

    bool operator==(const TypeMatiere&) const = default;
};

// The default material, element 0 of the current machine's base, never stored.
inline constexpr const char* NomMatiereParDefaut = "Par defaut";

}  // namespace korvane
