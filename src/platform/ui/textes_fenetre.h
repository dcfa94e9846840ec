#pragma once
// The texts of a window in both languages, as a table applied when the window
// loads (platform/ui/qt/textes_fenetre_qt.h). Plain data: the tables live with
// the other texts and need no Qt.

#include <string>
#include <string_view>

namespace korvane {

enum class ProprieteTexte {
    Caption,      // window title, label, frame, button, check box, option button
    ToolTipText,  // tooltip of any control
    Text,         // text of a text box
    // Tab controls: `index` is the tab number.
    TabCaption,              // the caption of that tab, the selection unchanged
    TabCaptionParSelection,  // selects that tab (as a user would), then sets its caption
};

struct TexteFenetre {
    // objectName of the control (or of a menu item); "" or the window's own
    // name for the window's title.
    std::string_view controle;
    // Element of a control array (objectName "name_N"), or the tab number for
    // the tab properties; -1 otherwise.
    int index;
    ProprieteTexte propriete;
    std::string_view francais;
    std::string_view anglais;
};

// The window texts follow the language held at load: "English" gives English,
// every other value (French, German, Spanish, anything) gives French.
inline bool TextesEnAnglais(const std::string& langue) { return langue == "English"; }

}  // namespace korvane
