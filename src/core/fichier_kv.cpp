#include "core/fichier_kv.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "core/fichier_outils.h"
#include "platform/text/texte.h"

namespace korvane {

namespace {

// Items as a comma-separated reader returns them: an item ends at a comma or
// at the end of a line (CR LF, LF or CR); blanks around it are dropped.
class LecteurArticles {
public:
    explicit LecteurArticles(std::string_view texte) : t_(texte) {}

    bool Fin() const { return pos_ >= t_.size(); }
    std::size_t Ligne() const { return ligne_; }

    std::string_view Suivant() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t')) ++pos_;
        const std::size_t debut = pos_;
        while (pos_ < t_.size() && t_[pos_] != ',' && t_[pos_] != '\r' && t_[pos_] != '\n') ++pos_;
        std::string_view article = t_.substr(debut, pos_ - debut);
        while (!article.empty() && (article.back() == ' ' || article.back() == '\t')) article.remove_suffix(1);
        ligneArticle_ = ligne_;
        if (pos_ < t_.size()) {
            if (t_[pos_] == ',') {
                ++pos_;
            } else {
                if (t_[pos_] == '\r' && pos_ + 1 < t_.size() && t_[pos_ + 1] == '\n') ++pos_;
                ++pos_;
                ++ligne_;
            }
        }
        return article;
    }
    // Line (from 1) of the item last returned.
    std::size_t LigneArticle() const { return ligneArticle_; }

private:
    std::string_view t_;
    std::size_t pos_ = 0;
    std::size_t ligne_ = 1;
    std::size_t ligneArticle_ = 1;
};

// The items of one reading, and where the reading ended.
class Analyse {
public:
    Analyse(DonneesKV& d, std::string& erreur) : d_(d), erreur_(erreur) {}

    // Interprets one item; false on a fault (erreur set). fin is set by the item `in`.
    bool Interpreter(std::string_view article, std::size_t ligne, bool& fin) {
        const auto egal = article.find('=');
        if (egal == std::string_view::npos) return echec(article, ligne, "il n'a pas de signe « = »");
        const std::string_view tete = article.substr(0, egal);
        const std::string_view valeur = article.substr(egal + 1);

        if (article.substr(0, 11) == "Commentaire") {
            d_.Commentaire.append(valeur);
            d_.Commentaire += "\r\n";
            return true;
        }
        const bool racine = !tete.empty() && tete.front() == 'E';
        CoteKV& cote = racine ? d_.E : d_.S;
        const std::string_view cle = tete.empty() ? tete : tete.substr(1);

        if (LireNombreComplet(cle)) {
            const auto pointVirgule = valeur.find(';');
            if (pointVirgule == std::string_view::npos)
                return echec(article, ligne, "le point n'a pas de séparateur « ; »");
            const auto x = LireSimpleComplet(valeur.substr(0, pointVirgule));
            const auto y = LireSimpleComplet(valeur.substr(pointVirgule + 1));
            if (!x || !y) return echec(article, ligne, "une coordonnée n'est pas un nombre");
            ajouterPoint(cote, *x, *y);
            return true;
        }
        if (cle == "in") {
            fin = true;
            return true;
        }
        if (cle == "MiroirVertical") {
            cote.MiroirVertical = valeur == "true";
        } else if (cle == "MiroirHorizontal") {
            cote.MiroirHorizontal = valeur == "true";
        } else if (cle == "Fichier") {
            cote.Fichier = std::string(valeur);
        } else if (cle == "Decalage") {
            d_.DecalageDonne = true;
            if (!racine && !nombre(valeur, article, ligne, d_.Decalage)) return false;
        } else if (cle == "FlecheBA") {
            if (!racine && !nombre(valeur, article, ligne, d_.S.FlecheBA)) return false;
        } else if (cle == "xHauteur") {
            return nombre(valeur, article, ligne, cote.xHauteur);
        } else if (cle == "Vrillage") {
            return nombre(valeur, article, ligne, cote.Vrillage);
        } else if (cle == "MDessous") {
            return nombre(valeur, article, ligne, cote.MDessous);
        } else if (cle == "Envergure") {
            return nombre(valeur, article, ligne, d_.Envergure);
        } else if (cle == "Epaisseur") {
            return nombre(valeur, article, ligne, d_.Epaisseur);
        } else if (cle == "MargeBA") {
            return nombre(valeur, article, ligne, cote.MargeBA);
        } else if (cle == "MargeBF") {
            return nombre(valeur, article, ligne, cote.MargeBF);
        }
        return true;
    }

private:
    // One counter serves both sides: a point item of the other side restarts it.
    void ajouterPoint(CoteKV& cote, float x, float y) {
        if (cote.Points.Count() == 1) {
            cote.Points.ReDimPreserve(2);
            compteur_ = 1;
        } else {
            ++compteur_;
            cote.Points.ReDimPreserve(compteur_);
        }
        TypePoint& p = cote.Points[compteur_];
        p.X = x;
        p.Y = y;
    }

    template <typename T>
    bool nombre(std::string_view valeur, std::string_view article, std::size_t ligne, T& cible) {
        const auto v = LireSimpleComplet(valeur);
        if (!v) return echec(article, ligne, "la valeur n'est pas un nombre");
        cible = *v;
        return true;
    }

    bool echec(std::string_view article, std::size_t ligne, const char* raison) {
        erreur_ = "ligne " + std::to_string(ligne) + ", article « " + std::string(article) + " » : " + raison + ".";
        return false;
    }

    DonneesKV& d_;
    std::string& erreur_;
    int32_t compteur_ = 0;
};

}  // namespace

bool AnalyserTexteKV(const std::string& texte, DonneesKV& donnees, std::string& erreur) {
    if (texte.empty()) {
        erreur = "le fichier est vide.";
        return false;
    }
    DonneesKV d;
    d.E.Points.ReDim(1);
    d.S.Points.ReDim(1);
    Analyse analyse(d, erreur);
    LecteurArticles lecteur(texte);

    // One item of look-ahead: an item is interpreted only when the file goes on
    // after it, so the last item never is. Empty items are skipped, except the first.
    std::string_view article = lecteur.Suivant();
    std::size_t ligne = lecteur.LigneArticle();
    bool fin = false;
    while (!lecteur.Fin()) {
        if (!analyse.Interpreter(article, ligne, fin)) return false;
        if (fin) break;
        do {
            article = lecteur.Suivant();
        } while (article.empty() && !lecteur.Fin());
        ligne = lecteur.LigneArticle();
    }
    // Read to the end: the comment loses its final line break.
    if (!fin && d.Commentaire.size() > 2) d.Commentaire.resize(d.Commentaire.size() - 2);
    donnees = std::move(d);
    return true;
}

}  // namespace korvane
