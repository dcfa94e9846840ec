#pragma once
// The records every geometric object of the program is made of: points of
// profiles and paths, 2D sequences, raw drawing points as the tools library
// exchanges them, 3D points of views and block corners, and the 4-axis design
// with its foam block.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "platform/toolslib/point_import.h"

namespace korvane {

// Bits of TypePoint::Drapeaux (masks, several can be set at once). On the
// assembled 2D cut path the same word holds the side code 1..4 of a point
// that overruns the machine zone.
inline constexpr int16_t SelectionOutils = 1;
inline constexpr int16_t PointAlignement = 2;
inline constexpr int16_t PointSynchro = 4;
inline constexpr int16_t PointArret = 8;
inline constexpr int16_t JonctionSansDecalage = 16;
inline constexpr int16_t PointCorde = 32;
inline constexpr int16_t MarqueNettoyage = 128;

// One point of a profile, of a 2D path or of a cut path (mm, mm/s, s).
// The speed fields describe the segment that starts at this point.
struct TypePoint {
    double X = 0;
    double Y = 0;
    double Z = 0;  // along the span on 4-axis designs and cut paths; 0 on 2D paths
    int16_t Drapeaux = 0;
    float Vitesse = 0;
    float VitesseAxeX = 0;
    float VitesseAxeY = 0;
    bool Rapide = false;
    float Duree = 0;
    float DemiSaignee = 0;  // signed half kerf of the segment

    bool operator==(const TypePoint&) const = default;
};

// One 2D polyline. Copying a sequence copies its points. The six box fields
// hold what the last CalculerEncombrementSequence computed.
struct TypeSequence {
    int32_t NombrePoints = 0;
    Tableau<TypePoint, 1> Points;  // 1..NombrePoints
    float Xmin = 0;
    float Xmax = 0;
    float Ymin = 0;
    float Ymax = 0;
    float Largeur = 0;
    float Hauteur = 0;
    int16_t Selection = 0;  // bit 0 set = selected in the 2D project

    bool operator==(const TypeSequence&) const = default;
};

// TypePointImport, one raw point of a drawing, is the tools library's own
// 12-byte record (platform/toolslib/point_import.h), shared as it stands.
static_assert(sizeof(TypePointImport) == 12, "TypePointImport is exchanged as 12 bytes");

struct TypePoint3D {
    double X = 0;
    double Y = 0;
    double Z = 0;

    bool operator==(const TypePoint3D&) const = default;
};

// A fixed-size array indexed from Base, for the records' fixed arrays
// (block outlines 1..5, marks 1..6).
template <typename T, int N, int Base = 1>
struct TableauFixe {
    std::array<T, N> v{};

    T& operator[](int i) {
        assert(i >= Base && i < Base + N);
        return v[static_cast<std::size_t>(i - Base)];
    }
    const T& operator[](int i) const {
        assert(i >= Base && i < Base + N);
        return v[static_cast<std::size_t>(i - Base)];
    }
    static constexpr int LBound() { return Base; }
    static constexpr int UBound() { return Base + N - 1; }
    auto begin() { return v.begin(); }
    auto end() { return v.end(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }

    bool operator==(const TableauFixe&) const = default;
};

// The foam block of a 4-axis design. The six first fields are inputs; the
// outlines and marks are derived by CalculerDimensionsProfilsCPX.
struct TypeBloc4X {
    float Epaisseur = 0;
    float MargeBaE = 0;  // beyond the root leading edge (Xmax end)
    float MargeBaS = 0;  // beyond the tip leading edge
    float MargeBfE = 0;  // beyond the root trailing edge (Xmin end)
    float MargeBfS = 0;  // beyond the tip trailing edge
    float DistProfilDessousE = 0;
    TableauFixe<TypePoint3D, 5> FaceBlocE;  // closed: point 5 repeats point 1
    TableauFixe<TypePoint3D, 5> FaceBlocS;
    TableauFixe<TypePoint3D, 6> Reperes;  // 1-3 root side, 4-6 tip side; X and Y only

    bool operator==(const TypeBloc4X&) const = default;
};

// A 4-axis design: root profile (E) and tip profile (S) paired by index, the
// span between them, the block and the derived dimensions. Inputs are
// CheminFichier..PointsS, Ecartement and the six first block values; every
// other field is written only by CalculerDimensionsProfilsCPX.
struct TypeConception4X {
    std::string CheminFichier;
    std::string NomFichierE;
    std::string NomFichierS;
    int32_t NombrePointsE = 0;
    int32_t NombrePointsS = 0;
    Tableau<TypePoint, 1> PointsE;
    Tableau<TypePoint, 1> PointsS;

    float Xmin = 0;
    float Xmax = 0;
    float Ymin = 0;
    float Ymax = 0;
    float Largeur = 0;
    float Hauteur = 0;

    float XminE = 0;
    int32_t IndexXminE = 0;
    float XmaxE = 0;
    int32_t IndexXmaxE = 0;
    float YminE = 0;
    int32_t IndexYminE = 0;
    float YmaxE = 0;
    int32_t IndexYmaxE = 0;
    float CordeE = 0;
    float EpaisseurProfilE = 0;
    float YAuXmaxE = 0;
    float YAuXminE = 0;

    float XminS = 0;
    int32_t IndexXminS = 0;
    float XmaxS = 0;
    int32_t IndexXmaxS = 0;
    float YminS = 0;
    int32_t IndexYminS = 0;
    float YmaxS = 0;
    int32_t IndexYmaxS = 0;
    float CordeS = 0;
    float EpaisseurProfilS = 0;
    float YAuXmaxS = 0;
    float YAuXminS = 0;

    float XAlignementE = 0;
    float YAlignementE = 0;
    float XAlignementS = 0;
    float YAlignementS = 0;
    int32_t NombreAlignementE = 0;
    int32_t NombreAlignementS = 0;

    float Ecartement = 0;  // span between the root and tip planes
    float Fleche = 0;      // leading-edge sweep
    float FlecheBF = 0;    // trailing-edge offset
    float DiedreMm = 0;
    float DiedreDeg = 0;

    TypeBloc4X Bloc;

    float CordeXminE = 0;
    int32_t IndexCordeXminE = 0;
    float CordeXmaxE = 0;
    int32_t IndexCordeXmaxE = 0;
    float CordeYminE = 0;
    int32_t IndexCordeYminE = 0;
    float CordeYmaxE = 0;
    int32_t IndexCordeYmaxE = 0;

    float CordeXminS = 0;
    int32_t IndexCordeXminS = 0;
    float CordeXmaxS = 0;
    int32_t IndexCordeXmaxS = 0;
    float CordeYminS = 0;
    int32_t IndexCordeYminS = 0;
    float CordeYmaxS = 0;
    int32_t IndexCordeYmaxS = 0;

    bool operator==(const TypeConception4X&) const = default;
};

}  // namespace korvane
