#include "cut2d/decoupe_2d.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/arrondi.h"
#include "core/octets.h"
#include "cut2d/deplacements_2d.h"
#include "cut2d/etat.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "cut2d/procedures_fil_2d.h"
#include "machine/cadence_affichage.h"
#include "machine/carte_tenue.h"
#include "machine/deplacement.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "materials/etat.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/board/horloge.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"

namespace korvane {

bool DecoupeEnCours2D = false;

namespace {

// How one stream of the records ended.
enum class FinFlux {
    Termine,               // status bit 0x02: the board is no longer running
    ArretAvantDemarrage,   // STOP after loading, nothing started
    InterrupteursRefuses,  // the switch test refused the start
    Arret,                 // STOP while records were still being sent
    ErreurPrechauffe,      // message 127
    ErreurSegment,         // message 173
    LienPerdu,             // reported by the link
};

constexpr const char* Procedure = "EnvoyerDeplacementsDecoupe2D";

void Message(int entree, int icone) {
    MsgBox(MessagesEtTitres[1][entree], vbOKOnly + icone, MessagesEtTitres[2][entree]);
}

bool Envoyer(uint8_t lettre, uint8_t a, uint8_t b) {
    EnvoiBytes(lettre, a, b);
    return ResultatQTR5X == QTR5X_OK;
}

// A command the board has only to receive, tried like any other within the
// link's bound.
bool EnvoyerBorne(uint8_t lettre, uint8_t a, uint8_t b) {
    return EnvoyerJusquAEcho(lettre, a, b, [](const TamponQTR5X&) { return true; }, Procedure);
}

bool CouperChauffe() {
    return EnvoyerJusquAEcho('P', 0, 0, [](const TamponQTR5X& r) { return r[2] == 0; }, "LancerDecoupe2D");
}

// The heat in use, sent until the board echoes its byte.
bool EnvoyerChauffe() {
    const uint8_t p = OctetChauffe(ChauffeUtilisee);
    return EnvoyerJusquAEcho('P', 1, p, [p](const TamponQTR5X& r) { return r[4] == p; }, Procedure);
}

int32_t Ticks(int32_t index) {
    const auto& p = MouvementsDecoupe2D[index].Paquet;
    return OctetsEnLong(p[1], p[2], p[3], p[4]);
}

float VitesseCoupe() {
    return ModeExpert(FenetreDecoupe2D().OptionsDecoupe().ModeNormalExpert) ? VitesseUtilisee
                                                                             : MachineCourante.VitesseDecoupeParDefaut;
}

// The stop position of side 1 in mm.
void PositionArret(double& x, double& y) {
    const TypeMachine& m = MachineCourante;
    x = double(PositionPasX1) / m.MicroPasParTour[AxeX1] * m.MmParTourX1;
    y = double(PositionPasY1) / m.MicroPasParTour[AxeY1] * m.MmParTourY1;
}

// The rewritten path run from the stop position: new records (with their
// own preheat), the cut panel back, a run without origin search.
void RelancerApresArret() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    f.AfficherPanneau(Panneau2D::pctRepriseDecoupe, false);
    f.AfficherPanneau(Panneau2D::pctValidationDecoupe, true);
    if (!PreparerDeplacements2D(f.OptionsDecoupe().ModeNormalExpert)) {
        AvancementDessine2D = {};
        f.AfficherEtatDecoupe2D(0);
        return;
    }
    LancerDecoupe2D(false);
}

enum class Affichage { Suite, ErreurPrechauffe, ErreurSegment };

// The progress as the window shows it: the preheat's label and bar, or the
// segment's label and the wire on the cut view. The stream's loop hands it
// over at every status reply; it is drawn at the screen's pace (see
// CadenceAffichage), and what is still held when the stream ends is drawn then.
class AffichageAvancement {
public:
    ~AffichageAvancement() { Vider(); }

