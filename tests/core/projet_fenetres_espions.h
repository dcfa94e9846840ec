/*
 * Test doubles that derive from the in-memory design windows. Each logs a readable line per call
 * to a shared Journal, then forwards to its base class, so the stored state can still be queried
 * after the call. Because every call goes to the same vector, the journal records the order of
 * calls across the three windows. FenetresEspionnes declares the journal before the spies, so it
 * is built before them and destroyed after them.
 */
#pragma once
// Windows for the project tests: the stand-ins, with every call written to one
// journal, and KeyUp handlers that take the box's number as the cutting window does.

#include <string>
#include <vector>

#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"

namespace korvane::test {

using Journal = std::vector<std::string>;

// Indexed by the enumerator's integer value, so the array's order has to follow ControleCPX's
// order.
inline const char* nom(ControleCPX c) {
    static const char* noms[] = {"chkFil",         "chkSurface",        "optSelection",        "chkVoirBlocCPX",
                                 "chkAfficherPoints", "chkAfficherProfil", "chkInsertionProfils", "cmdRAZVueCote"};
    return noms[static_cast<int>(c)];
}

// Same rule as above for GroupeD4X: position in the array is the enumerator's value.
inline const char* nom(GroupeD4X g) {
    static const char* noms[] = {"optEntrerBloc", "optBFapproche",      "optSortirBloc",         "optBFretour",
                                 "optSortieBA",   "optAlignementBlocZ", "optCoteDecalageFilD4X", "optTypeDecalageFilD4X"};
    return noms[static_cast<int>(g)];
}

class FenetreCPXEspion : public FenetreCPXMemoire {
public:
    explicit FenetreCPXEspion(Journal& j) : j_(j) {}
    // Calls that keep no state in the memory window are only logged.
    void Activer() override { j_.push_back("Activer"); }
    void CalculerCoordonneesPerspectiveCPX(bool b) override {
        j_.push_back(std::string("CalculerCoordonneesPerspectiveCPX ") + (b ? "True" : "False"));
    }
    void InitialiserScrollbarsSuivantNbPoints() override { j_.push_back("InitialiserScrollbarsSuivantNbPoints"); }
    void ActualiserAffichageCPX() override { j_.push_back("ActualiserAffichageCPX"); }
    void ActualiserAffichage() override { j_.push_back("ActualiserAffichage"); }
    // Logged as name(index).Value=v, then stored so that tests can read it back with Valeur.
    void DefinirValeur(ControleCPX c, int16_t i, int16_t v) override {
        j_.push_back(std::string(nom(c)) + "(" + std::to_string(i) + ").Value=" + std::to_string(v));
        FenetreCPXMemoire::DefinirValeur(c, i, v);
    }
    void DefinirActif(ControleCPX c, int16_t i, bool a) override {
        j_.push_back(std::string(nom(c)) + "(" + std::to_string(i) + ").Enabled=" + (a ? "True" : "False"));
        FenetreCPXMemoire::DefinirActif(c, i, a);
    }
    void DefinirValeurBarre(BarreCPX b, int32_t v) override {
        j_.push_back(std::string(b == BarreCPX::hscOmega ? "hscOmega" : "vscAlpha") + "=" + std::to_string(v));
        FenetreCPXMemoire::DefinirValeurBarre(b, v);
    }
    void DefinirTexteCommentaire(const std::string& t) override {
        j_.push_back("txtCommentaire");
        FenetreCPXMemoire::DefinirTexteCommentaire(t);
    }
    void DefinirCouleurVoirCommentaires(int32_t c) override {
        j_.push_back("chkVoirCommentaires.BackColor");
        FenetreCPXMemoire::DefinirCouleurVoirCommentaires(c);
    }

private:
    Journal& j_;
};

class FenetreD4XEspion : public FenetreD4XMemoire {
public:
    explicit FenetreD4XEspion(Journal& j) : j_(j) {}
    void ChoisirBouton(GroupeD4X g, int16_t i) override {
        j_.push_back(std::string(nom(g)) + "(" + std::to_string(i) + ")");
        FenetreD4XMemoire::ChoisirBouton(g, i);
    }
    void DefinirTexteEpaisseurLest(const std::string& t) override {
        j_.push_back("txtEpaisseurLest=" + t);
        FenetreD4XMemoire::DefinirTexteEpaisseurLest(t);
    }
    void DefinirTextePositionBloc(int16_t i, const std::string& t) override {
        j_.push_back("txtPositionBloc(" + std::to_string(i) + ")=" + t);
        FenetreD4XMemoire::DefinirTextePositionBloc(i, t);
    }
    // As the window does for Enter: a valid number is stored, anything else refused.
    void txtEpaisseurLest_KeyUp(int16_t& k, int16_t&) override {
        j_.push_back("txtEpaisseurLest_KeyUp " + std::to_string(k));
        // Works on a copy, since EstNombreValide may complete the text in place, as '5,' into
        // '5,0'.
        std::string t = TexteEpaisseurLest();
        if (EstNombreValide(t)) ParametresDecoupe4X.EpaisseurLests = ValeurNombre(t);
    }
    // Box 0 sets the X offset and box 1 the Y offset, while box 2 sets nothing. Box 3 sets Z only
    // when alignment button 3 is already chosen, so a reader must choose that button before
    // filling box 3.
    void txtPositionBloc_KeyUp(int16_t& i, int16_t& k, int16_t&) override {
        j_.push_back("txtPositionBloc_KeyUp " + std::to_string(i) + " " + std::to_string(k));
        std::string t = TextePositionBloc(i);
        if (!EstNombreValide(t)) return;
        const double v = ValeurNombre(t);
        if (i == 0) ParametresDecoupe4X.OffsetBlocX = v;
        if (i == 1) ParametresDecoupe4X.OffsetBlocY = v;
        if (i == 3 && BoutonChoisi(GroupeD4X::optAlignementBlocZ) == 3) ParametresDecoupe4X.OffsetBlocZ = v;
    }
    // Does not call the base class. It sets both exit cursors' maximum to NbPointsEDecoupe4X and
    // their positions to 1 and 2, which tests see as the defaults when the file's cursors are
    // refused.
    void DefinirMaxisScrollBarsSortiesBA() override {
        j_.push_back("DefinirMaxisScrollBarsSortiesBA");
        for (int e = 1; e <= 2; ++e) {
            maxSortie_[e] = NbPointsEDecoupe4X;
            positionSortie_[e] = e;
        }
    }
    void DefinirPositionSortieIntermediaire(int16_t e, int32_t v) override {
        j_.push_back("hscPositionSortieIntermediaire(" + std::to_string(e) + ")=" + std::to_string(v));
        FenetreD4XMemoire::DefinirPositionSortieIntermediaire(e, v);
    }

private:
    Journal& j_;
};

class ConteneurEspion : public ConteneurKRVNMemoire {
public:
    explicit ConteneurEspion(Journal& j) : j_(j) {}
    // Logged as SSTabModeSoft.Tab=n before the tab is stored.
    void AfficherOnglet(int16_t n) override {
        j_.push_back("SSTabModeSoft.Tab=" + std::to_string(n));
        ConteneurKRVNMemoire::AfficherOnglet(n);
    }

private:
    Journal& j_;
};

// Installs the three spies for the lifetime of the object, and puts back the
// stand-ins and the project globals at the end.
class FenetresEspionnes {
public:
    // Installs the spies over whatever windows were in place.
    FenetresEspionnes() {
        InstallerFenetreCPX(&cpx);
        InstallerFenetreD4X(&d4x);
        InstallerConteneurKRVN(&conteneur);
    }
    ~FenetresEspionnes() {
        ReinitialiserFenetresConception();
        ReinitialiserEtatProjet();
    }
    Journal journal;
    FenetreCPXEspion cpx{journal};
    FenetreD4XEspion d4x{journal};
    ConteneurEspion conteneur{journal};
};

}  // namespace korvane::test
