// DXF drawings through dxflib: LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE,
// POLYLINE/VERTEX (bulges flattened), SPLINE (flattened; one given by its fit
// points alone is the cubic that interpolates them) and INSERT of blocks,
// arrays included. Lines, arcs and open curves that meet end to end are
// joined into one polyline. The text is checked and tidied before dxflib sees
// it: group names in any case, counts that the file cannot hold refused,
// groups of no use to the geometry left out. The unit the header declares
// ($INSUNITS, else $MEASUREMENT) is reported, and the coordinates are taken
// as millimetres whatever it says: drawings made in millimetres under a
// header that says inches are common.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "platform/toolslib/dessin.h"

namespace korvane::outils {

namespace {

std::string Majuscules(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::string_view RognerVue(std::string_view s) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; };
    while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
    return s;
}

// Longest line dxflib reads whole (its buffer holds DL_DXF_MAXLINE bytes).
constexpr std::size_t LongueurLigneMaxi = DL_DXF_MAXLINE - 24;

// The entities whose group codes give a number of items dxflib reads.
enum class AvecComptes { Non, LwPolyligne, Spline, Repere, Hachure };

AvecComptes ComptesDe(std::string_view entite) {
    if (entite == "LWPOLYLINE") return AvecComptes::LwPolyligne;
    if (entite == "SPLINE") return AvecComptes::Spline;
    if (entite == "LEADER") return AvecComptes::Repere;
    if (entite == "HATCH") return AvecComptes::Hachure;
    return AvecComptes::Non;
}

bool EstUnCompte(AvecComptes entite, int code) {
    switch (entite) {
        case AvecComptes::LwPolyligne: return code == 90;
        case AvecComptes::Spline: return code == 72 || code == 73 || code == 74;
        case AvecComptes::Repere: return code == 76;
        case AvecComptes::Hachure:
            return code == 78 || code == 79 || code == 91 || code == 93 || (code >= 95 && code <= 98);
        case AvecComptes::Non: return false;
    }
    return false;
}

// Groups that say nothing of the geometry read here: handles and owners,
// layer, line type, colour and the other display properties, subclass
// markers, application groups and extended data. They are left out before
// dxflib parses the text, which then does that much less work.
bool GroupeInutile(int code) {
    switch (code) {
        case 5: case 6: case 8: case 48: case 62: case 100: case 102: case 330: case 360:
        case 370: case 390: case 420: case 430: case 440:
            return true;
        default:
            return code >= 1000 && code <= 1071;
    }
}

// Tidies the group codes and values in place: the code lines trimmed, "0"
// values (entity and section markers) and section names in upper case, line
// ends "\n", the groups of no use left out. No line grows, so the text is
// rewritten over itself. False for a file that is not a text DXF or whose
// counts cannot be right; else nbPaires tells how many groups the file holds
// at most.
bool PreparerDxf(std::string& texte, std::size_t& nbPaires) {
    if (texte.rfind("AutoCAD Binary DXF", 0) == 0) return false;
    // Lines end with LF (after a CR or not) or, in a file without any LF, with
    // the lone CR of older Mac programs.
    const char fin = texte.find('\n') == std::string::npos ? '\r' : '\n';
    if (!texte.empty() && texte.back() != fin) texte += fin;  // every line ends
    const long long paires = static_cast<long long>(std::count(texte.begin(), texte.end(), fin) / 2 + 1);
    nbPaires = static_cast<std::size_t>(paires);
    char* const t = texte.data();
    const std::size_t taille = texte.size();
    std::size_t d = 0, e = 0;  // read and write positions, e <= d
    auto ligne = [&](std::string_view& l) {
        if (d >= taille) return false;
        const void* f = std::memchr(t + d, fin, taille - d);
        const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(f) - t);
        l = std::string_view(t + d, pos - d);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        d = pos + 1;
        return true;
    };
    auto ecrire = [&](std::string_view v) {
        std::memmove(t + e, v.data(), v.size());
        e += v.size();
        t[e++] = '\n';
    };
    AvecComptes entite = AvecComptes::Non;
    bool apresSection = false;
    bool unGroupe = false;
    std::string_view lc, lv;
    while (ligne(lc) && ligne(lv)) {
        // dxflib loops for ever on a line longer than its buffer: the longest
        // values (texts) are cut to fit.
        lv = lv.substr(0, LongueurLigneMaxi);
        const std::string_view code = RognerVue(lc);
        int c = -1;
        const auto [finCode, ec] = std::from_chars(code.data(), code.data() + code.size(), c);
        if (ec != std::errc() || finCode != code.data() + code.size() || c < 0) return false;
        if (GroupeInutile(c)) {
            apresSection = false;
            continue;
        }
        char chiffres[16];
        const auto [finChiffres, ec2] = std::to_chars(chiffres, chiffres + sizeof chiffres, c);
        // Not the text: it may be padded to any length.
        ecrire(std::string_view(chiffres, static_cast<std::size_t>(finChiffres - chiffres)));
        if (c == 0 || (c == 2 && apresSection)) {
            const std::string_view v = RognerVue(lv);
            const std::size_t debut = e;
            ecrire(v);
            for (std::size_t k = debut; k + 1 < e; ++k)
                t[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[k])));
            const std::string_view nom(t + debut, e - 1 - debut);
            if (c == 0) {
                entite = ComptesDe(nom);
                apresSection = nom == "SECTION";
                unGroupe = true;
            } else {
                apresSection = false;
            }
        } else {
            apresSection = false;
            if (EstUnCompte(entite, c)) {
                // dxflib sizes its arrays by these counts: none may exceed
                // what the file can hold (a little slack for small flags).
                const std::string_view v = RognerVue(lv);
                long long n = -1;
                const auto [f2, e2] = std::from_chars(v.data(), v.data() + v.size(), n);
                if (e2 != std::errc() || n < 0 || n > paires + 1024) return false;
            }
            ecrire(lv);
        }
    }
    texte.resize(e);
    return unGroupe;
}

