/*
 * Builds the project file's text and saves it. PrendreInstantaneProjet copies the globals and
 * window controls into a snapshot, TexteProjet turns the snapshot into sections of key=value lines
 * through Redacteur, and EcrireProjet hands that text to EcrireFichierTexte1252.
 * EncoderCommentaire folds the comment box into one value; LongueurCommentaireRelue and
 * CouperCommentaire measure and cut it by the length it will have once read back. Each point count
 * is clamped to its array before writing, so a snapshot whose counts disagree with their arrays
 * still gives a consistent file.
 */
#include "core/projet.h"

#include <exception>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "platform/text/texte.h"

namespace korvane {

namespace {

// Six required decimals and at least one integer digit: 0.5 is written as "0.500000", with "." as
// the separator.
constexpr std::string_view kMotif = "#####0.000000";

std::string six(double v) { return FormatFichier(v, kMotif); }
std::string six(float v) { return FormatFichier(v, kMotif); }

// Accumulates the file's text, with every line ending in CR LF. Call texte() once, at the end: it
// moves the buffer out.
class Redacteur {
public:
    void section(std::string_view nom) {
        texte_ += '[';
        texte_ += nom;
        texte_ += "]\r\n";
    }
    // A text value stays on its line: a line break in it (a file name can hold
    // one) would start a line of its own.
    void cle(std::string_view cle, std::string_view valeur) {
        texte_ += cle;
        texte_ += '=';
        for (char ch : valeur) texte_ += (ch == '\r' || ch == '\n') ? ' ' : ch;
        texte_ += "\r\n";
    }
    void entier(std::string_view c, long long v) { cle(c, std::to_string(v)); }
    // An option group: no line when no button is set.
    void option(std::string_view c, int16_t index) {
        // Any negative index writes nothing, so the group's key is absent from the file.
        if (index >= 0) entier(c, index);
    }
    // Point lines j = 1..n: "j=X:Y:F", with a blank before j in the 4-axis profiles.
    void points(const Tableau<TypePoint, 1>& points, int32_t n, bool blancDevant) {
        // j runs from 1 to n because the reader looks up keys "1" to "n". A point (1.5, -2) with
        // flags 3 gives "1=1.500000:-2.000000:3".
        for (int32_t j = 1; j <= n; ++j) {
            const TypePoint& p = points[j];
            if (blancDevant) texte_ += ' ';
            texte_ += std::to_string(j);
            texte_ += '=';
            texte_ += six(p.X);
            texte_ += ':';
            texte_ += six(p.Y);
            texte_ += ':';
            texte_ += std::to_string(p.Drapeaux);
            texte_ += "\r\n";
        }
    }
    void reserver(std::size_t n) { texte_.reserve(n); }
    std::string texte() { return std::move(texte_); }

private:
    std::string texte_;
};

// A count that the array really holds, so a stale count cannot read past it.
int32_t nombreSur(int32_t n, const Tableau<TypePoint, 1>& points) {
    // A count of 120 over an array whose upper bound is 100 writes 100 points; a negative count
    // writes none.
    if (n <= 0) return 0;
    const int32_t haut = static_cast<int32_t>(points.UBound());
    return n < haut ? n : haut;
}

void ecrire2D(Redacteur& r, const InstantaneProjet& p) {
    r.section("Decoupe2D_ParametresSequences");
    // A null sequence array writes a count of 0 and no sequence sections; a negative count is also
    // written as 0 and skips the loop.
    const int32_t nbSeq = p.Sequences ? p.NbSequences : 0;
    r.entier("NombreSequences", nbSeq < 0 ? 0 : nbSeq);
    for (int32_t i = 1; i <= nbSeq; ++i) {
        const TypeSequence& s = (*p.Sequences)[i];
        r.section("Decoupe2D_Sequence" + std::to_string(i));
        const int32_t n = nombreSur(s.NombrePoints, s.Points);
        r.entier("NombrePoints", n);
        r.points(s.Points, n, false);
    }
    r.section("Decoupe2D_Bloc");
    r.cle("BlocX", six(p.BlocX));
    r.cle("BlocY", six(p.BlocY));
    r.section("Decoupe2D_Decoupe");
    r.option("TypeEntree", p.TypeEntree2D);
    r.option("TypeSortie", p.TypeSortie2D);
    r.option("VitesseApproche", p.VitesseApproche);
    r.option("VitesseRetour", p.VitesseRetour);
}

void ecrireProfil(Redacteur& r, std::string_view section, const std::string& nomFichier, int32_t n,
                  const Tableau<TypePoint, 1>& points) {
    r.section(section);
    r.cle("NomFichier", nomFichier);
    // The count written is the clamped one, so NombrePoints always matches the point lines that
    // follow it.
    n = nombreSur(n, points);
    r.entier("NombrePoints", n);
    r.points(points, n, true);
}

void ecrire4X(Redacteur& r, const InstantaneProjet& p) {
    // A missing design writes the values of an empty TypeConception4X instead of leaving out
    // sections, so the file keeps the same layout.
    static const TypeConception4X vide;
    const TypeConception4X& c = p.Conception ? *p.Conception : vide;
    ecrireProfil(r, "Conception4axes_Emplanture", c.NomFichierE, c.NombrePointsE, c.PointsE);
    ecrireProfil(r, "Conception4axes_Saumon", c.NomFichierS, c.NombrePointsS, c.PointsS);
    r.section("Conception4axes_Position");
    r.cle("Ecartement", six(c.Ecartement));
    r.section("Conception4axes_Bloc");
    r.cle("Epaisseur", six(c.Bloc.Epaisseur));
    r.cle("MargeBaE", six(c.Bloc.MargeBaE));
    r.cle("MargeBaS", six(c.Bloc.MargeBaS));
    r.cle("MargeBfE", six(c.Bloc.MargeBfE));
    r.cle("MargeBfS", six(c.Bloc.MargeBfS));
    r.cle("DistProfilDessousE", six(c.Bloc.DistProfilDessousE));
    r.section("Conception4axes_Affichage");
    // The angles are whole numbers but go through the six-decimal pattern, so 45 is written as
    // "45.000000".
    r.cle("Omega", six(static_cast<double>(p.Omega)));
    r.cle("Alpha", six(static_cast<double>(p.Alpha)));
    r.cle("Commentaire", EncoderCommentaire(p.Commentaire));
    r.section("Decoupe4axes");
    r.option("TypeEntree", p.TypeEntree);
    // The approach line is written only when entry type 0 is chosen, matching the reader, which
    // asks for TypeApprocheBF only in that case; TypeRetourBF below follows the same rule.
    if (p.TypeEntree == 0) r.option("TypeApprocheBF", p.TypeApprocheBF);
    r.option("TypeSortie", p.TypeSortie);
    if (p.TypeSortie == 0) r.option("TypeRetourBF", p.TypeRetourBF);
    r.option("SortieIntermediaire", p.SortieIntermediaire);
    // Both cursors are written whatever SortieIntermediaire holds; the reader takes them back only
    // when it is not 0.
    r.entier("CurseurSortieIntermediaire", p.CurseurSortieIntermediaire);
    r.entier("CurseurSortieIntermediaire2", p.CurseurSortieIntermediaire2);
    r.option("TypePositionZ", p.TypePositionZ);
    r.option("CoteDecalage", p.CoteDecalage);
    r.option("TypeAlgorithmeDecalage", p.TypeAlgorithmeDecalage);
    r.cle("EpaisseurLests", six(p.Placement.EpaisseurLests));
    r.cle("OffsetBlocX", six(p.Placement.OffsetBlocX));
    r.cle("OffsetBlocY", six(p.Placement.OffsetBlocY));
    r.cle("OffsetBlocZ", six(p.Placement.OffsetBlocZ));
}

bool est4Axes(const std::string& onglet) { return onglet == "C4X" || onglet == "D4X"; }

}  // namespace

std::string EncoderCommentaire(const std::string& texte) {
    // An empty comment is written as "0", which the reader decodes back to an empty comment, so
    // the value is never empty.
    if (texte.empty()) return "0";
    std::string r;
    r.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char ch = texte[i];
        if (ch == '\r') {
            // CR LF counts as a single break: "a\r\nb\nc" becomes "a;b;c". A ";" already in the
            // text stays as it is and is read back as a line break.
            if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
            r += ';';
        } else if (ch == '\n') {
            r += ';';
        } else {
            r += ch;
        }
    }
    return r;
}

