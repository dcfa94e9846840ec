#include "design4x/fenetre_edition_cpx.h"

#include <algorithm>
#include <cctype>

#include "core/conception4x.h"
#include "core/depassement.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "design4x/commandes_cpx.h"
#include "design4x/compteurs_cpx.h"
#include "design4x/etat.h"
#include "design4x/projets_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

std::string Nombre(int v) { return std::to_string(v); }

// "cmdSymetrie_1" as ("cmdSymetrie", 1); a name without an element number is element 0.
std::pair<std::string, int16_t> NomEtIndex(const std::string& nom) {
    // The last underscore splits the name, so "a_b_2" gives ("a_b", 2); a trailing "_" or any
    // non-digit after it keeps the whole name as element 0.
    const std::size_t p = nom.rfind('_');
    if (p == std::string::npos || p + 1 == nom.size()) return {nom, 0};
    for (std::size_t i = p + 1; i < nom.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(nom[i]))) return {nom, 0};
    return {nom.substr(0, p), static_cast<int16_t>(std::stoi(nom.substr(p + 1)))};
}

// The pointer lives in a function-local static, so it is initialised on first use, before any
// caller reads it.
InterfaceFenetreEditionCPX*& Installee() {
    static InterfaceFenetreEditionCPX* f = nullptr;
    return f;
}

}  // namespace

