/*
 * Reads and writes INI files kept as Windows-1252 bytes. Reads through LireChaineProfil and
 * NomsSectionsProfil use a small cache that parses a whole file into maps keyed by folded names,
 * and reuse that parse while the file's size, modification time and inode stay the same. ProfilLu
 * parses once, outside the cache. Writes re-read the raw bytes, split them into lines, edit only
 * the lines they must, write the whole file back with EcrireFichierAtomique and then drop its
 * cached parse. One mutex serialises every cache access and every read-modify-write.
 */
#include "platform/ini/profil.h"

#include <sys/stat.h>

#include <list>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/text/texte.h"

namespace korvane {

namespace {

// Letter-case folding on Windows-1252 bytes: A-Z and the accented capitals.
unsigned char replier(unsigned char c) {
    // Each capital folds to the byte 32 above it, as 'A' 0x41 to 'a' 0x61; the same offset holds
    // over 0xC0-0xDE except for 0xD7.
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

std::string replie(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(replier(static_cast<unsigned char>(c)));
    return r;
}

bool estBlanc(char c) { return c == ' ' || c == '\t'; }

std::string_view rogner(std::string_view s) {
    while (!s.empty() && estBlanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && (estBlanc(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A line of the file, seen as a section header, a key line or something else.
struct Ligne {
    enum Genre { Autre, Section, Cle } genre = Autre;
    std::string_view nom;     // section name or key (raw, trimmed)
    std::string_view valeur;  // trimmed value of a key line
};

// A header needs a leading '[' and a ']' somewhere after it: "[Ab]x=1" is section "Ab", with the
// text after ']' ignored. Without ']', the line is tried as a key, so "[x=1" is the key "[x". A
// line with neither is Autre, kept on writes but never read.
Ligne analyser(std::string_view brute) {
    const std::string_view l = rogner(brute);
    if (!l.empty() && l.front() == '[') {
        const auto fin = l.find(']');
        if (fin != std::string_view::npos) return {Ligne::Section, rogner(l.substr(1, fin - 1)), {}};
    }
    const auto egal = l.find('=');
    if (egal != std::string_view::npos) return {Ligne::Cle, rogner(l.substr(0, egal)), rogner(l.substr(egal + 1))};
    return {};
}

// Lines of raw bytes, with their own line ends stripped (CR LF or LF).
struct Lignes {
    std::vector<std::string_view> vues;
    bool finSansRetour = false;  // last line had no line end
};

// Example: "a\r\nb" gives "a" and "b" with finSansRetour true; "a\n" gives only "a" with
// finSansRetour false; empty input gives no lines.
Lignes decouper(std::string_view octets) {
    Lignes r;
    std::size_t debut = 0;
    while (debut < octets.size()) {
        const auto lf = octets.find('\n', debut);
        if (lf == std::string_view::npos) {
            r.vues.push_back(octets.substr(debut));
            r.finSansRetour = true;
            break;
        }
        std::size_t fin = lf;
        // fin > debut keeps an empty line from reaching back into the line before it.
        if (fin > debut && octets[fin - 1] == '\r') --fin;
        r.vues.push_back(octets.substr(debut, fin - debut));
        debut = lf + 1;
    }
    return r;
}

// Parsed copy of a file for reading: folded section -> folded key -> value (1252 bytes).
struct Analyse {
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections;
    std::vector<std::string> ordre;  // section names as written, first occurrences
};

// Key lines count only inside the first occurrence of a section, and try_emplace keeps a key's
// first value, so "[A] k=1 [a] k=2" reads A/k as 1. Key lines before any header have no current
// map and are dropped.
Analyse analyserFichier(std::string_view octets) {
    Analyse a;
    std::unordered_map<std::string, std::string>* courante = nullptr;
    bool premiere = false;
    for (auto vue : decouper(octets).vues) {
        const Ligne l = analyser(vue);
        if (l.genre == Ligne::Section) {
            auto [it, nouvelle] = a.sections.try_emplace(replie(l.nom));
            courante = &it->second;
            premiere = nouvelle;  // a repeated section is not looked at
            if (nouvelle) a.ordre.emplace_back(l.nom);
        } else if (l.genre == Ligne::Cle && courante && premiere) {
            courante->try_emplace(replie(l.nom), std::string(l.valeur));
        }
    }
    return a;
}

struct Empreinte {
    long long taille = -1;
    long long mtimeNs = 0;
    long long inode = 0;
    bool operator==(const Empreinte&) const = default;
};

// Size, nanosecond modification time and inode together form the print; the inode tells a replaced
// file apart even when its size and time are equal. False when stat fails, as for a missing file.
bool empreinte(const std::string& chemin, Empreinte& e) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return false;
    e.taille = st.st_size;
    e.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    e.inode = static_cast<long long>(st.st_ino);
    return true;
}

// A few recently read files.
class Cache {
public:
    // Most recently used first: a hit with an unchanged print moves the entry to the front, and a
    // changed print erases the stale entry and parses the file again. At most 8 files are kept,
    // the least recently used being dropped. The returned pointer lives only until its entry is
    // erased, so callers use it under the lock.
    const Analyse* obtenir(const std::string& chemin) {
        Empreinte e;
        if (!empreinte(chemin, e)) return nullptr;
        for (auto it = entrees_.begin(); it != entrees_.end(); ++it) {
            if (it->chemin == chemin) {
                if (it->empreinte == e) {
                    entrees_.splice(entrees_.begin(), entrees_, it);
                    return &entrees_.front().analyse;
                }
                entrees_.erase(it);
                break;
            }
        }
        // The print taken before the read: a change made while reading gives a
        // newer print at the next call, so that copy is not used again.
        std::string octets;
        if (!LireOctetsFichier(chemin, octets)) return nullptr;
        entrees_.push_front({chemin, e, analyserFichier(octets)});
        if (entrees_.size() > 8) entrees_.pop_back();
        return &entrees_.front().analyse;
    }
    void oublier(const std::string& chemin) {
        entrees_.remove_if([&](const Entree& x) { return x.chemin == chemin; });
    }
    void vider() { entrees_.clear(); }

private:
    struct Entree {
        std::string chemin;
        Empreinte empreinte;
        Analyse analyse;
    };
    std::list<Entree> entrees_;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::mutex& verrou() {
    static std::mutex m;
    return m;
}

// True both when the file was read and when it is missing (error number 53), leaving octets empty
// so the write creates the file; any other read failure stops the write.
bool lireOctetsSiExiste(const std::string& chemin, std::string& octets, bool& existe) {
    ErreurFichier err;
    if (LireOctetsFichier(chemin, octets, &err)) {
        existe = true;
        return true;
    }
    existe = false;
    octets.clear();
    return err.numero == 53;  // a missing file is an empty one for a write
}

// Rewrites the file from its lines, each with CR LF (a last line that had none keeps none).
std::string recomposer(const std::vector<std::string>& lignes, bool finSansRetour) {
    std::string out;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        out += lignes[i];
        if (i + 1 < lignes.size() || !finSansRetour) out += "\r\n";
    }
    return out;
}

}  // namespace

namespace {
// Names are converted and folded as the parsed file's names were, and the key is trimmed as key
// names in the file are; the found value is turned back into UTF-8.
std::string chercher(const Analyse& a, const std::string& section, const std::string& cle, const std::string& defaut) {
    const auto s = a.sections.find(replie(Utf8VersWindows1252(section)));
    if (s == a.sections.end()) return defaut;
    const auto k = s->second.find(replie(rogner(Utf8VersWindows1252(cle))));
    if (k == s->second.end()) return defaut;
    return Windows1252VersUtf8(k->second);
}
}  // namespace

std::string LireChaineProfil(const std::string& section, const std::string& cle, const std::string& defaut,
                             const std::string& chemin) {
    // The lock covers the lookup too, as a later call that evicts or forgets the entry would leave
    // the pointer dangling.
    std::lock_guard<std::mutex> g(verrou());
    const Analyse* a = cache().obtenir(chemin);
    if (!a) return defaut;
    return chercher(*a, section, cle, defaut);
}

struct ProfilLu::Donnees {
    Analyse analyse;
};

// Reads the bytes without the cache or the lock; a failed read leaves d_ null, so each Lire gives
// its default. Copies of a ProfilLu share the one parse.
ProfilLu::ProfilLu(const std::string& chemin, ErreurFichier* erreur) {
    std::string octets;
    if (LireOctetsFichier(chemin, octets, erreur)) d_ = std::make_shared<const Donnees>(Donnees{analyserFichier(octets)});
}

std::string ProfilLu::Lire(const std::string& section, const std::string& cle, const std::string& defaut) const {
    return d_ ? chercher(d_->analyse, section, cle, defaut) : defaut;
}

int EcrireChaineProfil(const std::string& section, const std::string& cle, const std::string& valeur,
                       const std::string& chemin) {
    // A line break would split the line and add keys or sections of its own.
    const auto sautDeLigne = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (sautDeLigne(section) || sautDeLigne(cle) || sautDeLigne(valeur)) return 0;
    std::lock_guard<std::mutex> g(verrou());
    std::string octets;
    bool existe = false;
    if (!lireOctetsSiExiste(chemin, octets, existe)) return 0;
    const std::string sec = Utf8VersWindows1252(section);
    const std::string k = std::string(rogner(Utf8VersWindows1252(cle)));
    const std::string ligneCle = k + "=" + Utf8VersWindows1252(valeur);
    const std::string secRepliee = replie(sec), cleRepliee = replie(k);

    const Lignes d = decouper(octets);
    std::vector<std::string> lignes(d.vues.begin(), d.vues.end());
    bool finSansRetour = d.finSansRetour;

    // Find the first section of that name, its last key line, and the key.
    std::size_t iSection = lignes.size(), iDerniere = 0, iFin = lignes.size();
    bool trouveeCle = false;
    std::size_t iCle = 0;
    // One pass: the first header whose folded name matches sets iSection, and the next header
    // after it ends the scan, so a later section of the same name is never edited. Every non-blank
    // line inside the section, key or not, moves iDerniere, so a new key goes after the last
    // non-blank line and before the blank lines that follow it.
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Ligne l = analyser(lignes[i]);
        if (l.genre == Ligne::Section) {
            if (iSection < lignes.size()) {
                iFin = i;
                break;
            }
            if (replie(l.nom) == secRepliee) {
                iSection = i;
                iDerniere = i;
            }
        } else if (iSection < lignes.size() && !rogner(lignes[i]).empty()) {
            iDerniere = i;
            if (!trouveeCle && l.genre == Ligne::Cle && replie(l.nom) == cleRepliee) {
                trouveeCle = true;
                iCle = i;
            }
        }
    }
    (void)iFin;
    // Example: for a file "x=1" with no line end, clearing the flag gives
    // "x=1\r\n[sec]\r\nk=v\r\n"; a missing file gives just the last two lines.
    if (iSection == lignes.size()) {
        // New section at the end of the file.
        if (finSansRetour) finSansRetour = false;
        lignes.push_back("[" + sec + "]");
        lignes.push_back(ligneCle);
    } else if (trouveeCle) {
        lignes[iCle] = ligneCle;
    } else {
        // When the key goes after the file's last line and that line had no line end, clearing the
        // flag keeps the two from running together.
        if (iDerniere + 1 == lignes.size()) finSansRetour = false;
        lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(iDerniere) + 1, ligneCle);
    }
    // The cached parse is forgotten whether or not the write succeeded, so the next read stats and
    // parses the file afresh.
    const bool ok = EcrireFichierAtomique(chemin, recomposer(lignes, finSansRetour), nullptr, false);
    cache().oublier(chemin);
    return ok ? 1 : 0;
}

int ViderSectionProfil(const std::string& section, const std::string& chemin) {
    std::lock_guard<std::mutex> g(verrou());
    std::string octets;
    bool existe = false;
    if (!lireOctetsSiExiste(chemin, octets, existe)) return 0;
    const std::string secRepliee = replie(Utf8VersWindows1252(section));
    const Lignes d = decouper(octets);
    std::vector<std::string> lignes;
    lignes.reserve(d.vues.size());
    bool dedans = false, trouvee = false, change = false;
    for (auto vue : d.vues) {
        const Ligne l = analyser(vue);
        if (l.genre == Ligne::Section) {
            // Only the first section of the name is emptied: once trouvee is set, a later header
            // of that name leaves dedans false and its lines are kept. Blank and other lines
            // inside it go as well.
            dedans = !trouvee && replie(l.nom) == secRepliee;
            trouvee = trouvee || dedans;
            lignes.emplace_back(vue);
            continue;
        }
        if (dedans) {  // key lines and whatever else stands in the section
            change = true;
            continue;
        }
        lignes.emplace_back(vue);
    }
    // Nothing removed, as for a missing file or section or one already empty, means no write at
    // all, and success.
    if (!change) return 1;
    const bool ok = EcrireFichierAtomique(chemin, recomposer(lignes, d.finSansRetour), nullptr, false);
    cache().oublier(chemin);
    return ok ? 1 : 0;
}

// Names as first written, before folding, one for each distinct folded name; an unreadable file
// gives an empty list.
std::vector<std::string> NomsSectionsProfil(const std::string& chemin) {
    std::lock_guard<std::mutex> g(verrou());
    std::vector<std::string> noms;
    if (const Analyse* a = cache().obtenir(chemin))
        for (const auto& n : a->ordre) noms.push_back(Windows1252VersUtf8(n));
    return noms;
}

std::string NomProfilReplie(const std::string& nom) { return replie(Utf8VersWindows1252(nom)); }

void OublierProfilsEnCache() {
    std::lock_guard<std::mutex> g(verrou());
    cache().vider();
}

}  // namespace korvane
