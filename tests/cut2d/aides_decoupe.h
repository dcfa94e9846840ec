/*
 * Lets the 2D cut tests compare a sequence's points with expected lists, which gtest can compare
 * and print. A fixture resets the geometry and cut state before and after each test, with the
 * example machine, speed and kerf set in between.
 */
#pragma once
// Short builders and checks for the 2D cut tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "../core/geometrie_aides.h"
#include "cut2d/machine_exemple.h"
#include "core/etat.h"
#include "core/types.h"
#include "cut2d/etat.h"
#include "machine/etat.h"
#include "materials/etat.h"

namespace korvane::test {

// One expected point: X, Y, Rapide and Drapeaux.
struct Attendu {
    double x, y;
    bool rapide = false;
    int16_t drapeaux = 0;
    bool operator==(const Attendu&) const = default;
};
// Short spellings for the rapide field in expected lists: R for a rapid move, C for a cut.
inline constexpr bool R = true;
inline constexpr bool C = false;

inline std::vector<Attendu> Releve(const TypeSequence& s) {
    std::vector<Attendu> v;
    // Stops at NombrePoints, so array entries past the count are ignored.
    for (int i = 1; i <= s.NombrePoints; ++i)
        v.push_back({s.Points[i].X, s.Points[i].Y, s.Points[i].Rapide, s.Points[i].Drapeaux});
    return v;
}

inline std::ostream& operator<<(std::ostream& os, const Attendu& a) {
    return os << "(" << a.x << ", " << a.y << (a.rapide ? " R" : " C") << " #" << a.drapeaux << ")";
}

// Resets the shared state a 2D cut reads and writes, with MachineExemple current.
class EtatDecoupe2D : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatDecoupe2D();
        MachineCourante = MachineExemple();
        VitesseUtilisee = 3;
        SaigneeUtilisee = 0.5f;
    }
    void TearDown() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatDecoupe2D();
        ReinitialiserEtatMachine();
        VitesseUtilisee = SaigneeUtilisee = 0;
    }
    static void DefinirProjet(std::initializer_list<TypeSequence> sequences) {
        SequencesTransf.Erase();
        // The count follows the array, so NbSequencesTransf equals the number of sequences passed.
        for (const TypeSequence& s : sequences) SequencesTransf.push_back(s);
        NbSequencesTransf = SequencesTransf.Count();
    }
};

}  // namespace korvane::test