// The traced elements of the drawing, or of a block, end to end in one
// array: piece k is points[debut, fin), joinable to the pieces whose ends it
// meets or not.
struct Morceau {
    uint32_t debut, fin;
    bool raccordable;
};
struct Traces {
    Polyligne points;
    std::vector<Morceau> morceaux;
};

// Room for n items, at least doubling so that many insertions stay linear.
template <class T>
void Reserver(std::vector<T>& v, std::size_t n) {
    if (n > v.capacity()) v.reserve(std::max(n, 2 * v.capacity()));
}

class CollecteurDxf : public DL_CreationAdapter {
public:
    Traces traces;
    std::string commentaire;
    bool tropGrand = false;
    // The header's $INSUNITS and $MEASUREMENT, -1 when absent.
    int unites = -1, mesure = -1;

    void setVariableInt(const std::string& cle, int valeur, int) override {
        const std::string nom = Majuscules(cle);
        if (nom == "$INSUNITS") unites = valeur;
        else if (nom == "$MEASUREMENT") mesure = valeur;
    }
    // The unit the header declares, numbered as $INSUNITS: $MEASUREMENT
    // alone says imperial (inches) or metric (millimetres).
    int16_t UniteDeclaree() const {
        if (unites >= 0 && unites <= INT16_MAX) return static_cast<int16_t>(unites);
        if (unites < 0 && mesure == 0) return 1;
        if (unites < 0 && mesure == 1) return 4;
        return 0;
    }

    void addComment(const std::string& texte) override {
        if (!commentaire.empty()) commentaire += "\r\n";
        if (commentaire.size() < 1024) commentaire += texte;
    }

    void addBlock(const DL_BlockData& b) override {
        finir();
        blocCourant_ = &blocs_[Majuscules(b.name)];
        blocCourant_->base = {b.bpx, b.bpy};
    }
    void endBlock() override {
        finir();
        blocCourant_ = nullptr;
    }

    void addLine(const DL_LineData& l) override {
        finir();
        Polyligne& p = commencer();
        p.push_back({l.x1, l.y1});
        p.push_back({l.x2, l.y2});
        terminer(true);
    }

    void addArc(const DL_ArcData& a) override {
        finir();
        double balayage = std::fmod(a.angle2 - a.angle1, 360.0);
        if (balayage <= 0) balayage += 360;
        AjouterArc(commencer(), a.cx, a.cy, a.radius, a.angle1 * Pi / 180, balayage * Pi / 180, true);
        ocs();
        terminer(true);
    }

    void addCircle(const DL_CircleData& c) override {
        finir();
        Polyligne& p = commencer();
        AjouterArc(p, c.cx, c.cy, c.radius, 0, 2 * Pi, true);
        p.back() = p[debut_];
        ocs();
        terminer(false);
    }

