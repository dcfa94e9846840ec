#pragma once
// 2D files of the 2D window: where the open command sends each kind of file,
// the reader of 2D projects and .wvo files into the project (parsed and checked
// whole before anything is applied), the save-as and DXF export commands with
// their checks in order, and the place of the vectorisation window.

#include <cstdint>
#include <string>
#include <vector>

#include "core/rectangle_twips.h"
#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// --- Open ---

enum class DestinationFichier2D {
    Projet,    // "kvx2d", "wvo": replaces the project, after the new-project command
    Source,    // "kvx4x", "dxf", "dat", "plt", "eps", "kv", "cpx", "txt": replaces the source list
    Inconnue,  // anything else: message 12 of MessagesEtTitres
};
// By the type of TypeFichier2D (lower-cased extension, exact comparisons).
DestinationFichier2D DestinationOuverture(const std::string& type);

// --- Reading a 2D project or a .wvo file ---

// What the file holds, before anything is applied.
struct Projet2DLu {
    float BlocX = 0;
    float BlocY = 0;
    Tableau<TypeSequence, 1> Sequences;  // 1..n, unselected, boxes computed
    int16_t TypeEntree = -1;             // index of optEntrerBloc, 0..2; -1 when the file has none
    int16_t TypeSortie = -1;             // index of optSortirBloc, 0..2; -1 when the file has none
};

// Reads a .kvx 2D project or (by its extension) a .wvo file. A point gives X
// and Y ("," or "."), and in a project its flag word from a third field; a
// .wvo point gives X and Y only. False, lu untouched, for a malformed file: a
// negative count or one beyond the readers' maxima, a sequence of no point or
// a missing point count, a point without two fields or out of range, an entry
// or exit option that is not a whole number 0..2. A missing sequence count is
// an empty project; a missing option (the writer leaves out a group with no
// button set, older .wvo files have none) leaves the window's option as it is.
bool LireProjet2D(const std::string& chemin, Projet2DLu& lu);

// The block kept inside the machine's useful zone; each limit in 64 bits,
// rounded to a 32-bit float. No lower bound.
void BornerBloc2D(float& blocX, float& blocY, int32_t courseX, int32_t courseY, float margeFilBloc,
                  float margeOrigineBloc);

// Makes a read project the 2D project: the block clamped to the current
// machine into BlocX and BlocY, the sequences into SequencesTransf and
// NbSequencesTransf. The window then shows the block, redraws the shown tab
// and selects the two options.
void AppliquerProjet2D(Projet2DLu lu);

// --- Save as and DXF export ---

// What a save command did; the window applies it (file, caption, buttons, tree).
struct ResultatSauvegarde2D {
    bool Fait = false;   // the file was written
    std::string Chemin;  // the file chosen, when one was
};

// cmdSauverKV2D(0): message 198 for an empty project, the save dialog (in
// [Fichiers] DernierRepertoire, default dossierBibliotheque), 199 for the file
// name of the open 4-axis project, 148 for an extension other than .kvx, 200
// before replacing a 4-axis project; then DernierRepertoire is written and the
// project written with EnregistrerProjet, 203 when that fails. A cancel at any
// point ends it silently.
ResultatSauvegarde2D SauverProjet2DSous(int32_t nbSequences, const std::string& dossierBibliotheque,
                                        const std::string& cheminProjet4X);

// The points of the DXF export: every point of every sequence in project
// order, as 32-bit floats, with empty codes.
std::vector<TypePointImport> PointsExportDXF(const Tableau<TypeSequence, 1>& projet, int32_t nombre);

// cmdSauverKV2D(1): 198, the export dialog, 202 for an extension other than
// .dxf, DernierRepertoire, the writing through the tools library, entry 54 of
// MessagesEtTitres when that fails.
ResultatSauvegarde2D ExporterProjet2DDXF(const Tableau<TypeSequence, 1>& projet, int32_t nombre,
                                         const std::string& dossierBibliotheque);

// --- Closing the window ---

// The board's part of the closing, asking the board anew whether it is
// connected: the stop command until the reply reports the motion stopped,
// then the heat off until confirmed, each repeat bounded by the board's echo
// helper (a silent board ends it with the failure report, and the closing
// goes on). False, nothing sent, when no board is connected.
bool ArreterCarteALaFermeture();

}  // namespace korvane
