/*
 * Runs the wire cleaning from the cutting window. The handler refuses to start while another run
 * is active, when the wait is zero or less, when the interface or table is missing, or when the
 * board status refuses the launch. It then asks for confirmation and builds four records: a heat
 * pause, the rise, the timed wait and the descent. These are handed to the board with 'B' and 'D'
 * commands, and the board is polled while the status bar shows the progress. Every exit after the
 * checks stops the stream as needed, sends 'P', reports any switch stop and gives the window back.
 */
#include "cut4x/nettoyage_d4x.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/arrondi.h"
#include "core/nombres.h"
#include "core/octets.h"
#include "cut4x/decoupe_carte_d4x.h"
#include "cut4x/liaison_d4x.h"
#include "machine/deplacement.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/memoires_qtr5x.h"
#include "machine/mouvements.h"
#include "machine/ouvreur_parametres.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// The procedure name passed with link failures so that reports say where they happened.
constexpr const char* kProcedure = "cmdNettoyageFil_Click";

// The record is first cleared so that no byte from an earlier use survives. The tick count is
// split over bytes 1..4 and the heat over byte 25. It is marked computed so that MouvementValide
// accepts it.
void EcrirePause(TypeMouvement& m, int32_t ticks, uint8_t chauffe) {
    m = TypeMouvement{};
    m.Paquet[0] = 0x40;
    m.Paquet[1] = Octet0(ticks);
    m.Paquet[2] = Octet1(ticks);
    m.Paquet[3] = Octet2(ticks);
    m.Paquet[4] = Octet3(ticks);
    m.Paquet[25] = chauffe;
    m.Resultat = MouvementCalcule;
}

// The four records: heat, rise, wait, descent. Nothing when a move cannot be
// computed (its result code in echec).
struct FluxNettoyage {
    std::array<TypeMouvement, 4> mouvements;
    int32_t ticksMouvement = 0;  // rise and descent last the same
    int32_t ticksAttente = 0;
};

std::optional<FluxNettoyage> ConstruireFlux(const TypeMachine& m, int16_t& echec) {
    FluxNettoyage f;
    // Stroke in steps = microsteps per turn × stroke / mm per turn; for example, 3200 × 10 mm / 5
    // mm gives 6400. INT32_MIN is refused because the descent negates it.
    const auto s1 = CLngOpt(double(m.MicroPasParTour[AxeY1]) * m.DecalageNettoyage / double(m.MmParTourY1));
    const auto s2 = CLngOpt(double(m.MicroPasParTour[AxeY2]) * m.DecalageNettoyage / double(m.MmParTourY2));
    const int64_t attente = int64_t(m.AttenteNettoyage) * m.FrequenceInterpolateur;
    if (!s1 || !s2 || *s1 == INT32_MIN || *s2 == INT32_MIN || attente < 0 || attente > INT32_MAX) {
        echec = ErreurMouvementCalcul;
        return std::nullopt;
    }
    // Both ends of each move use the lower of the rapid speed and the no-acceleration limit, and
    // the cruise uses the rapid speed.
    const float bord = std::min(m.VitesseRapide, m.VmaxSansAccXY);
    const uint8_t h = OctetChauffe(m.ChauffeNettoyage);
    EcrirePause(f.mouvements[0], 1, h);
    CalculerMouvement(f.mouvements[1], bord, m.VitesseRapide, bord, 0, *s1, 0, *s2);
    EcrirePause(f.mouvements[2], static_cast<int32_t>(attente), h);
    // The descent is the exact negative of the rise, so the wire ends where it started.
    CalculerMouvement(f.mouvements[3], bord, m.VitesseRapide, bord, 0, -*s1, 0, -*s2);
    for (const TypeMouvement& mv : f.mouvements) {
        if (!MouvementValide(mv)) {
            echec = mv.Resultat;
            return std::nullopt;
        }
    }
    const auto& p = f.mouvements[3].Paquet;
    // The descent's tick count is read back from its packet and stands for both moves when the
    // polling loop divides its progress.
    f.ticksMouvement = OctetsEnLong(p[1], p[2], p[3], p[4]);
    f.ticksAttente = static_cast<int32_t>(attente);
    return f;
}

// One record of the stream; a failed send is tried again, up to the link's bound.
enum class Envoi { Accepte, Refuse, LienPerdu };
Envoi EnvoyerEnregistrement(const TypeMouvement& m) {
    // The packet is prepared again on each try because the shared buffer is overwritten by each
    // exchange. Only consecutive send failures count toward EchecsSuccessifsMaxiQTR5X. Once the
    // link answers, byte 2 alone decides between accepted (1) and refused.
    for (int echecs = 0;;) {
        PreparerPaquetMouvement(m);
        const int32_t statut = EnvoyerBufferQTR5X();
        if (statut == QTR5X_OK) return BufferQTR5X[2] == 1 ? Envoi::Accepte : Envoi::Refuse;
        if (++echecs >= EchecsSuccessifsMaxiQTR5X) {
            AbandonnerLienD4X(statut, kProcedure);
            return Envoi::LienPerdu;
        }
    }
}

