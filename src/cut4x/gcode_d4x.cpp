#include "cut4x/gcode_d4x.h"

#include <algorithm>
#include <cctype>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/etat.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/adresses.h"
#include "messages/donnees_textes.h"
#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// Passing the text through TexteCommentaireGcode keeps a ")" inside it from closing the comment
// early.
std::string Commentaire(const std::string& texte) { return "(" + TexteCommentaireGcode(texte) + ")"; }

// The starting-point comment with the axis letters of the machine as it is
// now (the message tables were filled with those of the start-up machine).
std::string PointDeDepart(const TypeMachine& m) {
    const NomsAxesGcode axes{m.NomAxeGcodeX1, m.NomAxeGcodeY1, m.NomAxeGcodeX2, m.NomAxeGcodeY2};
    // Looks up entry 184 in the raw message data so it can be composed again with the current axis
    // letters. If that entry is absent, the prebuilt Messages[184] is returned.
    for (const TexteNumerote& t : DonneesMessages())
        if (t.numero == 184) return Composer(LangueAnglaise(Langue) ? t.en : t.fr, axes);
    return Messages[184];
}

std::string EnMinuscules(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127, such as
    // Windows-1252 accented letters.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::optional<std::string> ChoisirFichierGcodeD4X() {
    DemandeFichier d;
    d.titre = Messages[174];
    d.filtre = "Fichier Gcode(*.gcode)|*.gcode|Tous les fichiers (*.*)|*.*";
    // Without a folder of its own yet, the chooser starts in its default place.
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", "");
    const std::string chemin = dialogues().ChoisirFichierEnregistrer(d);
    if (chemin.empty()) return std::nullopt;
    // The comparison ignores case, so "Cut.GCODE" is accepted as well as "cut.gcode".
    if (EnMinuscules(ExtraireExtension(chemin)) != "gcode") {
        MsgBox(Messages[175], vbOKOnly + vbCritical, Titres[175]);
        return std::nullopt;
    }
    // The folder is stored only once the extension was accepted; a refused or cancelled choice
    // leaves it unchanged.
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin));
    return chemin;
}

