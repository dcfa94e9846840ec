#pragma once
// Typed numbers: the keyboard filters, the tolerant reading of what the user
// typed, the validation of signed decimals, and the fixed-pattern formatting
// of numbers written to files and labels.
//
// The user's decimal separator is one setting, initialised from the system
// locale by the program and set to "." or "," by tests. Nothing here calls a
// locale-dependent C function.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// The user's decimal separator ("." or ",").
const std::string& SeparateurDecimal();
void DefinirSeparateurDecimal(const std::string& sep);

// Keyboard filters: cancel the key (set it to 0) unless it is allowed.
void FiltrerToucheDecimalPositif(int16_t& codeTouche);
void FiltrerToucheDecimalSigne(int16_t& codeTouche);
void FiltrerToucheEntierPositif(int16_t& codeTouche);
void FiltrerToucheEntierSigne(int16_t& codeTouche);

// Turns the first "," into "." in place and returns the result.
std::string VirguleEnPoint(std::string& texte);
std::string VirguleEnPoint(const std::string& texte);

// The number at the start of valeur, as number text in the user's form.
std::string NormaliserNombre(const std::string& valeur);
// True for a well-formed signed decimal; appends "0" when texte ends with a separator.
bool EstNombreValide(std::string& texte);

bool EstChiffre(std::string_view c);
bool EstSigneMoins(std::string_view c);
bool EstSignePlus(std::string_view c);
bool EstSeparateurDecimal(std::string_view c);

// Reads number text in the user's form (the locale-aware conversion the windows
// use after NormaliserNombre): accepts the user's separator, and "." always.
// Returns 0 when nothing can be read.
double ValeurNombre(const std::string& texte);

// Reads a number written with "." (files). ok is false when nothing could be read.
double LireNombreFichier(std::string_view texte, bool* ok = nullptr);

// Formats with one of the fixed patterns the program uses:
// "0", "###0.0", "#####0.0#", "#####0.0##", "0.000", "#####0.000000", "0.0", "0.00", ...
// '0' is a required digit, '#' an optional one; rounding is half away from zero
// on the decimal value; the separator is the user's (as the runtime formats it).
std::string Format(double valeur, std::string_view motif);
// The same for a 32-bit float: the value is first taken to 7 significant digits.
std::string Format(float valeur, std::string_view motif);
// Format then "." as the separator: the form written to files.
std::string FormatFichier(double valeur, std::string_view motif);
std::string FormatFichier(float valeur, std::string_view motif);

// The shortest text of a double (up to 15 significant digits) with the user's
// separator, as the runtime converts a number to text.
std::string NombreEnTexte(double valeur);
// The same for a single (7 significant digits).
std::string NombreEnTexte(float valeur);

}  // namespace korvane