    // The preheat's label, and its bar when given.
    void Prechauffe(std::string texte, std::optional<int32_t> barre) {
        etat_ = Etat::Prechauffe;
        texte_ = std::move(texte);
        barre_ = barre;
    }
    // Segment c of u; the wire from point c - 1 to (x, y) when fil.
    void Segment(int32_t c, int32_t u, bool fil, double x, double y) {
        etat_ = Etat::Segment;
        c_ = c;
        u_ = u;
        fil_ = fil;
        x_ = x;
        y_ = y;
    }
    void Cadencer() {
        if (etat_ != Etat::Rien && cadence_.Echue()) Vider();
    }
    int64_t AvantAffichageNs() const { return etat_ != Etat::Rien ? cadence_.AvantEcheanceNs() : INT64_MAX; }
    void Vider();

private:
    enum class Etat { Rien, Prechauffe, Segment };
    Etat etat_ = Etat::Rien;
    std::string texte_;
    std::optional<int32_t> barre_;
    int32_t c_ = 0, u_ = 0;
    bool fil_ = false;
    double x_ = 0, y_ = 0;
    int32_t cDessine_ = 0;  // the segment whose wire was drawn last
    bool filDessine_ = false;  // this run's wire is in AvancementDessine2D
    CadenceAffichage cadence_;
};

void AffichageAvancement::Vider() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const Etat etat = etat_;
    etat_ = Etat::Rien;
    if (etat == Etat::Prechauffe) {
        f.DefinirEtiquette(Etiquette2D::lblAvertissementDecoupe, texte_, -1);
        f.AfficherEtiquette(Etiquette2D::lblAvertissementDecoupe, true);
        if (barre_) f.BarreChauffeDecoupe(*barre_, true);
        return;
    }
    if (etat != Etat::Segment) return;
    f.BarreChauffeDecoupe(0, false);
    f.DefinirEtiquette(Etiquette2D::lblAvertissementDecoupe, TexteSegmentDecoupe2D(c_, u_), -1);
    if (!fil_) return;
    // The segments passed since the last picture are drawn as cut, as a
    // reply on each of them would have left them; then the wire on its own.
    // What is drawn is kept for the view's redraws.
    SurfaceDecoupe2D& vue = f.VueDecoupe();
    AvancementDecoupe2D& dessine = AvancementDessine2D;
    vue.Trait(2, TraitPlein);
    vue.DessinPersistant(false);
    const auto coupe = [&vue, &dessine, this](int32_t c) {
        const TypePoint& b = TrajetFinal2D.Points[c - 2];
        const TypePoint& a = TrajetFinal2D.Points[c - 1];
        vue.Ligne(b.X, b.Y, a.X, a.Y, couleurs2d::Noir);
        if (c > cDessine_) dessine.Coupe.push_back({b.X, b.Y, a.X, a.Y});
    };
    for (int32_t c = std::max(cDessine_ + 1, 3); c < c_; ++c) coupe(c);
    const TypePoint& a = TrajetFinal2D.Points[c_ - 1];
    vue.Ligne(a.X, a.Y, x_, y_, couleurs2d::Jaune);
    if (!filDessine_) dessine.Fil.emplace_back();
    filDessine_ = true;
    dessine.Fil.back() = {a.X, a.Y, x_, y_};
    if (c_ >= 3) coupe(c_);
    cDessine_ = c_;
    vue.Trait(1, TraitPlein);
    vue.DessinPersistant(true);
}