std::string TexteCommentaireGcode(const std::string& texte) {
    std::string r;
    r.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '(') {
            r += '[';
        } else if (c == ')') {
            r += ']';
        } else if (c == '\r' || c == '\n') {
            // A CR LF pair becomes a single blank, and a lone CR or LF becomes one blank each. For
            // example, "a\r\nb" gives "a b" and "a\n\nb" gives "a  b".
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
            r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

void EcrireEnteteGcodeD4X(std::vector<std::string>& lignes) {
    const TypeMachine& m = MachineCourante;
    const TypeConception4X& k = ConceptionCourante;
    const std::string site(LangueAnglaise(Langue) ? SiteWebAnglais : SiteWebFrancais);
    lignes.assign(22, std::string());
    lignes[0] = Commentaire(Messages[176]);
    lignes[1] = Commentaire(Titres[176] + " v" + std::string(VersionProgramme()) + " : " + site);
    lignes[2] = Commentaire(k.CheminFichier.empty() ? Titres[177] : Messages[177] + k.CheminFichier);
    lignes[3] = Commentaire(Messages[178] + m.Nom);
    lignes[4] = Commentaire(Titres[178] + NombreEnTexte(k.CordeE) + "mm");
    lignes[5] = Commentaire(Messages[179] + NombreEnTexte(k.CordeS) + "mm");
    lignes[6] = Commentaire(Titres[179] + NombreEnTexte(k.Ecartement) + "mm");
    lignes[8] = "(********* Gcode *********)";
    lignes[9] = Commentaire(Titres[180]);
    lignes[10] = "G21";
    lignes[11] = Commentaire(Messages[181]);
    lignes[12] = "G93";
    lignes[13] = Commentaire(Titres[181] + " {S0;S5;S10;S15;...;S995;S1000}<=>{0%;0.5%;1%;...;99.5%;100%} ");
    lignes[14] = "M3 S" + FormatFichier(ChauffeUtilisee * 10, "##0");
    lignes[15] = Commentaire(Messages[182]);
    lignes[16] = "G4 P" + FormatFichier(double(m.TempoChauffe), "######0.0");
    lignes[17] = Commentaire(Titres[182]);
    lignes[18] = Commentaire(Messages[183]);
    lignes[19] = Commentaire(Titres[183]);
    lignes[20] = "G90";
    lignes[21] = Commentaire(PointDeDepart(m));
}

EcrivainGcodeD4X::EcrivainGcodeD4X(std::vector<std::string>& lignes, const TypeConception4X& trajet,
                                   const TypeMachine& machine)
    : lignes_(lignes), trajet_(trajet), machine_(machine) {}

void EcrivainGcodeD4X::Segment(int32_t p, float duree) {
    // Durations add up across calls until they pass 0.01 s. For example, three segments of 0.004 s
    // reach 0.012 s on the third, which emits one G01 to that segment's end point p + 1 with F =
    // 60 / 0.012 = 5000.
    temps_ += duree;
    if (double(temps_) > 0.01) Deplacement(p + 1);
}

void EcrivainGcodeD4X::PointArret(int32_t k) {
    // Pending time is flushed first, so the M0 stop happens exactly at point k and not after it.
    if (temps_ > 0) Deplacement(k);
    lignes_.push_back(Commentaire(Messages[159]));
    lignes_.push_back("M0");
    lignes_.push_back(Commentaire(Titres[159]));
}

void EcrivainGcodeD4X::Terminer(int32_t n) {
    if (temps_ > 0) Deplacement(n);
}

// Only called with temps_ > 0, so the F division never sees zero. The tip path (PointsS) drives
// X1/Y1 and the root path (PointsE) drives X2/Y2. Both Y values are shifted by the wire's rest
// distance. Under G93, F = 60 / seconds is moves per minute.
void EcrivainGcodeD4X::Deplacement(int32_t point) {
    const TypePoint& c1 = trajet_.PointsS[point];
    const TypePoint& c2 = trajet_.PointsE[point];
    const double rangement = machine_.DistanceRangementFilSousOrigine;
    const auto coord = [](double v) { return FormatFichier(v, "###0.0000"); };
    lignes_.push_back("G01 " + machine_.NomAxeGcodeX1 + coord(c1.X) + " " + machine_.NomAxeGcodeY1 +
                      coord(c1.Y + rangement) + " " + machine_.NomAxeGcodeX2 + coord(c2.X) + " " +
                      machine_.NomAxeGcodeY2 + coord(c2.Y + rangement) + " F" +
                      FormatFichier(60.0f / temps_, "######0.000000"));
    // Clearing temps_ starts the next run of segments from this point.
    temps_ = 0;
}

bool TerminerFichierGcodeD4X(std::vector<std::string>& lignes, const std::string& chemin,
                             const std::string& commentaire, const std::string& resume) {
    // at(7) throws if the header was never written, since only EcrireEnteteGcodeD4X sizes the
    // vector to 22.
    lignes.at(7) = Commentaire(commentaire);
    lignes.push_back(Commentaire(Messages[167]));
    lignes.push_back("M5");
    lignes.push_back(Commentaire(Titres[167]));
    lignes.push_back("M2");
    // On a write failure, the box names the path and no success box follows.
    if (!EcrireFichierTexte1252(chemin, JoindreLignesCRLF(lignes))) {
        MsgBox(TexteAjoute("fichier_non_enregistre") + LigneEchecEcriture(chemin),
               vbOKOnly + vbCritical, TitreAjoute("fichier_non_enregistre"));
        return false;
    }
    MsgBox(Messages[168] + chemin + "\r\n" + resume, vbOKOnly + vbInformation, "");
    return true;
}

}  // namespace korvane
