#include "cut4x/decoupe_carte_d4x.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/arrondi.h"
#include "core/etat_projet.h"
#include "core/nombres.h"
#include "core/octets.h"
#include "cut4x/liaison_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "machine/cadence_affichage.h"
#include "machine/deplacement.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/memoires_qtr5x.h"
#include "machine/ouvreur_parametres.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/board/horloge.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"

namespace korvane {

namespace {

constexpr const char* kProcedureEnvoi = "EnvoyerSalves";
constexpr const char* kProcedureDecoupe = "cmdDecouperD4X_Click";

int32_t TicksDe(const TypeMouvement& m) {
    return OctetsEnLong(m.Paquet[1], m.Paquet[2], m.Paquet[3], m.Paquet[4]);
}

std::string TextePrechauffe(int32_t secondes) {
    return Messages[189] + " - " + Format(ChauffeUtilisee, "##0.0") + "% - " + std::to_string(secondes) + "s";
}

// The window's status line, written only when it changes.
class LigneEtat {
public:
    void Ecrire(const std::string& texte) {
        if (texte == dernier_) return;
        dernier_ = texte;
        FenetreDecoupeD4X().DefinirStatusBarD4X(texte);
    }

private:
    std::string dernier_;
};

// The status line and the wire of a running batch, shown at the screen's
// pace: the loop hands over what it would show at every reply, the latest
// is drawn when the cadence is due, and whatever is still held is drawn when
// the batch's loop ends.
class AffichageLot {
public:
    explicit AffichageLot(InterfaceFenetreDecoupeD4X& f) : f_(f) {}
    ~AffichageLot() { Vider(); }
    AffichageLot(const AffichageLot&) = delete;
    AffichageLot& operator=(const AffichageLot&) = delete;