// The progress of the status reply in BufferQTR5X: the preheat bar while
// record 0 runs, then the segment and the wire on the cut view.
Affichage AfficherAvancement(AffichageAvancement& affichage, int32_t c, bool envoi) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const int32_t u = MouvementsDecoupe2D.UBound();
    if (c == 1) {
        CompteurPasQTR5X = CompteurTicksQTR5X();
        NbPasMouvementEnCours = Ticks(0);
        if (NbPasMouvementEnCours < 1) {
            affichage.Prechauffe(envoi ? Textes2D[28] : Messages[189], std::nullopt);
            affichage.Vider();
            MsgBox(Messages[127], vbOKOnly + vbCritical, Titres[127]);
            return Affichage::ErreurPrechauffe;
        }
        affichage.Prechauffe(envoi ? Textes2D[28] : Messages[189],
                             ValeurBarreChauffe2D(f.MaxBarreChauffeDecoupe(), NbPasMouvementEnCours, CompteurPasQTR5X));
        return Affichage::Suite;
    }
    // Record c - 1 moves from point c - 1 to point c; the closing record
    // (c = u + 1) moves nothing.
    if (c < 2 || c > u) return Affichage::Suite;
    if (!f.Actif(Controle2D::optChauffePendantDecoupe0)) f.Activer(Controle2D::optChauffePendantDecoupe0, true);
    CompteurPasQTR5X = CompteurTicksQTR5X();
    NbPasMouvementEnCours = Ticks(c - 1);
    if (NbPasMouvementEnCours < 1) {
        affichage.Segment(c, u, false, 0, 0);
        affichage.Vider();
        MsgBox(Messages[173], vbOKOnly);
        return Affichage::ErreurSegment;
    }
    const TypeTrajetPas& t = TrajetEnPas2D;
    if (c > t.NombrePoints || c > TrajetFinal2D.NombrePoints) {
        affichage.Segment(c, u, false, 0, 0);
        return Affichage::Suite;
    }
    const PositionPas2D p = PositionFilDecoupe2D(t.PointsCote1[c - 1], t.PointsCote1[c], t.PointsCote2[c - 1],
                                                 t.PointsCote2[c], NbPasMouvementEnCours, CompteurPasQTR5X);
    PositionPasX1 = p.X1;
    PositionPasY1 = p.Y1;
    PositionPasX2 = p.X2;
    PositionPasY2 = p.Y2;
    double x, y;
    PositionArret(x, y);
    affichage.Segment(c, u, true, x, y);
    return Affichage::Suite;
}

// The board no longer answers as it should: the wire stopped and its heat
// cut where the link still allows it, then the failure reported.
void AbandonnerFlux(int32_t code) {
    ArreterEtCouperChauffeQTR5X();
    ResultatQTR5X = code;
    RapportErreurQTR5X(code, Procedure);
}

// Sends record i as a 'D' packet. 1 accepted, 0 refused (the queue is
// full), -1 the send failed, -2 it failed a third time in a row (the wire is
// stopped, its heat cut and the failure reported).
int EnvoyerEnregistrement(int32_t i, int& echecs) {
    PreparerPaquetMouvement(MouvementsDecoupe2D[i]);
    const int32_t statut = EnvoyerBufferQTR5X();
    if (statut != QTR5X_OK) {
        if (++echecs < EchecsSuccessifsMaxiQTR5X) return -1;
        AbandonnerFlux(statut);
        return -2;
    }
    echecs = 0;
    return BufferQTR5X[2] == 1 ? 1 : 0;
}

