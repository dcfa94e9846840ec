#pragma once
// The online version check: the version published on the product web site
// (versionkrvn.txt, "major.minor.revision", leading zeros allowed) compared
// with the program's own, and the web addresses the chooser opens.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

struct VersionKorvane {
    int16_t Majeur = 0;
    int16_t Mineur = 0;
    int16_t Revision = 0;
    bool operator==(const VersionKorvane&) const = default;
};

// The version of this program, from the project's version number.
VersionKorvane VersionDuProgramme();

// Reads a published version text: the first three pieces between "." must each
// be a whole number that fits 16 bits once its blanks are trimmed (leading
// zeros allowed); anything after a third "." is ignored. Nothing when the text
// is empty, an error page, has fewer than three pieces, a piece that is not a
// number or one that overflows.
std::optional<VersionKorvane> LireVersionPubliee(std::string_view texte);

// major, then minor, then revision.
bool EstPlusRecente(const VersionKorvane& publiee, const VersionKorvane& programme);

// "M.m.r" as plain numbers (5.06.0009 is shown 5.6.9).
std::string TexteVersion(const VersionKorvane& v);

// What the chooser shows after the check at start-up: the new-version label
// and the download button.
struct AffichageVersion {
    bool LabelVisible = false;
    std::string Label;
    bool BoutonVisible = false;
    bool operator==(const AffichageVersion&) const = default;
};

// From the fetched text (""when nothing came): an unreadable text says the
// check could not be made (title 250), a newer version is announced
// (message 250 and the version) with the download button, an equal or older
// one shows nothing.
AffichageVersion VerifierMiseAJour(std::string_view texteTelecharge, const VersionKorvane& programme);

// The settings window's check: the published version as "M.m.r", or nothing
// when it cannot be read.
std::optional<std::string> VersionEnLigne(std::string_view texteTelecharge);

// Addresses: the published version text, the product web site in the
// language ("English" gives the English site, anything else the French one),
// and the download page (the English site's main page, else the French
// site's download page).
std::string AdresseVersionPubliee();
// Another address for the published version (tests use a server on this
// machine); "" restores the product site's.
void DefinirAdresseVersionPubliee(std::string adresse);
std::string AdresseSiteWeb(std::string_view langue);
std::string AdresseTelechargement(std::string_view langue);

}  // namespace korvane
