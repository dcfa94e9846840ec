#pragma once
// Text as the program's files hold it: Windows-1252 bytes with CR LF line ends.
// Inside the program text is UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Windows-1252 bytes to UTF-8. The five unassigned bytes map to the C1 controls
// of the same value, so every byte round-trips.
std::string Windows1252VersUtf8(std::string_view octets);
// UTF-8 to Windows-1252; a character the code page cannot hold becomes "?",
// as the system conversion does. Malformed UTF-8 bytes become "?" too.
std::string Utf8VersWindows1252(std::string_view utf8);

// Splits at CR LF, and at a lone LF (files edited elsewhere). A final line
// without a line end is kept; a text ending with a line end gives no empty last line.
std::vector<std::string> DecouperLignes(std::string_view texte);
// Only the lines that end with CR LF, in order (the text after the last CR LF,
// or a lone LF inside a line, is not a line end): how the INI checks read a file.
std::vector<std::string_view> LignesTermineesCRLF(std::string_view texte);
// Number of characters of a UTF-8 text.
std::size_t NombreCaracteresUtf8(std::string_view texte);
// Joins lines, each followed by CR LF.
std::string JoindreLignesCRLF(const std::vector<std::string>& lignes);

// A file error: the runtime's error number and its description.
struct ErreurFichier {
    int numero = 0;
    std::string description;
};

// Whole-file byte read. False (and the error) when the file cannot be read;
// octets is then left as it was.
bool LireOctetsFichier(const std::string& chemin, std::string& octets, ErreurFichier* erreur = nullptr);
// The same into a work buffer whose memory is reused from one read to the
// next; on failure its content is unspecified.
bool LireOctetsFichierDans(const std::string& chemin, std::string& tampon, ErreurFichier* erreur = nullptr);
// Writes the bytes to a temporary file in the same folder, then renames it over
// the target: a failed save leaves the old file as it was. synchroniser waits for
// the bytes to reach the disk before the rename (a save the user asked for); the
// settings store, which writes key by key, leaves that to the system. A file
// made read-only (no write permission) is left as it is: the write fails.
bool EcrireFichierAtomique(const std::string& chemin, std::string_view octets,
                           ErreurFichier* erreur = nullptr, bool synchroniser = true);

// The same for text: read as Windows-1252 into UTF-8; write UTF-8 as Windows-1252.
bool LireFichierTexte1252(const std::string& chemin, std::string& texte, ErreurFichier* erreur = nullptr);
bool EcrireFichierTexte1252(const std::string& chemin, std::string_view texte,
                            ErreurFichier* erreur = nullptr);

}  // namespace korvane
