/*
 * Reads drawing, profile, text and project files into lists of 2D sequences, for the 2D window's
 * library browser and its open command. LireFichierBibliotheque and ImporterFichierSource both go
 * through lireSelonType. It picks a reader from the lower-case extension, telling .kvx projects
 * apart by their type, and refuses any result whose 32-bit boxes overflowed. The readers shape
 * their output before returning: a profile pair puts the tip beside the root, text outlines and
 * project halves are laid side by side, and drawing outlines start at their leftmost point and are
 * reversed. Each reader fills a local list and moves it out only on success.
 */
#include "design2d/importation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "core/arrondi.h"
#include "core/chemins.h"
#include "core/etat.h"
#include "core/fichier_kv.h"
#include "core/fichier_outils.h"
#include "core/fichier_sequences.h"
#include "core/gestion_ini.h"
#include "core/import_dessin.h"
#include "core/projet_lecture.h"
#include "core/sequences.h"
#include "core/simplification.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/text/texte.h"
#include "platform/toolslib/toolslib.h"

namespace korvane {

namespace {

// These four extensions go through the tools library's point reading; every other kind has its own
// reader.
bool estDessin(const std::string& type) {
    return type == "dxf" || type == "dat" || type == "plt" || type == "eps";
}

// Boxes are 32-bit floats: a list whose boxes overflowed is not usable.
bool boitesFinies(const Tableau<TypeSequence, 1>& sequences) {
    // Only the widths and heights are tested; an empty list passes.
    for (const TypeSequence& s : sequences)
        if (!std::isfinite(s.Largeur) || !std::isfinite(s.Hauteur)) return false;
    return true;
}

// A coordinate read through the tolerant number reading; it must fit the box.
bool coordonnee(std::string_view champ, double& v) {
    const auto lu = LireNombreTolerant(std::string(champ));
    // A value outside the 32-bit float range is refused, since the boxes are computed in that
    // width.
    if (!lu || !TientEnSimple(*lu)) return false;
    v = *lu;
    return true;
}

// The first two ":" fields of a point value as X and Y; further fields are
// not read.
bool pointDeChamps(std::string_view valeur, TypePoint& p) {
    const auto champs = DecouperChamps(valeur, ':');
    // Fewer than two fields, or one unreadable field, refuses the point. Example: "12.5:3:7" gives
    // X 12.5 and Y 3, and the 7 is not read.
    return champs.size() >= 2 && coordonnee(champs[0], p.X) && coordonnee(champs[1], p.Y);
}

void couperDeuxPointsEgaux(TypeSequence& s) {
    // The comparison is exact, so two points that differ only by rounding stay two points.
    if (s.NombrePoints == 2 && s.Points[1].X == s.Points[2].X && s.Points[1].Y == s.Points[2].Y) {
        s.NombrePoints = 1;
        s.Points.ReDimPreserve(1);
        CalculerEncombrementSequence(s);
    }
}

// The profile pair of .cpx and .kv files: the tip right of the root, starting
// at the root's left edge plus 1.1 times its width, bottoms level.
void placerSaumon(TypeSequence& racine, TypeSequence& saumon) {
    CalculerEncombrementSequence(racine);
    CalculerEncombrementSequence(saumon);
    const double dx = static_cast<double>(saumon.Xmin) - racine.Xmin;
    const double dy = static_cast<double>(saumon.Ymin) - racine.Ymin;
    // Example: a root box X 0..200 at Y from 0, and a tip box at Xmin 10 and Ymin 5. The tip moves
    // by -10+220 in X and by -5 in Y, so it starts at X 220 with its bottom at 0.
    const double w = 1.1 * (static_cast<double>(racine.Xmax) - racine.Xmin);
    for (TypePoint& p : saumon.Points) {
        p.X = p.X - dx + w;
        p.Y = p.Y - dy;
    }
    CalculerEncombrementSequence(saumon);
}

// Root and tip of a 4-axis project, X and Y only, laid side by side.
bool lireProjet4Axes(const std::string& chemin, Tableau<TypeSequence, 1>& sortie) {
    TypeConception4X c;
    // A read result other than 1, or an empty root or tip, refuses the file.
    if (LireApercuProjet4Axes(chemin, c) != 1) return false;
    if (c.NombrePointsE < 1 || c.NombrePointsS < 1) return false;
    Tableau<TypeSequence, 1> t(2);
    // Only X and Y of each point are copied; the other point fields keep their defaults.
    const auto copier = [](const Tableau<TypePoint, 1>& points, int32_t n, TypeSequence& s) {
        s.NombrePoints = n;
        s.Points.ReDim(n);
        for (int32_t j = 1; j <= n; ++j) {
            s.Points[j].X = points[j].X;
            s.Points[j].Y = points[j].Y;
        }
        CalculerEncombrementSequence(s);
    };
    copier(c.PointsE, c.NombrePointsE, t[1]);
    copier(c.PointsS, c.NombrePointsS, t[2]);
    PlacerCoteACote(t);
    sortie = std::move(t);
    return true;
}

// A 2D project picked in the library: its sequences and the all-sequences
// copy, every sequence holding at least one point.
bool lireProjet2DCommeSource(const std::string& chemin, Tableau<TypeSequence, 1>& sortie) {
    Tableau<TypeSequence, 1> t;
    // A failed read, or fewer than two sequences, refuses the file.
    if (LireSequencesDecoupe2D(t, chemin) != 1 || t.Count() < 2) return false;
    for (const TypeSequence& s : t)
        if (s.NombrePoints < 1) return false;
    sortie = std::move(t);
    return true;
}

// A drawing through the tools library: split into outlines, DAT profiles
// scaled to a chord of 100, closed outlines started at their leftmost point,
// outlines reversed (DAT profiles only when inverserProfils).
bool lireDessin(const std::string& chemin, const std::string& type, bool inverserProfils,
                Tableau<TypeSequence, 1>& sortie) {
    std::string commentaire;
    if (LirePointsBruts(chemin, commentaire) <= EchecOutils) return false;
    Tableau<TypeSequence, 1> t;
    ConvertirPointsEnSequences(t, type);
    // The global PointsBruts is emptied once converted; TerminerDessinDXF fills it again for DXF.
    PointsBruts.Erase();
    const bool dat = type == "dat";
    for (TypeSequence& s : t) {
        // Single points and empty sequences are left as read: they are not scaled, restarted or
        // reversed.
        if (s.NombrePoints <= 1) continue;
        // A single DAT profile with zero width, or one that overflows at chord 100, fails the
        // whole file.
        if (dat && !MettreACorde100(s)) return false;
        DemarrerContourAGauche(s);
        // In the library (inverserProfils false) DAT profiles keep their file direction; every
        // other outline is reversed on both routes.
        if (!dat || inverserProfils) InverserSequence(s);
        CalculerEncombrementSequence(s);
    }
    if (type == "dxf") TerminerDessinDXF(t);
    sortie = std::move(t);
    return true;
}

enum class Route { Bibliotheque, Ouverture };

ResultatSource lireSelonType(const std::string& chemin, const std::string& type, Route route,
                             Tableau<TypeSequence, 1>& sortie, AvisDessin& avis) {
    // The notice is cleared first, so a kind that sets none reports none.
    avis = {};
    std::error_code ec;
    // An error from is_directory is held in ec, and the path is then treated as a file.
    if (std::filesystem::is_directory(chemin, ec)) return ResultatSource::RienALire;

    const bool bibliotheque = route == Route::Bibliotheque;
    Tableau<TypeSequence, 1> t;
    bool lu = false;
    if (type == "kvx4x") {
        lu = lireProjet4Axes(chemin, t);
    } else if (type == "kv" || type == "cpx") {
        lu = type == "kv" ? LireProfilsKV(chemin, t) : LireCPX2KV2D(chemin, t);
        // Both profile readers then flip each side left to right about its own box.
        if (lu) MiroirDansBoite(t);
    } else if (type == "txt") {
        lu = LireTexteContours(chemin, t);
        // Text outlines are normalised only when opened, not when shown in the library.
        if (lu && !bibliotheque) {
            for (TypeSequence& s : t) NormaliserContour(s);
        }
    } else if (estDessin(type)) {
        lu = lireDessin(chemin, type, !bibliotheque, t);
        if (lu) avis = AvisPointsBruts;
    } else if (bibliotheque && type == "wvo") {
        lu = LireSequencesTrimora(t, chemin) == 1;
    } else if (bibliotheque && type == "kvx2d") {
        lu = lireProjet2DCommeSource(chemin, t);
    } else {
        return ResultatSource::RienALire;
    }
    // A reader failure or an overflowed box gives Echec and leaves sortie untouched.
    if (!lu || !boitesFinies(t)) return ResultatSource::Echec;
    sortie = std::move(t);
    return ResultatSource::Lue;
}

// The items of a .kv text: an item ends at a comma or at a line end; blanks
// before it are skipped; an item in double quotes is taken without them.
class ArticlesKV {
public:
    explicit ArticlesKV(std::string_view t) : t_(t) {}
    bool Fin() const { return pos_ >= t_.size(); }

