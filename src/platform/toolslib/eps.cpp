// PostScript drawings (.eps, .ps): the path operators (moveto, lineto,
// curveto, closepath, rmoveto, rlineto, rcurveto, and the short forms m l c v
// y h re that common exporters define), the transformations (translate,
// scale, rotate, concat, cm, gsave, grestore) and a little arithmetic. Painted
// subpaths become polylines in mm; clipping paths are dropped. Procedures and
// strings are skipped, not run.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/toolslib/dessin.h"

namespace korvane::outils {

namespace {

constexpr double MmParPoint = 25.4 / 72;

// a b c d e f: x' = a x + c y + e, y' = b x + d y + f.
using Matrice = std::array<double, 6>;
constexpr Matrice Identite{1, 0, 0, 1, 0, 0};

Matrice Produit(const Matrice& m, const Matrice& ctm) {  // m then ctm
    return {m[0] * ctm[0] + m[1] * ctm[2], m[0] * ctm[1] + m[1] * ctm[3],
            m[2] * ctm[0] + m[3] * ctm[2], m[2] * ctm[1] + m[3] * ctm[3],
            m[4] * ctm[0] + m[5] * ctm[2] + ctm[4], m[4] * ctm[1] + m[5] * ctm[3] + ctm[5]};
}

struct Valeur {
    enum Type { Nombre, Tableau, Autre } type = Autre;
    double v = 0;
    std::vector<double> tableau;
};

bool Delimiteur(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}
bool Blanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

class LecteurEps {
public:
    explicit LecteurEps(std::string_view t) : t_(t) {}

    bool lire(Dessin& dessin) {
        dessin_ = &dessin;
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (Blanc(c)) {
                ++i_;
            } else if (c == '%') {
                while (i_ < t_.size() && t_[i_] != '\n' && t_[i_] != '\r') ++i_;
            } else if (c == '(') {
                sauterChaine();
                empiler({});
            } else if (c == '<') {
                if (i_ + 1 < t_.size() && t_[i_ + 1] == '<') {
                    i_ += 2;
                } else {
                    const std::size_t fin = t_.find('>', i_);
                    i_ = fin == std::string_view::npos ? t_.size() : fin + 1;
                }
                empiler({});
            } else if (c == '>') {
                ++i_;
            } else if (c == '{') {
                sauterProcedure();
                empiler({});
            } else if (c == '[') {
                ++i_;
                marqueTableau_.push_back(pile_.size());
            } else if (c == ']') {
                ++i_;
                fermerTableau();
            } else if (c == '/' || c == ')' || c == '}') {
                ++i_;
                if (c == '/') lireMot();
                empiler({});
            } else {
                const std::string_view mot = lireMot();
                double v = 0;
                const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
                if (ec == std::errc() && fin == mot.data() + mot.size() && std::isfinite(v)) {
                    empiler({Valeur::Nombre, v, {}});
                } else if (!operateur(mot)) {
                    pile_.clear();
                    marqueTableau_.clear();
                }
                if (tropDePoints()) return false;
            }
        }
        terminerChemin(true);
        return dessin.NombrePolylignes() > 0;
    }

private:
    std::string_view lireMot() {
        const std::size_t d = i_;
        while (i_ < t_.size() && !Blanc(t_[i_]) && !Delimiteur(t_[i_])) ++i_;
        if (i_ == d && i_ < t_.size()) ++i_;
        return t_.substr(d, i_ - d);
    }

    void sauterChaine() {
        int niveau = 0;
        while (i_ < t_.size()) {
            const char c = t_[i_++];
            if (c == '\\') ++i_;
            else if (c == '(') ++niveau;
            else if (c == ')' && --niveau == 0) return;
        }
    }

    void sauterProcedure() {
        int niveau = 0;
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (c == '(') {
                sauterChaine();
                continue;
            }
            if (c == '%') {
                while (i_ < t_.size() && t_[i_] != '\n' && t_[i_] != '\r') ++i_;
                continue;
            }
            ++i_;
            if (c == '{') ++niveau;
            else if (c == '}' && --niveau == 0) return;
        }
    }

    void empiler(Valeur v) {
        if (pile_.size() >= 10000) {  // nothing we run needs a deep stack
            pile_.clear();
            marqueTableau_.clear();
        }
        pile_.push_back(std::move(v));
    }

    void fermerTableau() {
        if (marqueTableau_.empty()) return;
        const std::size_t debut = std::min(marqueTableau_.back(), pile_.size());
        marqueTableau_.pop_back();
        Valeur t{Valeur::Tableau, 0, {}};
        for (std::size_t k = debut; k < pile_.size(); ++k) {
            if (pile_[k].type != Valeur::Nombre) t.type = Valeur::Autre;
            t.tableau.push_back(pile_[k].v);
        }
        pile_.resize(debut);
        empiler(std::move(t));
    }

