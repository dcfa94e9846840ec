#include "machine/manuel.h"

#include <algorithm>

#include "core/arrondi.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/mouvements.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

bool ChauffeManuelleActive = false;

namespace {

constexpr const char* kProcedure = "ExecuterMouvementManuel";

bool enCours = false;
// The stop owed to the board when the manual heat ended without its word that
// the heat is off (see NumeroArretDuQTR5X); 0 when it ended confirmed.
uint64_t arretChauffe = 0;

// The manual heat ends: when it was on, the board may still heat as long as
// the link owes it a stop.
void TerminerChauffeManuelle() {
    if (ChauffeManuelleActive) arretChauffe = NumeroArretDuQTR5X();
    ChauffeManuelleActive = false;
}
// The stop of the running move gave up on the link (reported, 'S' and 'P' 0 0
// sent where it allowed): its wait ends there, without a report of its own.
bool arretAbandonne = false;

// X then Y of arrows 1..8, clockwise from the middle left.
constexpr std::array<std::array<int32_t, 2>, 8> kFleches{{
    {-1, 0}, {-1, +1}, {0, +1}, {+1, +1}, {+1, 0}, {+1, -1}, {0, -1}, {-1, -1},
}};

void Refuser(std::string_view cle, const std::string& suite = {}) {
    std::string texte = TexteAjoute(cle);
    if (!suite.empty()) texte += "\r\n" + suite;
    MsgBox(texte, vbOKOnly + vbExclamation, TitreAjoute(cle));
}

// Status byte 8 of the 'I' reply.
constexpr uint8_t kInterrupteurChauffeOff = 0x08;
constexpr uint8_t kSelecteurChauffeManu = 0x01;

// The stop command, repeated until the board says the motion stopped (reply
// byte 2 bit 0x02): a stop that did not reach the board would leave the wire
// running to the end of its move. Giving up stops and switches off what the
// link still allows, and the manual heat is then off.
bool ArreterMouvementManuel() {
    if (EnvoyerJusquAEcho('S', 0, 0, [](const TamponQTR5X& r) { return (r[2] & EtatMouvementArrete) != 0; },
                          kProcedure))
        return true;
    TerminerChauffeManuelle();
    arretAbandonne = true;
    return false;
}

// A hand move owns the board from its first command to its end: nothing else
// sends meanwhile (TenueCarte::DeplacementManuel).
struct GardeMouvement {
    GardeMouvement() {
        enCours = true;
        arretAbandonne = false;
    }
    ~GardeMouvement() { enCours = false; }
    TenirCarte tenue{TenueCarte::DeplacementManuel};
};

}  // namespace

DirectionsManu DirectionsFleche(int cote, int index, bool couplage) {
    DirectionsManu d;
    if (index < 1 || index > 8 || (cote != 1 && cote != 2)) return d;
    const auto [x, y] = kFleches[index - 1];
    if (couplage || cote == 1) d.X1 = x, d.Y1 = y;
    if (couplage || cote == 2) d.X2 = x, d.Y2 = y;
    return d;
}

int16_t LireVitessesManu(int choix, const std::string& texteSaisi, VitessesManu& v) {
    const float vSans = MachineCourante.VmaxSansAccXY;
    const float vAvec = MachineCourante.VmaxAvecAccXY;
    switch (choix) {
        case 0: {
            // A number no single holds is refused as a speed beyond the maximum.
            const auto lu = LireNombreTolerant(texteSaisi);
            if (!lu || !TientEnSimple(*lu)) return VitesseManuRefusee;
            const auto saisie = static_cast<float>(*lu);
            // A zero speed would give a record too slow to send.
            if (!(saisie > 0) || saisie > vAvec) return VitesseManuRefusee;
            if (saisie > vSans)
                v = {vSans, saisie, vSans};
            else
                v = {saisie, saisie, saisie};
            return 1;
        }
        case 1: v = {vSans, vSans, vSans}; return 1;
        case 2: v = {vSans, vAvec, vSans}; return 1;
        default: return 1;
    }
}

int32_t LongueurMouvementContinu() { return std::max(MachineCourante.CourseX, MachineCourante.CourseY); }

std::optional<PasManu> PasDepuisMm(const std::array<double, 4>& mm) {
    const TypeMachine& m = MachineCourante;
    const std::array<float, 4> mmParTour{m.MmParTourX1, m.MmParTourY1, m.MmParTourX2, m.MmParTourY2};
    static constexpr const char* kNoms[4] = {"X1", "Y1", "X2", "Y2"};
    PasManu pas{};
    for (int a = 0; a < 4; ++a) {
        if (mm[a] == 0) continue;
        if (mmParTour[a] == 0) {
            Refuser("manu_mm_par_tour_nul", kNoms[a]);
            return std::nullopt;
        }
        const auto n = CLngOpt(mm[a] * m.MicroPasParTour[a] / static_cast<double>(mmParTour[a]));
        if (!n) {
            Refuser("manu_distance_trop_grande");
            return std::nullopt;
        }
        pas[a] = *n;
    }
    return pas;
}