FinFlux EnvoyerDeplacementsDecoupe2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    NbPasMouvementEnCours = 0;
    CompteurPasQTR5X = 0;
    IndexMouvementAtteint = 0;
    if (MachineCourante.SwitchsActifs) {
        if (!Envoyer('O', 0, 0)) return FinFlux::LienPerdu;
        if (!(BufferQTR5X[2] & 0x02)) {
            Message(30, 0);
            return FinFlux::InterrupteursRefuses;
        }
        if (InterrupteurOrigineOuvert() || InterrupteurFinDeCourseOuvert()) {
            Message(45, 0);
            return FinFlux::InterrupteursRefuses;
        }
    }
    if (!Envoyer('B', 0, 0) || !Envoyer('B', 1, 0)) {
        ArreterEtCouperChauffeQTR5X();
        return FinFlux::LienPerdu;
    }

    // Loading: as many records as the board's queue takes.
    const int32_t u = MouvementsDecoupe2D.UBound();
    int32_t suivant = 0;
    int echecs = 0;
    while (suivant <= u) {
        const int r = EnvoyerEnregistrement(suivant, echecs);
        if (r == -2) return FinFlux::LienPerdu;
        if (r == 0) break;
        if (r == 1) ++suivant;
    }
    DoEvents();
    if (DemandeStop) {
        DemandeStop = false;
        DecoupeArretee = true;
        return FinFlux::ArretAvantDemarrage;
    }
    if (!Envoyer('B', 128, 0)) {
        ArreterEtCouperChauffeQTR5X();
        return FinFlux::LienPerdu;
    }
    f.DefinirEtiquette(Etiquette2D::lblAvertissementDecoupe, Textes2D[28], -1);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementDecoupe, true);
    f.BarreChauffeDecoupe(0, true);

    // Sending: at every pass the next records while the board takes them, as
    // at loading, up to a queue's worth; until the board took them all. A
    // full queue frees a place as soon as the record running ends: a board
    // that refuses for longer than the records it took can last is stuck.
    bool statut = false;  // BufferQTR5X holds a status reply
    int64_t refusDepuis = -1;
    AffichageAvancement avancement;
    // How long the loop may leave the board alone before its next turn (see
    // AttenteFluxQTR5XNs): nothing while the queue may take more records.
    int64_t attente = 0;
    while (suivant <= u) {
        avancement.Cadencer();
        AttendreCarteQTR5X(std::min(attente, avancement.AvantAffichageNs()));
        attente = 0;
        if (DemandeStop) {
            if (!EnvoyerBorne('S', 0, 0) || !EnvoyerBorne('I', 0, 0)) return FinFlux::LienPerdu;
            IndexMouvementAtteint = NumeroEnregistrementQTR5X();
            return FinFlux::Arret;
        }
        if (ChauffeModifiee) {
            if (!EnvoyerChauffe()) return FinFlux::LienPerdu;
            ChauffeModifiee = false;
        }
        // The status below reads the last reply.
        int r;
        for (int32_t rafale = 1;; ++rafale) {
            r = EnvoyerEnregistrement(suivant, echecs);
            if (r != 1) break;
            ++suivant;
            refusDepuis = -1;
            if (suivant > u || rafale >= RafaleMaxiQTR5X || (BufferQTR5X[12] & EtatMouvementArrete)) break;
        }
        if (r == -2) return FinFlux::LienPerdu;
        if (r == -1) continue;
        statut = true;
        IndexMouvementAtteint = NumeroEnregistrementQTR5X();
        if (BufferQTR5X[12] & EtatMouvementArrete) return FinFlux::Termine;
        // The queue is full: the next turn waits until it has room, from what
        // is left of the record in execution and of those queued behind it.
        if (r == 0) {
            const int32_t e = IndexMouvementAtteint;
            if (e >= 1 && e <= suivant) {
                int64_t ticks = CompteurTicksQTR5X();
                for (int32_t k = e; k < suivant; ++k) ticks += Ticks(k);
                attente = AttenteFluxQTR5XNs(DureeMiniTicksQTR5XNs(ticks), true);
            } else {
                attente = AttenteMiniQTR5XNs;
            }
        }
        const int64_t maintenant = HorlogeLien().MaintenantNs();
        if (r == 1) {
            refusDepuis = -1;
        } else if (refusDepuis < 0) {
            refusDepuis = maintenant;
        } else if (maintenant > LimiteAttenteFluxQTR5XNs(refusDepuis)) {
            avancement.Vider();
            AbandonnerFlux(QTR5X_ErreurCoherence);
            return FinFlux::LienPerdu;
        }
        const Affichage a = AfficherAvancement(avancement, IndexMouvementAtteint, true);
        if (a == Affichage::ErreurPrechauffe) return FinFlux::ErreurPrechauffe;
        if (a == Affichage::ErreurSegment) return FinFlux::ErreurSegment;
    }

    // Polling until the board stops; a standing stop request is sent again
    // at every pass.
    Affichage affichage = Affichage::Suite;
    bool lienPerdu = false;
    const FinAttenteQTR5X fin = AttendreArretMouvement(
        [&] {
            if (statut) {
                IndexMouvementAtteint = NumeroEnregistrementQTR5X();
                affichage = AfficherAvancement(avancement, IndexMouvementAtteint, false);
                if (affichage != Affichage::Suite) return false;
                avancement.Cadencer();
            }
            statut = true;
            if (DemandeStop && !EnvoyerBorne('S', 0, 0)) {
                lienPerdu = true;
                return false;
            }
            if (ChauffeModifiee) {
                if (!EnvoyerChauffe()) {
                    lienPerdu = true;
                    return false;
                }
                ChauffeModifiee = false;
            }
            return true;
        },
        Procedure, [&avancement] { return avancement.AvantAffichageNs(); });
    if (fin == FinAttenteQTR5X::Arret) {
        IndexMouvementAtteint = NumeroEnregistrementQTR5X();
        return FinFlux::Termine;
    }
    if (fin == FinAttenteQTR5X::LienPerdu || lienPerdu) return FinFlux::LienPerdu;
    return affichage == Affichage::ErreurPrechauffe ? FinFlux::ErreurPrechauffe : FinFlux::ErreurSegment;
}

}  // namespace