    // The n numbers on top of the stack, popped; false (and the stack
    // cleared) when there are fewer.
    bool nombres(std::size_t n, double* v) {
        if (pile_.size() < n) {
            pile_.clear();
            return false;
        }
        bool ok = true;
        for (std::size_t k = 0; k < n; ++k) {
            const Valeur& e = pile_[pile_.size() - n + k];
            ok = ok && e.type == Valeur::Nombre;
            v[k] = e.v;
        }
        pile_.resize(pile_.size() - n);
        return ok;
    }

    PointDessin image(double x, double y) const {
        return {(ctm_[0] * x + ctm_[2] * y + ctm_[4]) * MmParPoint,
                (ctm_[1] * x + ctm_[3] * y + ctm_[5]) * MmParPoint};
    }
    // The current point back in user space, for the relative operators.
    bool utilisateur(double& x, double& y) const {
        const double det = ctm_[0] * ctm_[3] - ctm_[1] * ctm_[2];
        if (!aPoint_ || det == 0) return false;
        const double dx = courant_.x / MmParPoint - ctm_[4], dy = courant_.y / MmParPoint - ctm_[5];
        x = (ctm_[3] * dx - ctm_[2] * dy) / det;
        y = (-ctm_[1] * dx + ctm_[0] * dy) / det;
        return true;
    }

    // Every point drawn counts against the bound; past it the file is refused.
    bool tropDePoints() const {
        return total_ + sousChemin_.size() > NombrePointsMaxi;
    }
    void compter(const Polyligne& p) { total_ += p.size(); }

    void deplacer(PointDessin p) {
        if (sousChemin_.size() >= 2) {
            compter(sousChemin_);
            chemin_.push_back(std::move(sousChemin_));
        }
        sousChemin_.clear();
        sousChemin_.push_back(p);
        debut_ = courant_ = p;
        aPoint_ = true;
    }
    void tracer(PointDessin p) {
        if (!aPoint_) return deplacer(p);
        if (sousChemin_.empty()) sousChemin_.push_back(courant_);
        sousChemin_.push_back(p);
        courant_ = p;
    }
    void courbe(PointDessin p1, PointDessin p2, PointDessin p3) {
        if (!aPoint_) deplacer(p1);
        if (sousChemin_.empty()) sousChemin_.push_back(courant_);
        AjouterBezier(sousChemin_, courant_, p1, p2, p3);
        courant_ = p3;
    }
    void fermer() {
        if (sousChemin_.size() >= 2) {
            if (!Confondus(sousChemin_.back(), debut_)) sousChemin_.push_back(debut_);
            compter(sousChemin_);
            chemin_.push_back(std::move(sousChemin_));
        }
        sousChemin_.clear();
        courant_ = debut_;
    }
    // Painted (or left at the end): kept; a clipping path: dropped.
    void terminerChemin(bool garder) {
        if (sousChemin_.size() >= 2) {
            compter(sousChemin_);
            chemin_.push_back(std::move(sousChemin_));
        }
        sousChemin_.clear();
        if (garder && !decoupe_) {
            for (const Polyligne& p : chemin_) dessin_->Ajouter(p);
        } else {
            for (const Polyligne& p : chemin_) total_ -= p.size();
        }
        chemin_.clear();
        decoupe_ = false;
        aPoint_ = false;
    }

