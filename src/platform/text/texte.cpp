#include "platform/text/texte.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

// Code points of bytes 0x80..0x9F; the unassigned ones keep their own value.
constexpr char16_t kHaut1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void ajouterUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char versOctet1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHaut1252[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

ErreurFichier descriptionErrno(int e) {
    switch (e) {
        case ENOENT: return {53, "File not found"};
        case ENOTDIR: return {76, "Path not found"};
        case EACCES:
        case EPERM: return {75, "Path/File access error"};
        case EBUSY:
        case ETXTBSY: return {70, "Permission denied"};
        case ENOSPC: return {61, "Disk full"};
        case EISDIR: return {75, "Path/File access error"};
        default: return {57, std::string("Device I/O error: ") + std::strerror(e)};
    }
}

ErreurFichier erreurDepuisErrno(int e) {
    ErreurFichier r = descriptionErrno(e);
    r.systeme = e;
    return r;
}

void signaler(ErreurFichier* erreur, ErreurFichier e) {
    if (erreur) *erreur = std::move(e);
}

}  // namespace

std::string Windows1252VersUtf8(std::string_view octets) {
    std::string out;
    out.reserve(octets.size() + octets.size() / 8);
    for (unsigned char c : octets) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0xA0) ajouterUtf8(out, kHaut1252[c - 0x80]);
        else ajouterUtf8(out, c);
    }
    return out;
}

std::optional<char32_t> LireCaractereUtf8(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    const int n = (c >= 0xC2 && c < 0xE0) ? 1 : (c >= 0xE0 && c < 0xF0) ? 2 : (c >= 0xF0 && c < 0xF5) ? 3 : -1;
    if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) {
        ++i;
        return std::nullopt;
    }
    char32_t cp = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
    for (int k = 1; k <= n; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    // An overlong form is malformed: it could otherwise hide an ASCII character.
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[n]) {
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(n) + 1;
    return cp;
}

std::string Utf8VersWindows1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::optional<char32_t> cp = LireCaractereUtf8(s, i);
        out += cp ? versOctet1252(*cp) : '?';
    }
    return out;
}

std::vector<std::string> DecouperLignes(std::string_view texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        const std::size_t lf = texte.find('\n', debut);
        if (lf == std::string_view::npos) {
            lignes.emplace_back(texte.substr(debut));
            break;
        }
        std::size_t fin = lf;
        if (fin > debut && texte[fin - 1] == '\r') --fin;
        lignes.emplace_back(texte.substr(debut, fin - debut));
        debut = lf + 1;
    }
    return lignes;
}

std::vector<std::string_view> LignesTermineesCRLF(std::string_view texte) {
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    for (std::size_t p; (p = texte.find("\r\n", debut)) != std::string_view::npos; debut = p + 2)
        lignes.push_back(texte.substr(debut, p - debut));
    return lignes;
}

std::size_t NombreCaracteresUtf8(std::string_view texte) {
    std::size_t n = 0;
    for (unsigned char c : texte)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string JoindreLignesCRLF(const std::vector<std::string>& lignes) {
    std::size_t n = 0;
    for (const auto& l : lignes) n += l.size() + 2;
    std::string out;
    out.reserve(n);
    for (const auto& l : lignes) {
        out += l;
        out += "\r\n";
    }
    return out;
}

namespace {

// Anything but a regular file, as a read reports it.
ErreurFichier pasUnFichier(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return erreurDepuisErrno(EISDIR);
    return {75, "Path/File access error", 0};
}

// The descriptor of the file once it passed the check, in blocking mode again
// (a regular file never waits; the mode only matters to the open itself);
// -1 and the error otherwise. st receives the opened file's status.
int ouvrirALire(const std::string& chemin, std::uint64_t tailleMaxi, struct stat& st, ErreurFichier& erreur) {
    // Looked at before it is opened: a device is never opened.
    if (::stat(chemin.c_str(), &st) != 0) {
        erreur = erreurDepuisErrno(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        erreur = pasUnFichier(st);
        return -1;
    }
    // The path may name something else by now: the opened file is what counts.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        erreur = erreurDepuisErrno(errno);
        return -1;
    }
    auto refus = [&](ErreurFichier e) {
        ::close(fd);
        erreur = std::move(e);
        return -1;
    };
    if (::fstat(fd, &st) != 0) return refus(erreurDepuisErrno(errno));
    if (!S_ISREG(st.st_mode)) return refus(pasUnFichier(st));
    if (static_cast<std::uint64_t>(st.st_size) > tailleMaxi) return refus(erreurDepuisErrno(EFBIG));
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode == -1 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) == -1) return refus(erreurDepuisErrno(errno));
    return fd;
}

}  // namespace

bool VerifierFichierALire(const std::string& chemin, std::uint64_t tailleMaxi, ErreurFichier* erreur) {
    struct stat st {};
    ErreurFichier e;
    const int fd = ouvrirALire(chemin, tailleMaxi, st, e);
    if (fd < 0) {
        signaler(erreur, std::move(e));
        return false;
    }
    ::close(fd);
    return true;
}