int32_t ValeurBarreChauffe2D(int32_t maximum, int32_t n, int32_t k) {
    if (n < 1) return 0;
    return CLngOpt(double(maximum) * (double(n) - k - 1) / n).value_or(0);
}

std::string TexteSegmentDecoupe2D(int32_t c, int32_t u) {
    const auto nombre = [](int32_t v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); };
    return Textes2D[29] + nombre(c - 1) + "/" + nombre(u - 1);
}

PositionPas2D PositionFilDecoupe2D(const TypePointPas& a1, const TypePointPas& b1, const TypePointPas& a2,
                                   const TypePointPas& b2, int32_t n, int32_t k) {
    const auto f = static_cast<float>((double(n) - k - 1) / n);
    const auto axe = [f](int32_t a, int32_t b) { return a + CLng(double(f) * (int64_t(b) - a)); };
    return {axe(a1.X, b1.X), axe(a1.Y, b1.Y), axe(a2.X, b2.X), axe(a2.Y, b2.Y)};
}

void TerminerApresArret2D(TypeSequence& t, int32_t c, double px, double py, float vitesseCoupe) {
    if (c < 2 || c - 1 > t.NombrePoints) return;
    auto& pts = t.Points.donnees();
    if (c > 2) pts.erase(pts.begin(), pts.begin() + (c - 2));
    t.NombrePoints = t.Points.Count();
    TypePoint& p = t.Points[1];
    p.X = px;
    p.Y = py;
    p.Rapide = false;
    p.Vitesse = vitesseCoupe;
}

void RetourApresArret2D(TypeSequence& t, int32_t c, double px, double py, double rx, double ry, bool parLaGauche,
                        float vitesseCoupe) {
    const int32_t n = c < 3 ? 2 : 3;
    t.Points.ReDimPreserve(n);
    t.NombrePoints = n;
    const auto placer = [&t, vitesseCoupe](int32_t i, double x, double y) {
        t.Points[i].X = x;
        t.Points[i].Y = y;
        t.Points[i].Rapide = false;
        t.Points[i].Vitesse = vitesseCoupe;
    };
    placer(1, px, py);
    if (n == 3) {
        if (parLaGauche) placer(2, 0, py);
        else placer(2, px / 2, (py + ry) / 2);
    }
    placer(n, rx, ry);
}

void DemanderArretDecoupe2D() { DemandeStop = true; }

void ChangerChauffePendantDecoupe2D(int32_t valeur) {
    ChauffeUtilisee = static_cast<float>(valeur / 2.0);
    ChauffeModifiee = true;
}

FinDecoupe2D LancerLaDecoupe2D() {
    if (DecoupeEnCours2D || MouvementsDecoupe2D.empty()) return FinDecoupe2D::Refusee;
    if (!DemarrerProcedureFil2D(true)) return FinDecoupe2D::Refusee;
    // A board still running an older stream is not given another.
    if (!Envoyer('I', 0, 0) || RefuserLancementEnMouvement()) return FinDecoupe2D::Refusee;
    // A new cut: nothing of it is cut yet.
    AvancementDessine2D = {};
    FenetreDecoupe2D().AfficherEtatDecoupe2D(1);
    return LancerDecoupe2D(MachineCourante.OrigineAutomatique);
}

