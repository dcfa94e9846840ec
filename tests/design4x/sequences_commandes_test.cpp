// The sequence editor's commands on its lists: reversal, turns, mirror,
// resizing, linking points, order, deletion, spacing, start point, and the
// undo stack with the press-and-hold repetition.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <string>

#include "core/etat.h"
#include "core/import_profil.h"
#include "core/sequences.h"
#include "design4x/sequences_commandes.h"
#include "design4x/sequences_listes.h"
#include "design4x/sequences_undo.h"
#include "sequences_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

Points Coordonnees(const TypeSequence& s) {
    Points r;
    for (int j = 1; j <= s.NombrePoints; ++j) r.emplace_back(s.Points[j].X, s.Points[j].Y);
    return r;
}

// The final list as one letter per sequence, told apart by the X of point 1.
std::string Ordre(const EtatSequencesCPX& e) {
    std::string r;
    for (int k = 1; k <= e.NbSequencesFinales; ++k)
        r += static_cast<char>('A' + static_cast<int>(e.SequencesFinales[k].Points[1].X) / 100);
    return r;
}

// Sequences A, B, C... (point 1 at X = 100 k), selected where `selection` says '1'.
std::vector<TypeSequence> Lettres(const std::string& selection) {
    std::vector<TypeSequence> v;
    for (std::size_t k = 0; k < selection.size(); ++k) {
        const double x = 100.0 * static_cast<double>(k);
        v.push_back(Seq({{x, 0}, {x + 10, 5}}, selection[k] == '1'));
    }
    return v;
}

void PresDe(const Points& obtenu, const Points& attendu, double tolerance, const std::string& quoi) {
    ASSERT_EQ(obtenu.size(), attendu.size()) << quoi;
    for (std::size_t i = 0; i < obtenu.size(); ++i) {
        EXPECT_NEAR(obtenu[i].first, attendu[i].first, tolerance) << quoi << " point " << i + 1;
        EXPECT_NEAR(obtenu[i].second, attendu[i].second, tolerance) << quoi << " point " << i + 1;
    }
}

}  // namespace

TEST(SequencesCommandes, InverserDeuxFoisRendLaSequenceEtSaCopieEcran) {
    TypeSequence s = Seq({{0, 0}, {10, 0}, {10, 4}, {3, 7}}, true);
    s.Points[2].Drapeaux = 32;  // a field that travels with its point
    EtatSequencesCPX e = Etat({}, {s, Seq({{50, 0}, {60, 1}})});
    e.SequencesFinalesEcran[1].Points[1].X = 1234;  // pane copy, told apart
    const EtatSequencesCPX avant = e;

    InverserSequencesSelectionnees(e.SequencesFinales, e.SequencesFinalesEcran, e.NbSequencesFinales);
    EXPECT_EQ(Coordonnees(e.SequencesFinales[1]), (Points{{3, 7}, {10, 4}, {10, 0}, {0, 0}}));
    EXPECT_EQ(e.SequencesFinales[1].Points[3].Drapeaux, 32);
    EXPECT_EQ(e.SequencesFinalesEcran[1].Points[4].X, 1234);
    EXPECT_EQ(e.SequencesFinales[2], avant.SequencesFinales[2]);  // not selected
    EXPECT_EQ(e.SequencesFinales[1].Xmax, 10);                    // the box stays

    InverserSequencesSelectionnees(e.SequencesFinales, e.SequencesFinalesEcran, e.NbSequencesFinales);
    EXPECT_EQ(e.SequencesFinales, avant.SequencesFinales);
    EXPECT_EQ(e.SequencesFinalesEcran, avant.SequencesFinalesEcran);
}