    bool operateur(std::string_view op) {
        double v[6];
        if (op == "moveto" || op == "m") {
            if (nombres(2, v)) deplacer(image(v[0], v[1]));
        } else if (op == "lineto" || op == "l" || op == "L") {
            if (nombres(2, v)) tracer(image(v[0], v[1]));
        } else if (op == "rmoveto" || op == "rlineto") {
            double x, y;
            if (nombres(2, v) && utilisateur(x, y)) {
                const PointDessin p = image(x + v[0], y + v[1]);
                op == "rmoveto" ? deplacer(p) : tracer(p);
            }
        } else if (op == "curveto" || op == "c" || op == "C") {
            if (nombres(6, v)) courbe(image(v[0], v[1]), image(v[2], v[3]), image(v[4], v[5]));
        } else if (op == "rcurveto") {
            double x, y;
            if (nombres(6, v) && utilisateur(x, y))
                courbe(image(x + v[0], y + v[1]), image(x + v[2], y + v[3]), image(x + v[4], y + v[5]));
        } else if (op == "v") {
            if (nombres(4, v) && aPoint_) courbe(courant_, image(v[0], v[1]), image(v[2], v[3]));
        } else if (op == "y") {
            if (nombres(4, v)) {
                const PointDessin p3 = image(v[2], v[3]);
                courbe(image(v[0], v[1]), p3, p3);
            }
        } else if (op == "closepath" || op == "h") {
            fermer();
        } else if (op == "re") {
            if (nombres(4, v)) {
                deplacer(image(v[0], v[1]));
                tracer(image(v[0] + v[2], v[1]));
                tracer(image(v[0] + v[2], v[1] + v[3]));
                tracer(image(v[0], v[1] + v[3]));
                fermer();
            }
        } else if (op == "stroke" || op == "S" || op == "fill" || op == "f" || op == "F" ||
                   op == "f*" || op == "eofill" || op == "B" || op == "B*") {
            terminerChemin(true);
        } else if (op == "s" || op == "b" || op == "b*") {
            fermer();
            terminerChemin(true);
        } else if (op == "newpath" || op == "n") {
            terminerChemin(!decoupe_);
        } else if (op == "clip" || op == "eoclip" || op == "W" || op == "W*") {
            decoupe_ = true;
        } else if (op == "gsave" || op == "q") {
            if (pileCtm_.size() < 1000) pileCtm_.push_back(ctm_);
        } else if (op == "grestore" || op == "Q") {
            if (!pileCtm_.empty()) {
                ctm_ = pileCtm_.back();
                pileCtm_.pop_back();
            }
        } else if (op == "translate") {
            if (nombres(2, v)) ctm_ = Produit({1, 0, 0, 1, v[0], v[1]}, ctm_);
        } else if (op == "scale") {
            if (nombres(2, v)) ctm_ = Produit({v[0], 0, 0, v[1], 0, 0}, ctm_);
        } else if (op == "rotate") {
            if (nombres(1, v)) {
                const double a = v[0] * Pi / 180;
                ctm_ = Produit({std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0}, ctm_);
            }
        } else if (op == "cm") {
            if (nombres(6, v)) ctm_ = Produit({v[0], v[1], v[2], v[3], v[4], v[5]}, ctm_);
        } else if (op == "concat") {
            if (!pile_.empty() && pile_.back().type == Valeur::Tableau && pile_.back().tableau.size() == 6) {
                const auto& t = pile_.back().tableau;
                ctm_ = Produit({t[0], t[1], t[2], t[3], t[4], t[5]}, ctm_);
            }
            if (!pile_.empty()) pile_.pop_back();
        } else if (op == "add" || op == "sub" || op == "mul" || op == "div") {
            if (nombres(2, v)) {
                double r = op == "add" ? v[0] + v[1] : op == "sub" ? v[0] - v[1]
                         : op == "mul" ? v[0] * v[1] : (v[1] != 0 ? v[0] / v[1] : NAN);
                if (std::isfinite(r)) empiler({Valeur::Nombre, r, {}});
            }
        } else if (op == "neg") {
            if (nombres(1, v)) empiler({Valeur::Nombre, -v[0], {}});
        } else if (op == "pop") {
            if (!pile_.empty()) pile_.pop_back();
        } else if (op == "exch") {
            if (pile_.size() >= 2) std::swap(pile_[pile_.size() - 1], pile_[pile_.size() - 2]);
        } else if (op == "dup") {
            if (!pile_.empty()) empiler(pile_.back());
        } else {
            return false;
        }
        return true;
    }

    std::string_view t_;
    std::size_t i_ = 0;
    Dessin* dessin_ = nullptr;
    std::vector<Valeur> pile_;
    std::vector<std::size_t> marqueTableau_;
    Matrice ctm_ = Identite;
    std::vector<Matrice> pileCtm_;
    std::vector<Polyligne> chemin_;  // closed subpaths of the current path
    Polyligne sousChemin_;
    PointDessin debut_, courant_;
    bool aPoint_ = false;
    bool decoupe_ = false;
    std::size_t total_ = 0;
};

// The PostScript section of a file: a DOS EPS binary header points to it.
std::string_view SectionPostScript(std::string_view octets) {
    if (octets.size() >= 12 && static_cast<unsigned char>(octets[0]) == 0xC5 &&
        static_cast<unsigned char>(octets[1]) == 0xD0 && static_cast<unsigned char>(octets[2]) == 0xD3 &&
        static_cast<unsigned char>(octets[3]) == 0xC6) {
        auto lu32 = [&](std::size_t k) {
            std::uint32_t v = 0;
            for (int b = 3; b >= 0; --b) v = v << 8 | static_cast<unsigned char>(octets[k + b]);
            return static_cast<std::size_t>(v);
        };
        const std::size_t debut = lu32(4), longueur = lu32(8);
        if (debut > octets.size() || longueur > octets.size() - debut) return {};
        return octets.substr(debut, longueur);
    }
    return octets;
}

}  // namespace

bool LireEps(const std::string& octets, Dessin& dessin) {
    std::string_view ps = SectionPostScript(octets);
    std::size_t d = 0;
    while (d < ps.size() && Blanc(ps[d])) ++d;
    if (ps.substr(d, 2) != "%!") return false;
    return LecteurEps(ps.substr(d)).lire(dessin);
}

}  // namespace korvane::outils
