// Loading a machine table from the main INI: the first Machine_ section of
// the input (or a name the input does not hold).
#include "commun.h"
#include "machine/charger_machine.h"
#include "machine/etat.h"
#include "platform/ini/profil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    const std::string chemin = fuzz::Ecrire(donnees, taille, "Korvane.ini");
    std::string nom = "Essai";
    for (const std::string& s : NomsSectionsProfil(chemin)) {
        if (s.size() > 8 && s.compare(0, 8, "Machine_") == 0) {
            nom = s.substr(8);
            break;
        }
    }
    MachineCourante.Nom = nom;
    ChargerMachine(nom);
    return 0;
}
