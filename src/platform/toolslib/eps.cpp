// PostScript drawings (.eps, .ps): the path operators (moveto, lineto,
// curveto, arc, arcn, arct, arcto, closepath, rmoveto, rlineto, rcurveto,
// rectstroke, rectfill, and the short forms m l c v y h re that common
// exporters define), the transformations (translate, scale, rotate, concat,
// cm, gsave, grestore) and a little arithmetic. Painted subpaths become
// polylines in mm; clipping paths are dropped. Procedures and strings are
// skipped, not run: a name defined as a procedure that only calls one known
// operator stands for that operator; any other procedure that builds or
// paints a path, and any unknown operator met while a path is being built,
// mark the drawing as read in part (Dessin::partiesOmises).

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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
    enum Type { Nombre, Tableau, Nom, Procedure, Autre } type = Autre;
    double v = 0;
    std::vector<double> tableau;
    std::string_view texte;  // a name without its "/"; a procedure's body
    bool dessine = false;    // a procedure that builds or paints a path
};

bool Delimiteur(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}
bool Blanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// The operators that build or paint a path, whether the reader runs them or not.
bool OperateurDeChemin(std::string_view op) {
    static const std::unordered_set<std::string_view> ops{
        "moveto", "lineto", "curveto", "rmoveto", "rlineto", "rcurveto", "arc", "arcn", "arct", "arcto",
        "closepath", "charpath", "strokepath", "clippath", "pathforall", "uappend", "ustroke", "ufill",
        "ueofill", "rectstroke", "rectfill", "stroke", "fill", "eofill", "m", "l", "c", "v", "y", "h",
        "re", "S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "L", "C"};
    return ops.contains(op);
}

// Known operators that leave the path and the transformation alone (state of
// the pen and colours, text, images, stack and dictionaries): met while a
// path is being built, they take nothing from it.
bool SansEffetSurLeChemin(std::string_view op) {
    static const std::unordered_set<std::string_view> ops{
        "setlinewidth", "setlinecap", "setlinejoin", "setmiterlimit", "setdash", "setflat", "setstrokeadjust",
        "setgray", "setrgbcolor", "setcmykcolor", "sethsbcolor", "setcolor", "setcolorspace", "setpattern",
        "setoverprint", "setsmoothness", "settransfer", "sethalftone", "setscreen", "currentlinewidth",
        "currentgray", "currentrgbcolor", "w", "J", "j", "M", "d", "i", "ri", "gs", "g", "G", "rg", "RG",
        "k", "K", "cs", "CS", "sc", "SC", "scn", "SCN", "def", "bind", "load", "store", "where", "known",
        "begin", "end", "dict", "currentdict", "userdict", "globaldict", "systemdict", "statusdict", "save",
        "restore", "copy", "index", "roll", "clear", "cleartomark", "mark", "count", "counttomark", "array",
        "string", "length", "get", "put", "getinterval", "putinterval", "aload", "astore", "readonly",
        "executeonly", "noaccess", "cvi", "cvr", "cvx", "cvn", "cvs", "cvlit", "type", "eq", "ne", "gt",
        "ge", "lt", "le", "and", "or", "not", "xor", "true", "false", "null", "if", "ifelse", "show", "ashow",
        "widthshow", "awidthshow", "kshow", "xshow", "yshow", "xyshow", "glyphshow", "stringwidth",
        "findfont", "scalefont", "makefont", "setfont", "selectfont", "definefont", "BT", "ET", "Tf", "Td",
        "TD", "Tm", "T*", "Tj", "TJ", "'", "\"", "Tc", "Tw", "Tz", "TL", "Tr", "Ts", "image", "imagemask",
        "colorimage", "Do", "BI", "ID", "EI", "sh", "shfill", "showpage", "copypage", "setpagedevice",
        "rectclip", "initclip", "flattenpath", "reversepath", "MP", "DP", "BMC", "BDC", "EMC", "pdfmark"};
    return ops.contains(op);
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
                const std::size_t debut = i_;
                sauterProcedure();
                Valeur p{Valeur::Procedure, 0, {}, t_.substr(debut, i_ - debut), false};
                p.dessine = Dessine(p.texte);
                empiler(std::move(p));
            } else if (c == '[') {
                ++i_;
                marqueTableau_.push_back(pile_.size());
            } else if (c == ']') {
                ++i_;
                fermerTableau();
            } else if (c == '/') {
                ++i_;
                if (i_ < t_.size() && t_[i_] == '/') ++i_;  // an immediately evaluated name
                empiler({Valeur::Nom, 0, {}, lireMot(), false});
            } else if (c == ')' || c == '}') {
                ++i_;
                empiler({});
            } else {
                const std::string_view mot = lireMot();
                double v = 0;
                const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
                if (ec == std::errc() && fin == mot.data() + mot.size() && std::isfinite(v)) {
                    empiler({Valeur::Nombre, v, {}, {}, false});
                } else if (const auto alias = alias_.find(mot); alias != alias_.end()) {
                    if (!operateur(alias->second)) inconnu(alias->second);
                } else if (!operateur(mot)) {
                    inconnu(mot);
                }
                if (tropDePoints()) return false;
            }
        }
        terminerChemin(true);
        dessin.partiesOmises = dessin.partiesOmises || omis_;
        return dessin.NombrePolylignes() > 0;
    }

