#include "core/fichier_kv.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/fichier_outils.h"
#include "core/sequences.h"
#include "messages/messages.h"
#include "platform/text/texte.h"

namespace korvane {

namespace {

// Items as a comma-separated reader returns them: an item ends at a comma or
// at the end of a line (CR LF, LF or CR); blanks around it are dropped.
class LecteurArticles {
public:
    explicit LecteurArticles(std::string_view texte) : t_(texte) {}

    bool Fin() const { return pos_ >= t_.size(); }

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
        if (ArticleFinKV(article)) {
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

bool ArticleFinKV(std::string_view article) {
    const auto egal = article.find('=');
    return egal != std::string_view::npos && article.substr(0, 11) != "Commentaire" && egal >= 1 &&
           article.substr(1, egal - 1) == "in";
}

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
    // A file carries no counts: its closing Fin= item is the only sign that it
    // was written whole. A file cut short (a copy or a disk that stopped
    // midway) ends without it and is refused rather than read as a design.
    if (!fin && !ArticleFinKV(article)) {
        erreur = TexteAjoute("kv_fin_absente");
        return false;
    }
    // Read to the end: the comment loses its final line break.
    if (!fin && d.Commentaire.size() > 2) d.Commentaire.resize(d.Commentaire.size() - 2);
    donnees = std::move(d);
    return true;
}

namespace {

// Twist of one side by v degrees about the centre of its box (positive turns
// clockwise, Y pointing up).
void vriller(Tableau<TypePoint, 1>& points, float v, float xmin, float xmax, float ymin, float ymax) {
    const double a = -static_cast<double>(v) * Pi / 180;
    const double cosA = std::cos(a), sinA = std::sin(a);
    const float cx = static_cast<float>((static_cast<double>(xmin) + xmax) / 2);
    const float cy = static_cast<float>((static_cast<double>(ymin) + ymax) / 2);
    for (TypePoint& p : points) {
        const float x = static_cast<float>(p.X);
        const float y = static_cast<float>(p.Y);
        const double dx = static_cast<double>(x) - cx;
        const double dy = static_cast<double>(y) - cy;
        p.X = dx * cosA + cx - dy * sinA;
        p.Y = dx * sinA + cy + dy * cosA;
    }
}

}  // namespace

void AppliquerDonneesKV(const DonneesKV& d, TypeConception4X& c, bool avecFichiers) {
    c.PointsE = d.E.Points;
    c.PointsS = d.S.Points;
    c.NombrePointsE = c.PointsE.Count();
    c.NombrePointsS = c.PointsS.Count();
    if (avecFichiers && d.E.Fichier) c.NomFichierE = *d.E.Fichier;
    if (avecFichiers && d.S.Fichier) c.NomFichierS = *d.S.Fichier;
    if (d.Envergure) c.Ecartement = *d.Envergure;
    if (d.Epaisseur) c.Bloc.Epaisseur = *d.Epaisseur;
    if (d.E.MargeBA) c.Bloc.MargeBaE = *d.E.MargeBA;
    if (d.S.MargeBA) c.Bloc.MargeBaS = *d.S.MargeBA;
    if (d.E.MargeBF) c.Bloc.MargeBfE = *d.E.MargeBF;
    if (d.S.MargeBF) c.Bloc.MargeBfS = *d.S.MargeBF;
    if (d.E.MDessous) c.Bloc.DistProfilDessousE = *d.E.MDessous;

    // 1. The two profile planes.
    const double z = static_cast<double>(c.Ecartement) / 2;
    for (TypePoint& p : c.PointsE) p.Z = z;
    for (TypePoint& p : c.PointsS) p.Z = -z;
    CalculerDimensionsProfilsCPX(c);

    // 2. Heights.
    if (d.E.xHauteur != 1)
        for (TypePoint& p : c.PointsE) p.Y = p.Y * d.E.xHauteur;
    if (d.S.xHauteur != 1)
        for (TypePoint& p : c.PointsS) p.Y = p.Y * d.S.xHauteur;
    CalculerDimensionsProfilsCPX(c);

    // 3. Mirrors within each side's box.
    const double sommeYE = static_cast<double>(c.YminE) + c.YmaxE, sommeYS = static_cast<double>(c.YminS) + c.YmaxS;
    const double sommeXE = static_cast<double>(c.XminE) + c.XmaxE, sommeXS = static_cast<double>(c.XminS) + c.XmaxS;
    if (d.E.MiroirVertical)
        for (TypePoint& p : c.PointsE) p.Y = sommeYE - p.Y;
    if (d.S.MiroirVertical)
        for (TypePoint& p : c.PointsS) p.Y = sommeYS - p.Y;
    if (d.E.MiroirHorizontal)
        for (TypePoint& p : c.PointsE) p.X = sommeXE - p.X;
    if (d.S.MiroirHorizontal)
        for (TypePoint& p : c.PointsS) p.X = sommeXS - p.X;
    CalculerDimensionsProfilsCPX(c);

    // 4. Twists.
    if (d.E.Vrillage != 0) vriller(c.PointsE, d.E.Vrillage, c.XminE, c.XmaxE, c.YminE, c.YmaxE);
    if (d.S.Vrillage != 0) vriller(c.PointsS, d.S.Vrillage, c.XminS, c.XmaxS, c.YminS, c.YmaxS);
    CalculerDimensionsProfilsCPX(c);

    // 5. Sweep: the tip's smallest X lies FlecheBA beyond the root's.
    const float f = d.S.FlecheBA;
    if (f != 0)
        for (TypePoint& p : c.PointsS) p.X = p.X - c.XminS + c.XminE + f;

    // 6. Vertical offset of the tip's bottom from the root's.
    const double decalage = d.DecalageDonne ? static_cast<double>(d.Decalage)
                                            : static_cast<double>(d.S.MDessous.value_or(0)) - d.E.MDessous.value_or(0);
    for (TypePoint& p : c.PointsS) p.Y = p.Y - c.YminS + c.YminE + decalage;
    CalculerDimensionsProfilsCPX(c);
}

namespace {

// Reads and transforms the file into a copy of conception; false with erreur
// naming the file when it cannot be read.
bool lireKV(const std::string& fichier, TypeConception4X& conception, bool complet, DonneesKV& d,
            std::string* erreur) {
    const auto echec = [&](const std::string& raison) {
        if (erreur) *erreur = "Fichier « " + fichier + " » : " + raison;
        return false;
    };
    std::string texte;
    ErreurFichier e;
    if (!LireFichierTexte1252(fichier, texte, &e)) return echec(e.description);
    std::string raison;
    if (!AnalyserTexteKV(texte, d, raison)) return echec(raison);
    TypeConception4X c = conception;
    // Opened, the design has no project file of ours: its save asks for one
    // rather than writing over the older file.
    if (complet) c.CheminFichier.clear();
    try {
        AppliquerDonneesKV(d, c, complet);
    } catch (const std::overflow_error&) {
        return echec("une valeur transformée sort des limites.");
    }
    conception = std::move(c);
    return true;
}

}  // namespace

int16_t LireApercuFichierKV(const std::string& fichier, TypeConception4X& conception, std::string* erreur) {
    DonneesKV d;
    return lireKV(fichier, conception, false, d, erreur) ? 1 : -101;
}

int16_t LireFichierKV(const std::string& fichier, TypeConception4X& conception, std::string* erreur) {
    DonneesKV d;
    if (!lireKV(fichier, conception, true, d, erreur)) return -101;

    InterfaceFenetreCPX& f = FenetreCPX();
    ConceptionPresente = true;
    ConceptionAvecFichier = false;
    f.Activer();
    ConceptionCourante = conception;
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(true);
    f.InitialiserScrollbarsSuivantNbPoints();
    f.DefinirValeur(ControleCPX::cmdRAZVueCote, 0, 1);
    CommentaireProjet = d.Commentaire;
    LimiterCommentaireLu(CommentaireProjet);
    f.DefinirTexteCommentaire(CommentaireProjet);
    AfficherConceptionLue(conception.NombrePointsE, conception.NombrePointsS);
    f.ActualiserAffichage();
    return 1;
}

}  // namespace korvane
