#include "core/gestion_ini.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

std::string CheminINI;

namespace {
constexpr std::size_t kLongueurMaxiValeur = 254;

// Cuts at 254 characters of the code page, not in the middle of a UTF-8 sequence.
std::string couper254(std::string v) {
    const std::string octets = Utf8VersWindows1252(v);
    if (octets.size() <= kLongueurMaxiValeur) return v;
    return Windows1252VersUtf8(std::string_view(octets).substr(0, kLongueurMaxiValeur));
}

LotEcrituresINI* lotOuvert = nullptr;

void montrerEcritureImpossible(const std::string& chemin) {
    MsgBox(TexteAjoute("fichier_non_enregistre") + "\r\n" + chemin, vbOKOnly + vbCritical,
           TitreAjoute("fichier_non_enregistre"));
}
}  // namespace

LotEcrituresINI::LotEcrituresINI() : parent_(lotOuvert) { lotOuvert = this; }

LotEcrituresINI::~LotEcrituresINI() {
    lotOuvert = parent_;
    if (echec_.empty() || !signaler_) return;  // nothing failed, or told by the caller
    if (parent_) {
        if (parent_->echec_.empty()) parent_->echec_ = echec_;
    } else {
        montrerEcritureImpossible(echec_);
    }
}

void SignalerEcritureINIImpossible(const std::string& chemin) {
    if (chemin.empty()) return;
    if (!lotOuvert) return montrerEcritureImpossible(chemin);
    if (lotOuvert->echec_.empty()) lotOuvert->echec_ = chemin;
}

std::string LireValeurFichierINI(const std::string& section, const std::string& cle, const std::string& chemin,
                                 const std::string& defaut) {
    return couper254(LireChaineProfil(section, cle, defaut, chemin));
}

int32_t EcrireValeurFichierINI(const std::string& section, const std::string& cle, const std::string& valeur,
                               const std::string& chemin) {
    const int32_t ok = EcrireChaineProfil(section, cle, valeur, chemin);
    if (ok == 0) SignalerEcritureINIImpossible(chemin);
    return ok;
}

bool EffacerSectionFichierINI(const std::string& section, const std::string& chemin) {
    if (ViderSectionProfil(section, chemin) != 0) return true;
    SignalerEcritureINIImpossible(chemin);
    return false;
}

std::string LireINI(const std::string& section, const std::string& cle, const std::string& defaut) {
    return LireValeurFichierINI(section, cle, CheminINI, defaut);
}

double LireReglageSimple(const std::string& cle, const std::string& defaut) {
    if (const std::optional<double> v = LireSimpleTolerant(LireINI("Parametres", cle, defaut))) return *v;
    return ValeurNombre(NormaliserNombre(defaut));
}

int32_t EcrireINI(const std::string& section, const std::string& cle, const std::string& valeur) {
    return EcrireValeurFichierINI(section, cle, valeur, CheminINI);
}

bool EffacerSectionINI(const std::string& section) { return EffacerSectionFichierINI(section, CheminINI); }

std::string LireFichierTexte(const std::string& chemin, int16_t& numeroErreur, std::string& descriptionErreur) {
    // Opening for byte access creates a missing file, as the runtime's Open
    // does; never waiting (a pipe of that name), the read below refuses what
    // is not a file.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        // A missing folder is "Path not found"; the rest as the read reports it.
        if (errno == ENOENT || errno == ENOTDIR) {
            numeroErreur = 76;
            descriptionErreur = "Path not found";
            return "";
        }
    } else {
        ::close(fd);
    }
    std::string texte;
    ErreurFichier err;
    if (!LireFichierTexte1252(chemin, texte, &err)) {
        numeroErreur = static_cast<int16_t>(err.numero);
        descriptionErreur = err.description;
        return "";
    }
    return texte;
}

bool SupprimerLignesINI(const std::string& texte) {
    if (texte.empty()) return false;  // every line holds the empty text: never empty the file for it
    int16_t numero = 0;
    std::string description;
    const std::string contenu = LireFichierTexte(CheminINI, numero, description);
    if (numero != 0) return false;  // a failed read is not an empty file
    std::string sortie;
    sortie.reserve(contenu.size());
    std::size_t debut = 0;
    for (;;) {
        const std::size_t crlf = contenu.find("\r\n", debut);
        if (crlf == std::string::npos) {
            // The last piece: empty in a file written with CR LF everywhere; a last
            // line without CR LF stays as it was unless it holds the text.
            const std::string_view reste = std::string_view(contenu).substr(debut);
            if (!reste.empty() && reste.find(texte) == std::string_view::npos) sortie += reste;
            break;
        }
        const std::string_view piece = std::string_view(contenu).substr(debut, crlf - debut);
        if (piece.find(texte) == std::string_view::npos) {
            sortie += piece;
            sortie += "\r\n";
        }
        debut = crlf + 2;
    }
    if (EcrireFichierTexte1252(CheminINI, sortie)) return true;
    SignalerEcritureINIImpossible(CheminINI);
    return false;
}

void EcrireMatiereINI(const std::string& nom, float chauffe, float vitesse, float saignee, float saigneeVsur2,
                      const std::string& nomMachine) {
    const std::string section = "Matiere_" + nom;
    const LotEcrituresINI lot;
    EcrireINI(section, "ChauffeDecoupe", FormatFichier(chauffe, "###0.0"));
    EcrireINI(section, "VitesseDecoupe", FormatFichier(vitesse, "#####0.0#"));
    EcrireINI(section, "SaigneeVD", FormatFichier(saignee, "#####0.0#"));
    EcrireINI(section, "SaigneeVDsur2", FormatFichier(saigneeVsur2, "#####0.0#"));
    EcrireINI(section, "Machine", nomMachine);
}

void EcrireMachineUtilisee(const std::string& nomMachine) {
    if (nomMachine.find_first_not_of(" \t") == std::string::npos) return;
    EcrireINI("Parametres", "MachineUtilisee", nomMachine);
}

}  // namespace korvane
