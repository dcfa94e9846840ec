// The four calls of the tools library: the format is chosen by the file's
// extension, each format has its reader and writer, and the points travel as
// 12-byte raw records tagged by polyline.

#include "platform/toolslib/toolslib.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>
#include <unistd.h>

#include "platform/text/texte.h"
#include "platform/toolslib/dessin.h"

namespace korvane {

namespace {

using namespace outils;

std::string ExtensionMinuscule(const std::string& chemin) {
    std::string ext = std::filesystem::path(chemin).extension().string();
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

bool Utf8Valide(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

bool Representable(double v) {
    return std::isfinite(v) && std::fabs(v) <= 1e9;
}

// What a read works in, kept for the next one: a drawing of several
// megabytes would otherwise take fresh memory from the system at every read
// (the library preview reads a file at each click), and the first touch of
// each fresh page can cost more than the reading itself. Past a size, the
// memory goes back to the system once the read is over.
class Brouillon {
public:
    Brouillon() = default;
    Brouillon(const Brouillon&) = delete;
    Brouillon& operator=(const Brouillon&) = delete;
    ~Brouillon() {
        constexpr std::size_t OctetsGardesMaxi = 64u << 20;
        if (octets.capacity() > OctetsGardesMaxi) std::string().swap(octets);
        if (dessin.points.capacity() * sizeof(PointDessin) > OctetsGardesMaxi) Polyligne().swap(dessin.points);
        if (dessin.troncons.capacity() * sizeof(Troncon) > OctetsGardesMaxi) std::vector<Troncon>().swap(dessin.troncons);
        if (dessin.fins.capacity() * sizeof(std::size_t) > OctetsGardesMaxi) std::vector<std::size_t>().swap(dessin.fins);
        dessin.points.clear();
        dessin.troncons.clear();
        dessin.fins.clear();
        dessin.commentaire.clear();
        dessin.uniteDeclaree = 0;
        dessin.partiesOmises = false;
    }

    std::string& octets = memoire().octets;
    Dessin& dessin = memoire().dessin;

private:
    struct Memoire {
        std::string octets;
        Dessin dessin;
    };
    static Memoire& memoire() {
        static Memoire m;
        return m;
    }
};

}  // namespace

int32_t LireFichier(std::vector<TypePointImport>& points, const std::string& chemin,
                    float& xMin, float& xMax, float& yMin, float& yMax,
                    std::string& commentaire) {
    AvisDessin avis;
    return LireFichier(points, chemin, xMin, xMax, yMin, yMax, commentaire, avis);
}

int32_t LireFichier(std::vector<TypePointImport>& points, const std::string& chemin,
                    float& xMin, float& xMax, float& yMin, float& yMax,
                    std::string& commentaire, AvisDessin& avis) {
    try {
        const std::string ext = ExtensionMinuscule(chemin);
        bool (*lecteur)(const std::string&, Dessin&) = nullptr;
        if (ext == "dat") {
            lecteur = LireDat;
        } else if (ext == "plt" || ext == "hpgl" || ext == "hpg" || ext == "hgl") {
            lecteur = LirePlt;
        } else if (ext == "eps" || ext == "ps") {
            lecteur = LireEps;
        } else if (ext != "dxf") {
            return EchecOutils;
        }

        Brouillon brouillon;
        std::string& octets = brouillon.octets;
        Dessin& dessin = brouillon.dessin;
        // Only a regular file within the bound on what a read takes.
        if (!LireOctetsFichierDans(chemin, octets)) return EchecOutils;
        if (!(lecteur ? lecteur(octets, dessin) : LireDxf(octets, dessin))) return EchecOutils;

        std::size_t total = 0, nbPolylignes = 0;
        for (std::size_t k = 0; k < dessin.NombrePolylignes(); ++k) {
            std::size_t n = 0;
            for (const Troncon& t : dessin.TronconsDe(k)) n += t.fin - t.debut;
            total += n;
            nbPolylignes += n > 0 ? 1 : 0;
        }
        if (total == 0 || total > NombrePointsMaxi) return EchecOutils;
        for (const Troncon& t : dessin.troncons)
            for (uint32_t i = t.debut; i < t.fin; ++i)
                if (!Representable(dessin.points[i].x) || !Representable(dessin.points[i].y)) return EchecOutils;

        // Files written on Windows hold their comment in its code page; one
        // that is valid UTF-8 is taken as it stands.
        std::string texte = Rogner(dessin.commentaire);
        if (!Utf8Valide(texte)) texte = Windows1252VersUtf8(texte);
        // At most 260 characters, never cutting a character in two.
        std::size_t n = 0, i = 0;
        while (i < texte.size() && n < 260) {
            ++i;
            while (i < texte.size() && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) ++i;
            ++n;
        }
        texte.resize(i);
        texte = Rogner(texte);

        // Packed and measured in one pass, straight into the caller's array
        // once room is made (a failure to make it leaves the array alone).
        if (points.capacity() < total) {
            std::vector<TypePointImport> place;
            place.reserve(total);
            points.swap(place);
        }
        points.clear();
        float x0 = std::numeric_limits<float>::max(), x1 = -x0, y0 = x0, y1 = -x0;
        std::size_t k = 0;
        const auto ecrire = [&](const PointDessin& q, std::array<char, 2> tag) {
            const float x = static_cast<float>(q.x), y = static_cast<float>(q.y);
            points.push_back({x, y, {' ', ' '}, tag});
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        };
        for (std::size_t m = 0; m < dessin.NombrePolylignes(); ++m) {
            const std::size_t premier = points.size();
            std::array<char, 2> tag{};
            for (const Troncon& t : dessin.TronconsDe(m)) {
                if (t.fin > t.debut && points.size() == premier) tag = EtiquettePolyligne(k++, nbPolylignes);
                if (t.inverse)
                    for (uint32_t i = t.fin; i-- > t.debut;) ecrire(dessin.points[i], tag);
                else
                    for (uint32_t i = t.debut; i < t.fin; ++i) ecrire(dessin.points[i], tag);
            }
        }

        xMin = x0;
        xMax = x1;
        yMin = y0;
        yMax = y1;
        commentaire = std::move(texte);
        avis = {dessin.uniteDeclaree, dessin.partiesOmises};
        return static_cast<int32_t>(points.size());
    } catch (const std::bad_alloc&) {
        return EchecOutils;
    } catch (const std::exception&) {
        return EchecOutils;
    }
}

int32_t EcrireFichier(std::span<const TypePointImport> points, const std::string& chemin,
                      const std::string& entete) {
    try {
        // The header is one line of the file, in its code page.
        std::string titre = Utf8VersWindows1252(entete);
        for (char& ch : titre)
            if (ch == '\r' || ch == '\n') ch = ' ';

        std::vector<Polyligne> polylignes;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TypePointImport& r = points[i];
            if (!std::isfinite(r.X) || !std::isfinite(r.Y)) return EchecOutils;
            if (i == 0 || r.CodeSequence != points[i - 1].CodeSequence) polylignes.emplace_back();
            polylignes.back().push_back({r.X, r.Y});
        }
        if (polylignes.empty()) return EchecOutils;

        const std::string ext = ExtensionMinuscule(chemin);
        if (ext == "dat") {
            return EcrireFichierAtomique(chemin, TexteDat(polylignes, titre))
                       ? 1
                       : EchecOutils;
        }
        if (ext != "dxf") return EchecOutils;

        // dxflib writes to a scratch file of the temporary folder; its bytes
        // then go through the same safe replacement as every save, which
        // reports a failure to write the target with its reason.
        std::error_code ec;
        std::string brouillon = (std::filesystem::temp_directory_path(ec) / "korvane-dxf.XXXXXX").string();
        const int fd = ::mkstemp(brouillon.data());
        if (fd < 0) return EchecOutils;
        ::close(fd);
        std::string octets;
        const bool ecrit = EcrireDxf(polylignes, titre, brouillon, octets);
        std::filesystem::remove(brouillon, ec);
        if (!ecrit || !EcrireFichierAtomique(chemin, octets)) return EchecOutils;
        return 1;
    } catch (const std::exception&) {
        return EchecOutils;
    }
}

int32_t LissageSequence(std::vector<TypePointImport>& travail) {
    if (travail.size() != 4) return EchecOutils;
    for (const TypePointImport& r : travail)
        if (!std::isfinite(r.X) || !std::isfinite(r.Y)) return EchecOutils;
    auto pt = [&](int i) { return PointDessin{travail[i].X, travail[i].Y}; };
    const Polyligne courbe = CatmullRom(pt(0), pt(1), pt(2), pt(3));

    std::vector<TypePointImport> resultat;
    resultat.reserve(courbe.size() + 2);
    resultat.push_back(travail[0]);
    for (std::size_t i = 0; i < courbe.size(); ++i) {
        TypePointImport r;
        if (i == 0) {
            r = travail[1];
        } else if (i + 1 == courbe.size()) {
            r = travail[2];
        } else {
            r.X = static_cast<float>(courbe[i].x);
            r.Y = static_cast<float>(courbe[i].y);
        }
        resultat.push_back(r);
    }
    resultat.push_back(travail[3]);
    travail = std::move(resultat);
    return static_cast<int32_t>(travail.size());
}

int32_t Version() {
    return VersionOutils;
}

// Two characters from 62 symbols, cycling through 3843 values.
std::array<char, 2> EtiquettePolyligne(std::size_t k, std::size_t n) {
    static constexpr char symboles[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr std::size_t base = 62, cycle = base * base - 1;
    std::size_t m = k % cycle;
    if (n >= 2 && k == n - 1 && m == 0) m = 1;  // would repeat the first tag
    ++m;
    return {symboles[m / base], symboles[m % base]};
}

}  // namespace korvane
