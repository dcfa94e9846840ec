#pragma once
// The addresses and names the texts of the program show: support e-mail, web sites,
// credits. Every text refers to them through a marker ({courriel}, {site_fr}, ...).

#include <string_view>

namespace korvane {

inline constexpr std::string_view AdresseCourrielSupport = "support@korvane.example.com";
inline constexpr std::string_view SiteWebFrancais = "www.korvane.example.com";
inline constexpr std::string_view SiteWebAnglais = "en.korvane.example.com";
inline constexpr std::string_view SiteWebTelechargement = "download.korvane.example.com";

inline constexpr std::string_view NomAuteur = "J. Dupont";
inline constexpr std::string_view NomContributeur = "P. Durand";
inline constexpr std::string_view NomsTraducteurs = "A. Martin / B. Wilson";

// "major.minor.revision" of the program, from the project's version.
std::string_view VersionProgramme();

}  // namespace korvane