FinDecoupe2D LancerDecoupe2D(bool prendreOrigine) {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const TypeMachine& m = MachineCourante;
    if (DecoupeEnCours2D || MouvementsDecoupe2D.empty()) return FinDecoupe2D::Refusee;
    // The board is the cut's until it ends: the window's commands that would
    // send to it are refused meanwhile.
    struct EnCours {
        EnCours() { DecoupeEnCours2D = true; }
        ~EnCours() { DecoupeEnCours2D = false; }
        TenirCarte tenue{TenueCarte::Decoupe};
    } enCours;
    DemandeStop = false;
    DecoupeArretee = false;

    // Every end but a stop that offers the resume ends the cut: the view no
    // longer keeps its progress.
    const auto repos = [&f] {
        AvancementDessine2D = {};
        f.AfficherEtatDecoupe2D(0);
        f.DefinirInformationDecoupe(InformationDecoupe2D);
    };
    const auto interrupteur = [&f](FinDecoupe2D fin) {
        AvancementDessine2D = {};
        CouperChauffe();
        Message(fin == FinDecoupe2D::InterrupteurOrigine ? 26 : 27, vbCritical);
        f.AfficherEtatDecoupe2D(0);
        f.AfficherPanneau(Panneau2D::pctValidationDecoupe, false);
        f.TraceDecoupe();
        return fin;
    };
    const auto avantMouvement = [&repos] {
        CouperChauffe();
        Message(41, vbCritical);
        repos();
        return FinDecoupe2D::ArreteeAvantMouvement;
    };
    // The board stopped, or runs, with no end this run knows: it is stopped,
    // its heat cut, and the user told.
    const auto anormale = [&repos](bool dire) {
        DemandeStop = false;
        EnvoyerBorne('S', 0, 0);
        CouperChauffe();
        repos();
        if (dire) Message(43, vbInformation);
        return FinDecoupe2D::Anormale;
    };

    if (prendreOrigine) {
        f.DefinirEtiquette(Etiquette2D::lblAvertissementDecoupe, Textes2D[24], -1);
        f.AfficherEtiquette(Etiquette2D::lblAvertissementDecoupe, true);
        if (PrendreOrigines("XetY", m.VitesseRapide) != OrigineTrouvee) {
            repos();
            return FinDecoupe2D::OrigineRefusee;
        }
        const float sensY = m.OrigineEnHaut ? -1.0f : 1.0f;
        const bool fait = DeplacerEtAttendre(float(m.PasOrigine[AxeX1]), sensY * float(m.PasOrigine[AxeY1]),
                                             float(m.PasOrigine[AxeX2]), sensY * float(m.PasOrigine[AxeY2]),
                                             m.VitesseDecoupeParDefaut, NbPasMouvementEnCours);
        const uint8_t etat = BufferQTR5X[12];
        if (DemandeStop || (fait && (etat & EtatArretBoutonStop))) {
            DemandeStop = false;
            Message(42, vbCritical);
            repos();
            return FinDecoupe2D::OrigineArretee;
        }
        if (!fait) {
            repos();
            return FinDecoupe2D::LienPerdu;
        }
        if (etat & EtatArretOrigine) return interrupteur(FinDecoupe2D::InterrupteurOrigine);
        if (etat & EtatArretFinDeCourse) return interrupteur(FinDecoupe2D::FinDeCourse);
    }

    IndexMouvementAtteint = 0;
    ChauffeModifiee = false;
    const FinFlux flux = EnvoyerDeplacementsDecoupe2D();
    switch (flux) {
        case FinFlux::InterrupteursRefuses:
            repos();
            return FinDecoupe2D::InterrupteursRefuses;
        case FinFlux::LienPerdu:
            DemandeStop = false;
            repos();
            return FinDecoupe2D::LienPerdu;
        case FinFlux::ArretAvantDemarrage:
            DecoupeArretee = false;
            Envoyer('B', 0, 0);
            return avantMouvement();
        case FinFlux::ErreurPrechauffe: return anormale(false);
        default: break;
    }

    const int32_t c = IndexMouvementAtteint;
    const uint8_t etat = BufferQTR5X[12];
    if (c == 1) {
        if (DemandeStop) {
            DemandeStop = false;
            Envoyer('B', 0, 0);
            return avantMouvement();
        }
        if (etat & EtatArretBoutonStop) return avantMouvement();
        if (etat & EtatArretOrigine) return interrupteur(FinDecoupe2D::InterrupteurOrigine);
        if (etat & EtatArretFinDeCourse) return interrupteur(FinDecoupe2D::FinDeCourse);
        return anormale(true);
    }
    if (c >= 2) {
        if (etat & (EtatArretCommande | EtatArretBoutonStop)) {
            if (etat & EtatArretCommande) DemandeStop = false;
            // The stop position, read from the last status before the heat goes off.
            const int16_t position = CalculerAvancementDecoupe();
            CouperChauffe();
            if (position == 1) {
                f.AfficherPanneau(Panneau2D::pctRepriseDecoupe, true);
                return FinDecoupe2D::Arretee;
            }
            MsgBox(TexteAjoute("d2d_position_stop") + std::string(AdresseCourrielSupport), vbOKOnly);
            repos();
            return FinDecoupe2D::PositionInconnue;
        }
        if (etat & EtatArretOrigine) return interrupteur(FinDecoupe2D::InterrupteurOrigine);
        if (etat & EtatArretFinDeCourse) return interrupteur(FinDecoupe2D::FinDeCourse);
    }
    if (etat & EtatFinDeFlux) {
        AvancementDessine2D = {};
        CouperChauffe();
        Message(39, vbInformation);
        f.TraceDecoupe();
        f.AfficherEtatDecoupe2D(0);
        if (prendreOrigine) f.DefinirInformationDecoupe(InformationDecoupe2D);
        else AnnulerDecoupe2D();
        return FinDecoupe2D::Normale;
    }
    // Never loaded again from record 0 in the middle of a cut.
    return anormale(flux != FinFlux::ErreurSegment);
}

