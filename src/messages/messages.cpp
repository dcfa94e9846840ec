/*
 * Holds the numbered text tables and fills them from the generated data in French or English,
 * replacing "{name}" markers through Composer. RemplirMessages and RemplirTextes2D clear their
 * tables and then write each entry at its number, so entries without data stay empty.
 * RemplirMessages also records the language and axis names that TexteAjoute and TitreAjoute use
 * until the next fill. A static initializer makes a French fill of both at program start.
 */
#include "messages/messages.h"

#include <algorithm>

#include "messages/adresses.h"
#include "messages/donnees_textes.h"
#include "platform/ui/textes_fenetre.h"

namespace korvane {

std::array<std::string, 256> Messages;
std::array<std::string, 256> Titres;
std::array<std::array<std::string, 65>, 3> MessagesEtTitres;
std::array<std::string, 43> Textes2D;
std::string Langue = "Francais";

std::string_view VersionProgramme() { return KORVANE_VERSION_PROGRAMME; }

// Example: "Axe {X1}" with the default names gives "Axe X". An unknown "{zz}" is copied as it
// stands, and a "{" with no later "}" ends the scan, so the rest is copied unchanged.
std::string Composer(std::string_view texte, const NomsAxesGcode& axes) {
    std::string r;
    r.reserve(texte.size());
    std::size_t pos = 0;
    while (pos < texte.size()) {
        std::size_t ouvre = texte.find('{', pos);
        std::size_t ferme = ouvre == std::string_view::npos ? ouvre : texte.find('}', ouvre);
        // With no "{" left both positions are npos, so the loop ends and the tail is appended
        // after it.
        if (ferme == std::string_view::npos) break;
        r.append(texte.substr(pos, ouvre - pos));
        std::string_view nom = texte.substr(ouvre + 1, ferme - ouvre - 1);
        if (nom == "X1") r += axes.X1;
        else if (nom == "Y1") r += axes.Y1;
        else if (nom == "X2") r += axes.X2;
        else if (nom == "Y2") r += axes.Y2;
        else if (nom == "courriel") r += AdresseCourrielSupport;
        else if (nom == "site_fr") r += SiteWebFrancais;
        else if (nom == "site_en") r += SiteWebAnglais;
        else if (nom == "site_telechargement") r += SiteWebTelechargement;
        else if (nom == "auteur") r += NomAuteur;
        else if (nom == "contributeur") r += NomContributeur;
        else if (nom == "traducteurs") r += NomsTraducteurs;
        else if (nom == "version") r += VersionProgramme();
        else r.append(texte.substr(ouvre, ferme - ouvre + 1));  // the generator refuses these
        pos = ferme + 1;
    }
    if (pos < texte.size()) r.append(texte.substr(pos));
    return r;
}

namespace {

// Language and axis names of the last fill, for the added texts.
bool MessagesAnglais = false;
NomsAxesGcode AxesMessages;

// lower_bound needs the table sorted by key in ascending order. The match is then checked for
// equality, because lower_bound may land on a greater key.
const TexteCle* ChercherTexteAjoute(std::string_view cle) {
    auto table = DonneesTextesAjoutes();
    auto it = std::lower_bound(table.begin(), table.end(), cle,
                               [](const TexteCle& t, std::string_view c) { return t.cle < c; });
    return it != table.end() && it->cle == cle ? &*it : nullptr;
}

void RemplirMessages(bool anglais, const NomsAxesGcode& axes) {
    MessagesAnglais = anglais;
    AxesMessages = axes;
    Messages.fill(std::string());
    Titres.fill(std::string());
    for (const TexteNumerote& t : DonneesMessages()) {
        // t.numero indexes the 256-entry tables unchecked, so the data must keep it below 256; the
        // 65- and 43-entry tables below need the same.
        Messages[t.numero] = Composer(anglais ? t.en : t.fr, axes);
        Titres[t.numero] = Composer(anglais ? t.titreEn : t.titreFr, axes);
    }
    // Row 0 of MessagesEtTitres is cleared but never filled.
    for (auto& ligne : MessagesEtTitres) ligne.fill(std::string());
    for (const TexteNumerote& t : DonneesMessagesEtTitres()) {
        MessagesEtTitres[1][t.numero] = Composer(anglais ? t.en : t.fr, axes);
        MessagesEtTitres[2][t.numero] = Composer(anglais ? t.titreEn : t.titreFr, axes);
    }
}

void RemplirTextes2D(bool anglais) {
    Textes2D.fill(std::string());
    // 2D texts are composed with the default axis names, not those of the last message fill.
    for (const TexteNumerote& t : DonneesTextes2D()) Textes2D[t.numero] = Composer(anglais ? t.en : t.fr);
}

// The French texts from program start: the tables are defined above in this file, so
// they are constructed before this runs.
const bool RemplisAuDemarrage = (RemplirMessages(false, NomsAxesGcode{}), RemplirTextes2D(false), true);

}  // namespace

void TraduireMessages(const NomsAxesGcode& axes) { RemplirMessages(false, axes); }

std::string TexteAjoute(std::string_view cle) {
    const TexteCle* t = ChercherTexteAjoute(cle);
    // Language and axis names are those of the last RemplirMessages; a 2D fill does not change
    // them.
    return t ? Composer(MessagesAnglais ? t->en : t->fr, AxesMessages) : std::string(cle);
}

std::string TitreAjoute(std::string_view cle) {
    const TexteCle* t = ChercherTexteAjoute(cle);
    return t ? Composer(MessagesAnglais ? t->titreEn : t->titreFr, AxesMessages) : std::string(cle);
}
void TraduireMessages_En(const NomsAxesGcode& axes) { RemplirMessages(true, axes); }
void TraduireTextes2D() { RemplirTextes2D(false); }
void TraduireTextes2D_En() { RemplirTextes2D(true); }

bool LangueAnglaise(std::string_view langue) { return TextesEnAnglais(std::string(langue)); }

LangueCorrigee CorrigerLangue(std::string_view stockee) {
    // Only exact matches are corrected: "Francais" itself, or "FRANCAIS", comes back unchanged
    // with aReecrire false.
    if (stockee == "francais") return {"Francais", true};
    if (stockee == "english" || stockee == "USA") return {"English", true};
    return {std::string(stockee), false};
}

}  // namespace korvane
