#pragma once
// Readers of the project file (.kvx): the 4-axis project opened as the current
// work, the preview of a 4-axis project's design, and the sequences of a 2D
// project.
//
// Every reader first parses the whole file into a plain record and checks it;
// only a file that parsed completely changes anything. Counts are limited to
// MaxPointsProjet, so a damaged count cannot size a huge array.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

inline constexpr int32_t MaxPointsProjet = 1000000;  // points per profile or sequence
inline constexpr int32_t MaxSequencesProjet = 1000000;

// Everything LireProjet4Axes takes from a file, before it is applied.
struct Projet4AxesLu {
    std::string Onglet;
    // The design: path, file names, points (with Z), span, block, and the
    // dimensions derived from them.
    TypeConception4X Conception;
    int16_t Omega = 0;
    int16_t Alpha = 0;
    std::string Commentaire;  // decoded (lines joined with CR LF), not yet limited
    int16_t TypeEntree = 0;
    int16_t TypeApprocheBF = 0;
    int16_t TypeSortie = 0;
    int16_t TypeRetourBF = 0;
    std::string EpaisseurLests;  // raw texts, validated by the cutting window's handlers
    std::string OffsetBlocX;
    std::string OffsetBlocY;
    int16_t TypePositionZ = 0;
    bool AncienneVersion = false;  // no NumeroMajorVersionKRVN
    std::string PositionZ;         // OffsetBlocZ, or ZFaceBloc1 in an older file
    int16_t CoteDecalage = 0;
    int16_t TypeAlgorithmeDecalage = 0;
    int16_t SortieIntermediaire = 0;
    int32_t CurseurSortieIntermediaire = 0;
    int32_t CurseurSortieIntermediaire2 = 0;
};

// Parses a project file. Returns true for a 4-axis project that parsed
// completely. A file whose Onglet is not "C4X" or "D4X" gives false with an
// empty erreur; a file that cannot be opened (gone, a folder, unreadable) or a
// damaged 4-axis project gives false and a description of the problem, in the
// user's language, in erreur.
bool AnalyserProjet4Axes(const std::string& fichier, Projet4AxesLu& projet, std::string& erreur);

// Makes a parsed project the current work: ConceptionCourante, the view angles and
// comment, the design window's display, the cutting window's options and placement,
// the tab shown. Cannot fail.
void AppliquerProjet4Axes(Projet4AxesLu projet);

// Opens a 4-axis project as the current work. Returns 1 when read (also for a
// file that is not a 4-axis project: nothing changes then), -101 when the file
// cannot be opened or is damaged: nothing changes, and erreur (when given) says
// why, for the caller to report. projetLu (when given) tells whether a 4-axis
// project was read and made the current work.
int16_t LireProjet4Axes(const std::string& fichier, std::string* erreur = nullptr, bool* projetLu = nullptr);

// Reads the design of a 4-axis project (points, span, block) into conception,
// whose names and path stay as the caller set them. 1 on success, -101 on any
// failure, with conception unchanged. No message.
int16_t LireApercuProjet4Axes(const std::string& fichier, TypeConception4X& conception);

// Reads the N sequences of a 2D project into sequences 1..N and adds sequence
// N+1, all their points together, shifted right by 1.1 times its width.
// 1 on success, -101 on any failure, with sequences unchanged. No message.
int16_t LireSequencesDecoupe2D(Tableau<TypeSequence, 1>& sequences, const std::string& fichier);

}  // namespace korvane
