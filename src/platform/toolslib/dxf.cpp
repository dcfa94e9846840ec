// DXF drawings through dxflib: LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE,
// POLYLINE/VERTEX (bulges flattened), SPLINE (flattened) and INSERT of blocks.
// Lines, arcs and open curves that meet end to end are joined into one
// polyline. The text is checked and tidied before dxflib sees it: group names
// in any case, counts that the file cannot hold refused.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "platform/toolslib/dessin.h"

namespace korvane::outils {

namespace {

// One traced element: a polyline, and whether it may be joined to the
// elements whose ends it meets.
struct Trace {
    Polyligne points;
    bool raccordable = false;
};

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

// The group codes that give a number of items dxflib reads for an entity.
bool EstUnCompte(const std::string& entite, int code) {
    if (entite == "LWPOLYLINE") return code == 90;
    if (entite == "SPLINE") return code == 72 || code == 73 || code == 74;
    if (entite == "LEADER") return code == 76;
    if (entite == "HATCH")
        return code == 78 || code == 79 || code == 91 || code == 93 || (code >= 95 && code <= 98);
    return false;
}

// Group codes and values, tidied: the code lines trimmed, "0" values (entity
// and section markers) and section names in upper case, line ends "\n".
// False for a file that is not a text DXF or whose counts cannot be right.
bool PreparerDxf(const std::string& octets, std::string& propre) {
    if (octets.rfind("AutoCAD Binary DXF", 0) == 0) return false;
    // Lines end with LF (after a CR or not) or, in a file without any LF, with
    // the lone CR of older Mac programs.
    const char fin = octets.find('\n') == std::string::npos ? '\r' : '\n';
    const long long paires = static_cast<long long>(std::count(octets.begin(), octets.end(), fin) / 2 + 1);
    propre.clear();
    propre.reserve(octets.size() + 16);
    std::size_t d = 0;
    auto ligne = [&](std::string_view& l) {
        if (d >= octets.size()) return false;
        std::size_t f = octets.find(fin, d);
        if (f == std::string::npos) f = octets.size();
        l = std::string_view(octets.data() + d, f - d);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        d = f + 1;
        return true;
    };
    std::string entite;
    bool apresSection = false;
    bool unGroupe = false;
    std::string_view lc, lv;
    while (ligne(lc) && ligne(lv)) {
        // dxflib loops for ever on a line longer than its buffer: the longest
        // values (texts) are cut to fit.
        lv = lv.substr(0, LongueurLigneMaxi);
        const std::string_view code = RognerVue(lc);
        int c = -1;
        const auto [fin, ec] = std::from_chars(code.data(), code.data() + code.size(), c);
        if (ec != std::errc() || fin != code.data() + code.size() || c < 0) return false;
        propre += std::to_string(c);  // not the text: it may be padded to any length
        propre += '\n';
        if (c == 0) {
            entite = Majuscules(RognerVue(lv));
            apresSection = entite == "SECTION";
            unGroupe = true;
            propre += entite;
        } else if (c == 2 && apresSection) {
            apresSection = false;
            propre += Majuscules(RognerVue(lv));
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
            propre += lv;
        }
        propre += '\n';
    }
    return unGroupe;
}

class CollecteurDxf : public DL_CreationAdapter {
public:
    std::vector<Trace> traces;
    std::string commentaire;
    std::size_t nbPoints = 0;
    bool tropGrand = false;

    void addComment(const std::string& texte) override {
        if (!commentaire.empty()) commentaire += "\r\n";
        if (commentaire.size() < 1024) commentaire += texte;
    }

    void addBlock(const DL_BlockData& b) override {
        finir();
        blocCourant_ = Majuscules(b.name);
        baseBloc_ = {b.bpx, b.bpy};
        dansBloc_ = true;
    }
    void endBlock() override {
        finir();
        dansBloc_ = false;
    }

    void addLine(const DL_LineData& l) override {
        finir();
        ajouter({{{l.x1, l.y1}, {l.x2, l.y2}}, true});
    }

