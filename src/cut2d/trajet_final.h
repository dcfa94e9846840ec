#pragma once
// From the assembled 2D path to the path that is cut: the kerf offset on the
// chosen side, a second clipping, the entry and exit parts, the joining of
// the three pieces and the speed of every point.

#include "core/decalage.h"
#include "core/types.h"
#include "cut2d/options.h"

namespace korvane {

// The signed half kerf: -|k| / 2 for "Décaler à gauche" (optDecalage 1),
// +|k| / 2 for "Décaler à droite" (3), 0 otherwise; k is saigneeUtilisee in
// "Expert" mode and the machine's default kerf in any other mode.
float CalculerDemiSaignee2D(const OptionsDecoupe2D& options, float saigneeUtilisee,
                            float saigneeParDefaut);

// Entry part (points 1..e), then points 2..m of the offset path, then points
// 2..s of the exit part: e + m + s - 2 points, each with its whole record.
// Each piece must hold at least one point.
TypeSequence AssemblerTrajetFinal2D(const TypeSequence& entree, const TypeSequence& decale,
                                    const TypeSequence& sortie);
// TrajetFinal2D from PartieEntree2D, TrajetDecale2D and PartieSortie2D.
void AssemblerTrajetFinal2D();

// Vitesse of every point: vitesseRapide on rapid points, else the speed in
// use in "Expert" mode and the machine's default cutting speed in any other.
void AffecterVitesses2D(TypeSequence& trajet, const VitessesDecalage& vitesses,
                        float vitesseRapide);

// The preparation that the cut view runs on the current project: assembles
// TrajetAssemble2D, clips it (telling the user when it overran the zone) and
// builds the preview entry and exit paths. Returns false, after a message,
// when fewer than 2 points of the project are left to cut. An empty project
// returns false without a message. A refusal leaves no assembled, preview,
// offset or final path behind.
bool PreparerTrajetAssemble2D(const OptionsDecoupe2D& options);

// What a change of kerf side, approach or return computes: DemiSaignee2D,
// TrajetDecale2D (offset and clipped, with the overrun message),
// PartieEntree2D and PartieSortie2D, and TrajetFinal2D with its speeds, from
// the last prepared TrajetAssemble2D, the current machine, the block and the
// material values in use. Returns true when TrajetFinal2D is ready to cut.
// A refused preparation (the offset failed, fewer than 2 points left in the
// zone, no entry or exit chosen) has told the user why and leaves the offset
// path, both parts and TrajetFinal2D empty.
bool CalculerTrajetFinal2D(const OptionsDecoupe2D& options);

}  // namespace korvane