namespace {

// The character (or CR LF) that starts at byte i: its bytes, and how many
// characters it is once saved and read back.
struct CaractereRelu {
    std::size_t octets;
    int32_t longueur;
};
CaractereRelu CaractereA(const std::string& texte, std::size_t i) {
    const char ch = texte[i];
    // A lone CR, a LF and a ";" each come back as CR LF, hence a length of 2. CR LF takes two
    // bytes but is still one break.
    if (ch == '\r') return {i + 1 < texte.size() && texte[i + 1] == '\n' ? 2u : 1u, 2};
    if (ch == '\n' || ch == ';') return {1, 2};
    std::size_t n = 1;
    while (i + n < texte.size() && (static_cast<unsigned char>(texte[i + n]) & 0xC0) == 0x80) ++n;
    return {n, 1};
}

}  // namespace

int32_t LongueurCommentaireRelue(const std::string& texte) {
    int32_t n = 0;
    for (std::size_t i = 0; i < texte.size();) {
        const CaractereRelu c = CaractereA(texte, i);
        n += c.longueur;
        i += c.octets;
    }
    return n;
}

std::string CouperCommentaire(const std::string& texte, bool& coupe) {
    return CouperCommentaire(texte, LongueurMaxiCommentaire, coupe);
}

std::string CouperCommentaire(const std::string& texte, int32_t place, bool& coupe) {
    int32_t n = 0;
    for (std::size_t i = 0; i < texte.size();) {
        const CaractereRelu c = CaractereA(texte, i);
        n += c.longueur;
        // The character that would pass the limit is left out whole. With place 3, "ab\r\nc"
        // reaches 4 at the CR LF and returns "ab". A place of 0 or less cuts any non-empty text
        // before its first character.
        if (n > place) {
            coupe = true;
            return texte.substr(0, i);
        }
        i += c.octets;
    }
    coupe = false;
    return texte;
}