// The controls come back according to the tool in use. Guillotine and dressing leave the tabs and
// project commands as they were, and dressing also sets the dressed block inactive.
void RetablirFenetreApresNettoyage(const OptionsDecoupeD4X& o) {
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    DemandeStop = false;
    f.AfficherStopD4X(false);
    f.ActiverDecoupeD4X(true);
    f.DefinirStatusBarD4X("");
    if (ProjetD4XCharge) f.ActiverMemoBlocD4X(true);
    if (o.chkGuillotine == 1) {
        f.ActualiserEtatControlesD4X(EtatControlesApresNettoyageGuillotine);
    } else if (o.chkDresser == 1) {
        f.ActualiserEtatControlesD4X(EtatControlesApresNettoyageDressage);
        f.DefinirBlocDresseD4X(EtatBlocDresseD4X::Inactif);
    } else {
        f.ActualiserEtatControlesD4X(EtatControlesApresNettoyageSansOutil);
        f.ActiverOngletsD4X(true);
        if (ProjetD4XCharge) RetablirCommandesProjetD4X(o);
    }
    f.ActiverVueD4X(true);
    f.ActiverRafraichirUsbD4X(true);
}

}  // namespace

int16_t IssueNettoyageD4X(uint8_t etat) {
    // Later tests overwrite earlier ones, so the priority is end-of-travel switch, then origin
    // switch, then stop button, then end of stream. For example, end-of-stream and origin bits
    // together give NettoyageInterrupteurOrigine.
    int16_t issue = 0;
    if (etat & EtatFinDeFlux) issue = NettoyageTermine;
    if (etat & EtatArretBoutonStop) issue = NettoyageBoutonStopMachine;
    if (etat & EtatArretOrigine) issue = NettoyageInterrupteurOrigine;
    if (etat & EtatArretFinDeCourse) issue = NettoyageInterrupteurFinDeCourse;
    return issue;
}

std::string LibelleDecoupeD4X(int16_t chkExportGcode) { return chkExportGcode == 1 ? Titres[253] : Messages[253]; }

