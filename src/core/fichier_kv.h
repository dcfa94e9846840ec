#pragma once
// Design files .kv: a text of "key=value" items (a side letter E or S, then
// the key) separated by commas or line ends, holding the two profiles as point
// lists, the transformations to apply to them (height factor, mirrors, twist,
// sweep, vertical offset) and the block's thickness and margins. Read only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// The items of one side.
struct CoteKV {
    Tableau<TypePoint, 1> Points;  // X and Y; starts as one point at (0, 0)
    float xHauteur = 1;            // a side without the item keeps its heights
    bool MiroirVertical = false;
    bool MiroirHorizontal = false;
    float Vrillage = 0;  // degrees, positive turns clockwise
    float FlecheBA = 0;  // tip only
    std::optional<float> MDessous;
    std::optional<float> MargeBA;
    std::optional<float> MargeBF;
    std::optional<std::string> Fichier;
};

// What a .kv file holds, read and checked, before anything is applied.
struct DonneesKV {
    CoteKV E;  // root
    CoteKV S;  // tip
    bool DecalageDonne = false;
    float Decalage = 0;  // from tip items only
    std::optional<float> Envergure;
    std::optional<float> Epaisseur;
    std::string Commentaire;  // lines joined with CR LF
};

// The item that closes a design file, Fin=: any side letter, then the key
// "in". A file carries no counts: that item is the only sign that it was
// written whole, and every reader of .kv files refuses a file without it.
bool ArticleFinKV(std::string_view article);

// Reads and checks the items of the text. False with a description in erreur
// for an empty text, an item without "=", a point value without ";", or a
// number that does not convert.
bool AnalyserTexteKV(const std::string& texte, DonneesKV& donnees, std::string& erreur);

// Builds the design from the items into conception (point arrays, counts, span,
// block values, file names when avecFichiers) and applies the transformations
// in their fixed order, the dimensions recomputed between the steps.
void AppliquerDonneesKV(const DonneesKV& donnees, TypeConception4X& conception, bool avecFichiers);

// Opens the file as the current design of the 4-axis design window, through
// conception (which receives the design). The design has no project file (no
// path, ConceptionAvecFichier false): its save asks for a name. 1 when read;
// -101 when the file
// cannot be read, with conception and the current design left as they were
// and, when erreur is given, a description that names the file.
int16_t LireFichierKV(const std::string& fichier, TypeConception4X& conception,
                      std::string* erreur = nullptr);

// Reads the file into conception only, for the library viewer. 1, or -101 as above.
int16_t LireApercuFichierKV(const std::string& fichier, TypeConception4X& conception,
                            std::string* erreur = nullptr);

}  // namespace korvane