    void addEllipse(const DL_EllipseData& e) override {
        finir();
        const double grand = std::hypot(e.mx, e.my);
        if (!(grand > 0) || !std::isfinite(e.ratio)) return;
        const double sens = extrusionInversee() ? -1 : 1;
        const double px = -e.my * e.ratio * sens, py = e.mx * e.ratio * sens;
        double balayage = e.angle2 - e.angle1;
        const bool complete = std::fabs(std::fabs(balayage) - 2 * Pi) < 1e-9 || balayage == 0;
        if (complete) balayage = 2 * Pi;
        else if (balayage < 0) balayage += 2 * Pi * std::ceil(-balayage / (2 * Pi));
        // Equal parameter steps: the gap is largest at the ends of the major
        // axis, where it equals that of the circle of the major radius.
        const int n = SegmentsArc(grand, balayage);
        Polyligne& p = commencer();
        for (int i = 0; i <= n; ++i) {
            const double u = e.angle1 + balayage * i / n;
            p.push_back({e.cx + e.mx * std::cos(u) + px * std::sin(u), e.cy + e.my * std::cos(u) + py * std::sin(u)});
        }
        if (complete) p.back() = p[debut_];
        terminer(!complete);
    }

    void addPolyline(const DL_PolylineData& p) override {
        finir();
        enPolyligne_ = true;
        fermee_ = (p.flags & 1) != 0;
        ignoree_ = (p.flags & (16 | 64)) != 0;  // meshes and polyface meshes are no path
        sommets_.clear();
        bombes_.clear();
        inverseePoly_ = extrusionInversee();
    }
    void addVertex(const DL_VertexData& v) override {
        if (!enPolyligne_ || ignoree_) return;
        if (sommets_.size() >= NombrePointsMaxi) {
            tropGrand = true;
            return;
        }
        sommets_.push_back({v.x, v.y});
        bombes_.push_back(v.bulge);
    }
    void endSequence() override { finir(); }

    void addSpline(const DL_SplineData& s) override {
        finir();
        enSpline_ = true;
        degre_ = static_cast<int>(s.degree);
        drapeauxSpline_ = s.flags;
        tangenteDebut_ = {s.tangentStartX, s.tangentStartY};
        tangenteFin_ = {s.tangentEndX, s.tangentEndY};
        controles_.clear();
        poids_.clear();
        noeuds_.clear();
        ajustes_.clear();
    }
    void addControlPoint(const DL_ControlPointData& c) override {
        if (!enSpline_) return;
        controles_.push_back({c.x, c.y});
        poids_.push_back(c.w > 0 && std::isfinite(c.w) ? c.w : 1.0);
    }
    void addKnot(const DL_KnotData& k) override {
        if (enSpline_) noeuds_.push_back(k.k);
    }
    void addFitPoint(const DL_FitPointData& f) override {
        if (enSpline_) ajustes_.push_back({f.x, f.y});
    }

    void addInsert(const DL_InsertData& d) override {
        finir();
        const auto it = blocs_.find(Majuscules(d.name));
        if (it == blocs_.end()) return;
        const Bloc& bloc = it->second;
        // An empty block makes nothing, however many times it is inserted.
        if (bloc.traces.morceaux.empty()) return;
        const double a = d.angle * Pi / 180, co = std::cos(a), si = std::sin(a);
        const double sx = d.sx == 0 ? 1 : d.sx, sy = d.sy == 0 ? 1 : d.sy;
        const int colonnes = std::clamp(d.cols, 1, 1000), rangees = std::clamp(d.rows, 1, 1000);
        // What the insertion makes is counted before it is built.
        const uint64_t copies = uint64_t(colonnes) * uint64_t(rangees);
        const uint64_t parCopie = bloc.traces.points.size();
        const std::size_t nbMorceaux = bloc.traces.morceaux.size();
        if (parCopie * copies > NombrePointsMaxi - nbPoints_ || !Compter(copies * (nbMorceaux + parCopie))) {
            tropGrand = true;
            return;
        }
        // A block may insert itself while it is defined: its pieces are read
        // by index, and only those it held before.
        Traces& t = cible();
        Reserver(t.points, t.points.size() + parCopie * copies);
        Reserver(t.morceaux, t.morceaux.size() + nbMorceaux * copies);
        for (int r = 0; r < rangees; ++r) {
            for (int c = 0; c < colonnes; ++c) {
                const double ox = c * d.colSp, oy = r * d.rowSp;
                for (std::size_t m = 0; m < nbMorceaux; ++m) {
                    const Morceau mo = bloc.traces.morceaux[m];
                    const auto debut = static_cast<uint32_t>(t.points.size());
                    for (uint32_t k = mo.debut; k < mo.fin; ++k) {
                        const PointDessin p = bloc.traces.points[k];
                        const double x = (p.x - bloc.base.x) * sx + ox, y = (p.y - bloc.base.y) * sy + oy;
                        t.points.push_back({d.ipx + x * co - y * si, d.ipy + x * si + y * co});
                    }
                    t.morceaux.push_back({debut, static_cast<uint32_t>(t.points.size()), mo.raccordable});
                }
            }
        }
        nbPoints_ += parCopie * copies;
    }