    void addArc(const DL_ArcData& a) override {
        finir();
        double balayage = std::fmod(a.angle2 - a.angle1, 360.0);
        if (balayage <= 0) balayage += 360;
        Trace t{{}, true};
        AjouterArc(t.points, a.cx, a.cy, a.radius, a.angle1 * Pi / 180, balayage * Pi / 180, true);
        ajouter(ocs(std::move(t)));
    }

    void addCircle(const DL_CircleData& c) override {
        finir();
        Trace t;
        AjouterArc(t.points, c.cx, c.cy, c.radius, 0, 2 * Pi, true);
        t.points.back() = t.points.front();
        ajouter(ocs(std::move(t)));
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
        Trace t{{}, !complete};
        for (int i = 0; i <= n; ++i) {
            const double u = e.angle1 + balayage * i / n;
            t.points.push_back({e.cx + e.mx * std::cos(u) + px * std::sin(u),
                                e.cy + e.my * std::cos(u) + py * std::sin(u)});
        }
        if (complete) t.points.back() = t.points.front();
        ajouter(std::move(t));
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
        const std::vector<Trace> source = it->second.traces;  // a block may insert into itself
        const PointDessin base = it->second.base;
        const double a = d.angle * Pi / 180, co = std::cos(a), si = std::sin(a);
        const double sx = d.sx == 0 ? 1 : d.sx, sy = d.sy == 0 ? 1 : d.sy;
        const int colonnes = std::clamp(d.cols, 1, 1000), rangees = std::clamp(d.rows, 1, 1000);
        for (int r = 0; r < rangees && !tropGrand; ++r) {
            for (int c = 0; c < colonnes && !tropGrand; ++c) {
                const double ox = c * d.colSp, oy = r * d.rowSp;
                for (const Trace& t : source) {
                    Trace u{{}, t.raccordable};
                    u.points.reserve(t.points.size());
                    for (const PointDessin& p : t.points) {
                        const double x = (p.x - base.x) * sx + ox, y = (p.y - base.y) * sy + oy;
                        u.points.push_back({d.ipx + x * co - y * si, d.ipy + x * si + y * co});
                    }
                    ajouter(std::move(u));
                    if (tropGrand) break;
                }
            }
        }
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
        std::vector<Trace> traces;
    };

    bool extrusionInversee() {
        const DL_Extrusion* e = getExtrusion();
        if (e == nullptr) return false;
        const double* dir = e->getDirection();
        return dir != nullptr && dir[2] < 0;
    }
    Trace ocs(Trace t) {
        if (extrusionInversee())
            for (PointDessin& p : t.points) p.x = -p.x;
        return t;
    }

    void ajouter(Trace t) {
        if (t.points.size() < 2 || tropGrand) return;
        nbPoints += t.points.size();
        if (nbPoints > NombrePointsMaxi) {
            tropGrand = true;
            return;
        }
        if (dansBloc_) {
            Bloc& b = blocs_[blocCourant_];
            b.base = baseBloc_;
            b.traces.push_back(std::move(t));
        } else {
            traces.push_back(std::move(t));
        }
    }

    void finirPolyligne() {
        enPolyligne_ = false;
        if (ignoree_ || sommets_.empty()) return;
        Trace t;
        t.points.push_back(sommets_[0]);
        const std::size_t n = sommets_.size();
        const std::size_t segments = fermee_ ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const PointDessin b = sommets_[(i + 1) % n];
            if (fermee_ && i + 1 == n && Confondus(sommets_[i], b)) break;  // already closed
            AjouterBombe(t.points, sommets_[i], b, bombes_[i]);
            if (t.points.size() > NombrePointsMaxi) {
                tropGrand = true;
                return;
            }
        }
        if (fermee_) t.points.back() = t.points.front();
        if (inverseePoly_)
            for (PointDessin& p : t.points) p.x = -p.x;
        ajouter(std::move(t));
    }