void TerminerDecoupeApresArret2D() {
    double x, y;
    PositionArret(x, y);
    TerminerApresArret2D(TrajetFinal2D, IndexMouvementAtteint, x, y, VitesseCoupe());
    RelancerApresArret();
}

void LancerRetourApresArret2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    const TypeMachine& m = MachineCourante;
    double x, y;
    PositionArret(x, y);
    RetourApresArret2D(TrajetFinal2D, IndexMouvementAtteint, x, y, 0, m.OrigineEnHaut ? m.CourseY : 0,
                       f.Choisi(GroupeFil2D::optTrajetRetour) == 1, VitesseCoupe());
    RelancerApresArret();
}

void AnnulerReprise2D() {
    InterfaceFenetreDecoupe2D& f = FenetreDecoupe2D();
    AvancementDessine2D = {};
    CouperChauffe();
    Envoyer('B', 0, 0);
    Message(43, vbInformation);
    f.DefinirEtiquette(Etiquette2D::lblAvertissementDecoupe, "", -1);
    f.AfficherEtiquette(Etiquette2D::lblAvertissementDecoupe, false);
    f.BarreChauffeDecoupe(0, false);
    f.AfficherPanneau(Panneau2D::pctValidationDecoupe, false);
    f.AfficherPanneau(Panneau2D::pctRepriseDecoupe, false);
    TrajetFinal2D = {};
    TrajetDecale2D = {};
    MouvementsDecoupe2D.Erase();
    f.ActiverLancementDecoupe(false);
    f.TraceDecoupe();
}

void ArretUrgenceReprise2D() {
    DemandeStop = true;
    CouperChauffe();
}

}  // namespace korvane