    void endEntity() override {
        // dxflib ends every entity here, LWPOLYLINE included; a POLYLINE
        // goes on with its vertices until SEQEND.
        if (enSpline_) finir();
    }

    void finir() {
        if (enPolyligne_) finirPolyligne();
        if (enSpline_) finirSpline();
    }

private:
    struct Bloc {
        PointDessin base;
        Traces traces;
    };

    Traces& cible() { return blocCourant_ ? blocCourant_->traces : traces; }
    const Traces& cible() const { return blocCourant_ ? blocCourant_->traces : traces; }

    // A new piece: its points go at the end of the array returned.
    Polyligne& commencer() {
        Polyligne& p = cible().points;
        debut_ = p.size();
        return p;
    }
    // Ends the piece begun: kept when it has two points or more and the
    // drawing stays within the point cap.
    void terminer(bool raccordable) {
        Traces& t = cible();
        const std::size_t n = t.points.size() - debut_;
        if (n >= 2 && n > NombrePointsMaxi - nbPoints_) tropGrand = true;
        if (n < 2 || tropGrand) {
            t.points.resize(debut_);
            return;
        }
        nbPoints_ += n;
        t.morceaux.push_back({static_cast<uint32_t>(debut_), static_cast<uint32_t>(t.points.size()), raccordable});
    }
    // Counts work units against the reader's bound: false once it is passed.
    bool Compter(uint64_t unites) {
        if (unites > TravailMaxi - travail_) {
            travail_ = TravailMaxi;
            return false;
        }
        travail_ += unites;
        return true;
    }
    // The piece being built is beyond the point cap already.
    bool tropLong() const { return cible().points.size() - debut_ > NombrePointsMaxi - nbPoints_; }

    bool extrusionInversee() {
        const DL_Extrusion* e = getExtrusion();
        if (e == nullptr) return false;
        const double* dir = e->getDirection();
        return dir != nullptr && dir[2] < 0;
    }
    // Seen from below (extrusion -Z), the piece begun is mirrored.
    void ocs() {
        if (!extrusionInversee()) return;
        Polyligne& p = cible().points;
        for (std::size_t k = debut_; k < p.size(); ++k) p[k].x = -p[k].x;
    }

