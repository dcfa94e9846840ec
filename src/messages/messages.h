#pragma once
// The numbered texts of the program, in the language chosen at start-up.
// Messages[n] / Titres[n] for n = 1..255, MessagesEtTitres[1][n] (text) and
// [2][n] (title) for n = 1..64, Textes2D[n] for n = 1..42. Index 0 is unused.
//
// The texts themselves are the data files *.textes of this folder. From program start
// the tables hold the French texts (with the default machine's axis names in
// Messages[184]), so the checks that run before the start-up fill can show them.

#include <array>
#include <string>
#include <string_view>

namespace korvane {

extern std::array<std::string, 256> Messages;
extern std::array<std::string, 256> Titres;
extern std::array<std::array<std::string, 65>, 3> MessagesEtTitres;
extern std::array<std::string, 43> Textes2D;

// "Francais" or "English" (other stored values give French).
extern std::string Langue;

// The four G-code axis names of the current machine, in the order Messages[184] uses
// them. The caller passes those of MachineCourante, so this folder does not depend on
// the machine record; the defaults are those of the built-in default machine.
struct NomsAxesGcode {
    std::string X1 = "X";
    std::string Y1 = "Y";
    std::string X2 = "A";
    std::string Y2 = "Z";
};

// Fill Messages, Titres and MessagesEtTitres with the French / English texts; every
// entry is replaced, the axis names go into Messages[184].
void TraduireMessages(const NomsAxesGcode& axes);
void TraduireMessages_En(const NomsAxesGcode& axes);

// Fill Textes2D with the French / English run-time texts of the 2D window (the 2D
// window's caption procedures call them before applying their captions).
void TraduireTextes2D();
void TraduireTextes2D_En();

// The language rule: exactly "English" gives English, any other value French.
bool LangueAnglaise(std::string_view langue);

// The stored value of Langue as the start-up corrects it: "francais" becomes
// "Francais", "english" and "USA" become "English" (exact, case-sensitive
// comparisons); aReecrire says whether the corrected value must be written back.
struct LangueCorrigee {
    std::string valeur;
    bool aReecrire = false;
};
LangueCorrigee CorrigerLangue(std::string_view stockee);

// The texts the program adds beside the numbered ones (refusals and reports of its
// own, ajouts/*.textes), by key, in the language of the last TraduireMessages /
// TraduireMessages_En (French from program start), markers replaced with the axis
// names given then. An unknown key gives the key itself, so a slip shows.
std::string TexteAjoute(std::string_view cle);
std::string TitreAjoute(std::string_view cle);

// A text of the data files with its markers replaced: {X1} {Y1} {X2} {Y2} by the axis
// names, the others ({courriel}, {site_fr}, {version}...) by the values of adresses.h.
std::string Composer(std::string_view texte, const NomsAxesGcode& axes = {});

}  // namespace korvane
