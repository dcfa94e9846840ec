#pragma once
// The material commands of the material windows (the 4-axis materials window
// and the 2D window's material panel): a new material, new values for one,
// the deletion of the material in use and the import of another machine's
// material. They change the material base and the INI at once and show their
// own messages; the windows refill and select their lists afterwards.

#include <string>
#include <vector>

#include "materials/type_matiere.h"

namespace korvane {

// The four values a material command stores.
struct ValeursMatiere {
    float Chauffe = 0;       // percent
    float Vitesse = 0;       // mm/s
    float Saignee = 0;       // mm, at V
    float SaigneeVsur2 = 0;  // mm, at V/2
};

// The 4-axis windows store the four values in use.
ValeursMatiere ValeursEnUsage4Axes();
// The 2D panel stores the heat in use and, in the expert layout, the speed
// and kerf in use with twice that kerf at V/2; in the normal layout the
// machine table's default speed and kerfs.
ValeursMatiere ValeursEnUsage2D(bool expert);

enum class NomMatiere {
    Vide,     // nothing typed (or only blanks): the command ends without a word
    Refuse,   // a character that would break the INI or that its code page
              // cannot hold (the message has been shown)
    Pris,     // already the name of a material of any machine, in any letter case
    Accepte,
};

// A name typed for a material to create, trimmed in place and checked.
NomMatiere VerifierNomMatiere(std::string& nom);

// Asks the name of a new material (message 104) and checks it; a name already
// taken gets entry 18 of the paired messages. The name, or "" when there is
// none to use.
std::string DemanderNomNouvelleMatiere();

// Appends a material of the current machine to MatieresMachine and writes its
// INI section. Returns its index.
int AjouterMatiere(const std::string& nom, const ValeursMatiere& v);

// Gives entry index of MatieresMachine new values (its name and machine stay)
// and rewrites its INI section. The default material (entry 0) is never
// stored: false for it, as for an index beyond the base.
bool RemplacerMatiere(int index, const ValeursMatiere& v);

// Deletes the material in use: refused with entry 19 for the default
// material, asked with entry 20. Its section is emptied and its header line
// removed from the INI, the default material becomes the material in use and
// the base is rebuilt. True when the material was deleted.
bool SupprimerMatiereEnUsage();

// ---------------------------------------------------------------------------
// Import from another machine

// True when another machine has a material to import; otherwise the
// information box of entry 62 has been shown.
bool ImportPossible();

// "Name (machine : M), 4mm/s, 45%, S(V) 1.2mm, S(V/2) 2.4mm", numbers in the
// user's form: one entry of the import list.
std::string TexteEntreeImport(const TypeMatiere& m);
// The entries of the import list: entry j stands for element j + 1 of
// MatieresAutresMachines.
std::vector<std::string> EntreesImport();

enum class IssueImport {
    SansNom,     // nothing typed: the dialog closes, nothing imported
    NomRefuse,   // the name is taken or unusable (message shown): the dialog stays
    Importee,
};

// Copies element source (1..) of MatieresAutresMachines into the current
// machine's base under the typed name, its heat limited to the machine's
// maximum (messages 210 and 211), and writes its section. index receives the
// new material's index when imported.
IssueImport ImporterMatiere(int source, std::string nom, int& index);

}  // namespace korvane