    void finirPolyligne() {
        enPolyligne_ = false;
        if (ignoree_ || sommets_.empty()) return;
        Polyligne& p = commencer();
        p.push_back(sommets_[0]);
        const std::size_t n = sommets_.size();
        const std::size_t segments = fermee_ ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const PointDessin b = sommets_[(i + 1) % n];
            if (fermee_ && i + 1 == n && Confondus(sommets_[i], b)) break;  // already closed
            AjouterBombe(p, sommets_[i], b, bombes_[i]);
            if (tropLong()) break;
        }
        if (fermee_) p.back() = p[debut_];
        if (inverseePoly_)
            for (std::size_t k = debut_; k < p.size(); ++k) p[k].x = -p[k].x;
        terminer(true);
    }

    void finirSpline() {
        enSpline_ = false;
        const bool fermee = (drapeauxSpline_ & 1) != 0;
        const int p = degre_;
        const std::size_t n = controles_.size();
        Polyligne& sortie = commencer();
        if (p >= 1 && p <= 25 && n >= static_cast<std::size_t>(p) + 1) {
            splineBase(sortie, p);
        } else if (ajustes_.size() >= 2) {
            // Fit points alone: the cubic that CAD programs build through
            // them, whatever degree the file states.
            AjouterSplineInterpolee(sortie, ajustes_, tangenteDebut_, tangenteFin_, fermee);
        } else {
            sortie.insert(sortie.end(), controles_.begin(), controles_.end());
        }
        terminer(!fermee);
    }

    // A B-spline (rational when weights differ) sampled over its whole domain.
    void splineBase(Polyligne& sortie, int p) {
        const std::size_t n = controles_.size();
        std::vector<double> k = noeuds_;
        bool valides = k.size() == n + p + 1 && std::is_sorted(k.begin(), k.end()) &&
                       std::all_of(k.begin(), k.end(), [](double v) { return std::isfinite(v); }) &&
                       k[n] > k[p];
        if (!valides) {  // clamped and uniform
            k.assign(n + p + 1, 0);
            for (std::size_t i = 0; i < k.size(); ++i) {
                const double v = static_cast<double>(i) - p;
                k[i] = std::clamp(v, 0.0, static_cast<double>(n - p));
            }
        }
        std::vector<double> hx(p + 1), hy(p + 1), hw(p + 1);
        auto evaluer = [&](std::size_t s, double u) {
            // de Boor on the span [k[s], k[s+1]) in homogeneous coordinates.
            for (int j = 0; j <= p; ++j) {
                const std::size_t i = s - p + j;
                hw[j] = poids_[i];
                hx[j] = controles_[i].x * hw[j];
                hy[j] = controles_[i].y * hw[j];
            }
            for (int r = 1; r <= p; ++r) {
                for (int j = p; j >= r; --j) {
                    const std::size_t i = s - p + j;
                    const double den = k[i + p - r + 1] - k[i];
                    const double alpha = den == 0 ? 0 : (u - k[i]) / den;
                    hx[j] = (1 - alpha) * hx[j - 1] + alpha * hx[j];
                    hy[j] = (1 - alpha) * hy[j - 1] + alpha * hy[j];
                    hw[j] = (1 - alpha) * hw[j - 1] + alpha * hw[j];
                }
            }
            return hw[p] != 0 ? PointDessin{hx[p] / hw[p], hy[p] / hw[p]} : PointDessin{hx[p], hy[p]};
        };
        // Steps of each span from the bend of its control polygon (the bends
        // of consecutive control points, then their largest over the span's
        // p + 1 points), all counted before the curve is evaluated: each
        // point costs de Boor's p (p + 1) / 2 steps.
        std::vector<double> courbure(n > 2 ? n - 2 : 0);
        for (std::size_t i = 0; i + 2 < n; ++i)
            courbure[i] = std::hypot(controles_[i].x - 2 * controles_[i + 1].x + controles_[i + 2].x,
                                     controles_[i].y - 2 * controles_[i + 1].y + controles_[i + 2].y);
        std::vector<uint16_t> etapes(n, 0);
        uint64_t nbPoints = 1;
        for (std::size_t s = p; s < n; ++s) {
            if (!(k[s + 1] > k[s])) continue;
            double m = 0;
            for (std::size_t i = s - p; i + 2 <= s; ++i) m = std::max(m, courbure[i]);
            const double pas = std::ceil(std::sqrt(0.75 * m * p / ToleranceCorde));
            etapes[s] = static_cast<uint16_t>(std::clamp(std::isfinite(pas) ? pas : 1.0, 1.0, 256.0));
            nbPoints += etapes[s];
        }
        if (nbPoints > NombrePointsMaxi - nbPoints_ || !Compter(nbPoints * uint64_t(p) * (p + 1) / 2)) {
            tropGrand = true;
            return;
        }
        bool premier = true;
        for (std::size_t s = p; s < n; ++s) {
            if (etapes[s] == 0) continue;
            // The piece of span s evaluated at its own ends: k[s+1] included.
            for (int e = premier ? 0 : 1; e <= etapes[s]; ++e)
                sortie.push_back(evaluer(s, k[s] + (k[s + 1] - k[s]) * e / etapes[s]));
            premier = false;
        }
    }

    std::map<std::string, Bloc> blocs_;
    Bloc* blocCourant_ = nullptr;
    std::size_t debut_ = 0;    // first point of the piece being built
    std::size_t nbPoints_ = 0; // points kept, in the drawing and the blocks
    uint64_t travail_ = 0;     // work units counted so far

    bool enPolyligne_ = false, fermee_ = false, ignoree_ = false, inverseePoly_ = false;
    Polyligne sommets_;
    std::vector<double> bombes_;

    bool enSpline_ = false;
    int degre_ = 0;
    int drapeauxSpline_ = 0;
    PointDessin tangenteDebut_, tangenteFin_;
    Polyligne controles_;
    std::vector<double> poids_;
    std::vector<double> noeuds_;
    Polyligne ajustes_;
};