const char* NomControle(ControleCPX c) {
    switch (c) {
        case ControleCPX::chkFil: return "chkFil";
        case ControleCPX::chkSurface: return "chkSurface";
        case ControleCPX::optSelection: return "optSelection";
        case ControleCPX::chkVoirBlocCPX: return "chkVoirBlocCPX";
        case ControleCPX::chkAfficherPoints: return "chkAfficherPoints";
        case ControleCPX::chkAfficherProfil: return "chkAfficherProfil";
        case ControleCPX::chkInsertionProfils: return "chkInsertionProfils";
        case ControleCPX::cmdRAZVueCote: return "cmdRAZVueCote";
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    return "?";
}

void RefuserSaisieCPX(InterfaceFenetreEditionCPX& f, const std::string& boite, int16_t index) {
    MsgBox(Messages[10], vbOKOnly + vbCritical, Titres[10]);
    f.SelectionnerTexteBoite(boite, index);
}

std::optional<float> LireBoiteCPX(InterfaceFenetreEditionCPX& f, const std::string& boite, int16_t index,
                                  const std::string& texte) {
    std::string t = texte;
    // The text must pass EstNombreValide and parse, and the double must fit a single before the
    // narrowing cast; every other case ends in the refusal below.
    if (EstNombreValide(t)) {
        const std::optional<double> v = LireNombreTolerant(t);
        if (v && TientEnSimple(*v)) return static_cast<float>(*v);
    }
    RefuserSaisieCPX(f, boite, index);
    return std::nullopt;
}

bool ConceptionTenue(const TypeConception4X& k) {
    for (int cote = 0; cote < 2; ++cote) {
        const Tableau<TypePoint, 1>& p = cote == 0 ? k.PointsE : k.PointsS;
        // Clamping to UBound keeps p[i] in range when the stored count exceeds the array; a count
        // of zero or less skips that side.
        const int32_t n = std::min(cote == 0 ? k.NombrePointsE : k.NombrePointsS, p.UBound());
        for (int32_t i = 1; i <= n; ++i)
            if (!TientEnSimple(p[i].X) || !TientEnSimple(p[i].Y) || !TientEnSimple(p[i].Z)) return false;
    }
    // Dimensions are computed on a copy because CalculerDimensionsProfilsCPX writes into the
    // design it is given; an overflow thrown there means the design does not hold.
    TypeConception4X essai = k;
    try {
        CalculerDimensionsProfilsCPX(essai);
    } catch (const DepassementCapacite&) {
        return false;
    }
    for (float v : {essai.Largeur, essai.Hauteur, essai.CordeE, essai.CordeS, essai.Ecartement, essai.Fleche,
                    essai.DiedreMm, essai.DiedreDeg, essai.Bloc.DistProfilDessousE})
        if (!TientEnSimple(v)) return false;
    return true;
}

std::optional<TypeConception4X> AppliqueeSiTenue(InterfaceFenetreEditionCPX& f, const std::string& boite,
                                                 int16_t index,
                                                 const std::function<void(TypeConception4X&)>& changer) {
    // Works on a copy and never assigns ConceptionCourante; an overflow thrown by changer is
    // handled like a failed ConceptionTenue check.
    TypeConception4X k = ConceptionCourante;
    try {
        changer(k);
        if (ConceptionTenue(k)) return k;
    } catch (const DepassementCapacite&) {
    }
    RefuserSaisieCPX(f, boite, index);
    return std::nullopt;
}

FenetreEditionCPXEnregistree::FenetreEditionCPXEnregistree() {
    // The freshly loaded state: optSelection(0) and elements 0 and 1 of both display boxes ticked;
    // any other key reads as 0.
    valeurs_[{"optSelection", 0}] = 1;
    for (int16_t i = 0; i < 2; ++i) {
        valeurs_[{"chkAfficherProfil", i}] = 1;
        valeurs_[{"chkAfficherPoints", i}] = 1;
    }
}

std::vector<std::string> FenetreEditionCPXEnregistree::Appels(const std::string& debut) const {
    std::vector<std::string> r;
    // rfind(debut, 0) == 0 is a prefix test, so an empty debut returns every call.
    for (const std::string& a : appels)
        if (a.rfind(debut, 0) == 0) r.push_back(a);
    return r;
}

void FenetreEditionCPXEnregistree::CalculerCoordonneesPerspectiveCPX(bool recalculer) {
    appels.push_back(std::string("CalculerCoordonneesPerspectiveCPX ") + (recalculer ? "1" : "0"));
}

void FenetreEditionCPXEnregistree::InitialiserScrollbarsSuivantNbPoints() {
    appels.push_back("InitialiserScrollbarsSuivantNbPoints");
    // Both point indices return to 1 before the counters are refreshed, so "AfficheCompteurs" is
    // recorded right after this call.
    IndexPointE = 1;
    IndexPointS = 1;
    AfficheCompteurs();
}

void FenetreEditionCPXEnregistree::ActualiserAffichageCPX() {
    appels.push_back("ActualiserAffichageCPX");
    InterfaceFenetreCPX::ActualiserAffichageCPX();
}

void FenetreEditionCPXEnregistree::ActualiserAffichage() {
    appels.push_back("ActualiserAffichage");
    // Without a design only the call itself is recorded.
    if (!ConceptionPresente) return;
    CalculerCoordonneesPerspectiveCPX(false);
    AfficheCompteurs();
}

void FenetreEditionCPXEnregistree::AfficheCompteurs() {
    appels.push_back("AfficheCompteurs");
    if (!ConceptionPresente) return;
    const TypeConception4X& c = ConceptionCourante;
    // Counts are recomputed only in the tools kind (optSelection(0) ticked); otherwise the
    // previous NbPointsSelectionnesE / S feed the activation rules.
    const bool outils = ValeurControle("optSelection", 0) == 1;
    if (outils) {
        NbPointsSelectionnesE = CompterPointsMarques(c.PointsE, c.NombrePointsE, SelectionOutils);
        NbPointsSelectionnesS = CompterPointsMarques(c.PointsS, c.NombrePointsS, SelectionOutils);
    }
    for (const EtatControle& e :
         ActivationParSelection(c.NombrePointsE == c.NombrePointsS, outils, NbPointsSelectionnesE,
                                NbPointsSelectionnesS, ValeurControle("chkInsertionProfils", 0) == 1)) {
        // A name such as "cmdAligner_0" becomes the key ("cmdAligner", 0); states are written
        // straight into inactifs_, with no "Actif" lines recorded.
        const auto [nom, index] = NomEtIndex(e.nom);
        inactifs_[{nom, index}] = !e.actif;  // the window's refresh is not recorded control by control
    }
}

void FenetreEditionCPXEnregistree::cmdZoomAll_Click() {
    appels.push_back("cmdZoomAll_Click");
    if (!ConceptionPresente) return;
    CalculerCoordonneesPerspectiveCPX(true);
    AfficheCompteurs();
}

int16_t FenetreEditionCPXEnregistree::ValeurControle(const std::string& nom, int16_t index) const {
    const auto i = valeurs_.find({nom, index});
    return i == valeurs_.end() ? 0 : i->second;
}

void FenetreEditionCPXEnregistree::DefinirValeurControle(const std::string& nom, int16_t index, int16_t valeur) {
    // Recorded first, even when the value does not change or is a button press.
    appels.push_back("Valeur " + nom + " " + Nombre(index) + " " + Nombre(valeur));
    const int16_t avant = ValeurControle(nom, index);
    // Any nonzero value is stored as 1.
    const int16_t v = valeur != 0 ? 1 : 0;
    // cmdZoomAll set to 1 runs its Click; set to 0 it does nothing. Neither value is stored.
    if (nom == "cmdZoomAll") {
        if (v) cmdZoomAll_Click();
        return;
    }
    if (nom.rfind("cmd", 0) == 0) return;  // another button pressed: recorded only
    valeurs_[{nom, index}] = v;
    // Clicks run only on a real change, so ticking an already ticked box runs nothing.
    if (avant == v) return;
    if (nom == "optSelection" && v) {
        // Elements 0 to 4 form the option group: ticking one clears the other four, then the Click
        // receives its index. An option set to 0 is stored with no Click.
        for (int16_t i = 0; i < 5; ++i)
            if (i != index) valeurs_[{nom, i}] = 0;
        CommandesEdition().optSelection_Click(index);
    } else if (nom == "chkSelectionPointsCordes") {
        CommandesEdition().chkSelectionPointsCordes_Click(v != 0);
    } else if (nom == "chkInsertionProfils") {
        CommandesEdition().chkInsertionProfils_Click(v != 0);
    } else if (nom == "chkProfilIntermediaire") {
        CommandesEdition().chkProfilIntermediaire_Click(v != 0);
    }
}

void FenetreEditionCPXEnregistree::AfficherControle(const std::string& nom, int16_t index, bool visible) {
    appels.push_back("Visible " + nom + " " + Nombre(index) + " " + Nombre(visible ? 1 : 0));
}

void FenetreEditionCPXEnregistree::NouveauProjet4X(const std::string& TypeProjet) {
    appels.push_back("NouveauProjet4X " + TypeProjet);
    ReinitialiserProjet4X(TypeProjet, nullptr);
}

bool FenetreEditionCPXEnregistree::ControleActif(const std::string& nom, int16_t index) const {
    const auto i = inactifs_.find({nom, index});
    // A key never set reads as enabled.
    return i == inactifs_.end() || !i->second;
}

void FenetreEditionCPXEnregistree::ActiverControle(const std::string& nom, int16_t index, bool actif) {
    appels.push_back("Actif " + nom + " " + Nombre(index) + " " + (actif ? "1" : "0"));
    inactifs_[{nom, index}] = !actif;
}

std::string FenetreEditionCPXEnregistree::TexteBoite(const std::string& nom, int16_t index) const {
    const auto i = textes_.find({nom, index});
    return i == textes_.end() ? std::string() : i->second;
}

void FenetreEditionCPXEnregistree::DefinirTexteBoite(const std::string& nom, int16_t index, const std::string& texte) {
    appels.push_back("Texte " + nom + " " + Nombre(index) + " " + texte);
    textes_[{nom, index}] = texte;
}

void FenetreEditionCPXEnregistree::SelectionnerTexteBoite(const std::string& nom, int16_t index) {
    appels.push_back("Selection " + nom + " " + Nombre(index));
}

int16_t FenetreEditionCPXEnregistree::Valeur(ControleCPX c, int16_t index) const {
    return ValeurControle(NomControle(c), index);
}

void FenetreEditionCPXEnregistree::DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) {
    // As the window: an option is left by choosing another.
    if (c == ControleCPX::optSelection && valeur == 0) return;
    // cmdRAZVueCote keeps no value: a nonzero setting is recorded as a press, and zero is ignored.
    if (c == ControleCPX::cmdRAZVueCote) {
        if (valeur != 0) appels.push_back("Valeur cmdRAZVueCote 0 1");
        return;
    }
    DefinirValeurControle(NomControle(c), index, valeur);
}

bool FenetreEditionCPXEnregistree::Actif(ControleCPX c, int16_t index) const {
    return ControleActif(NomControle(c), index);
}

void FenetreEditionCPXEnregistree::DefinirActif(ControleCPX c, int16_t index, bool actif) {
    ActiverControle(NomControle(c), index, actif);
}

InterfaceFenetreEditionCPX& FenetreEditionCPX() {
    static FenetreEditionCPXEnregistree remplacante;
    return Installee() ? *Installee() : remplacante;
}

InterfaceFenetreEditionCPX* InstallerFenetreEditionCPX(InterfaceFenetreEditionCPX* f) {
    InterfaceFenetreEditionCPX* p = Installee();
    // The previous pointer is returned so the caller can reinstall it; nothing here owns or
    // deletes either window.
    Installee() = f;
    return p;
}

}  // namespace korvane