bool LireOctetsFichierDans(const std::string& chemin, std::string& tampon, ErreurFichier* erreur) {
    struct stat st {};
    ErreurFichier e;
    const int fd = ouvrirALire(chemin, TailleFichierLuMaxi, st, e);
    if (fd < 0) {
        signaler(erreur, std::move(e));
        return false;
    }
    auto echec = [&](int numero) {
        ::close(fd);
        signaler(erreur, erreurDepuisErrno(numero));
        return false;
    };
    tampon.resize(static_cast<std::size_t>(st.st_size));
    std::size_t lu = 0;
    for (;;) {
        // Past the size taken, the file may have grown: a small read finds
        // out without moving what was read. It may not grow past the bound.
        char suite[4096];
        const bool auBout = lu == tampon.size();
        const ssize_t r = auBout ? ::read(fd, suite, sizeof suite) : ::read(fd, tampon.data() + lu, tampon.size() - lu);
        if (r < 0) {
            if (errno == EINTR) continue;
            return echec(errno);
        }
        if (r == 0) break;
        if (auBout) tampon.append(suite, static_cast<std::size_t>(r));
        lu += static_cast<std::size_t>(r);
        if (lu > TailleFichierLuMaxi) return echec(EFBIG);
    }
    ::close(fd);
    tampon.resize(lu);
    return true;
}

bool LireOctetsFichier(const std::string& chemin, std::string& octets, ErreurFichier* erreur) {
    std::string lus;
    if (!LireOctetsFichierDans(chemin, lus, erreur)) return false;
    octets = std::move(lus);
    return true;
}

namespace {

thread_local EchecSauvegarde dernierEchec;

// The file a path names once its symbolic links are followed: a save through
// a link replaces the file it points to and leaves the link as it is. A link
// that points nowhere names the file it would point to; a loop of links is an
// error.
bool suivreLiens(const std::filesystem::path& chemin, std::filesystem::path& cible, int& e) {
    namespace fs = std::filesystem;
    fs::path p = chemin;
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            cible = p;
            return true;
        }
        std::error_code ec;
        const fs::path lien = fs::read_symlink(p, ec);
        if (ec) {
            e = ec.value();
            return false;
        }
        p = lien.is_absolute() ? lien : p.parent_path() / lien;
    }
    e = ELOOP;
    return false;
}

// Something that is not a file (a device, a pipe) cannot be replaced: its
// bytes are written into it.
bool ecrireDansSpecial(const std::string& chemin, std::string_view octets, int& e) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        e = errno;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::size_t ecrit = 0;
    while (ecrit < octets.size()) {
        const ssize_t w = ::write(fd, octets.data() + ecrit, octets.size() - ecrit);
        if (w < 0) {
            if (errno == EINTR) continue;
            e = errno;
            ::close(fd);
            return false;
        }
        ecrit += static_cast<std::size_t>(w);
    }
    if (::close(fd) != 0) {
        e = errno;
        return false;
    }
    return true;
}

// The replacement itself, on the file the links lead to; the error number on failure.
bool remplacer(const std::filesystem::path& cible, std::string_view octets, bool synchroniser, int& e) {
    namespace fs = std::filesystem;
    const std::string chemin = cible.string();
    fs::path dossier = cible.parent_path();
    if (dossier.empty()) dossier = ".";
    struct stat existant {};
    const bool existe = ::stat(chemin.c_str(), &existant) == 0;
    if (existe && !S_ISREG(existant.st_mode)) {
        if (S_ISDIR(existant.st_mode)) {
            e = EISDIR;
            return false;
        }
        return ecrireDansSpecial(chemin, octets, e);
    }
    // A file made read-only is not replaced (the rename would pass over its
    // mode, and the administrator's writes pass over it too); nor is a file in
    // a folder made read-only.
    if (existe && ((existant.st_mode & 0222) == 0 || ::access(chemin.c_str(), W_OK) != 0)) {
        e = EACCES;
        return false;
    }
    if (struct stat d {}; ::stat(dossier.c_str(), &d) == 0 && S_ISDIR(d.st_mode) && (d.st_mode & 0222) == 0) {
        e = EACCES;
        return false;
    }
    std::string modele = (dossier / ("." + cible.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) {
        e = errno;
        return false;
    }
    auto echec = [&](int numero) {
        ::close(fd);
        ::unlink(modele.c_str());
        e = numero;
        return false;
    };
    std::size_t ecrit = 0;
    while (ecrit < octets.size()) {
        const ssize_t w = ::write(fd, octets.data() + ecrit, octets.size() - ecrit);
        if (w < 0) {
            if (errno == EINTR) continue;
            return echec(errno);
        }
        ecrit += static_cast<std::size_t>(w);
    }
    if (synchroniser && ::fsync(fd) != 0) return echec(errno);
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    mode_t mode = 0666;
    if (existe) {
        mode = existant.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode &= ~masque;
    }
    ::fchmod(fd, mode);
    if (::close(fd) != 0) {
        e = errno;
        ::unlink(modele.c_str());
        return false;
    }
    if (::rename(modele.c_str(), chemin.c_str()) != 0) {
        e = errno;
        ::unlink(modele.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool EcrireFichierAtomique(const std::string& chemin, std::string_view octets, ErreurFichier* erreur,
                           bool synchroniser) {
    dernierEchec = {};
    std::filesystem::path cible;
    int e = 0;
    if (suivreLiens(chemin, cible, e) && remplacer(cible, octets, synchroniser, e)) return true;
    const ErreurFichier err = erreurDepuisErrno(e);
    dernierEchec = {chemin, err};
    signaler(erreur, err);
    return false;
}

const EchecSauvegarde& DernierEchecEcriture() { return dernierEchec; }

bool LireFichierTexte1252(const std::string& chemin, std::string& texte, ErreurFichier* erreur) {
    std::string octets;
    if (!LireOctetsFichier(chemin, octets, erreur)) return false;
    texte = Windows1252VersUtf8(octets);
    return true;
}

bool EcrireFichierTexte1252(const std::string& chemin, std::string_view texte, ErreurFichier* erreur) {
    return EcrireFichierAtomique(chemin, Utf8VersWindows1252(texte), erreur);
}

}  // namespace korvane