// The open ends of the chains, gathered into meeting points. Each end, in
// decreasing number, joins the first meeting point it meets (Confondus with
// the end that started it), or starts one. Two meeting points never meet each
// other, so a cell of the plane a few times the joining tolerance holds few of
// them whatever the drawing: finding an end's meeting point costs a few
// comparisons even when thousands of ends coincide. The cells are centred on
// round coordinates, so that an end usually lies far from the other cells;
// one that lies near a border is looked for in the neighbour cells too. The
// ends of a meeting point are listed in increasing number; a search takes the
// first whose chain is still free and drops the used ones it passes, so all
// searches together cost one visit per end. Flat arrays of a few bytes per
// end; each meeting point keeps its point in 32 bits, which rules out most
// candidates before their exact point (given by point(numero)) is read.
template <class Point>
class IndexBouts {
public:
    static constexpr uint32_t Aucun = UINT32_MAX;

    static bool Indexable(PointDessin p) {
        return std::fabs(p.x / Cellule) < 1e15 && std::fabs(p.y / Cellule) < 1e15;
    }

    // nbBouts ends, numbered below numeroMaxi.
    IndexBouts(std::size_t nbBouts, std::size_t numeroMaxi, Point point)
        : point_(point), suivant_(numeroMaxi, Aucun), entrees_(numeroMaxi) {
        std::size_t n = 16;
        while (n < nbBouts) n *= 2;
        masque_ = n - 1;
        premier_.assign(n, Aucun);
    }

    // Adds end numero, at an indexable point, after every greater number.
    void Ajouter(uint32_t numero) {
        const PointDessin p = point_(numero);
        uint32_t noeud = Aucun;
        PourCellules(p, [&](std::size_t h) {
            for (uint32_t k = premier_[h]; noeud == Aucun && k != Aucun; k = entrees_[k].suivantCellule)
                if (Rencontre(k, p)) noeud = k;
        });
        if (noeud == Aucun) {  // a new meeting point, kept in the slot of the end that starts it
            noeud = numero;
            uint32_t& tete = premier_[Case(Cle(p.x), Cle(p.y))];
            entrees_[noeud] = {static_cast<float>(p.x), static_cast<float>(p.y), tete, Aucun};
            tete = noeud;
        } else {
            entrees_[numero].tete = noeud;
        }
        uint32_t& tete = entrees_[noeud].tete;
        suivant_[numero] = tete;
        tete = numero;
    }

    // The first end at numero's meeting point for which libre(end) is true
    // (numero's own is not); the ends passed leave the list for good.
    template <class Libre>
    uint32_t Chercher(uint32_t numero, Libre libre) {
        const Entree& e = entrees_[numero];
        const uint32_t noeud = std::isnan(e.x) ? e.tete : numero;
        if (noeud == Aucun) return Aucun;
        uint32_t& tete = entrees_[noeud].tete;
        for (; tete != Aucun; tete = suivant_[tete])
            if (libre(tete)) return tete;
        return Aucun;
    }

private:
    static constexpr double Cellule = 5e-4;
    static constexpr double Proche = 1.5e-4;  // the tolerance of Confondus, and rounding

    // The slot of an end: a meeting point for the end that started it; for
    // another end (x not a number) the meeting point it belongs to in tete,
    // Aucun when it is not indexed.
    struct Entree {
        float x = std::numeric_limits<float>::quiet_NaN(), y = 0;  // its point in 32 bits
        uint32_t suivantCellule = Aucun;  // the next meeting point of the cell
        uint32_t tete = Aucun;            // the first end of its list still kept
    };

    // Meeting point k meets p: first in 32 bits (with what rounding to them
    // may have moved), then exactly.
    bool Rencontre(uint32_t k, PointDessin p) const {
        const Entree& e = entrees_[k];
        const double marge = 1e-4 + std::ldexp(std::max(std::fabs(p.x), std::fabs(p.y)), -22);
        return std::fabs(double(e.x) - p.x) <= marge && std::fabs(double(e.y) - p.y) <= marge &&
               Confondus(point_(k), p);
    }

