#pragma once
// The library panel of the design window without its widgets: what each kind
// of library file shows in the viewer and which imports it offers, the reading
// of a clicked file into SequencesImportees, and the panel's two layouts (the
// copy of chosen files into a folder is core/copie_bibliotheque's).

#include <cstdint>
#include <string>

#include "design4x/disposition_cpx.h"

namespace korvane {

// ---- the viewer ------------------------------------------------------------

enum class LecteurApercuCPX {
    Aucun,      // folders, the root node, other files: nothing read
    Dessin,     // dxf, plt, eps, dat through the tools library
    CPX,        // profile pair
    Projet2D,   // kvx whose Onglet is "KV2D"
    Projet4X,   // any other kvx
    Texte,      // txt
    Trimora,    // wvo, the older 2D program's file
    KV,         // key=value design
};

enum class EtatBoutonConception { Inchange, Cache, Montre };  // import button 2
enum class EtatLibelleApercu { Inchange, Cache, Montre, Fichier2D };  // lbl2Dou4x

struct ApercuExtensionCPX {
    LecteurApercuCPX lecteur = LecteurApercuCPX::Aucun;
    bool importsProfils = false;  // buttons 0 and 1 enabled after a good read
    EtatBoutonConception bouton2 = EtatBoutonConception::Inchange;
    EtatLibelleApercu libelle = EtatLibelleApercu::Inchange;
    std::string typeProjet;           // "2D", "4X", or "" unchanged
    bool dessinAvantBoutons = false;  // projects draw after the buttons change
};

// The row of the table for a lower-case extension; onglet is the kvx file's
// [TypeProjet] Onglet ("" when missing), used for "kvx" only. Exact tests.
ApercuExtensionCPX ApercuPourExtension(const std::string& extension, const std::string& onglet);

// Empties SequencesImportees and reads the file into it by the row's reader:
// drawings and text files as their readers build them, design files as
// root (1), tip (2) and, for 4-axis projects and kv files, the block's face
// outlines (3, 4). False when the reader fails or a drawing gives no polyline
// (SequencesImportees is then empty); true with nothing read for Aucun.
bool LireApercuCPX(LecteurApercuCPX lecteur, const std::string& chemin, const std::string& extension);

// The caption "Fichier 2D" (the same in both languages).
inline constexpr const char* LibelleFichier2D = "Fichier 2D";

// ---- the panel's two layouts (twips, in the frame) -------------------------

struct DispositionBibliothequeCPX {
    int32_t largeurCadre = 0, hauteurCadre = 0;
    RectTwips arbre;
    int32_t gaucheRafraichir = 0, gaucheEffacer = 0, gaucheImporter = 0;
    RectTwips visionneuse;
    int32_t gaucheTaille = 0, hautTaille = 0;
    int32_t gaucheImports[3] = {0, 0, 0};
    int32_t hautImports = 0;
    bool grande = false;
};

// Value 0 the small layout, 1 the large one; the tree keeps its left and top.
DispositionBibliothequeCPX DispositionBibliotheque(int valeur, int32_t gaucheArbre, int32_t hautArbre);

}  // namespace korvane
