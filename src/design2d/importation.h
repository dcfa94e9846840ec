#pragma once
// Shape files read into the 2D window's source list, by two roads that share
// their readers and shaping steps:
//  - the library pick (a click in the shape tree): 2D projects and .wvo files
//    come in as sources too, drawings are reversed but DAT profiles are not,
//    and text contours are only laid side by side;
//  - the open command: 2D projects and .wvo files go to the project instead
//    (projet2d.h), and text and drawing outlines are normalised (a closed
//    outline starts at its leftmost point; every outline is reversed).
// Every reader builds a new list and hands it back only when the whole file
// was read: a failure leaves the caller's list as it was.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"
#include "platform/toolslib/toolslib.h"

namespace korvane {

// Lower-cased extension of the path (ASCII letters only), without the dot.
std::string ExtensionMinuscule(const std::string& chemin);

// The type of a file for the 2D window: its lower-cased extension, with "kvx"
// made "kvx2d" when [TypeProjet] Onglet is exactly "KV2D" and "kvx4x"
// otherwise (a missing key or file included).
std::string TypeFichier2D(const std::string& chemin);

enum class ResultatSource {
    Lue,        // the file was read; the list may be empty (a text without point line)
    RienALire,  // no reader for that type (a folder, an unknown extension)
    Echec,      // the file could not be read whole: nothing to apply
};

// What the library pick read: the new source list and the type shown on the label.
struct SourceLue {
    Tableau<TypeSequence, 1> Sequences;
    std::string Type;  // "dxf", "dat", "plt", "eps", "wvo", "kvx2d", "kvx4x", "kv", "cpx", "txt", or the extension
    AvisDessin Avis;  // what the tools library told of a drawing (empty for the other types)
};

// The library pick of a file node. The DXF second thinning is included. A
// folder node reads nothing and gets an empty type (no label).
ResultatSource LireFichierBibliotheque(const std::string& chemin, SourceLue& lu);

// The source importer of the open command for the types "kvx4x", "kv",
// "cpx", "txt", "dxf", "dat", "plt" and "eps" (the DXF finishing included);
// RienALire for any other type. avis, when given, receives what the tools
// library told of a drawing (empty for the other types).
ResultatSource ImporterFichierSource(const std::string& chemin, const std::string& type,
                                     Tableau<TypeSequence, 1>& sequences, AvisDessin* avis = nullptr);

// Root (1) and tip (2) profiles of a .cpx file, the tip placed right of the
// root at a tenth of the root's width, bottoms level. False when the file
// cannot be read whole (a missing or zero count, a point without two fields...).
bool LireCPX2KV2D(const std::string& fichier, Tableau<TypeSequence, 1>& sequences);
// The same from a .kv file (points of side "E" make the root, of any other
// side the tip, in file order, read as 32-bit floats). A file without its
// closing Fin= item (ArticleFinKV) was cut short: false.
bool LireProfilsKV(const std::string& fichier, Tableau<TypeSequence, 1>& sequences);

// The contours of a text file: each run of point lines "X:Y[:...]" is one
// sequence (X and Y only), laid side by side. False for a point line with one
// field, a coordinate out of range or an unreadable file.
bool LireTexteContours(const std::string& fichier, Tableau<TypeSequence, 1>& sequences);

// --- Shaping steps shared by the two roads ---

// Moves each sequence after the first so that it starts a tenth of the
// previous one's width to its right, its bottom level with the previous one's.
void PlacerCoteACote(Tableau<TypeSequence, 1>& sequences);

// Flips each sequence left to right inside its own box (the box stays valid).
void MiroirDansBoite(Tableau<TypeSequence, 1>& sequences);

// A DAT profile scaled to a chord of 100 mm, box recomputed. False, with the
// sequence unchanged, for a profile of zero width or one the scale overflows.
bool MettreACorde100(TypeSequence& s);

// A closed outline (both end differences below 0.001) is started at its first
// leftmost point and closed again; an open one is left as it is.
void DemarrerContourAGauche(TypeSequence& s);

// The normalisation of the open command: start at the left, reverse, box.
// One-point outlines are left as they are.
void NormaliserContour(TypeSequence& s);

// The DXF finishing: every outline thinned again with DistNettoyage (through
// the scratch array PointsBruts, emptied at the end), then every outline of
// two equal points cut to one point.
void TerminerDessinDXF(Tableau<TypeSequence, 1>& sequences);

// The caption of the file-kind label for a type, in the current language,
// with what the read of a drawing has to tell.
struct LegendeTypeFichier {
    bool Visible = false;           // false: caption unchanged, label left hidden
    std::string Texte;
    bool CoeffNettoyage = false;    // lblCoeffNettoyage is shown too (DXF)
    std::string Avis;               // TexteAvisDessin of the read; empty when nothing to say
};
LegendeTypeFichier LegendePourType(const std::string& type, const AvisDessin& avis = {});

}  // namespace korvane
