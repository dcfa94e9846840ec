/*
 * Writes the two sample files a new library folder receives. Each line is followed by CR LF, the
 * last one included, and each file is written in one atomic write.
 */
#include "shell/echantillons.h"

#include <initializer_list>
#include <string_view>

#include "platform/text/texte.h"

namespace korvane {

namespace {

bool Ecrire(const std::string& chemin, std::initializer_list<std::string_view> lignes, ErreurFichier* erreur) {
    std::string octets;
    for (std::string_view l : lignes) {
        octets += l;
        octets += "\r\n";
    }
    return EcrireFichierAtomique(chemin, octets, erreur);
}

}  // namespace

// A DXF circle centred at 0, 0, 0 with radius 50 (group codes 10, 20, 30 and 40).
bool CreerFichierDXFCercle(const std::string& chemin, ErreurFichier* erreur) {
    return Ecrire(chemin,
                  {"0", "Section", "2", "ENTITIES", "0", "CIRCLE", "10", "0.0", "20", "0.0", "30", "0.0", "40", "50.0",
                   "0", "ENDSEC", "0", "EOF"},
                  erreur);
}

// Two closed contours, "Rectangle" 100 x 50 and "Carre" 50 x 50, as x:y points that start and end
// at 0:25.
bool CreerFichierTXTRectangleCarre(const std::string& chemin, ErreurFichier* erreur) {
    return Ecrire(chemin,
                  {"Rectangle", "0.0:25.0", "0.0:50.0", "100.0:50.0", "100.0:0.0", "0.0:0.0", "0.0:25.0", "Carre",
                   "0.0:25.0", "0.0:50.0", "50.0:50.0", "50.0:0.0", "0.0:0.0", "0.0:25.0"},
                  erreur);
}

}  // namespace korvane