std::string TexteProjet(const InstantaneProjet& p) {
    Redacteur r;
    std::size_t points = 0;
    if (p.Onglet == "KV2D" && p.Sequences) {
        for (int32_t i = 1; i <= p.NbSequences; ++i) {
            const TypeSequence& s = (*p.Sequences)[i];
            points += static_cast<std::size_t>(nombreSur(s.NombrePoints, s.Points));
        }
    } else if (est4Axes(p.Onglet) && p.Conception) {
        const TypeConception4X& c = *p.Conception;
        points = static_cast<std::size_t>(nombreSur(c.NombrePointsE, c.PointsE)) +
                 static_cast<std::size_t>(nombreSur(c.NombrePointsS, c.PointsS));
    }
    r.reserver(1024 + points * 40);

    // The sections come in this order: project type, its content, then the version numbers. The
    // reader treats a file without NumeroMajorVersionKRVN as coming from an old version, so this
    // last section must be written.
    r.section("TypeProjet");
    r.cle("Onglet", p.Onglet);
    // Any other tab name writes only the type section and the version section.
    if (p.Onglet == "KV2D") {
        ecrire2D(r, p);
    } else if (est4Axes(p.Onglet)) {
        ecrire4X(r, p);
    }
    r.section("ParametresFichier");
    r.entier("NumeroMajorVersionKRVN", NumeroMajorVersionKRVN);
    r.entier("NumeroMinorVersionKRVN", NumeroMinorVersionKRVN);
    r.entier("NumeroRevisionVersionKRVN", NumeroRevisionVersionKRVN);
    return r.texte();
}