    // Example: for the text   "a,b" x, c followed by CR LF, the first call gives a,b and skips the
    // x after the closing quote up to the comma. The next call gives c, and CR LF is consumed as
    // one end.
    std::string_view Suivant() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t')) ++pos_;
        std::string_view article;
        if (pos_ < t_.size() && t_[pos_] == '"') {
            const std::size_t debut = ++pos_;
            while (pos_ < t_.size() && t_[pos_] != '"') ++pos_;
            article = t_.substr(debut, pos_ - debut);
            // A quote that is never closed takes the rest of the text as the item.
            if (pos_ < t_.size()) ++pos_;
            while (pos_ < t_.size() && !finArticle(t_[pos_])) ++pos_;
        } else {
            const std::size_t debut = pos_;
            while (pos_ < t_.size() && !finArticle(t_[pos_])) ++pos_;
            article = t_.substr(debut, pos_ - debut);
            // Unquoted items lose their trailing blanks; quoted ones keep their inner blanks.
            while (!article.empty() && (article.back() == ' ' || article.back() == '\t'))
                article.remove_suffix(1);
        }
        if (pos_ < t_.size()) {
            if (t_[pos_] == '\r' && pos_ + 1 < t_.size() && t_[pos_ + 1] == '\n') ++pos_;
            ++pos_;
        }
        return article;
    }

private:
    static bool finArticle(char c) { return c == ',' || c == '\r' || c == '\n'; }
    std::string_view t_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string ExtensionMinuscule(const std::string& chemin) {
    std::string ext = ExtraireExtension(chemin);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

std::string TypeFichier2D(const std::string& chemin) {
    const std::string ext = ExtensionMinuscule(chemin);
    // A .kvx file is told apart by its TypeProjet/Onglet value: KV2D makes it a 2D project, and
    // any other value, or none, a 4-axis project.
    if (ext != "kvx") return ext;
    return LireValeurFichierINI("TypeProjet", "Onglet", chemin, "") == "KV2D" ? "kvx2d" : "kvx4x";
}

ResultatSource LireFichierBibliotheque(const std::string& chemin, SourceLue& lu) {
    std::error_code ec;
    if (std::filesystem::is_directory(chemin, ec)) {
        // A folder reads nothing and names no kind of file, whatever its name.
        lu.Type.clear();
        return ResultatSource::RienALire;
    }
    const std::string type = TypeFichier2D(chemin);
    Tableau<TypeSequence, 1> t;
    AvisDessin avis;
    const ResultatSource r = lireSelonType(chemin, type, Route::Bibliotheque, t, avis);
    // On Echec, lu is left untouched. On RienALire, only its type and notice are set and its
    // sequences stay as they were.
    if (r == ResultatSource::Echec) return r;
    lu.Type = type;
    lu.Avis = avis;
    if (r == ResultatSource::Lue) lu.Sequences = std::move(t);
    return r;
}

ResultatSource ImporterFichierSource(const std::string& chemin, const std::string& type,
                                     Tableau<TypeSequence, 1>& sequences, AvisDessin* avis) {
    AvisDessin lu;
    const ResultatSource r = lireSelonType(chemin, type, Route::Ouverture, sequences, lu);
    // The notice is optional; a null avis only skips reporting it.
    if (avis) *avis = lu;
    return r;
}

bool LireCPX2KV2D(const std::string& fichier, Tableau<TypeSequence, 1>& sequences) {
    const ProfilLu profil(fichier);
    if (!profil.Lu()) return false;
    const auto lireProfil = [&](const std::string& section, TypeSequence& s) {
        // The count is a plain leading number, rounded half to even.
        const auto v = LireValeurEnTete(profil.Lire(section, "NombrePoints", ""));
        // No leading number, or a count outside 1..NombreMaxiPointsFichier, refuses the profile.
        const auto n = v ? CLngOpt(*v) : std::nullopt;
        if (!n || *n < 1 || *n > NombreMaxiPointsFichier) return false;
        // A damaged count fails before an array is sized from it.
        if (profil.Lire(section, std::to_string(*n), "").empty()) return false;
        s.NombrePoints = *n;
        s.Points.ReDim(*n);
        for (int32_t j = 1; j <= *n; ++j)
            if (!pointDeChamps(profil.Lire(section, std::to_string(j), ""), s.Points[j])) return false;
        return true;
    };
    Tableau<TypeSequence, 1> t(2);
    // Emplanture becomes sequence 1 and Saumon sequence 2; if either fails, the output list is not
    // touched.
    if (!lireProfil("Emplanture", t[1]) || !lireProfil("Saumon", t[2])) return false;
    placerSaumon(t[1], t[2]);
    if (!boitesFinies(t)) return false;
    sequences = std::move(t);
    return true;
}

bool LireProfilsKV(const std::string& fichier, Tableau<TypeSequence, 1>& sequences) {
    std::string texte;
    if (!LireFichierTexte1252(fichier, texte) || texte.empty()) return false;

    Tableau<TypeSequence, 1> t(2);
    // Each side starts with a one-point array. The first point of a side grows it to two and
    // restarts the shared counter at 1.
    t[1].Points.ReDim(1);
    t[2].Points.ReDim(1);
    // One counter serves both sides, as the design files were always read:
    // a point of the other side restarts or moves it.
    int32_t compteur = 0;
    const auto traiter = [&](std::string_view article) {
        const auto egal = article.find('=');
        if (egal == std::string_view::npos) return false;
        if (article.substr(0, 11) == "Commentaire") return true;
        // Items starting with E fill the first side and all others the second. The number after
        // the first letter is only checked for being a number; it is not used as the index.
        Tableau<TypePoint, 1>& points = article.front() == 'E' ? t[1].Points : t[2].Points;
        const std::string_view cle = egal == 0 ? std::string_view() : article.substr(1, egal - 1);
        if (!LireNombreComplet(cle)) return true;  // a design key: not read here
        const std::string_view valeur = article.substr(egal + 1);
        // A point value is X;Y. A value without ';', or with an unreadable half, refuses the file.
        const auto pv = valeur.find(';');
        if (pv == std::string_view::npos) return false;
        const auto x = LireSimpleComplet(valeur.substr(0, pv));
        const auto y = LireSimpleComplet(valeur.substr(pv + 1));
        if (!x || !y) return false;
        if (points.Count() == 1) {
            points.ReDimPreserve(2);
            compteur = 1;
        } else {
            // Reaching NombreMaxiPointsFichier refuses the file before the array grows.
            if (compteur >= NombreMaxiPointsFichier) return false;
            points.ReDimPreserve(++compteur);
        }
        points[compteur].X = *x;
        points[compteur].Y = *y;
        return true;
    };

    // The item read when the end of the file is reached is not taken; empty
    // items between the others are skipped. A file without its Fin= item was
    // cut short: it is refused, as the design window refuses it.
    ArticlesKV articles(texte);
    std::string_view article = articles.Suivant();
    bool fin = false;
    while (!articles.Fin()) {
        if (!traiter(article)) return false;
        // ArticleFinKV marks the Fin= item; once it has been seen, fin stays set.
        fin = fin || ArticleFinKV(article);
        do {
            // Empty items are skipped only while text remains, so the item pending at the end may
            // be empty.
            article = articles.Suivant();
        } while (article.empty() && !articles.Fin());
    }
    // The item pending at the end of the text is only checked for being Fin=; it is never
    // processed as a point.
    if (!fin && !ArticleFinKV(article)) return false;
    // The point counts are taken from the arrays' upper bounds.
    for (TypeSequence& s : t) s.NombrePoints = s.Points.UBound();
    placerSaumon(t[1], t[2]);
    if (!boitesFinies(t)) return false;
    sequences = std::move(t);
    return true;
}

bool LireTexteContours(const std::string& fichier, Tableau<TypeSequence, 1>& sequences) {
    std::string texte;
    if (!LireFichierTexte1252(fichier, texte)) return false;
    // A closing newline makes the last line end like the others.
    texte += '\n';
    std::vector<TypeSequence> lues;
    bool dansContour = false;
    for (const std::string_view ligne : DecouperChamps(texte, '\n')) {
        // Any line that is not numeric, blank or text, ends the current outline; the next numeric
        // line starts a new one.
        if (!EstLigneNumerique(std::string(ligne))) {
            dansContour = false;
            continue;
        }
        if (!dansContour) {
            // The outline count is capped before a new outline is created, and the points per
            // outline are capped the same way below.
            if (static_cast<int32_t>(lues.size()) >= NombreMaxiSequencesFichier) return false;
            lues.emplace_back();
        }
        dansContour = true;
        TypePoint p;
        if (!pointDeChamps(ligne, p)) return false;
        TypeSequence& s = lues.back();
        if (s.Points.Count() >= NombreMaxiPointsFichier) return false;
        s.Points.push_back(p);
        s.NombrePoints = s.Points.Count();
    }
    Tableau<TypeSequence, 1> t;
    for (TypeSequence& s : lues) {
        CalculerEncombrementSequence(s);
        t.push_back(std::move(s));
    }
    // Outlines are laid left to right in file order before the overflow check.
    PlacerCoteACote(t);
    if (!boitesFinies(t)) return false;
    sequences = std::move(t);
    return true;
}

void PlacerCoteACote(Tableau<TypeSequence, 1>& sequences) {
    // Each sequence is placed against the one before it, which has already moved, so the row
    // builds from the first sequence, which stays where it is.
    for (int32_t i = 1; i < sequences.UBound(); ++i) {
        const TypeSequence& p = sequences[i];
        TypeSequence& s = sequences[i + 1];
        const double gauche = s.Xmin, bas = s.Ymin;
        // Example: a previous box X 0..50 with Ymin 10. The next sequence's left edge goes to 55,
        // a gap of 10% of 50, and its bottom goes to 10.
        const double marge = 0.1 * (static_cast<double>(p.Xmax) - p.Xmin);
        for (TypePoint& pt : s.Points) {
            pt.X = pt.X - gauche + p.Xmax + marge;
            pt.Y = pt.Y - bas + p.Ymin;
        }
        CalculerEncombrementSequence(s);
    }
}

void MiroirDansBoite(Tableau<TypeSequence, 1>& sequences) {
    for (TypeSequence& s : sequences) {
        // Each sequence flips about the middle of its own box: with X 10..30, a point at 12 goes
        // to 28. The box bounds do not change, so they are not recomputed.
        const double somme = static_cast<double>(s.Xmin) + s.Xmax;
        for (TypePoint& p : s.Points) p.X = somme - p.X;
    }
}

bool MettreACorde100(TypeSequence& s) {
    CalculerEncombrementSequence(s);
    const double largeur = s.Largeur;
    // A zero, negative or NaN width refuses the profile before any division.
    if (!(largeur > 0)) return false;
    // Points are scaled in a copy, so the sequence is left unchanged when one of them overflows.
    Tableau<TypePoint, 1> points = s.Points;
    for (TypePoint& p : points) {
        // Both axes are divided by the width, so the shape keeps its proportions: with width 250,
        // a point (125, 10) becomes (50, 4).
        p.X = p.X / largeur * 100;
        p.Y = p.Y / largeur * 100;
        if (!TientEnSimple(p.X) || !TientEnSimple(p.Y)) return false;
    }
    s.Points = std::move(points);
    CalculerEncombrementSequence(s);
    return true;
}

void DemarrerContourAGauche(TypeSequence& s) {
    const int32_t n = s.NombrePoints;
    if (n < 2) return;
    // Only closed outlines are restarted: the last point must lie within ToleranceFermetureContour
    // of the first on both axes.
    if (!(std::fabs(s.Points[n].X - s.Points[1].X) < ToleranceFermetureContour &&
          std::fabs(s.Points[n].Y - s.Points[1].Y) < ToleranceFermetureContour))
        return;
    int32_t m = 1;
    for (int32_t i = 2; i <= n; ++i)
        if (static_cast<float>(s.Points[i].X) < static_cast<float>(s.Points[m].X)) m = i;
    // The last point repeats the first, so a minimum found there is the start itself.
    if (m == n) m = 1;
    std::vector<TypePoint>& v = s.Points.donnees();
    v.pop_back();
    // Example: points A B C D A with C leftmost (m 3). The closing A is dropped, the rotation
    // gives C D A B, and C is appended, giving C D A B C with the same count.
    std::rotate(v.begin(), v.begin() + (m - 1), v.end());
    v.push_back(v.front());
}

void NormaliserContour(TypeSequence& s) {
    // A sequence with one point or none is left as it is.
    if (s.NombrePoints <= 1) return;
    DemarrerContourAGauche(s);
    InverserSequence(s);
    CalculerEncombrementSequence(s);
}

void TerminerDessinDXF(Tableau<TypeSequence, 1>& sequences) {
    for (TypeSequence& s : sequences) {
        const int32_t n = s.NombrePoints;
        if (n < 1) continue;
        // The raw points are filled from index 0 in 32-bit floats for the simplification.
        PointsBruts.ReDim(n - 1);
        for (int32_t i = 1; i <= n; ++i) {
            PointsBruts[i - 1].X = static_cast<float>(s.Points[i].X);
            PointsBruts[i - 1].Y = static_cast<float>(s.Points[i].Y);
        }
        const int32_t gardes = SimplifierPoints(PointsBruts, DistNettoyage);
        // The sequence is rebuilt from the simplified raw points. Only its Selection is carried
        // over; every other field comes from the rebuild.
        const int16_t selection = s.Selection;
        s = SequenceDepuisPointsBruts(PointsBruts, gardes);
        s.Selection = selection;
    }
    // Once every outline is rebuilt, a two-point outline whose points coincide becomes a single
    // point.
    for (TypeSequence& s : sequences) couperDeuxPointsEgaux(s);
    // PointsBruts is emptied so no raw points remain after the last outline.
    PointsBruts.Erase();
}

LegendeTypeFichier LegendePourType(const std::string& type, const AvisDessin& avis) {
    LegendeTypeFichier l;
    l.Visible = true;
    l.Avis = TexteAvisDessin(avis);
    if (type == "dat") {
        // DAT gets a message, the extension and a title text; the other drawing kinds and txt
        // share a second message.
        l.Texte = Messages[193] + " ." + type + Titres[193];
    } else if (type == "dxf" || type == "plt" || type == "eps" || type == "txt") {
        l.Texte = Messages[194] + " ." + type;
        // Only DXF shows the cleaning coefficient, in line with TerminerDessinDXF simplifying DXF
        // drawings alone.
        l.CoeffNettoyage = type == "dxf";
    } else if (type == "wvo" || type == "kvx2d") {
        l.Texte = Titres[194];
    } else if (type == "kvx4x" || type == "kv" || type == "cpx" || type == "kvx") {
        l.Texte = Messages[195];
    } else {
        // An unknown kind hides the legend, but the notice text is still set.
        l.Visible = false;
    }
    return l;
}

}  // namespace korvane
