/*
 * Keeps the spar choice in the global InsertionLongeron and opens its dialog through an
 * installable opener, with DialogueLongeronsFerme as the fallback when none is installed.
 * ChoisirInsertionLongeron resets the path, then shows the dialog modally. The text helpers read
 * and format dimensions, keep the distance and angle boxes in step, and turn the dialog's three
 * texts and option into a TypeInsertionLongeron.
 */
#include "design4x/insertion_longeron.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/fichier_outils.h"
#include "core/nombres.h"

namespace korvane {

TypeInsertionLongeron InsertionLongeron;

namespace {
OuvreurDialogueLongeronsCPX*& Installe() {
    // Starts null; a function-local static is initialised on first use.
    static OuvreurDialogueLongeronsCPX* o = nullptr;
    return o;
}
}  // namespace

OuvreurDialogueLongeronsFerme& DialogueLongeronsFerme() {
    static OuvreurDialogueLongeronsFerme f;
    return f;
}

OuvreurDialogueLongeronsCPX* InstallerOuvreurDialogueLongeronsCPX(OuvreurDialogueLongeronsCPX* o) {
    // Returns the previous opener, so a caller can put it back later.
    return std::exchange(Installe(), o);
}

OuvreurDialogueLongeronsCPX& DialogueLongeronsCPX() {
    if (OuvreurDialogueLongeronsCPX* o = Installe()) return *o;
    return DialogueLongeronsFerme();
}

bool ChoisirInsertionLongeron() {
    InsertionLongeron.TypeTrajet = 0;
    return DialogueLongeronsCPX().AfficherModal();
}

}  // namespace korvane

// ---- the dialog's logic -----------------------------------------------------------

namespace korvane {

namespace {
constexpr double kPi = 3.14159265358979;
}  // namespace

std::string TexteDimensionLongeron(float valeur) { return Format(valeur, "#####0.0##"); }

float LireDimensionLongeron(const std::string& texte) {
    const std::optional<double> v = LireNombreTolerant(texte);
    // Unreadable text, or a value a single cannot hold, reads as 0; ValiderTypeInsertionLongeron
    // turns that 0 into 1 for shapes.
    if (!v || !TientEnSimple(*v)) return 0;
    return static_cast<float>(*v);
}

float AngleDeDistance(float h, float distance) {
    // The angle subtended by height h at the distance: e.g. h 10, distance 5 gives 2·atan(1) = 90
    // degrees.
    return static_cast<float>(2 * std::atan(h / (2.0 * distance)) * 180 / kPi);
}

LienDistanceAngle LierDistanceAngle(int16_t boite, const std::string& texte, const std::string& texteH) {
    LienDistanceAngle l;
    std::string verifie = texte;
    const std::optional<double> lu = LireNombreTolerant(texte);
    if (!EstNombreValide(verifie) || !lu || !TientEnSimple(*lu)) {
        l.issue = LienDistanceAngle::Issue::NombreInvalide;
        return l;
    }
    const float h = LireDimensionLongeron(texteH);
    const float valeur = static_cast<float>(*lu);
    if (boite == BoiteLongeronAngle) {
        // 0 divides by zero, 180 and beyond give a zero or negative distance.
        if (!(valeur > 0 && valeur < 180)) {
            l.issue = LienDistanceAngle::Issue::AngleHorsLimites;
            return l;
        }
        l.angle = valeur;
        // The inverse of AngleDeDistance: e.g. h 10, angle 90 gives 10/(2·tan 45°) = 5.
        l.distance = static_cast<float>(h / (2 * std::tan(valeur / 2.0 * kPi / 180)));
    } else {
        l.distance = valeur;
        if (l.distance == 0) {
            l.distanceNulle = true;
            // A distance of 0 becomes 1 before the angle is computed, and distanceNulle reports
            // it.
            l.distance = 1;
        }
        l.angle = AngleDeDistance(h, l.distance);
    }
    // Both texts are rebuilt from the values, so the two boxes show the same formatting.
    l.texteDistance = TexteDimensionLongeron(l.distance);
    l.texteAngle = TexteDimensionLongeron(l.angle);
    return l;
}

ValidationLongeron ValiderTypeInsertionLongeron(const std::array<std::string, 3>& textes, int16_t option,
                                                int16_t typeAvant) {
    ValidationLongeron v;
    TypeInsertionLongeron& c = v.choix;
    c.DimensionE = LireDimensionLongeron(textes[0]);
    c.DimensionH = LireDimensionLongeron(textes[1]);
    c.DimensionD = LireDimensionLongeron(textes[2]);
    if (option != TrajetProfilQuelconque) {
        // Only the shapes need nonzero dimensions; any profile keeps its zeros.
        for (float* dimension : {&c.DimensionE, &c.DimensionH, &c.DimensionD}) {
            if (*dimension != 0) continue;
            *dimension = 1;
            v.zerosRemplaces = true;
        }
    }
    // An option outside 0..TrajetProfilQuelconque keeps the path chosen before.
    c.TypeTrajet = option >= 0 && option <= TrajetProfilQuelconque ? option : typeAvant;
    v.attendre = c.TypeTrajet == TrajetSortieEnX;
    return v;
}

}  // namespace korvane