InstantaneProjet PrendreInstantaneProjet() {
    InstantaneProjet p;
    p.Onglet = OngletActif;
    if (p.Onglet == "KV2D") {
        p.Sequences = &SequencesTransf;
        p.NbSequences = NbSequencesTransf;
        // Clamping here keeps TexteProjet from indexing past the sequences array when the global
        // count is larger than the array.
        if (p.NbSequences > static_cast<int32_t>(SequencesTransf.UBound())) {
            p.NbSequences = static_cast<int32_t>(SequencesTransf.UBound());
        }
        p.BlocX = BlocX;
        p.BlocY = BlocY;
        const InterfaceFenetreKV2D& f = FenetreKV2D();
        p.TypeEntree2D = f.BoutonChoisi(Groupe2D::optEntrerBloc);
        p.TypeSortie2D = f.BoutonChoisi(Groupe2D::optSortirBloc);
        p.VitesseApproche = f.BoutonChoisi(Groupe2D::optApproche);
        p.VitesseRetour = f.BoutonChoisi(Groupe2D::optRetour);
    } else if (est4Axes(p.Onglet)) {
        p.Conception = &ConceptionCourante;
        const InterfaceFenetreCPX& cpx = FenetreCPX();
        p.Omega = cpx.ValeurBarre(BarreCPX::hscOmega);
        p.Alpha = cpx.ValeurBarre(BarreCPX::vscAlpha);
        p.Commentaire = cpx.TexteCommentaire();
        const InterfaceFenetreD4X& d = FenetreD4X();
        p.TypeEntree = d.BoutonChoisi(GroupeD4X::optEntrerBloc);
        p.TypeApprocheBF = d.BoutonChoisi(GroupeD4X::optBFapproche);
        p.TypeSortie = d.BoutonChoisi(GroupeD4X::optSortirBloc);
        p.TypeRetourBF = d.BoutonChoisi(GroupeD4X::optBFretour);
        p.SortieIntermediaire = d.BoutonChoisi(GroupeD4X::optSortieBA);
        p.CurseurSortieIntermediaire = d.PositionSortieIntermediaire(1);
        p.CurseurSortieIntermediaire2 = d.PositionSortieIntermediaire(2);
        p.TypePositionZ = d.BoutonChoisi(GroupeD4X::optAlignementBlocZ);
        p.CoteDecalage = d.BoutonChoisi(GroupeD4X::optCoteDecalageFilD4X);
        p.TypeAlgorithmeDecalage = d.BoutonChoisi(GroupeD4X::optTypeDecalageFilD4X);
        p.Placement = ParametresDecoupe4X;
    }
    return p;
}

int16_t EcrireProjet(const std::string& fichier, const InstantaneProjet& p) {
    // TexteProjet builds the whole text before the write is attempted; any write failure gives
    // -101.
    return EcrireFichierTexte1252(fichier, TexteProjet(p)) ? 1 : -101;
}

int16_t EnregistrerProjet(const std::string& fichier) {
    if (est4Axes(OngletActif)) {
        // The file holds no derived field: a design whose dimensions cannot be
        // computed is still saved (this is also the crash handler's rescue save,
        // which may find counts that disagree with their arrays).
        const TypeConception4X& c = ConceptionCourante;
        // The dimensions are computed only when both counts lie within their arrays; otherwise the
        // save goes on without computing them.
        const bool comptesJustes = c.NombrePointsE >= 0 && c.NombrePointsE <= c.PointsE.UBound() &&
                                   c.NombrePointsS >= 0 && c.NombrePointsS <= c.PointsS.UBound();
        try {
            if (comptesJustes) CalculerDimensionsProfilsCPX(ConceptionCourante);
        } catch (const std::exception&) {
        }
    }
    return EcrireProjet(fichier, PrendreInstantaneProjet());
}

}  // namespace korvane
