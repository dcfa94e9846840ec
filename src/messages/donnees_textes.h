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

// Property of a control that a window text sets.
enum class ProprieteFenetre {
    Caption,                 // window title, label, frame, button, check box, option button, menu
    ToolTipText,             // tooltip of any control
    Text,                    // text of a text box
    TabCaption,              // caption of tab `element`, the selected tab unchanged
    TabCaptionParSelection,  // select tab `element` (an ordinary change of tab), then set its caption
};

// One text of a window: control (the window's own name for its title), element of a
// control array or tab number (-1 for none), property, French and English texts.
struct LigneFenetre {
    std::string_view controle;
    int element;
    ProprieteFenetre propriete;
    std::string_view fr;
    std::string_view en;
};

struct TableFenetre {
    std::string_view fenetre;
    bool francaisApplique;  // false: the French texts are the designed ones, nothing is applied
    std::span<const LigneFenetre> lignes;      // in the order they are applied
    std::span<const LigneFenetre> conception;  // designed texts no procedure changes (fr == en)
};

std::span<const TableFenetre> DonneesFenetres();  // fenetres/*.textes, by window name

}  // namespace korvane