TEST(SequencesCommandes, TournerDeDixDegresPuisRevenir) {
    const float moins = AngleRotationSequence(0), plus = AngleRotationSequence(1);
    EXPECT_EQ(moins, static_cast<float>(-31.4159265358979 / 180));
    EXPECT_EQ(plus, -moins);
    // The quarter turn is held in single precision: its cosine is not 0.
    EXPECT_NE(std::cos(static_cast<double>(AngleQuartDeTour())), 0.0);
    EXPECT_NEAR(std::cos(static_cast<double>(AngleQuartDeTour())), 0.0, 1e-7);

    // A rectangle's box stays centred: it comes back to its points.
    const Points rectangle = {{0, 0}, {40, 0}, {40, 10}, {0, 10}, {0, 0}};
    TypeSequence r = Seq(rectangle, true);
    TournerSequence(r, plus);
    // +10 degrees about the centre (20, 5), counter-clockwise.
    const double c = std::cos(plus), s = std::sin(plus);
    EXPECT_NEAR(r.Points[2].X, 20 * c + 5 * s + 20, 1e-5);
    EXPECT_NEAR(r.Points[2].Y, 20 * s - 5 * c + 5, 1e-5);
    EXPECT_EQ(r.Xmax, 40);  // the box is the one before the turn
    TournerSequence(r, moins);
    PresDe(Coordonnees(r), rectangle, 1e-4, "rectangle");

    // An L-shape's box moves its centre: back to its orientation, shifted.
    const Points l = {{0, 0}, {30, 0}, {30, 5}, {5, 5}, {5, 20}, {0, 20}, {0, 0}};
    TypeSequence forme = Seq(l, true);
    TournerSequence(forme, plus);
    TournerSequence(forme, moins);
    const double dx = forme.Points[1].X - l[0].first, dy = forme.Points[1].Y - l[0].second;
    EXPECT_GT(std::hypot(dx, dy), 0.01);
    Points decale;
    for (const auto& [x, y] : l) decale.emplace_back(x + dx, y + dy);
    PresDe(Coordonnees(forme), decale, 1e-4, "L");
}