private:
    // A word the reader does not run: its operands are dropped. A procedure
    // that draws, called or handed to any operator (if, exec, repeat...),
    // leaves part of the drawing out; so does an unknown operator met while a
    // path is being built, once that path is painted.
    void inconnu(std::string_view mot) {
        const bool procedure = proceduresDessin_.contains(mot) ||
            std::any_of(pile_.begin(), pile_.end(), [](const Valeur& v) { return v.dessine; });
        if (procedure) omis_ = true;
        else if (cheminEnCours() && !SansEffetSurLeChemin(mot)) incomplet_ = true;
        pile_.clear();
        marqueTableau_.clear();
    }

    bool cheminEnCours() const { return aPoint_ || !chemin_.empty() || !sousChemin_.empty(); }

    // Whether a procedure's body builds or paints a path: one of the path
    // operators, or a procedure defined earlier that does, anywhere in it.
    bool Dessine(std::string_view corps) const {
        std::size_t k = 0;
        while (k < corps.size()) {
            const char c = corps[k];
            if (c == '(') {
                int niveau = 0;
                while (k < corps.size()) {
                    const char d = corps[k++];
                    if (d == '\\') ++k;
                    else if (d == '(') ++niveau;
                    else if (d == ')' && --niveau == 0) break;
                }
            } else if (c == '%') {
                while (k < corps.size() && corps[k] != '\n' && corps[k] != '\r') ++k;
            } else if (c == '<') {
                const std::size_t fin = corps.find('>', k);
                k = fin == std::string_view::npos ? corps.size() : fin + 1;
            } else if (c == '/') {
                ++k;
                while (k < corps.size() && !Blanc(corps[k]) && !Delimiteur(corps[k])) ++k;
            } else if (Blanc(c) || Delimiteur(c)) {
                ++k;
            } else {
                const std::size_t d = k;
                while (k < corps.size() && !Blanc(corps[k]) && !Delimiteur(corps[k])) ++k;
                const std::string_view mot = corps.substr(d, k - d);
                if (OperateurDeChemin(mot) || proceduresDessin_.contains(mot)) return true;
                if (const auto a = alias_.find(mot); a != alias_.end() && OperateurDeChemin(a->second)) return true;
            }
        }
        return false;
    }

    // "/nom { operateur } def": the one word of the body when it is an
    // operator the reader runs.
    std::string_view OperateurSeul(std::string_view corps) const {
        if (corps.size() < 2) return {};
        std::string_view m = corps.substr(1, corps.size() - 2);
        while (!m.empty() && Blanc(m.front())) m.remove_prefix(1);
        while (!m.empty() && Blanc(m.back())) m.remove_suffix(1);
        if (m.empty() || std::any_of(m.begin(), m.end(), [](char c) { return Blanc(c) || Delimiteur(c); }))
            return {};
        return OperateurDeChemin(m) || Transformation(m) ? m : std::string_view{};
    }
    static bool Transformation(std::string_view op) {
        return op == "gsave" || op == "grestore" || op == "translate" || op == "scale" || op == "rotate" ||
               op == "concat" || op == "newpath" || op == "clip" || op == "eoclip";
    }

    void definir() {
        if (pile_.size() < 2) {
            pile_.clear();
            return;
        }
        const Valeur valeur = std::move(pile_.back());
        const Valeur cle = std::move(pile_[pile_.size() - 2]);
        pile_.resize(pile_.size() - 2);
        if (cle.type != Valeur::Nom) return;
        proceduresDessin_.erase(cle.texte);
        alias_.erase(cle.texte);
        if (valeur.type != Valeur::Procedure) return;
        if (const std::string_view op = OperateurSeul(valeur.texte); !op.empty())
            alias_[cle.texte] = op;
        else if (valeur.dessine)
            proceduresDessin_.insert(cle.texte);
    }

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
        Valeur t{Valeur::Tableau, 0, {}, {}, false};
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

    // The largest factor by which the current transformation stretches a length.
    double etirement() const {
        const double a = ctm_[0], b = ctm_[1], c = ctm_[2], d = ctm_[3];
        const double s = a * a + b * b + c * c + d * d, det = a * d - b * c;
        return std::sqrt((s + std::sqrt(std::max(0.0, s * s - 4 * det * det))) / 2);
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
    // The arc of centre (cx, cy) and radius r in user space, from angle a1
    // over the signed sweep (radians), after a line from the current point to
    // its start. Its chords stay within the tolerance of the arc's image,
    // an ellipse under an uneven scale: equal steps of the parameter, as many
    // as the circle of the largest stretched radius needs.
    void arc(double cx, double cy, double r, double a1, double balayage) {
        const PointDessin debut = image(cx + r * std::cos(a1), cy + r * std::sin(a1));
        if (!aPoint_) deplacer(debut);
        else if (!Confondus(courant_, debut)) tracer(debut);
        if (sousChemin_.empty()) sousChemin_.push_back(courant_);
        const int n = SegmentsArc(std::fabs(r) * etirement() * MmParPoint, balayage);
        for (int i = 1; i <= n; ++i) {
            const double a = a1 + balayage * i / n;
            sousChemin_.push_back(image(cx + r * std::cos(a), cy + r * std::sin(a)));
        }
        courant_ = sousChemin_.back();
    }
    // arc (counter-clockwise) and arcn: the end angle is brought within a
    // turn past the start in the arc's direction; a sweep of more than a
    // turn draws one turn and the rest.
    void arcDegres(double cx, double cy, double r, double a1, double a2, bool horaire) {
        double balayage = horaire ? a1 - a2 : a2 - a1;
        if (balayage < 0) balayage = std::fmod(360 - std::fmod(-balayage, 360), 360);
        else if (balayage > 360) balayage = 360 + std::fmod(balayage, 360);
        arc(cx, cy, r, a1 * Pi / 180, (horaire ? -balayage : balayage) * Pi / 180);
    }
    // arct and arcto: the arc of radius r tangent to the line from the
    // current point to (x1, y1) and to the line from there to (x2, y2), after
    // a line to its first tangent point. Its two tangent points (user space)
    // in t; false without a current point.
    bool arcTangent(double x1, double y1, double x2, double y2, double r, double t[4]) {
        double x0, y0;
        if (!utilisateur(x0, y0)) return false;
        const double ux = x0 - x1, uy = y0 - y1, vx = x2 - x1, vy = y2 - y1;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        r = std::fabs(r);
        const double sinus = lu > 0 && lv > 0 ? (ux * vy - uy * vx) / (lu * lv) : 0;
        const double cosinus = lu > 0 && lv > 0 ? (ux * vx + uy * vy) / (lu * lv) : 1;
        const double theta = std::atan2(std::fabs(sinus), cosinus);  // between the two legs
        if (r == 0 || std::fabs(sinus) < 1e-12) {
            // Legs in line: a line to the corner, both tangent points there.
            tracer(image(x1, y1));
            t[0] = t[2] = x1;
            t[1] = t[3] = y1;
            return true;
        }
        const double d = r / std::tan(theta / 2);
        t[0] = x1 + ux / lu * d;
        t[1] = y1 + uy / lu * d;
        t[2] = x1 + vx / lv * d;
        t[3] = y1 + vy / lv * d;
        const double bx = ux / lu + vx / lv, by = uy / lu + vy / lv, lb = std::hypot(bx, by);
        const double h = r / std::sin(theta / 2);
        const double cx = x1 + bx / lb * h, cy = y1 + by / lb * h;
        // A turn to the left (the legs' cross product negative) is counter-clockwise.
        const double balayage = (Pi - theta) * (sinus < 0 ? 1 : -1);
        arc(cx, cy, r, std::atan2(t[1] - cy, t[0] - cx), balayage);
        return true;
    }
    // rectstroke and rectfill: a rectangle painted at once, the current path untouched.
    void rectangle(double x, double y, double w, double h) {
        const Polyligne p{image(x, y), image(x + w, y), image(x + w, y + h), image(x, y + h), image(x, y)};
        total_ += p.size();
        dessin_->Ajouter(p);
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
            omis_ = omis_ || incomplet_;
        } else {
            for (const Polyligne& p : chemin_) total_ -= p.size();
        }
        chemin_.clear();
        decoupe_ = false;
        aPoint_ = false;
        incomplet_ = false;
    }

    bool operateur(std::string_view op) {
        double v[6];
        // A path operator whose operands are not all there (something before
        // it was not understood), or that needs a current point and has none,
        // leaves the path incomplete.
        const auto lus = [&](std::size_t n) {
            if (nombres(n, v)) return true;
            incomplet_ = true;
            return false;
        };
        const auto depuis = [&](double& x, double& y) {
            if (utilisateur(x, y)) return true;
            incomplet_ = true;
            return false;
        };
        if (op == "moveto" || op == "m") {
            if (lus(2)) deplacer(image(v[0], v[1]));
        } else if (op == "lineto" || op == "l" || op == "L") {
            if (!aPoint_) incomplet_ = true;
            if (lus(2)) tracer(image(v[0], v[1]));
        } else if (op == "rmoveto" || op == "rlineto") {
            double x, y;
            if (lus(2) && depuis(x, y)) {
                const PointDessin p = image(x + v[0], y + v[1]);
                op == "rmoveto" ? deplacer(p) : tracer(p);
            }
        } else if (op == "curveto" || op == "c" || op == "C") {
            if (!aPoint_) incomplet_ = true;
            if (lus(6)) courbe(image(v[0], v[1]), image(v[2], v[3]), image(v[4], v[5]));
        } else if (op == "rcurveto") {
            double x, y;
            if (lus(6) && depuis(x, y))
                courbe(image(x + v[0], y + v[1]), image(x + v[2], y + v[3]), image(x + v[4], y + v[5]));
        } else if (op == "v") {
            if (!aPoint_) incomplet_ = true;
            if (lus(4) && aPoint_) courbe(courant_, image(v[0], v[1]), image(v[2], v[3]));
        } else if (op == "y") {
            if (!aPoint_) incomplet_ = true;
            if (lus(4)) {
                const PointDessin p3 = image(v[2], v[3]);
                courbe(image(v[0], v[1]), p3, p3);
            }
        } else if (op == "arc" || op == "arcn") {
            if (lus(5)) arcDegres(v[0], v[1], v[2], v[3], v[4], op == "arcn");
        } else if (op == "arct" || op == "arcto") {
            double t[4];
            if (!lus(5)) return true;
            if (!arcTangent(v[0], v[1], v[2], v[3], v[4], t)) incomplet_ = true;
            else if (op == "arcto")
                for (const double x : t) empiler({Valeur::Nombre, x, {}, {}, false});
        } else if (op == "rectstroke" || op == "rectfill") {
            if (nombres(4, v)) rectangle(v[0], v[1], v[2], v[3]);
            else omis_ = true;
        } else if (op == "currentpoint") {
            double x, y;
            if (utilisateur(x, y)) {
                empiler({Valeur::Nombre, x, {}, {}, false});
                empiler({Valeur::Nombre, y, {}, {}, false});
            } else {
                pile_.clear();
            }
        } else if (op == "def") {
            definir();
        } else if (op == "bind") {
            // The procedure stays on the stack as it is.
        } else if (op == "closepath" || op == "h") {
            fermer();
        } else if (op == "re") {
            if (lus(4)) {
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
                if (std::isfinite(r)) empiler({Valeur::Nombre, r, {}, {}, false});
            }
        } else if (op == "neg") {
            if (nombres(1, v)) empiler({Valeur::Nombre, -v[0], {}, {}, false});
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
    bool incomplet_ = false;  // the path being built lacks a part the reader did not run
    bool omis_ = false;       // a painted path lacked such a part
    std::size_t total_ = 0;
    std::unordered_set<std::string_view> proceduresDessin_;         // defined procedures that draw
    std::unordered_map<std::string_view, std::string_view> alias_;  // "/nom {operateur} def"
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