    void finirSpline() {
        enSpline_ = false;
        const bool fermee = (drapeauxSpline_ & 1) != 0;
        Trace t{{}, !fermee};
        const int p = degre_;
        const std::size_t n = controles_.size();
        if (p >= 1 && p <= 25 && n >= static_cast<std::size_t>(p) + 1) {
            splineBase(t.points, p);
        } else if (ajustes_.size() >= 2) {
            const std::size_t m = ajustes_.size();
            t.points.push_back(ajustes_[0]);
            for (std::size_t i = 0; i + 1 < m; ++i) {
                const PointDessin q0 = i > 0 ? ajustes_[i - 1] : (fermee ? ajustes_[m - 2] : ajustes_[i]);
                const PointDessin q3 = i + 2 < m ? ajustes_[i + 2] : (fermee ? ajustes_[1] : ajustes_[i + 1]);
                Polyligne morceau = CatmullRom(q0, ajustes_[i], ajustes_[i + 1], q3);
                t.points.insert(t.points.end(), morceau.begin() + 1, morceau.end());
            }
        } else {
            t.points = controles_;
        }
        ajouter(std::move(t));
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
        bool premier = true;
        for (std::size_t s = p; s < n; ++s) {
            if (!(k[s + 1] > k[s])) continue;
            // Steps from the bend of the span's control polygon.
            double m = 0;
            for (std::size_t i = s - p; i + 2 <= s; ++i)
                m = std::max(m, std::hypot(controles_[i].x - 2 * controles_[i + 1].x + controles_[i + 2].x,
                                           controles_[i].y - 2 * controles_[i + 1].y + controles_[i + 2].y));
            const double pas = std::ceil(std::sqrt(0.75 * m * p / ToleranceCorde));
            const int etapes = static_cast<int>(std::clamp(std::isfinite(pas) ? pas : 1.0, 1.0, 256.0));
            // The piece of span s evaluated at its own ends: k[s+1] included.
            for (int e = premier ? 0 : 1; e <= etapes; ++e)
                sortie.push_back(evaluer(s, k[s] + (k[s + 1] - k[s]) * e / etapes));
            premier = false;
            if (sortie.size() > NombrePointsMaxi) {
                tropGrand = true;
                return;
            }
        }
    }

    std::map<std::string, Bloc> blocs_;
    std::string blocCourant_;
    PointDessin baseBloc_;
    bool dansBloc_ = false;

    bool enPolyligne_ = false, fermee_ = false, ignoree_ = false, inverseePoly_ = false;
    Polyligne sommets_;
    std::vector<double> bombes_;

