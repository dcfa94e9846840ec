#pragma once
// The editing without the window: a fresh state, the program's editing
// installed over the recording window, and small designs.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "design4x/commandes_cpx.h"
#include "design4x/edition_cpx.h"
#include "design4x/etat.h"
#include "design4x/fenetre_edition_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "reinitialisation/reinitialisation.h"

namespace korvane::test {

using Points = std::initializer_list<std::pair<double, double>>;

inline Tableau<TypePoint, 1> Profil(Points xy, double z = 0) {
    Tableau<TypePoint, 1> t;
    for (auto [x, y] : xy) t.push_back(TypePoint{.X = x, .Y = y, .Z = z});
    return t;
}

// A design of span ecartement (Z = +span/2 on the root, -span/2 on the tip).
inline TypeConception4X Conception(Points racine, Points saumon, float ecartement = 500) {
    TypeConception4X k;
    k.PointsE = Profil(racine, ecartement / 2);
    k.PointsS = Profil(saumon, -ecartement / 2);
    k.NombrePointsE = k.PointsE.Count();
    k.NombrePointsS = k.PointsS.Count();
    k.Ecartement = ecartement;
    k.Bloc.Epaisseur = 40;
    k.Bloc.MargeBaE = k.Bloc.MargeBaS = k.Bloc.MargeBfE = k.Bloc.MargeBfS = k.Bloc.DistProfilDessousE = 10;
    return k;
}

class EditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiserProgramme();
        DefinirSeparateurDecimal(".");
        TraduireMessages({});
        precedente_ = InstallerFenetreEditionCPX(&fenetre);
        InstallerEditionCPX();
        ConceptionPresente = true;
    }
    void TearDown() override {
        InstallerCommandesEdition(nullptr);
        InstallerFenetreEditionCPX(precedente_);
    }
    // The design in place, its dimensions computed, as a loaded design stands.
    void Charger(TypeConception4X k) {
        ConceptionCourante = std::move(k);
        CalculerDimensionsProfilsCPX(ConceptionCourante);
    }
    CommandesEditionCPX& edition() { return CommandesEdition(); }

    FenetreEditionCPXEnregistree fenetre;
    DialoguesDeTest dialogues;

private:
    InterfaceFenetreEditionCPX* precedente_ = nullptr;
};

}  // namespace korvane::test
