#pragma once
// The exports of the design window's save buttons cmdSauveProfil(0..3): a
// root or tip profile (through the tools library as DXF or DAT, mirrored, or
// as text polylines and faces for SketchUp), the whole design (project file,
// or text polylines and faces), the intermediate profile. The dialog's tables,
// the files' lines, the export array and the project-save guards are here;
// the window shows the dialog's result and refills its library tree.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/tableau.h"
#include "core/types.h"
#include "platform/toolslib/point_import.h"

namespace korvane {

// ---- text polylines and faces --------------------------------------------

// "x:y:z", each number "#####0.000" with "."; z given as text.
std::string LignePointTexte(double x, double y, const std::string& z);
// The Z field of a root point ("0.000") and of a tip point (the span).
std::string ZEmplanture();
std::string ZSaumon(float ecartement);
// One block of points 1..nombre: "POLYLINE" (face false) or "FACE", the points,
// then the matching end keyword.
std::vector<std::string> LignesProfilTexte(const Tableau<TypePoint, 1>& points, int32_t nombre,
                                           const std::string& z, bool face);
// The design as polylines: root, tip, and with equal counts the zig-zag
// joining each root point to its tip point.
std::vector<std::string> LignesPolylignesConception(const TypeConception4X& c);
// The design as faces: root face, tip face reversed, and with equal counts the
// side triangles and the closing triangles of open profiles.
std::vector<std::string> LignesFacesConception(const TypeConception4X& c);
// Writes the lines, each ended by CR LF, replacing the file only once
// complete. False when it could not be written.
bool EcrireLignesTexte(const std::string& chemin, const std::vector<std::string>& lignes);

// ---- through the tools library -------------------------------------------

// Points 1..nombre mirrored about the middle of [xmin, xmax]:
// X = (xmin + xmax) - X_i in double, stored as float; Y kept; one polyline.
std::vector<TypePointImport> TableauExportProfil(const Tableau<TypePoint, 1>& points, int32_t nombre, float xmin,
                                                 float xmax);
// "Corde: " and the chord "#####0.000" with ".".
std::string TitreCorde(float corde);

// ---- the dialog ----------------------------------------------------------

inline constexpr const char* FiltreExportProfil =
    "DAO (*.dxf)|*.dxf|Profil (*.dat)|*.dat|Polyligne pour import SketchUp (*.txt)|*.txt|Face pour import "
    "SketchUp (*.txt)|*.txt|Tous les fichiers (*.*)|*.*";
inline constexpr const char* FiltreExportConception =
    "Projet Korvane(*.kvx)|*.kvx|Polyligne pour import SketchUp (*.txt)|*.txt|Face pour import SketchUp "
    "(*.txt)|*.txt|Tous les fichiers (*.*)|*.*";
inline constexpr const char* FiltreExportIntermediaire =
    "DAO (*.dxf)|*.dxf|Profil (*.dat)|*.dat|Tous les fichiers (*.*)|*.*";

struct DialogueExportCPX {
    int16_t message = 0;  // number of the title's message
    std::string filtre;
    std::string nomInitial;
    int16_t filtreInitial = 1;
};
// Index 0 root, 1 tip, 2 design, 3 intermediate; libelle is the caption of
// lblNomFichier(index) for 0 and 1 (ignored otherwise).
DialogueExportCPX DialogueExport(int16_t index, const std::string& libelle);

enum class ActionExportCPX {
    Aucune,
    ProfilOutils,          // DXF or DAT through the tools library
    PolyligneProfil,       // one profile, text polyline
    FaceProfil,            // one profile, text face
    SauvegardeProjet,      // the project file
    PolylignesConception,  // the design, text polylines
    FacesConception,       // the design, text faces
};
// What the chosen filter (1-based) selects for the index.
ActionExportCPX ActionExport(int16_t index, int16_t filtre);

// ---- the actions ---------------------------------------------------------

// The project save's checks on the chosen path, with their messages: the file
// name of the 2D window's project (case counts, folders ignored: 81), an
// extension other than kvx in any case (82), an existing 2D project (83, No
// refuses). True when the save may go on.
bool AccepterSauvegardeProjetCPX(const std::string& chemin, const std::string& fichierProjet2D);

struct ResultatExportCPX {
    bool ecrit = false;   // a file was written: the tree is refilled on chemin
    bool projet = false;  // it is the design's project file now
    std::string chemin;
};

// The whole action of cmdSauveProfil(index) after its dialog (chemin and the
// chosen filter): writes, sets DernierRepertoire where due, and for a project
// save binds the design to the file (its path, ConceptionAvecFichier): during
// the profile insertion, the real design set aside, not the profile being built.
// Refusals and failed writes are said with a message and change nothing.
// occupe(true) and occupe(false) frame the writes that show the busy pointer.
ResultatExportCPX ExecuterExportCPX(int16_t index, const std::string& chemin, int16_t filtre,
                                    const std::string& fichierProjet2D,
                                    const std::function<void(bool)>& occupe = {});

// The dialog then the action: "" from the dialog ends it with nothing done.
ResultatExportCPX ExporterCPX(int16_t index, const std::string& libelle, const std::string& fichierProjet2D,
                              const std::function<void(bool)>& occupe = {});

}  // namespace korvane
