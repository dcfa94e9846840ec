#include "machine/lien_qtr5x.h"

#include <algorithm>
#include <cmath>

#include "core/octets.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/board/horloge.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"

namespace korvane {

TamponQTR5X BufferQTR5X{};
int32_t ResultatQTR5X = 1;
int32_t NbPasMouvementEnCours = 0;
int32_t CompteurPasQTR5X = 0;

int32_t EnvoyerSansRapport(uint8_t lettre, uint8_t octet1, uint8_t octet2) {
    RAZBufferQTR5X();
    BufferQTR5X[1] = lettre;
    BufferQTR5X[2] = octet1;
    BufferQTR5X[3] = octet2;
    return EnvoyerBufferQTR5X();
}

namespace {

// What the link knows of the stream it handed to the board: the time the
// records the board accepted need at most. Before 'B' 128 the records wait;
// once the stream runs, each record ends at the latest that long after the
// later of the previous record's end and its own acceptance.
struct SuiviFlux {
    bool lance = false;
    int64_t enAttenteNs = 0;
    int64_t finNs = 0;
    int64_t totalNs = 0;
};
SuiviFlux suiviFlux;

// The longest a record in the buffer (a 'D' packet) can take: its ticks at
// the machine's frequency, and both ramps over every code. An unknown
// frequency counts as the slowest the board has.
int64_t DureeMaxiPaquetNs(const TamponQTR5X& b) {
    const TypeMachine& m = MachineCourante;
    const int32_t f = m.FrequenceInterpolateur;
    const double frequence = (f >= 10000 && f <= 50000) ? f : 10000;
    const double ticks = static_cast<uint32_t>(OctetsEnLong(b[3], b[4], b[5], b[6]));
    double secondes = ticks / frequence;
    if (b[2] & 0x20) {
        const double k = std::ldexp(1.0, std::min<int>(m.PenteAcceleration, 15) + 9);
        secondes += double((255 - b[27]) + (255 - b[28])) * k / 12'000'000;
    }
    return static_cast<int64_t>(secondes * 1e9);
}

// Follows the stream from what was sent and what the board answered.
void SuivreFlux(uint8_t lettre, uint8_t octet1, int64_t dureeNs) {
    SuiviFlux& s = suiviFlux;
    if (lettre == 'B' && (octet1 == 0 || octet1 == 1)) {
        s = {};
    } else if (lettre == 'B' && octet1 == 128 && !s.lance) {
        s.lance = true;
        s.finNs = HorlogeLien().MaintenantNs() + s.enAttenteNs;
        s.enAttenteNs = 0;
    } else if (lettre == 'D' && BufferQTR5X[2] == 1) {
        s.totalNs += dureeNs;
        if (s.lance)
            s.finNs = std::max(s.finNs, HorlogeLien().MaintenantNs()) + dureeNs;
        else
            s.enAttenteNs += dureeNs;
    }
}

// The buffer as it stands to the board, and the stream followed.
int32_t Echanger() {
    const uint8_t lettre = BufferQTR5X[1], octet1 = BufferQTR5X[2];
    const int64_t dureeNs = lettre == 'D' ? DureeMaxiPaquetNs(BufferQTR5X) : 0;
    int32_t inutilise = 0;
    ResultatQTR5X = QTR5X_Send(BufferQTR5X, inutilise);
    if (ResultatQTR5X == QTR5X_OK) SuivreFlux(lettre, octet1, dureeNs);
    return ResultatQTR5X;
}

int32_t EchangerCommande(uint8_t lettre, uint8_t octet1, uint8_t octet2) {
    RAZBufferQTR5X();
    BufferQTR5X[1] = lettre;
    BufferQTR5X[2] = octet1;
    BufferQTR5X[3] = octet2;
    return Echanger();
}

// The installation of the board the stop is owed to (see InstallationBoard),
// and the number of that stop.
std::optional<uint64_t> arretDu;
uint64_t numeroArretDu = 0;

// A guard against a link clock that stands still: the offers of the stop end
// after this many turns even when the bound has not passed.
constexpr int ToursArretMaxi = 100'000;

// Offers the owed stop until the board confirms it or the bound passes.
// QTR5X_OK once confirmed (nothing owed any more), else the failure code of
// the last exchange, or QTR5X_ErreurCoherence when it was answered.
int32_t OffrirArret(int toursMaxi = ToursArretMaxi) {
    Horloge& horloge = HorlogeLien();
    const int64_t debut = horloge.MaintenantNs();
    bool arrete = false, froide = false;
    int32_t code = QTR5X_ErreurCoherence;
    for (int tour = 0; tour < toursMaxi; ++tour) {
        if (EchangerCommande('S', 0, 0) == QTR5X_OK) {
            arrete = arrete || (BufferQTR5X[2] & EtatMouvementArrete);
            code = QTR5X_ErreurCoherence;
        } else {
            code = ResultatQTR5X;
        }
        if (EchangerCommande('P', 0, 0) == QTR5X_OK) {
            froide = BufferQTR5X[2] == 0;
            code = QTR5X_ErreurCoherence;
        } else {
            code = ResultatQTR5X;
        }
        if (arrete && froide) {
            arretDu.reset();
            return QTR5X_OK;
        }
        if (horloge.MaintenantNs() - debut >= DelaiEchoQTR5XNs) break;
    }
    return code;
}

// The board no longer answers as it should: stop the wire and its heat where
// the link still allows it, then say so.
void AbandonnerLien(int32_t code, const std::string& procedure) {
    ArreterEtCouperChauffeQTR5X();
    ResultatQTR5X = code;
    RapportErreurQTR5X(code, procedure);
}

}  // namespace

// The end of the stream as followed, at the earliest the start of the wait,
// plus the margin.
int64_t LimiteAttenteFluxQTR5XNs(int64_t debutNs) {
    const SuiviFlux& s = suiviFlux;
    const int64_t fin = s.lance ? s.finNs : debutNs + s.enAttenteNs;
    return std::max(fin, debutNs) + MargeFinMouvementNs + s.totalNs / 8;
}

void ArreterEtCouperChauffeQTR5X() {
    const int32_t resultat = ResultatQTR5X;
    if (!ArretDuQTR5X()) ++numeroArretDu;
    arretDu = InstallationBoard();
    OffrirArret();
    ResultatQTR5X = resultat;
}

bool ArretDuQTR5X() { return arretDu == InstallationBoard(); }

uint64_t NumeroArretDuQTR5X() { return ArretDuQTR5X() ? numeroArretDu : 0; }

int32_t OffrirArretDuQTR5X(bool uneFois) {
    if (!ArretDuQTR5X()) return QTR5X_OK;
    if (QTR5X_IsConnected() != 1) return QTR5X_ErreurAbsente;
    const int32_t resultat = ResultatQTR5X;
    const int32_t code = OffrirArret(uneFois ? 1 : ToursArretMaxi);
    ResultatQTR5X = resultat;
    return code;
}

bool MouvementEnCoursQTR5X(const TamponQTR5X& r) {
    return !(r[12] & EtatMouvementArrete) && NumeroEnregistrementQTR5X(r) >= 1;
}

bool RefuserLancementEnMouvement(const TamponQTR5X& r) {
    if (!MouvementEnCoursQTR5X(r)) return false;
    MsgBox(TexteAjoute("lien_carte_en_mouvement"), vbOKOnly + vbCritical, TitreAjoute("lien_carte_en_mouvement"));
    return true;
}

void RAZBufferQTR5X() { BufferQTR5X.fill(0); }

int32_t EnvoyerBufferQTR5X() {
    if (ArretDuQTR5X()) {
        // The stop first; the command only once the board confirmed it. An
        // unplugged board gets nothing, and the command fails at once.
        const TamponQTR5X commande = BufferQTR5X;
        const int32_t code = QTR5X_IsConnected() == 1 ? OffrirArret() : QTR5X_ErreurAbsente;
        BufferQTR5X = commande;
        if (code != QTR5X_OK) {
            ReponseApresEchec(BufferQTR5X);
            return ResultatQTR5X = code;
        }
    } else {
        arretDu.reset();
    }
    return Echanger();
}

void EnvoiBytes(uint8_t lettre, uint8_t octet1, uint8_t octet2) {
    if (EnvoyerSansRapport(lettre, octet1, octet2) != QTR5X_OK) RapportErreurQTR5X(ResultatQTR5X, "EnvoiBytes");
}

std::string TexteErreurQTR5X(int32_t code) {
    switch (code) {
        case -500:
            return "Le fichier libQTR5XCom.so n'a pas été trouvé,\r\n"
                   "veuillez l'installer sur votre ordinateur, à la bonne place.";
        case -200: return "Erreur -200 : l'interpolateur n'a pas été trouvé.";
        case -201: return "Erreur -201 : impossible d'ouvrir le canal.";
        case -202: return "Erreur -202 : une erreur s'est produite durant l'envoi des données à l'interpolateur.";
        case -203:
            return "Erreur -203 : une erreur s'est produite lors de la réception de la réponse de l'interpolateur.";
        case -204:
            return "Erreur -204 : problème de cohérence entre les informations envoyées à l'interpolateur et la "
                   "réponse reçue.";
        case -101: return "Erreur -101 : can't lock the table.";
        case -102: return "Erreur -102 : table is too small.";
        default: return "Erreur non répertoriée.";
    }
}

void RapportErreurQTR5X(int32_t code, const std::string& procedure) {
    MsgBox(TexteErreurQTR5X(code) + "\r\n" + MessagesEtTitres[1][6] + "\r\n" + "Procédure de l'erreur : " + procedure,
           vbOKOnly + vbInformation, MessagesEtTitres[2][6]);
}

void RemplirBufferMouvement(const TypeMouvement& mouvement) {
    RAZBufferQTR5X();
    BufferQTR5X[1] = 'D';
    std::copy(mouvement.Paquet.begin(), mouvement.Paquet.end(), BufferQTR5X.begin() + 2);
}

int32_t PreparerPaquetMouvement(const TypeMouvement& mouvement) {
    RemplirBufferMouvement(mouvement);
    const auto& p = mouvement.Paquet;
    return OctetsEnLong(p[1], p[2], p[3], p[4]);
}

uint8_t OctetChauffe(double pourcent) {
    const double octet = std::nearbyint(pourcent * 2.55);
    return static_cast<uint8_t>(std::clamp(octet, 0.0, 255.0));
}

int32_t NumeroEnregistrementQTR5X(const TamponQTR5X& r) { return OctetsEnLong(r[4], r[5], r[6], 0); }

int32_t CompteurTicksQTR5X(const TamponQTR5X& r) { return OctetsEnLong(r[13], r[14], r[15], r[16]); }

std::optional<int32_t> IndexEnregistrementQTR5X(int32_t nombre, const TamponQTR5X& r) {
    const int32_t numero = NumeroEnregistrementQTR5X(r);
    if (numero < 1 || numero > nombre) return std::nullopt;
    return numero - 1;
}

bool EnvoyerJusquAEcho(uint8_t lettre, uint8_t octet1, uint8_t octet2,
                       const std::function<bool(const TamponQTR5X&)>& echo, const std::string& procedure) {
    Horloge& horloge = HorlogeLien();
    const int64_t debut = horloge.MaintenantNs();
    int echecs = 0;
    for (;;) {
        const int32_t statut = EnvoyerSansRapport(lettre, octet1, octet2);
        if (statut == QTR5X_OK) {
            echecs = 0;
            if (echo(BufferQTR5X)) return true;
        } else if (++echecs >= EchecsSuccessifsMaxiQTR5X) {
            AbandonnerLien(statut, procedure);
            return false;
        }
        if (horloge.MaintenantNs() - debut >= DelaiEchoQTR5XNs) {
            // The board answers, but not what was asked: an incoherent reply.
            AbandonnerLien(statut == QTR5X_OK ? QTR5X_ErreurCoherence : statut, procedure);
            return false;
        }
    }
}

int64_t DureeMiniTicksQTR5XNs(int64_t ticks) {
    const int32_t f = MachineCourante.FrequenceInterpolateur;
    const double frequence = (f >= 10000 && f <= 50000) ? f : 50000;
    const double facteur = std::max(1.0, FacteurVitesseCarte());
    return static_cast<int64_t>(double(std::max<int64_t>(ticks, 0)) * 1e9 / frequence / facteur);
}

int64_t ResteEnregistrementQTR5X::ResteNs(const TamponQTR5X& r) {
    const int32_t numero = NumeroEnregistrementQTR5X(r);
    const int64_t ticks = static_cast<uint32_t>(CompteurTicksQTR5X(r));
    const int64_t maintenant = HorlogeLien().MaintenantNs();
    int64_t reste = DureeMiniTicksQTR5XNs(ticks);
    if (numero == numero_ && ticks < ticks_ && maintenant > instantNs_) {
        const double parTick = double(maintenant - instantNs_) / double(ticks_ - ticks);
        reste = std::max(reste, static_cast<int64_t>(std::min(parTick * double(ticks), 1e15)));
    }
    numero_ = numero;
    ticks_ = ticks;
    instantNs_ = maintenant;
    return reste;
}

int64_t AttenteFluxQTR5XNs(int64_t restant, bool resteAEnvoyer) {
    restant = std::max<int64_t>(restant, 0);
    const int64_t attente = resteAEnvoyer ? std::max(restant / 2, std::min(restant, AttenteMiniQTR5XNs))
                                          : std::max(restant, AttenteMiniQTR5XNs);
    return std::min(attente, AttenteMaxiQTR5XNs);
}

void AttendreCarteQTR5X(int64_t delaiNs) {
    delaiNs = std::min(delaiNs, AttenteMaxiQTR5XNs);
    if (delaiNs <= 0) {
        DoEvents();
    } else if (HorlogeLien().Patienter(delaiNs)) {
        DoEvents();
    } else {
        AttendreEvenement(static_cast<int>(std::max<int64_t>(1, (delaiNs + 500'000) / 1'000'000)));
    }
}

FinAttenteQTR5X AttendreArretMouvement(const std::function<bool()>& tour, const std::string& procedure,
                                        const std::function<int64_t()>& avantAffichage) {
    Horloge& horloge = HorlogeLien();
    const int64_t debut = horloge.MaintenantNs();
    int echecs = 0;
    int64_t attente = 0;  // the first poll at once
    ResteEnregistrementQTR5X reste;
    for (;;) {
        AttendreCarteQTR5X(avantAffichage ? std::min(attente, avantAffichage()) : attente);
        if (tour && !tour()) return FinAttenteQTR5X::Interrompue;
        const int32_t statut = EnvoyerSansRapport('I', 0, 0);
        // Until the record in execution can have ended; a failed poll (no
        // reply to read) is made again at once.
        attente = statut == QTR5X_OK ? std::clamp(reste.ResteNs(), AttenteMiniQTR5XNs, AttenteMaxiQTR5XNs) : 0;
        if (statut == QTR5X_OK) {
            echecs = 0;
            if (BufferQTR5X[12] & EtatMouvementArrete) return FinAttenteQTR5X::Arret;
        } else if (++echecs >= EchecsSuccessifsMaxiQTR5X) {
            AbandonnerLien(statut, procedure);
            return FinAttenteQTR5X::LienPerdu;
        }
        // The board answers, but the moves it took should have ended by now.
        if (horloge.MaintenantNs() > LimiteAttenteFluxQTR5XNs(debut)) {
            AbandonnerLien(statut == QTR5X_OK ? QTR5X_ErreurCoherence : statut, procedure);
            return FinAttenteQTR5X::LienPerdu;
        }
    }
}

}  // namespace korvane