void cmdNettoyageFil_Click(const OptionsDecoupeD4X& o) {
    // The check comes before RunD4XEnCours is built, so a refused click cannot run its destructor
    // and clear the marks of the run already in progress.
    if (DecoupeD4XEnCours) return;
    RunD4XEnCours enCours(EtapeDecoupeD4X::Nettoyage);
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    // The wait's progress divides by its length: refused before anything is sent.
    if (MachineCourante.AttenteNettoyage <= 0) {
        MsgBox(Messages[127], vbOKOnly + vbCritical, Titres[127]);
        return;
    }
    RafraichirUsb("D4X");
    if (!InterfaceQTR5XPresente) {
        MsgBox(Messages[108], vbOKOnly + vbInformation, Titres[108]);
        return;
    }
    if (!TableTrouveeDansQTR5X) {
        if (MsgBox(Messages[121], vbYesNo, Titres[121]) == vbYes) OuvrirParametresTables();
        return;
    }
    // Taking a copy keeps the values shown in the question equal to those sent, even if
    // MachineCourante changes during the run.
    const TypeMachine m = MachineCourante;
    // The 'I' exchange fills BufferQTR5X, and the status bits tested below are read from byte 8 of
    // that reply.
    EnvoiBytes('I', 0, 0);
    if (RefuserLancementEnMouvement()) return;
    if (BufferQTR5X[8] & 0x08) {
        MsgBox(Messages[106], vbOKOnly + vbInformation, Titres[106]);
        return;
    }
    if (BufferQTR5X[8] & 0x01) {
        MsgBox(Messages[107], vbOKOnly + vbInformation, Titres[107]);
        return;
    }
    const std::string question = Messages[122] + std::to_string(m.DecalageNettoyage) + "mm - " + Messages[123] +
                                 std::to_string(m.ChauffeNettoyage) + "% - " + Messages[124] +
                                 std::to_string(m.AttenteNettoyage) + "s.";
    if (MsgBox(question, vbYesNo + vbQuestion, Titres[122]) != vbYes) return;
    // A move that cannot be computed is never sent.
    int16_t echec = MouvementCalcule;
    // Nothing in the window has changed yet, so a failed computation only needs its box.
    const std::optional<FluxNettoyage> flux = ConstruireFlux(m, echec);
    if (!flux) {
        MsgBox(TexteAjoute("d4x_nettoyage_impossible") + "\r\n" + std::to_string(echec), vbOKOnly + vbCritical,
               TitreAjoute("d4x_nettoyage_impossible"));
        return;
    }

    f.ArreterParcoursAutoD4X();
    f.ActualiserEtatControlesD4X(EtatControlesDecoupeEnCours);
    f.ActiverMemoBlocD4X(false);
    f.ActiverRafraichirUsbD4X(false);
    f.ActiverVueD4X(false);
    f.ActiverOngletsD4X(false);
    f.AfficherStopD4X(true);
    DemandeStop = false;

    bool demarre = false;
    bool lienPerdu = false;
    bool arreter = false;  // the stream must be stopped from here
    int16_t issue = 0;
    // Running this as an immediately called lambda lets every failure return straight to the
    // common cleanup that follows it.
    [&] {
        // If either 'B' command fails, demarre stays false. Because lienPerdu is set, no 'S' and
        // no 'P' are sent afterwards.
        if (!TransmettreD4X('B', 0, 0) || !TransmettreD4X('B', 1, 0)) {
            lienPerdu = true;
            ArreterEtCouperChauffeQTR5X();
            return;
        }
        for (const TypeMouvement& mv : flux->mouvements) {
            const Envoi envoi = EnvoyerEnregistrement(mv);
            if (envoi == Envoi::LienPerdu) {
                lienPerdu = true;
                return;
            }
            // On a refused record demarre is still false. Only 'P' follows, and the window is
            // restored.
            if (envoi == Envoi::Refuse) {
                MsgBox(Messages[125], vbOKOnly + vbCritical, Titres[125]);
                return;
            }
        }
        if (!TransmettreD4X('D', 128, 0)) {
            lienPerdu = true;
            ArreterEtCouperChauffeQTR5X();
            return;
        }
        f.DefinirStatusBarD4X(Messages[126] + Format(float(m.ChauffeNettoyage), "##0.0") + "% - " +
                              Format(float(m.AttenteNettoyage), "##0.0") + "s");
        if (!TransmettreD4X('B', 128, 0)) {
            lienPerdu = true;
            ArreterEtCouperChauffeQTR5X();
            return;
        }
        // The stream counts as started only after the final 'B' 128. From here on, an abnormal end
        // needs an explicit 'S'.
        demarre = true;

        // Each turn shows where the last status left the wire, then asks again.
        const int32_t course = m.DecalageNettoyage;
        const int32_t attente = m.AttenteNettoyage;
        const auto tour = [&]() -> bool {
            // A stop from the window sends 'S' itself, which is why arreter stays false on this
            // path.
            if (DemandeStop) {
                issue = NettoyageStop;
                EnvoiBytes('S', 0, 0);
                return false;
            }
            const int32_t r = IndexSalveAtteinte = NumeroEnregistrementQTR5X();
            const int32_t t = CompteurPasQTR5X = CompteurTicksQTR5X();
            // Record 1, the heat pause, and any number outside 2..4 skip the display but keep the
            // polling going.
            if (r < 2 || r > 4) return true;
            const int32_t T = NbPasMouvementEnCours = r == 3 ? flux->ticksAttente : flux->ticksMouvement;
            // A record length below 1 would divide by zero in the progress below.
            if (T < 1) {
                MsgBox(Messages[127], vbOKOnly + vbCritical, Titres[127]);
                arreter = true;
                return false;
            }
            // t counts down, so fait is the part already done. For example, T = 1000 and t = 499
            // give fait = 500, and a 10 mm rise shows 5.0mm. The wait shows the seconds left and
            // the descent shows the height still to come down.
            const int64_t fait = int64_t(T) - t - 1;
            std::string valeur;
            if (r == 2) {
                valeur = Format(double(fait * course) / T, "##0.0") + "mm";
            } else if (r == 3) {
                valeur = Format(attente - double(fait * attente) / T, "##0.0") + "s";
            } else {
                valeur = Format(course - double(fait * course) / T, "##0.0") + "mm";
            }
            f.DefinirStatusBarD4X(Messages[126] + Format(float(m.ChauffeNettoyage), "##0.0") + "% - " + valeur);
            return true;
        };
        switch (AttendreArretMouvement(tour, kProcedure)) {
            case FinAttenteQTR5X::Arret:
                issue = IssueNettoyageD4X(BufferQTR5X[12]);
                // A stream that ended with no reason the board gives is stopped all the same.
                if (issue == 0) arreter = true;
                break;
            case FinAttenteQTR5X::LienPerdu:
                lienPerdu = true;
                break;
            case FinAttenteQTR5X::Interrompue:
                break;
        }
    }();

    // Every way out after the stream was handed over: stopped, heat off, window back.
    if (demarre && arreter && !lienPerdu) EnvoiBytes('S', 0, 0);
    // 'P' is repeated until byte 2 of the echo is 0.
    if (!lienPerdu) EnvoyerJusquAEcho('P', 0, 0, [](const TamponQTR5X& r) { return r[2] == 0; }, kProcedure);
    // Only the three switch or button outcomes open a box. A finished stream, a window stop, or no
    // outcome at all shows nothing.
    const int entree = issue == NettoyageBoutonStopMachine         ? 35
                       : issue == NettoyageInterrupteurOrigine     ? 26
                       : issue == NettoyageInterrupteurFinDeCourse ? 27
                                                                   : 0;
    if (entree != 0) MsgBox(MessagesEtTitres[1][entree], vbOKOnly + vbCritical, MessagesEtTitres[2][entree]);
    RetablirFenetreApresNettoyage(o);
}

}  // namespace korvane
