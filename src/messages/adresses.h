#pragma once
// The addresses the texts of the program show: support e-mail and web sites.
// Every text refers to them through a marker ({courriel}, {site_fr}, {site_en}).

#include <string_view>

namespace korvane {

inline constexpr std::string_view AdresseCourrielSupport = "support@korvane.example.com";
inline constexpr std::string_view SiteWebFrancais = "www.korvane.example.com";
inline constexpr std::string_view SiteWebAnglais = "en.korvane.example.com";

}  // namespace korvane