    bool enSpline_ = false;
    int degre_ = 0;
    int drapeauxSpline_ = 0;
    Polyligne controles_;
    std::vector<double> poids_;
    std::vector<double> noeuds_;
    Polyligne ajustes_;
};

// Joins the elements that may be joined and meet end to end, in drawing
// order: first each one to the chain before it, then chains to each other.
std::vector<Polyligne> Raccorder(std::vector<Trace>& traces) {
    struct Chaine {
        Polyligne points;
        bool raccordable = false;
        bool libre = true;
    };
    std::vector<Chaine> chaines;
    for (Trace& t : traces) {
        if (t.raccordable && !chaines.empty() && chaines.back().raccordable) {
            Polyligne& c = chaines.back().points;
            const bool fermee = Confondus(c.front(), c.back());
            if (!fermee) {
                if (Confondus(c.back(), t.points.front())) {
                    c.insert(c.end(), t.points.begin() + 1, t.points.end());
                    continue;
                }
                if (Confondus(c.back(), t.points.back())) {
                    c.insert(c.end(), t.points.rbegin() + 1, t.points.rend());
                    continue;
                }
            }
        }
        chaines.push_back({std::move(t.points), t.raccordable, true});
    }

    // Chains keyed by the cell of each open end.
    constexpr double cellule = 1e-3;
    auto cle = [](double x, double y) {
        return std::pair<long long, long long>{static_cast<long long>(std::floor(x / cellule)),
                                               static_cast<long long>(std::floor(y / cellule))};
    };
    struct Hache {
        std::size_t operator()(const std::pair<long long, long long>& k) const {
            // splitmix64 of both cell numbers: neighbouring cells spread apart.
            std::uint64_t z = static_cast<std::uint64_t>(k.first) * 0x9E3779B97F4A7C15ULL ^
                              static_cast<std::uint64_t>(k.second);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            return static_cast<std::size_t>(z ^ (z >> 31));
        }
    };
    std::unordered_multimap<std::pair<long long, long long>, std::size_t, Hache> bouts;
    bouts.reserve(2 * chaines.size());
    auto ouverte = [&](const Chaine& c) {
        return c.raccordable && c.points.size() >= 2 && !Confondus(c.points.front(), c.points.back());
    };
    for (std::size_t i = 0; i < chaines.size(); ++i) {
        if (!ouverte(chaines[i])) continue;
        for (const PointDessin& p : {chaines[i].points.front(), chaines[i].points.back()}) {
            if (!std::isfinite(p.x / cellule) || std::fabs(p.x / cellule) > 1e15 ||
                std::fabs(p.y / cellule) > 1e15)
                continue;
            bouts.emplace(cle(p.x, p.y), i);
        }
    }
    auto chercher = [&](std::size_t i, PointDessin p) -> std::size_t {
        if (!std::isfinite(p.x) || std::fabs(p.x / cellule) > 1e15 || std::fabs(p.y / cellule) > 1e15)
            return chaines.size();
        const auto [cx, cy] = cle(p.x, p.y);
        for (long long dx = -1; dx <= 1; ++dx) {
            for (long long dy = -1; dy <= 1; ++dy) {
                // Walked from find (equal keys lie together): equal_range
                // would count every end of the cell at each search.
                const std::pair<long long, long long> k{cx + dx, cy + dy};
                for (auto it = bouts.find(k); it != bouts.end() && it->first == k;) {
                    const std::size_t j = it->second;
                    // Ends of chains already used go as they are met: many
                    // ends at one point (a star of lines) stay linear.
                    if (!chaines[j].libre) {
                        it = bouts.erase(it);
                        continue;
                    }
                    const Polyligne& q = chaines[j].points;
                    if (j != i && (Confondus(q.front(), p) || Confondus(q.back(), p))) return j;
                    ++it;
                }
            }
        }
        return chaines.size();
    };
    for (std::size_t i = 0; i < chaines.size(); ++i) {
        if (!chaines[i].libre || !ouverte(chaines[i])) continue;
        chaines[i].libre = false;
        Polyligne& c = chaines[i].points;
        for (int bout = 0; bout < 2; ++bout) {
            if (bout == 1) std::reverse(c.begin(), c.end());  // grow the other end
            for (;;) {
                if (Confondus(c.front(), c.back())) break;
                const std::size_t j = chercher(i, c.back());
                if (j == chaines.size()) break;
                Polyligne& q = chaines[j].points;
                if (!Confondus(q.front(), c.back())) std::reverse(q.begin(), q.end());
                c.insert(c.end(), q.begin() + 1, q.end());
                q.clear();
                chaines[j].libre = false;
            }
            if (bout == 1) std::reverse(c.begin(), c.end());
        }
    }
    std::vector<Polyligne> resultat;
    for (Chaine& c : chaines)
        if (!c.points.empty()) resultat.push_back(std::move(c.points));
    return resultat;
}

}  // namespace

bool LireDxf(const std::string& octets, Dessin& dessin) {
    std::string propre;
    if (!PreparerDxf(octets, propre)) return false;
    CollecteurDxf collecteur;
    {
        const LocaleClassique locale;
        std::istringstream flux(std::move(propre));
        DL_Dxf dxf;
        if (!dxf.in(flux, &collecteur)) return false;
    }
    collecteur.finir();
    if (collecteur.tropGrand) return false;
    dessin.polylignes = Raccorder(collecteur.traces);
    dessin.commentaire = collecteur.commentaire;
    return !dessin.polylignes.empty();
}

}  // namespace korvane::outils
