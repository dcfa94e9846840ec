#pragma once
// The captions and tooltips of every window, French and English, as plain data: the
// rows a window's caption procedures apply, in order, and the texts the window is
// designed with. The data files are fenetres/<window>.textes; the applier that sets
// them on a window's controls lives with the windowing layer.

#include <string>
#include <string_view>
#include <vector>

#include "messages/donnees_textes.h"

namespace korvane {

struct TexteDeFenetre {
    std::string controle;  // objectName of the control; the window's own name for its title
    int element = -1;      // element of a control array ("name_N"), or tab number; -1 for none
    ProprieteFenetre propriete = ProprieteFenetre::Caption;
    std::string fr;
    std::string en;

    const std::string& texte(bool anglais) const { return anglais ? en : fr; }
};

struct TextesFenetre {
    std::string fenetre;
    // false for the 2D window: its French texts are its designed ones, so the French
    // procedure applies nothing.
    bool francaisApplique = true;
    std::vector<TexteDeFenetre> lignes;      // in the order the caption procedures apply them
    std::vector<TexteDeFenetre> conception;  // designed texts that no procedure changes (fr == en)
};

// Every window's table, markers replaced (adresses.h), sorted by window name.
const std::vector<TextesFenetre>& TousLesTextesFenetres();

// The table of one window, or nullptr for a window that has none.
const TextesFenetre* TextesDeFenetre(std::string_view fenetre);

}  // namespace korvane