TEST(SequencesCommandes, ChaqueSequenceTourneAutourDeSonCentre) {
    // Two squares far apart: each keeps its own centre; they do not turn as one.
    EtatSequencesCPX e = Etat({}, {Seq({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
                                   Seq({{100, 0}, {110, 0}, {110, 10}, {100, 10}}, true)});
    TournerSequencesSelectionnees(e.SequencesFinales, e.NbSequencesFinales, AngleQuartDeTour());
    PresDe(Coordonnees(e.SequencesFinales[1]), {{10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1e-5, "1");
    PresDe(Coordonnees(e.SequencesFinales[2]), {{110, 0}, {110, 10}, {100, 10}, {100, 0}}, 1e-5, "2");
}

TEST(SequencesCommandes, MiroirGardeLaBoiteEtLOrdre) {
    EtatSequencesCPX e = Etat({Seq({{10, 0}, {12, 8}, {30, 2}}, true), Seq({{0, 0}, {1, 1}})});
    const TypeSequence autre = e.SequencesInitiales[2];
    RetournerSequencesSelectionnees(e.SequencesInitiales, e.NbSequencesInitiales);
    TypeSequence& s = e.SequencesInitiales[1];
    EXPECT_EQ(Coordonnees(s), (Points{{30, 0}, {28, 8}, {10, 2}}));
    CalculerEncombrementSequence(s);
    EXPECT_EQ(std::make_tuple(s.Xmin, s.Xmax, s.Ymin, s.Ymax), std::make_tuple(10.f, 30.f, 0.f, 8.f));
    EXPECT_EQ(e.SequencesInitiales[2], autre);
}

TEST(SequencesCommandes, TailleAutourDuPremierPoint) {
    struct Cas {
        int index;
        Points attendu;
    };
    for (const Cas& c : {Cas{0, {{2, 3}, {2 + 11 * 1.1, 3}, {2, 3 + 11 * 1.1}}}, Cas{1, {{2, 3}, {2 + 11 / 1.1, 3}, {2, 3 + 11 / 1.1}}}}) {
        EtatSequencesCPX e = Etat({}, {Seq({{2, 3}, {13, 3}, {2, 14}}, true)});
        RedimensionnerSequencesSelectionnees(e.SequencesFinales, e.NbSequencesFinales, c.index);
        PresDe(Coordonnees(e.SequencesFinales[1]), c.attendu, 1e-12, "index " + std::to_string(c.index));
    }
    // (0, 0) and (10, 0): the point goes to (11, 0); then shrinking brings it back.
    EtatSequencesCPX e = Etat({}, {Seq({{0, 0}, {10, 0}}, true)});
    RedimensionnerSequencesSelectionnees(e.SequencesFinales, 1, 0);
    EXPECT_NEAR(e.SequencesFinales[1].Points[2].X, 11, 1e-12);
    RedimensionnerSequencesSelectionnees(e.SequencesFinales, 1, 1);
    EXPECT_NEAR(e.SequencesFinales[1].Points[2].X, 10, 1e-12);
}

TEST(SequencesCommandes, PointsDeLiaisonDansUneSuiteDeTrois) {
    // 1, 2, 3 selected, then 4 alone: points a and b in the two gaps of the run.
    EtatSequencesCPX e = Etat({}, {Seq({{100, 0}, {90, 4}}, true), Seq({{80, 6}, {70, 0}}, true),
                                   Seq({{60, 2}, {50, 0}}, true), Seq({{40, 0}, {30, 0}})});
    ASSERT_TRUE(InsererPointsLiaison(e));
    ASSERT_EQ(e.NbSequencesFinales, 6);
    std::vector<int> points, selection;
    for (int k = 1; k <= 6; ++k) {
        points.push_back(e.SequencesFinales[k].NombrePoints);
        selection.push_back(e.SequencesFinales[k].Selection);
    }
    EXPECT_EQ(points, (std::vector<int>{2, 1, 2, 1, 2, 2}));
    EXPECT_EQ(selection, (std::vector<int>{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(Coordonnees(e.SequencesFinales[2]), (Points{{85, 5}}));
    EXPECT_EQ(Coordonnees(e.SequencesFinales[4]), (Points{{65, 1}}));
    EXPECT_EQ(e.SequencesFinales[4].Xmin, 65);  // every box recomputed

    // One sequence: nothing.
    EtatSequencesCPX seule = Etat({}, {Seq({{0, 0}, {1, 1}}, true)});
    EXPECT_FALSE(InsererPointsLiaison(seule));
    EXPECT_EQ(seule.NbSequencesFinales, 1);
}

TEST(SequencesCommandes, OrdreDansLesDeuxSensEtRefus) {
    struct Cas {
        std::string selection;
        int index;
        int refus;
        std::string ordre;
    };
    const std::vector<Cas> cas = {
        {"010", 0, 0, "ACB"},   {"010", 1, 0, "BAC"},  {"011", 1, 0, "BCA"},
        {"1100", 0, 0, "CABD"},  // a block moves together
        {"1010", 0, 0, "BADC"},  {"001", 0, 42, "ABC"}, {"101", 0, 42, "ABC"},  // the last selected refuses
        {"100", 1, 43, "ABC"},   {"1", 0, 42, "A"},     {"1", 1, 43, "A"},
    };
    for (const Cas& c : cas) {
        EtatSequencesCPX e = Etat({}, Lettres(c.selection));
        e.SequenceFinaleCourante = 2;
        EXPECT_EQ(DeplacerDansListe(e, c.index), c.refus) << c.selection << " " << c.index;
        EXPECT_EQ(Ordre(e), c.ordre) << c.selection << " " << c.index;
        EXPECT_EQ(e.SequenceFinaleCourante, 2);
    }
}

TEST(SequencesCommandes, EffacerToutPuisAnnuler) {
    EtatSequencesCPX e = Etat({}, Lettres("11"));
    e.SequenceInitialeCourante = 3;
    MemoriserUndoSequences(e);
    e.SequenceInitialeCourante = 1;
    EXPECT_EQ(EffacerSequencesSelectionnees(e), IssueEffacement::Tout);
    EXPECT_EQ(e.NbSequencesFinales, 0);
    EXPECT_EQ(e.SequencesFinales.Count(), 1);
    EXPECT_EQ(e.SequencesFinalesEcran.Count(), 1);
    // The emptied list is a snapshot too.
    EXPECT_TRUE(MemoriserUndoSequences(e));
    EXPECT_EQ(e.PileUndoSequences.back().NbSequences, 0);
    EXPECT_EQ(e.PileUndoSequences.back().Sequences.Count(), 1);

    ASSERT_TRUE(AnnulerSequences(e));
    EXPECT_EQ(Ordre(e), "AB");
    EXPECT_EQ(e.NbUndoSequences, 1);
    EXPECT_EQ(e.SequenceInitialeCourante, 3);
    EXPECT_EQ(e.SequenceFinaleCourante, 2);  // the last selected
    EXPECT_EQ(e.SequencesFinalesEcran.Count(), 2);
    EXPECT_FALSE(AnnulerSequences(e));  // one entry: nothing to go back to

    // Deleting some keeps the others in order, in both copies.
    EtatSequencesCPX f = Etat({}, Lettres("0101"));
    EXPECT_EQ(EffacerSequencesSelectionnees(f), IssueEffacement::Certaines);
    EXPECT_EQ(Ordre(f), "AC");
    EXPECT_EQ(f.SequencesFinalesEcran[2].Points[1].X, 200);
    EXPECT_EQ(f.SequenceFinaleCourante, 1);
}

TEST(SequencesCommandes, EspacementAvecDeuxEtTroisSequences) {
    // Two sequences, both selected: nothing at all.
    EtatSequencesCPX deux = Etat({}, {Seq({{100, 0}, {90, 0}}, true), Seq({{70, 0}, {60, 0}}, true)});
    const auto avant = deux.SequencesFinales;
    EXPECT_FALSE(EspacerSequences(deux, 0));
    EXPECT_EQ(deux.SequencesFinales, avant);

    // Three (gaps 20 and 10), the first two selected: sequence 1 moves by 2, the others stay.
    // Three selected (gaps 20 and 10): pair 1 moves sequence 1 by 2, pair 2 moves
    // sequences 1 and 2 by 1, so each gap changes by a tenth of itself.
    struct Cas {
        std::string selection;
        int direction;
        std::vector<double> xmin;
    };
    for (const Cas& c : {Cas{"110", 0, {92, 60, 40}}, Cas{"110", 1, {88, 60, 40}}, Cas{"111", 0, {93, 61, 40}},
                         Cas{"111", 1, {87, 59, 40}}, Cas{"011", 0, {91, 61, 40}}}) {
        EtatSequencesCPX e = Etat({}, {Seq({{100, 0}, {90, 0}}, c.selection[0] == '1'),
                                       Seq({{70, 3}, {60, 0}}, c.selection[1] == '1'),
                                       Seq({{50, 0}, {40, 0}}, c.selection[2] == '1')});
        EXPECT_TRUE(EspacerSequences(e, c.direction));
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(e.SequencesFinales[k].Xmin, c.xmin[k - 1], 1e-5) << c.selection << c.direction << k;
        EXPECT_EQ(e.SequencesFinales[2].Points[1].Y, 3);  // Y stays
    }
}

TEST(SequencesCommandes, EspacementDesSequencesAjouteesDepuisLeDessin) {
    // Appended straight from the drawing, the items carry their boxes: the
    // spacing widens both gaps (20 each) by a tenth.
    ReinitialiserEtatGeometrie();
    ReinitialiserImportProfil();
    RemplirPointsBruts({{100, 0, 'A'}, {90, 10, 'A'}, {80, 0, 'A'}, {60, 0, 'B'}, {50, 5, 'B'}, {40, 0, 'B'},
                        {20, 0, 'C'}, {10, 2, 'C'}, {0, 0, 'C'}});
    EtatSequencesCPX e = Etat({});
    ConstruireSequencesCPX(e);
    for (int i = 1; i <= 3; ++i) e.SequencesInitiales[i].Selection = 1;
    AjouterSequencesSelectionnees(e);
    for (int k = 1; k <= 3; ++k) e.SequencesFinales[k].Selection = 1;
    ASSERT_TRUE(EspacerSequences(e, 0));
    EXPECT_EQ(e.SequencesFinales[1].Xmin, 84);
    EXPECT_EQ(e.SequencesFinales[2].Xmin, 42);
    EXPECT_EQ(e.SequencesFinales[3].Xmin, 0);
    ReinitialiserImportProfil();
    ReinitialiserEtatGeometrie();
}

TEST(SequencesCommandes, PremierPointSurUnCarreFerme) {
    const Points carre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EtatSequencesCPX e = Etat({}, {Seq(carre, true), Seq({{50, 0}, {60, 0}})});
    e.SequencesFinales[1].Points[1].Drapeaux = 32;
    const Points autre = Coordonnees(e.SequencesFinales[2]);

    EXPECT_EQ(DeplacerPremierPoint(e, 0, true), IssuePremierPoint::Fait);
    EXPECT_EQ(Coordonnees(e.SequencesFinales[1]), (Points{{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}));
    EXPECT_EQ(e.SequencesFinales[1].Points[1].Drapeaux, 32);  // only X and Y move
    EXPECT_EQ(Coordonnees(e.SequencesFinales[2]), autre);
    for (int i = 0; i < 3; ++i) DeplacerPremierPoint(e, 0, true);
    EXPECT_EQ(Coordonnees(e.SequencesFinales[1]), carre);  // four steps: back to the start

    DeplacerPremierPoint(e, 1, true);
    EXPECT_EQ(Coordonnees(e.SequencesFinales[1]), (Points{{0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    DeplacerPremierPoint(e, 0, true);
    EXPECT_EQ(Coordonnees(e.SequencesFinales[1]), carre);
}

TEST(SequencesCommandes, PremierPointRefuseUneSequenceOuverte) {
    struct Cas {
        Points points;
        bool fermee;
    };
    const std::vector<Cas> cas = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 0.5}}, false},    // differs in Y by 0.5
        {{{0, 0}, {10, 0}, {10, 10}, {0.002, 0}}, false},  // by 0.002 in X
        {{{0, 0}, {10, 0}, {10, 10}, {0.0005, -0.0005}}, true},
    };
    for (const Cas& c : cas) {
        EtatSequencesCPX e = Etat({}, {Seq({{50, 0}, {60, 0}, {50, 0}}, true), Seq(c.points, true)});
        const auto avant = e.SequencesFinales;
        EXPECT_EQ(SequenceFermee(e.SequencesFinales[2]), c.fermee);
        EXPECT_EQ(DeplacerPremierPoint(e, 0, true), c.fermee ? IssuePremierPoint::Fait : IssuePremierPoint::NonFermee);
        if (!c.fermee) {
            EXPECT_EQ(e.SequencesFinales, avant);  // nothing moves, not even the closed one
            // The timer's steps skip the check.
            EXPECT_EQ(DeplacerPremierPoint(e, 0, false), IssuePremierPoint::Fait);
            EXPECT_EQ(e.SequencesFinales[2].Points[1].X, 10);
        }
    }
}

TEST(SequencesCommandes, DixChangementsPuisNeufAnnulations) {
    EtatSequencesCPX e = Etat({}, Lettres("1"));
    // Change k leaves k in the list and as the current imported sequence.
    auto changer = [&e](int k) {
        e.SequencesFinales[1].Points[2].X = k;
        e.SequenceInitialeCourante = k;
        return MemoriserUndoSequences(e);
    };
    EXPECT_FALSE(changer(0));  // the first snapshot alone gives no undo
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(changer(k));
    // Eleven pushes: the oldest went, ten entries hold changes 1 to 10.
    EXPECT_EQ(e.NbUndoSequences, 10);
    EXPECT_EQ(e.PileUndoSequences.size(), 10u);
    EXPECT_EQ(e.PileUndoSequences.front().SequenceInitiale, 1);
    for (int k = 9; k >= 1; --k) {
        ASSERT_TRUE(AnnulerSequences(e));
        EXPECT_EQ(e.SequencesFinales[1].Points[2].X, k);
        EXPECT_EQ(e.SequenceInitialeCourante, k);
    }
    EXPECT_EQ(e.NbUndoSequences, 1);
    EXPECT_FALSE(AnnulerSequences(e));
    EXPECT_EQ(e.SequencesFinales[1].Points[2].X, 1);
}

TEST(SequencesCommandes, RepetitionPasAPas) {
    EtatSequencesCPX e = Etat({});
    RepetitionBouton& r = e.RepetitionIntervalle;
    int16_t index = 0;

    // A short click: released during the wait, the timer never starts.
    AppuyerRepetition(e, r, 1);
    EXPECT_FALSE(e.BoutonRepetitionRelache);
    EXPECT_EQ(r.Phase, PhaseRepetition::Attente);
    EXPECT_FALSE(TicRepetition(r));
    RelacherRepetition(e, r);
    EXPECT_FALSE(FinirAttenteRepetition(e, r, index));
    EXPECT_EQ(index, 1);  // the direction is kept all the same
    EXPECT_FALSE(TicRepetition(r));

    // Held: the timer starts after the wait and steps until the release.
    AppuyerRepetition(e, r, 0);
    EXPECT_TRUE(FinirAttenteRepetition(e, r, index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(TicRepetition(r));
    EXPECT_TRUE(TicRepetition(r));
    RelacherRepetition(e, r);
    EXPECT_TRUE(e.BoutonRepetitionRelache);
    EXPECT_FALSE(TicRepetition(r));

    // A first step refused: no repetition, even if the wait ends held.
    AppuyerRepetition(e, r, 1);
    ArreterRepetition(r);
    EXPECT_FALSE(FinirAttenteRepetition(e, r, index));
    EXPECT_FALSE(TicRepetition(r));
}
