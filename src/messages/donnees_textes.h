#pragma once
// The texts of the data files of this folder, compiled in by the build (see
// generateur/). Texts are UTF-8 with CR LF line breaks and may hold the markers
// {X1} {Y1} {X2} {Y2} (G-code axis names) and {courriel} {site_fr} {site_en}
// (adresses.h), replaced by Composer() when a table is filled.

#include <span>
#include <string_view>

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

}  // namespace korvane