std::optional<PasManu> PasMouvementManuel(const DirectionsManu& d, double distanceMm) {
    return PasDepuisMm({distanceMm * d.X1, distanceMm * d.Y1, distanceMm * d.X2, distanceMm * d.Y2});
}

int16_t CodeFinMouvementManuel(uint8_t etat12, LectureFinManu lecture) {
    int16_t code = 0;
    if (lecture == LectureFinManu::Fixe) {
        if (etat12 & EtatFinDeFlux) code = FinManuFlux;
        if (etat12 & EtatArretBoutonStop) code = FinManuBoutonStop;
    }
    if (etat12 & EtatArretOrigine) code = FinManuOrigine;
    if (etat12 & EtatArretFinDeCourse) code = FinManuFinDeCourse;
    return code;
}

int16_t ExecuterMouvementManuel(const PasManu& pas, const VitessesManu& v, LectureFinManu lecture,
                                const ArretMouvementManuel& arret) {
    if (enCours) return FinManuNonEnvoye;
    // A record that could not be computed is never sent: the board would take
    // its bytes for a move.
    TypeMouvement mouvement;
    CalculerMouvement(mouvement, v.Debut, v.Croisiere, v.Fin, pas[0], pas[1], pas[2], pas[3]);
    // A jog too short to hold its own deceleration (0.01 mm at the top speed)
    // has no time to speed up: it runs at its start speed, which needs no ramp.
    if (mouvement.Resultat == ErreurMouvementDeceleration)
        CalculerMouvement(mouvement, v.Debut, v.Debut, v.Debut, pas[0], pas[1], pas[2], pas[3]);
    if (!MouvementValide(mouvement)) {
        Refuser("manu_mouvement_impossible", std::to_string(mouvement.Resultat));
        return FinManuNonEnvoye;
    }
    GardeMouvement garde;

    // A failed send while the move is handed over stops it there: without
    // 'B' 1, the closing record or 'B' 128 the board would never report an end,
    // and without the record it would report the end of a move that never ran.
    const auto echange = [](uint8_t lettre, uint8_t octet1, uint8_t octet2) {
        EnvoiBytes(lettre, octet1, octet2);
        return ResultatQTR5X == QTR5X_OK;
    };
    NbPasMouvementEnCours = 0;
    bool remis = echange('B', 0, 0) && echange('B', 1, 0);
    if (remis) {
        NbPasMouvementEnCours = PreparerPaquetMouvement(mouvement);
        remis = EnvoyerBufferQTR5X() == QTR5X_OK;
        if (!remis) RapportErreurQTR5X(ResultatQTR5X, kProcedure);
    }
    remis = remis && echange('D', 128, 0) && echange('B', 128, 0);
    if (!remis) {
        ArreterEtCouperChauffeQTR5X();
        TerminerChauffeManuelle();
        return FinManuLienPerdu;
    }

    int16_t codeArret = 0;
    const FinAttenteQTR5X fin = AttendreArretMouvement(
        [&] {
            if (arretAbandonne) return false;
            if (arret) codeArret = arret();
            return codeArret == 0;
        },
        kProcedure);
    switch (fin) {
        case FinAttenteQTR5X::Interrompue:
            if (arretAbandonne) return FinManuLienPerdu;
            return ArreterMouvementManuel() ? codeArret : FinManuLienPerdu;
        case FinAttenteQTR5X::LienPerdu: TerminerChauffeManuelle(); return FinManuLienPerdu;
        case FinAttenteQTR5X::Arret: break;
    }
    return CodeFinMouvementManuel(BufferQTR5X[12], lecture);
}

bool MouvementManuelEnCours() { return enCours; }

void ArreterMouvementContinu(double pourcentChauffe) {
    if (ArreterMouvementManuel()) RenvoyerChauffeManuelle(pourcentChauffe);
}

bool SignalerFinMouvementManuel(int16_t code) {
    int entree = 0;
    switch (code) {
        case FinManuBoutonStop: entree = 35; break;
        case FinManuOrigine: entree = 26; break;
        case FinManuFinDeCourse: entree = 27; break;
        default: return false;
    }
    MsgBox(MessagesEtTitres[1][entree], vbOKOnly + vbCritical, MessagesEtTitres[2][entree]);
    return true;
}