    void Etat(std::string texte) {
        texte_ = std::move(texte);
        etatEnAttente_ = true;
    }
    void Fil(int32_t k, float f) {
        k_ = k;
        fraction_ = f;
        filEnAttente_ = true;
    }
    void Cadencer() {
        if ((etatEnAttente_ || filEnAttente_) && cadence_.Echue()) Vider();
    }
    // The time left before a picture is due: no end while nothing waits to be shown.
    int64_t AvantAffichageNs() const {
        return etatEnAttente_ || filEnAttente_ ? cadence_.AvantEcheanceNs() : INT64_MAX;
    }
    void Vider() {
        if (etatEnAttente_) ligne_.Ecrire(texte_);
        if (filEnAttente_) f_.DessinerFilD4X(k_, fraction_);
        etatEnAttente_ = filEnAttente_ = false;
    }

private:
    InterfaceFenetreDecoupeD4X& f_;
    LigneEtat ligne_;
    CadenceAffichage cadence_;
    std::string texte_;
    bool etatEnAttente_ = false;
    int32_t k_ = 0;
    float fraction_ = 0;
    bool filEnAttente_ = false;
};

bool SansOutil(const OptionsDecoupeD4X& o) { return o.chkDresser != 1 && o.chkGuillotine != 1; }

// 'P' 0 0 until the board says the heat is off; a board that no longer
// answers has been stopped and reported by the repeat itself.
void CouperChauffe(bool& lienPerdu) {
    if (lienPerdu) return;
    if (!EnvoyerJusquAEcho('P', 0, 0, [](const TamponQTR5X& r) { return r[2] == 0; }, kProcedureDecoupe))
        lienPerdu = true;
}

void RetablirDelaiMoteurs(const TypeMachine& m, bool lienPerdu) {
    if (lienPerdu) {
        EchangerSansRapportD4X('M', 3, m.DelaiAutoMoteursOff);  // the lost link was reported once already
    } else {
        EnvoiBytes('M', 3, m.DelaiAutoMoteursOff);
    }
}

void Terminer(FinDecoupeD4X fin, bool lienPerdu, const TypeMachine& m, const OptionsDecoupeD4X& o) {
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    EtapeRunD4X = EtapeDecoupeD4X::Fin;
    // Whatever ended the run, the wire cools first.
    CouperChauffe(lienPerdu);
    switch (fin) {
        case FinDecoupeD4X::Terminee:
            RetablirDelaiMoteurs(m, lienPerdu);
            f.RetablirAffichagesD4X();
            f.AfficherCadreArretD4X(false);
            f.AfficherStopD4X(false);
            RetablirFenetreApresDecoupe(o);
            f.DefinirStatusBarD4X(Messages[172]);
            return;
        case FinDecoupeD4X::Annulee:
            RetablirDelaiMoteurs(m, lienPerdu);
            f.AfficherCadreArretD4X(false);
            f.AfficherStopD4X(false);
            if (SansOutil(o)) f.DefinirBlocDresseD4X(EtatBlocDresseD4X::Affiche);
            f.RetablirAffichagesD4X();
            RetablirFenetreApresDecoupe(o);
            f.DefinirStatusBarD4X(TexteAjoute("d4x_decoupe_annulee"));
            return;
        default: {
            const int entree = fin == FinDecoupeD4X::ArretAvantMouvement      ? 41
                               : fin == FinDecoupeD4X::InterrupteurOrigine     ? 26
                               : fin == FinDecoupeD4X::InterrupteurFinDeCourse ? 27
                                                                               : 0;
            if (entree != 0) MsgBox(MessagesEtTitres[1][entree], vbOKOnly + vbCritical, MessagesEtTitres[2][entree]);
            f.AfficherCadreArretD4X(false);
            f.AfficherStopD4X(false);
            RetablirFenetreApresDecoupe(o);
            RetablirDelaiMoteurs(m, lienPerdu);
            f.RetablirAffichagesD4X();
        }
    }
}

// Waits, without spinning, for Continue (true) or Cancel (false).
bool AttendrePointArret() {
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    EtapeRunD4X = EtapeDecoupeD4X::AttentePointArret;
    f.DefinirStatusBarD4X(Messages[156]);
    f.AfficherCadreArretD4X(true);
    f.ActiverVueD4X(true);
    f.ActiverOngletsD4X(true);
    f.ActiverRafraichirUsbD4X(true);
    for (;;) {
        AttendreEvenement(AttentePointArretMs);
        // STOP, shown and usable at the breakpoint, ends the cut there as
        // Cancel does (before a Continue of the same turn): it is never left
        // over for a later batch.
        if (DemandeAnnulationD4X || DemandeStop) {
            DemandeAnnulationD4X = false;
            DemandeStop = false;
            DemandePoursuiteD4X = false;
            f.AfficherCadreArretD4X(false);
            return false;
        }
        if (DemandePoursuiteD4X) {
            DemandePoursuiteD4X = false;
            f.AfficherCadreArretD4X(false);
            // The wire moves again: the tab strip and the board's refresh are
            // locked as at the run's start, up to the next breakpoint or the
            // end. A question or a file chooser of the design tab would hold
            // the run's loop while the wire stands with its heat on, and the
            // refresh would load a table into the board in mid-stream.
            f.ActiverOngletsD4X(false);
            f.ActiverRafraichirUsbD4X(false);
            return true;
        }
    }
}

}  // namespace

FinEnvoiSalvesD4X EnvoyerSalves(const Tableau<TypeMouvement, 0>& mouvements, int32_t lot,
                                const TypeMachine& machine) {
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    struct Etape {
        ~Etape() { EtapeEnvoiD4X = EtapeEnvoiSalvesD4X::Repos; }
    } etape;
    NbPasMouvementEnCours = 0;
    CompteurPasQTR5X = 0;
    IndexSalveAtteinte = 0;
    const int32_t n = mouvements.UBound();
    const int32_t premier = lot >= 1 && lot <= LotsSalves.UBound() ? LotsSalves[lot].PremierPoint : 0;
    f.EffacerCalqueTemporaireD4X();

    // A batch the board did not fully take must not start: stop there.
    EtapeEnvoiD4X = EtapeEnvoiSalvesD4X::Remplissage;
    const auto remiseEchouee = [] {
        ArreterEtCouperChauffeQTR5X();
        return FinEnvoiSalvesD4X::LienPerdu;
    };
    if (!TransmettreD4X('B', 0, 0) || !TransmettreD4X('B', 1, 0)) return remiseEchouee();

    // As many records as the board's queue takes. A refused or failed one is
    // offered again at the first poll; so is the last one.
    int32_t i = 0;
    int echecs = 0;
    for (;;) {
        RemplirBufferMouvement(mouvements[i]);
        if (EnvoyerBufferQTR5X() != QTR5X_OK) {
            ++echecs;
            break;
        }
        if (BufferQTR5X[2] != 1 || i == n) break;
        ++i;
    }

    EtapeEnvoiD4X = EtapeEnvoiSalvesD4X::Demarrage;
    DoEvents();
    if (DemandeStop) {
        DemandeStop = false;
        DecoupeArretee = true;
        return FinEnvoiSalvesD4X::ArreteeAvantDepart;
    }
    if (!TransmettreD4X('B', 128, 0)) return remiseEchouee();

    EtapeEnvoiD4X = EtapeEnvoiSalvesD4X::Interrogation;
    // A sound board ends the batch within the link's bound from its start; one
    // whose motion stands still is given up there.
    const int64_t lancement = HorlogeLien().MaintenantNs();
    AffichageLot etat(f);
    // Whole seconds of preheat left, shown plus one: the full time at first.
    const int32_t tempo = machine.TempoChauffe;
    int32_t secondes = tempo - 1;
    etat.Etat(TextePrechauffe(secondes + 1));
    // How long the loop may leave the board alone before its next turn (see
    // AttenteFluxQTR5XNs): nothing while the queue may take more records.
    int64_t attente = 0;
    ResteEnregistrementQTR5X reste;
    for (;;) {
        etat.Cadencer();
        AttendreCarteQTR5X(std::min(attente, etat.AvantAffichageNs()));
        attente = 0;
        if (DemandeStop) {
            EnvoiBytes('S', 0, 0);
            EnvoiBytes('I', 0, 0);
            return FinEnvoiSalvesD4X::Stop;
        }
        if (ChauffeModifiee) {
            const uint8_t h = OctetChauffe(f.ValeurChauffeD4X() / 2.0);
            if (!EnvoyerJusquAEcho('P', 1, h, [h](const TamponQTR5X& r) { return r[4] == h; }, kProcedureEnvoi))
                return FinEnvoiSalvesD4X::LienPerdu;
            ChauffeModifiee = false;
        }

        int32_t statut;
        if (i <= n) {
            // Records while the board takes them, as at the first fill, up to
            // a queue's worth; the status below reads the last reply.
            for (int32_t rafale = 1;; ++rafale) {
                RemplirBufferMouvement(mouvements[i]);
                statut = EnvoyerBufferQTR5X();
                if (statut != QTR5X_OK || BufferQTR5X[2] != 1) break;
                ++i;
                echecs = 0;
                if (i > n || rafale >= RafaleMaxiQTR5X || (BufferQTR5X[12] & EtatMouvementArrete)) break;
            }
        } else {
            statut = EchangerSansRapportD4X('I', 0, 0);
        }
        // A failed exchange leaves no reply to read.
        if (statut != QTR5X_OK) {
            if (++echecs >= EchecsSuccessifsMaxiQTR5X) {
                etat.Vider();
                AbandonnerLienD4X(statut, kProcedureEnvoi);
                return FinEnvoiSalvesD4X::LienPerdu;
            }
            continue;
        }
        echecs = 0;
        if (BufferQTR5X[12] & EtatMouvementArrete) return FinEnvoiSalvesD4X::Terminee;
        if (HorlogeLien().MaintenantNs() > LimiteAttenteFluxQTR5XNs(lancement)) {
            etat.Vider();
            AbandonnerLienD4X(QTR5X_ErreurCoherence, kProcedureEnvoi);
            return FinEnvoiSalvesD4X::LienPerdu;
        }

        // A record number the batch does not hold says nothing of the progress.
        const int32_t E = NumeroEnregistrementQTR5X();
        // The board refused a record (its queue is full), or has them all:
        // the next turn waits until the queue has room or the batch can have
        // ended, from what is left of record E and the records after it that
        // the board took (up to index i - 1; index n once it has them all).
        const bool refuse = i <= n && BufferQTR5X[2] != 1;
        if (refuse || i > n) {
            if (E < 1 || E > n + 1) {
                attente = AttenteMiniQTR5XNs;
            } else {
                int64_t suivants = 0;
                for (int32_t k = E; k < std::min(i, n + 1); ++k) suivants += TicksDe(mouvements[k]);
                // Record E's pace once all were handed over: its ramp to the end.
                const int64_t enCours = i <= n ? DureeMiniTicksQTR5XNs(CompteurTicksQTR5X()) : reste.ResteNs();
                attente = AttenteFluxQTR5XNs(enCours + DureeMiniTicksQTR5XNs(suivants), i <= n);
            }
        }
        if (E < 1 || E > n + 1) continue;
        IndexSalveAtteinte = E;
        CompteurPasQTR5X = CompteurTicksQTR5X();
        const int32_t C = CompteurPasQTR5X;
        if (E == 1) {
            const int32_t N = NbPasMouvementEnCours = TicksDe(mouvements[0]);
            if (N <= 0) {
                etat.Vider();
                MsgBox(Messages[127], vbOKOnly + vbCritical, Titres[127]);
                return FinEnvoiSalvesD4X::PrechauffeNulle;
            }
            const double reste = double(tempo) - double(int64_t(N) - C - 1) * tempo / N;
            const double v = Int(reste);
            if (v < secondes) secondes = static_cast<int32_t>(v);
            etat.Etat(TextePrechauffe(secondes + 1));
            continue;
        }
        const int32_t k = premier + E - 2;
        if (k < 1 || k + 1 > TrajetMachineD4X.NombrePointsE) continue;
        etat.Etat(Messages[190] + Format(ChauffeUtilisee, "##0.0") + " % - " + Titres[190] + std::to_string(k) +
                  " / " + std::to_string(NombreSalvesTotal));
        const int32_t N = NbPasMouvementEnCours = TicksDe(mouvements[E - 1]);
        if (N <= 0) continue;
        etat.Fil(k, static_cast<float>(double(int64_t(N) - C - 1) / N));
    }
}

IssueLotD4X EvaluerIssueLotD4X(int32_t E, uint8_t s, bool demandeStop, bool decoupeArretee, bool dernierLot) {
    IssueLotD4X r;
    const auto fin = [&r](FinDecoupeD4X f) {
        r.suite = IssueLotD4X::Fin;
        r.fin = f;
        return r;
    };
    constexpr uint8_t arrets = EtatArretCommande | EtatArretOrigine | EtatArretFinDeCourse | EtatArretBoutonStop;
    if (decoupeArretee) {
        r.effacerDecoupeArretee = true;
        r.envoyerB0 = true;
        return fin(FinDecoupeD4X::ArretAvantMouvement);
    }
    // The batch ran to its end, whether or not a poll saw its moves.
    if ((s & EtatFinDeFlux) && !(s & arrets)) {
        if (dernierLot) return r;
        if (demandeStop) {
            r.effacerDemandeStop = true;
            return fin(FinDecoupeD4X::Arretee);
        }
        r.suite = IssueLotD4X::PointArret;
        return r;
    }
    if (E == 1) {
        if (demandeStop) {
            r.effacerDemandeStop = true;
            r.envoyerB0 = true;
            return fin(FinDecoupeD4X::ArretAvantMouvement);
        }
        if (s & EtatArretBoutonStop) return fin(FinDecoupeD4X::ArretAvantMouvement);
        if (s & EtatArretOrigine) return fin(FinDecoupeD4X::InterrupteurOrigine);
        if (s & EtatArretFinDeCourse) return fin(FinDecoupeD4X::InterrupteurFinDeCourse);
        return fin(FinDecoupeD4X::Arretee);
    }
    // In a move, or before any status was read.
    if (s & (EtatArretBoutonStop | EtatArretCommande)) {
        r.effacerDemandeStop = (s & EtatArretCommande) != 0;
        return fin(FinDecoupeD4X::Arretee);
    }
    if (s & EtatArretOrigine) return fin(FinDecoupeD4X::InterrupteurOrigine);
    if (s & EtatArretFinDeCourse) return fin(FinDecoupeD4X::InterrupteurFinDeCourse);
    // A stop asked for starts no further batch.
    if (demandeStop) {
        r.effacerDemandeStop = true;
        return fin(FinDecoupeD4X::Arretee);
    }
    return r;
}

void RetablirCommandesProjetD4X(const OptionsDecoupeD4X& o) {
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    f.DefinirBlocDresseD4X(EtatBlocDresseD4X::Actif);
    if (o.optCoteD4X == 0) {
        f.ActualiserEtatControlesD4X(EtatControlesTousActifs);
        if (!ConceptionAvecFichier) f.ActiverActualiserEnregistrementD4X(false);
    } else {
        f.ActualiserEtatControlesD4X(EtatControlesSymetrie);
        f.ActiverEnregistrementD4X(false);
    }
}

void RetablirFenetreApresDecoupe(const OptionsDecoupeD4X& o) {
    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    if (ProjetD4XCharge) f.ActiverMemoBlocD4X(true);
    if (o.chkGuillotine == 1) {
        f.ActualiserEtatControlesD4X(EtatControlesApresDecoupeGuillotine);
        f.DefinirBlocDresseD4X(EtatBlocDresseD4X::Inactif);
    } else if (o.chkDresser == 1) {
        f.ActualiserEtatControlesD4X(EtatControlesApresDecoupeDressage);
        f.DefinirBlocDresseD4X(EtatBlocDresseD4X::Inactif);
    } else if (ProjetD4XCharge) {
        RetablirCommandesProjetD4X(o);
    }
    f.DefinirStatusBarD4X("");
    f.ActiverDecoupeD4X(true);
    f.AfficherPointParcoursD4X(1);
    f.ActiverOngletsD4X(true);
    // However the run ended, the view and the link refresh come back.
    f.ActiverVueD4X(true);
    f.ActiverRafraichirUsbD4X(true);
}

void cmdDecouperD4X_Click(const OptionsDecoupeD4X& o, bool exportGcode) {
    if (DecoupeD4XEnCours) return;
    RunD4XEnCours enCours(EtapeDecoupeD4X::Controles);
    if (exportGcode) {
        PreparerDecoupeD4X(o, true);
        return;
    }

    InterfaceFenetreDecoupeD4X& f = FenetreDecoupeD4X();
    RafraichirUsb("D4X");
    if (!InterfaceQTR5XPresente) {
        MsgBox(Messages[108], vbOKOnly + vbInformation, Titres[108]);
        f.AfficherStopD4X(false);
        if (SansOutil(o)) f.DefinirBlocDresseD4X(EtatBlocDresseD4X::Affiche);
        return;
    }
    if (!TableTrouveeDansQTR5X) {
        if (MsgBox(Messages[121], vbYesNo, Titres[121]) == vbYes) OuvrirParametresTables();
        return;
    }
    if (PreparerDecoupeD4X(o, false) != PreparationLancee) return;
    if (VerifierInterrupteursAvantProcedure() != 1) return;
    EnvoiBytes('I', 0, 0);
    if (RefuserLancementEnMouvement()) return;
    if (BufferQTR5X[8] & 0x08) {
        MsgBox(Messages[106], vbOKOnly + vbInformation, Titres[106]);
        return;
    }
    if ((BufferQTR5X[8] & 0x01) && MsgBox(Messages[171], vbYesNo, Titres[171]) != vbYes) return;

    // The run keeps the machine it started with, whatever a refresh reloads.
    const TypeMachine machine = MachineCourante;
    DemandePoursuiteD4X = false;
    DemandeAnnulationD4X = false;
    f.ArreterParcoursAutoD4X();
    f.AfficherPointParcoursD4X(1);
    f.ActualiserEtatControlesD4X(EtatControlesDecoupeEnCours);
    f.ActiverMemoBlocD4X(false);
    f.MasquerAffichagesD4X();
    f.ActiverVueD4X(false);
    f.ActiverOngletsD4X(false);
    f.ActiverRafraichirUsbD4X(false);
    f.AfficherStopD4X(true);
    EnvoiBytes('M', 3, 0);
    EnvoiBytes('M', 1, 0);

    const int32_t nombreLots = NombreLotsSalves;
    for (int32_t b = 1; b <= nombreLots; ++b) {
        EtapeRunD4X = EtapeDecoupeD4X::Lot;
        LotEnCoursD4X = b;
        DemandeStop = false;
        DecoupeArretee = false;
        ChauffeModifiee = false;
        IndexSalveAtteinte = 0;
        // A heat chosen since the preparation reaches this batch's preheat.
        TypeLotSalves& lot = LotsSalves[b];
        lot.Mouvements[0].Paquet[25] = OctetChauffe(ChauffeUtilisee);

        switch (EnvoyerSalves(lot.Mouvements, b, machine)) {
            case FinEnvoiSalvesD4X::LienPerdu:
                return Terminer(FinDecoupeD4X::Arretee, true, machine, o);
            case FinEnvoiSalvesD4X::PrechauffeNulle:
                EnvoiBytes('S', 0, 0);  // the batch has started: stop it
                return Terminer(FinDecoupeD4X::Arretee, false, machine, o);
            case FinEnvoiSalvesD4X::Stop:
                // The wire may still be slowing down: the outcome needs the stopped status.
                if (!(BufferQTR5X[12] & EtatMouvementArrete) &&
                    AttendreArretMouvement({}, kProcedureDecoupe) == FinAttenteQTR5X::LienPerdu)
                    return Terminer(FinDecoupeD4X::Arretee, true, machine, o);
                break;
            default:
                break;
        }

        const IssueLotD4X issue =
            EvaluerIssueLotD4X(IndexSalveAtteinte, BufferQTR5X[12], DemandeStop, DecoupeArretee, b == nombreLots);
        if (issue.effacerDecoupeArretee) DecoupeArretee = false;
        if (issue.effacerDemandeStop) DemandeStop = false;
        if (issue.envoyerB0) EnvoiBytes('B', 0, 0);
        if (issue.suite == IssueLotD4X::Fin) return Terminer(issue.fin, false, machine, o);
        if (issue.suite == IssueLotD4X::PointArret && !AttendrePointArret())
            return Terminer(FinDecoupeD4X::Annulee, false, machine, o);
    }
    Terminer(FinDecoupeD4X::Terminee, false, machine, o);
}

void cmdStopDecoupeD4X_Click() { DemandeStop = true; }
void cmdPoursuivreD4X_Click() { DemandePoursuiteD4X = true; }
void cmdAnnulerD4X_Click() { DemandeAnnulationD4X = true; }
void cmdRafraichirUsbD4X_Click() {
    // Usable again at a breakpoint, but the refresh would load into the board
    // a table that the paused cut was not prepared for: refused until its end.
    if (RefuserCarteTenue()) return;
    RafraichirUsb("D4X");
}

}  // namespace korvane
