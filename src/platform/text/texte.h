#pragma once
// Text as the program's files hold it: Windows-1252 bytes with CR LF line ends.
// Inside the program text is UTF-8.

#include <cstdint>
#include <optional>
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
// The character of a UTF-8 text that starts at byte i, i moved past it; a
// malformed byte (a stray or overlong sequence) gives nothing and i moves one byte.
std::optional<char32_t> LireCaractereUtf8(std::string_view utf8, std::size_t& i);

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

// A file error: the runtime's error number and its description, and the
// system's error number (errno) it comes from.
struct ErreurFichier {
    int numero = 0;
    std::string description;
    int systeme = 0;
};

// The most a read takes from a file a user names. A drawing, a project, a
// design or an INI file the program can use is far smaller (a project at the
// program's limits holds a few tens of megabytes); the bound keeps a huge
// file from taking the memory a design needs.
inline constexpr std::uint64_t TailleFichierLuMaxi = 256u << 20;
// A picture: its reader keeps its own bound on what it decodes, and an
// uncompressed picture within that bound takes more bytes than it decodes to.
inline constexpr std::uint64_t TailleImageLueMaxi = 1u << 30;

// Every read of a file goes through one check: only a regular file (its links
// followed) is opened, and never in a way that waits; a pipe, a device or a
// folder is refused without a byte read (a device without being opened at
// all: opening some ports moves their lines), and so is a file larger than
// tailleMaxi. This is the check alone, for a reader that takes the path
// itself (the image reader): true when the file passes it.
bool VerifierFichierALire(const std::string& chemin, std::uint64_t tailleMaxi = TailleFichierLuMaxi,
                          ErreurFichier* erreur = nullptr);

// Whole-file byte read, through the check above with TailleFichierLuMaxi (a
// file that grows past it while being read is refused too). False (and the
// error) when the file cannot be read; octets is then left as it was.
bool LireOctetsFichier(const std::string& chemin, std::string& octets, ErreurFichier* erreur = nullptr);
// The same into a work buffer whose memory is reused from one read to the
// next; on failure its content is unspecified.
bool LireOctetsFichierDans(const std::string& chemin, std::string& tampon, ErreurFichier* erreur = nullptr);
// Writes the bytes to a temporary file in the same folder, then renames it over
// the target: a failed save leaves the old file as it was. synchroniser waits for
// the bytes to reach the disk before the rename (a save the user asked for); the
// settings store, which writes key by key, leaves that to the system. A file
// made read-only (no write permission), or a file in a folder made read-only,
// is left as it is: the write fails.
// A path that is a symbolic link saves into the file the link points to (the
// temporary file goes beside that file); the link stays. A target that is not a
// regular file (a device) gets the bytes written into it.
bool EcrireFichierAtomique(const std::string& chemin, std::string_view octets,
                           ErreurFichier* erreur = nullptr, bool synchroniser = true);

// The failure of this thread's last write through EcrireFichierAtomique: the
// path it was given and the error (empty when that write succeeded). Callers that only learn "failed" from a layer in
// between (the tools library's codes, a project's result) find the reason here.
struct EchecSauvegarde {
    std::string chemin;
    ErreurFichier erreur;
};
const EchecSauvegarde& DernierEchecEcriture();

// The same for text: read as Windows-1252 into UTF-8; write UTF-8 as Windows-1252.
bool LireFichierTexte1252(const std::string& chemin, std::string& texte, ErreurFichier* erreur = nullptr);
bool EcrireFichierTexte1252(const std::string& chemin, std::string_view texte,
                            ErreurFichier* erreur = nullptr);

}  // namespace korvane