ChauffeApresMouvement TerminerMouvementManuel(int16_t code, double pourcent, int16_t arretAvecChauffe) {
    switch (code) {
        case FinManuFlux: break;
        case FinManuBoutonStop:
        case FinManuOrigine:
        case FinManuFinDeCourse:
            CouperChauffeManuelle();
            SignalerFinMouvementManuel(code);
            return ChauffeApresMouvement::Coupee;
        case FinManuLienPerdu: return ChauffeApresMouvement::Coupee;  // the board got 'P' 0 0
        default:
            if (code <= FinManuFinDeCourse) return ChauffeApresMouvement::Inchangee;
            if (code == arretAvecChauffe) {
                CouperChauffeManuelle();
                return ChauffeApresMouvement::Coupee;
            }
    }
    RenvoyerChauffeManuelle(pourcent);
    return ChauffeApresMouvement::Maintenue;
}

AllumageChauffe AllumerChauffeManuelle(double pourcent) {
    ChauffeManuelleActive = true;
    EnvoiBytes('I', 0, 0);
    // A failed poll has been reported; its reply must not be read as switch
    // states (it says the heat switch is off, which would add a wrong message).
    AllumageChauffe refus = AllumageChauffe::LienPerdu;
    int message = 0;
    if (ResultatQTR5X == QTR5X_OK) {
        refus = AllumageChauffe::Allumee;
        if (BufferQTR5X[8] & kInterrupteurChauffeOff) {
            refus = AllumageChauffe::RefusInterrupteurOnOff;
            message = 106;
        } else if (BufferQTR5X[8] & kSelecteurChauffeManu) {
            refus = AllumageChauffe::RefusSelecteurManu;
            message = 107;
        }
    }
    if (message != 0) MsgBox(Messages[message], vbOKOnly + vbInformation, Titres[message]);
    if (refus != AllumageChauffe::Allumee) {
        ChauffeManuelleActive = false;
        return refus;
    }
    EnvoiBytes('P', 1, OctetChauffe(pourcent));
    if (ResultatQTR5X != QTR5X_OK) {
        // Whether the heat went on is unknown: make sure it is off.
        ArreterEtCouperChauffeQTR5X();
        TerminerChauffeManuelle();
        return AllumageChauffe::LienPerdu;
    }
    return AllumageChauffe::Allumee;
}

bool CouperChauffeManuelle() {
    if (!ChauffeManuelleActive) return false;
    const int32_t code = EnvoyerSansRapport('P', 0, 0);
    // Unconfirmed, the heat may have stayed on: the board is owed a stop (one
    // already owed has just been offered by this exchange), offered before
    // the report waits for the user.
    if ((code != QTR5X_OK || BufferQTR5X[2] != 0) && !ArretDuQTR5X()) ArreterEtCouperChauffeQTR5X();
    TerminerChauffeManuelle();
    if (code != QTR5X_OK) RapportErreurQTR5X(code, "EnvoiBytes");
    return true;
}

void ChauffeManuelleTerminee() { arretChauffe = NumeroArretDuQTR5X(); }

bool CoupureChauffeManuelleDue() { return arretChauffe != 0 && NumeroArretDuQTR5X() == arretChauffe; }

int32_t RenvoyerCoupureChauffeManuelle(bool uneFois) {
    if (!CoupureChauffeManuelleDue()) return QTR5X_OK;
    return OffrirArretDuQTR5X(uneFois);
}

bool ChangerChauffeManuelle(double pourcent) {
    if (!ChauffeManuelleActive) return true;
    // Each repeat is a plain exchange: a failure names EnvoiBytes, as a send of
    // the heat does everywhere else.
    if (EnvoyerJusquAEcho('P', 1, OctetChauffe(pourcent), [](const TamponQTR5X& r) { return r[2] == 1; }))
        return true;
    TerminerChauffeManuelle();
    return false;
}

void RenvoyerChauffeManuelle(double pourcent) {
    if (ChauffeManuelleActive) EnvoiBytes('P', 1, OctetChauffe(pourcent));
}

void TensionMoteursPermanente(bool permanente) {
    if (permanente) {
        EnvoiBytes('M', 3, 0);
        EnvoiBytes('M', 1, 0);
        return;
    }
    EnvoiBytes('M', 0, 0);
    if (MachineCourante.AutoMoteursOff) EnvoiBytes('M', 3, MachineCourante.DelaiAutoMoteursOff);
}

void MettreMoteursHorsTension() { EnvoiBytes('M', 0, 0); }

}  // namespace korvane