    static long long Cle(double v) { return static_cast<long long>(std::floor(v / Cellule + 0.5)); }
    std::size_t Case(long long x, long long y) const {
        // splitmix64 of both cell numbers: neighbouring cells spread apart.
        std::uint64_t z = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(y);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::size_t>(z ^ (z >> 31)) & masque_;
    }
    // f(case) for the cell of p and the neighbours it lies near.
    template <class F>
    void PourCellules(PointDessin p, F f) const {
        const long long cx = Cle(p.x), cy = Cle(p.y);
        const double bx = (double(cx) - 0.5) * Cellule, by = (double(cy) - 0.5) * Cellule;
        const int gx = p.x - bx < Proche ? -1 : 0, dx = bx + Cellule - p.x < Proche ? 1 : 0;
        const int gy = p.y - by < Proche ? -1 : 0, dy = by + Cellule - p.y < Proche ? 1 : 0;
        f(Case(cx, cy));
        for (int i = gx; i <= dx; ++i)
            for (int j = gy; j <= dy; ++j)
                if (i != 0 || j != 0) f(Case(cx + i, cy + j));
    }

    Point point_;
    std::size_t masque_ = 15;
    std::vector<uint32_t> suivant_;  // per end: the next end of its meeting point
    std::vector<Entree> entrees_;    // per end
    std::vector<uint32_t> premier_;  // per hash cell: its first meeting point
};

