#pragma once
// The texts of the data files of this folder, compiled in by the build (see
// generateur/). Texts are UTF-8 with CR LF line breaks. The numbered texts may hold
// the markers {X1} {Y1} {X2} {Y2} (G-code axis names) and those of adresses.h
// ({courriel}, {site_fr}...), replaced by Composer() when a table is filled; in the
// window texts the generator has replaced them already.

#include <span>
#include <string_view>

#include "platform/ui/textes_fenetre.h"

namespace korvane {

// One numbered entry; numbers missing from a table are empty in both languages.
struct TexteNumerote {
    int numero;
    std::string_view fr;
    std::string_view en;
    std::string_view titreFr;
    std::string_view titreEn;
};

std::span<const TexteNumerote> DonneesMessages();          // messages.textes, 1..255
std::span<const TexteNumerote> DonneesMessagesEtTitres();  // messages_et_titres.textes, 1..64
std::span<const TexteNumerote> DonneesTextes2D();          // textes_2d.textes, 1..42

// A text the program adds beside the numbered ones (a refusal or report of its own),
// found by its key.
struct TexteCle {
    std::string_view cle;
    std::string_view fr;
    std::string_view en;
    std::string_view titreFr;
    std::string_view titreEn;
};

std::span<const TexteCle> DonneesTextesAjoutes();  // ajouts/*.textes, sorted by key

// The texts of one window (fenetres/<window>.textes), rows in the windowing layer's
// form, markers already replaced at build time.
struct TableFenetre {
    std::string_view fenetre;
    bool francaisApplique;  // false: the French texts are the designed ones, nothing is applied
    std::span<const TexteFenetre> lignes;      // in the order they are applied
    std::span<const TexteFenetre> conception;  // designed texts no procedure changes (francais == anglais)
};

std::span<const TableFenetre> DonneesFenetres();  // fenetres/*.textes, sorted by window name

}  // namespace korvane