// Joins the pieces that may be joined and meet end to end, in drawing order:
// first each one to the chain before it, then chains to each other, each
// chain growing at its end and then at its start from the chains after it.
// No point moves: a chain, and then a polyline, is a list of runs of the
// pieces' points, and the drawing takes the points as they are.
void Raccorder(Traces& traces, Dessin& dessin) {
    const Polyligne& a = traces.points;
    const auto premierPoint = [&](const Troncon& t) { return a[t.inverse ? t.fin - 1 : t.debut]; };
    const auto dernierPoint = [&](const Troncon& t) { return a[t.inverse ? t.debut : t.fin - 1]; };

    // Pass 1: a piece whose start or end meets the end of the open chain
    // before it goes on that chain, without its meeting point.
    struct Chaine {
        uint32_t premier, nombre;  // its runs
        bool raccordable;
    };
    std::vector<Chaine> chaines;
    std::vector<Troncon> runs;
    runs.reserve(traces.morceaux.size());
    PointDessin tete{}, queue{};
    for (const Morceau& m : traces.morceaux) {
        if (m.raccordable && !chaines.empty() && chaines.back().raccordable && !Confondus(tete, queue)) {
            if (Confondus(queue, a[m.debut])) {
                runs.push_back({m.debut + 1, m.fin, false});
                queue = a[m.fin - 1];
                ++chaines.back().nombre;
                continue;
            }
            if (Confondus(queue, a[m.fin - 1])) {
                runs.push_back({m.debut, m.fin - 1, true});
                queue = a[m.debut];
                ++chaines.back().nombre;
                continue;
            }
        }
        chaines.push_back({static_cast<uint32_t>(runs.size()), 1, m.raccordable});
        runs.push_back({m.debut, m.fin, false});
        tete = a[m.debut];
        queue = a[m.fin - 1];
    }
    std::vector<Morceau>().swap(traces.morceaux);

    // Pass 2: the open chains join by their ends (end 2i: start of chain i,
    // 2i + 1: its end).
    const auto debut = [&](uint32_t i) { return premierPoint(runs[chaines[i].premier]); };
    const auto fin = [&](uint32_t i) { return dernierPoint(runs[chaines[i].premier + chaines[i].nombre - 1]); };
    const auto ouverte = [&](uint32_t i) { return chaines[i].raccordable && !Confondus(debut(i), fin(i)); };
    const auto nb = static_cast<uint32_t>(chaines.size());
    std::vector<char> libre(nb, 1);
    std::size_t nbBouts = 0;
    for (uint32_t i = 0; i < nb; ++i) nbBouts += ouverte(i) ? 2 : 0;
    const auto pointDuBout = [&](uint32_t b) { return b % 2 ? fin(b / 2) : debut(b / 2); };
    IndexBouts index(nbBouts, 2 * std::size_t(nb), pointDuBout);
    using Index = decltype(index);
    for (uint32_t i = nb; i-- > 0;) {
        if (!ouverte(i)) continue;
        if (Index::Indexable(fin(i))) index.Ajouter(2 * i + 1);
        if (Index::Indexable(debut(i))) index.Ajouter(2 * i);
    }
    // The end of a free chain met by end b, if any.
    const auto chercher = [&](uint32_t b) {
        return index.Chercher(b, [&](uint32_t autre) { return libre[autre / 2] != 0; });
    };

    // A joined chain: the chains before it (nearest first) and after it, each
    // with whether it runs backwards.
    struct Piece {
        uint32_t chaine;
        bool inverse;
    };
    std::vector<Piece> avant, apres;
    // Puts the runs of a chain in its direction, without its first or last point there.
    const auto emettre = [&](Piece p, bool sansPremier, bool sansDernier) {
        const Chaine& c = chaines[p.chaine];
        const std::size_t premier = dessin.troncons.size();
        for (uint32_t k = 0; k < c.nombre; ++k) {
            Troncon t = runs[c.premier + (p.inverse ? c.nombre - 1 - k : k)];
            t.inverse = t.inverse != p.inverse;
            dessin.troncons.push_back(t);
        }
        if (sansPremier) {
            Troncon& t = dessin.troncons[premier];
            if (t.inverse)
                --t.fin;
            else
                ++t.debut;
        }
        if (sansDernier) {
            Troncon& t = dessin.troncons.back();
            if (t.inverse)
                ++t.debut;
            else
                --t.fin;
        }
    };
    dessin.troncons.reserve(runs.size());
    dessin.fins.reserve(nb);
    for (uint32_t i = 0; i < nb; ++i) {
        if (!libre[i]) continue;
        libre[i] = 0;
        avant.clear();
        apres.clear();
        if (ouverte(i)) {
            // The two free ends, each with its number.
            PointDessin t = debut(i), q = fin(i);
            uint32_t bt = 2 * i, bq = 2 * i + 1;
            // A chain met by its start goes on forwards after the end, by
            // its end backwards; before the start, the other way round.
            while (!Confondus(t, q)) {
                const uint32_t b = chercher(bq);
                if (b == Index::Aucun) break;
                const uint32_t j = b / 2;
                const bool inverse = b % 2 == 1;
                apres.push_back({j, inverse});
                q = inverse ? debut(j) : fin(j);
                bq = b ^ 1;
                libre[j] = 0;
            }
            while (!Confondus(t, q)) {
                const uint32_t b = chercher(bt);
                if (b == Index::Aucun) break;
                const uint32_t j = b / 2;
                const bool inverse = b % 2 == 0;
                avant.push_back({j, inverse});
                t = inverse ? fin(j) : debut(j);
                bt = b ^ 1;
                libre[j] = 0;
            }
        }
        for (std::size_t k = avant.size(); k-- > 0;) emettre(avant[k], false, true);
        emettre({i, false}, false, false);
        for (const Piece& p : apres) emettre(p, true, false);
        dessin.fins.push_back(dessin.troncons.size());
    }
    dessin.points = std::move(traces.points);
}

}  // namespace

bool LireDxf(std::string& octets, Dessin& dessin) {
    std::size_t paires = 0;
    if (!PreparerDxf(octets, paires)) return false;
    CollecteurDxf collecteur;
    // The points are built where the drawing will hold them. A point takes
    // two groups at least, unless a curve makes it: room for that many from
    // the start spares the copies of a growing array.
    collecteur.traces.points.swap(dessin.points);
    collecteur.traces.points.clear();
    Reserver(collecteur.traces.points, std::min(paires / 2, NombrePointsMaxi));
    {
        const LocaleClassique locale;
        std::istringstream flux(std::move(octets));
        DL_Dxf dxf;
        const bool lu = dxf.in(flux, &collecteur);
        octets = std::move(flux).str();  // the buffer serves again
        if (!lu) return false;
    }
    collecteur.finir();
    if (collecteur.tropGrand) return false;
    Raccorder(collecteur.traces, dessin);
    dessin.commentaire = collecteur.commentaire;
    dessin.uniteDeclaree = collecteur.UniteDeclaree();
    return dessin.NombrePolylignes() > 0;
}

}  // namespace korvane::outils
