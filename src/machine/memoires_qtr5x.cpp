/*
 * Builds, sends and decodes the packets of the board's three table memories. Every exchange goes
 * through the shared BufferQTR5X. A write sends the header 'T' 4, the settings 'T' 6, the origins
 * 'T' 8 and then 'T' 1, which activates the memory. A read sends 'T' 3, decodes the header bytes
 * of the reply, then sends 'T' 7. Detection reads all three memories into TablesQTR5X, matches
 * MachineCourante against them, activates the first match and sets the shared flags that
 * RafraichirUsb shows through the labels a window installed.
 */
#include "machine/memoires_qtr5x.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/arrondi.h"
#include "core/gestion_ini.h"
#include "machine/charger_machine.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/noms.h"
#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

// Indexed by memory number 0..2 and filled by DetecterTableDansQTR5X; the flags below are reset at
// the start of each detection.
std::array<TypeMachine, 3> TablesQTR5X;
bool InterfaceQTR5XPresente = false;
bool TableTrouveeDansQTR5X = false;

namespace {

// A 16-bit field of 'T' 6 and 'T' 8: the rounded value, low byte then bits 8
// to 15 (the board's fields are 16 bits wide; higher bits are dropped).
void ecrire16(TamponQTR5X& t, int position, double valeur) {
    // Worked numbers: 70000 gives 4464 (0x1170), so bytes 0x70 then 0x11; -1 gives 65535, so 0xFF
    // 0xFF; a value that is not finite gives 0.
    const double r = std::nearbyint(valeur);
    const auto v = std::isfinite(r) ? static_cast<uint16_t>(static_cast<int64_t>(std::fmod(r, 65536.0))) : 0;
    t[position] = static_cast<uint8_t>(v & 0xFF);
    t[position + 1] = static_cast<uint8_t>(v >> 8);
}

// Out-of-range values saturate: a frequency of 3 000 000 gives 300 tenths of ten thousand, sent as
// 255.
uint8_t octetBorne(double valeur) { return static_cast<uint8_t>(std::clamp(std::nearbyint(valeur), 0.0, 255.0)); }

// Byte 0 stays 0 and every byte from 4 on starts at 0, so fields not set later go out as zeros.
TamponQTR5X paquet(uint8_t sousCommande, uint8_t memoire) {
    TamponQTR5X t{};
    t[1] = 'T';
    t[2] = sousCommande;
    t[3] = memoire;
    return t;
}

// The automatic motors-off setting as one byte: the delay when the switch-off
// is on, else 0. A memory read back then holds exactly what the table means.
uint8_t octetMoteursOff(const TypeMachine& m) { return m.AutoMoteursOff ? m.DelaiAutoMoteursOff : 0; }

// Steps per millimetre of the four carriage axes, 0 where MmParTour is 0.
std::array<double, 4> pasParMm(const TypeMachine& m) {
    const double micro[4] = {double(m.MicroPasX1), double(m.MicroPasY1), double(m.MicroPasX2), double(m.MicroPasY2)};
    const double pas[4] = {m.PasParTourMoteurX1, m.PasParTourMoteurY1, m.PasParTourMoteurX2, m.PasParTourMoteurY2};
    const double mm[4] = {m.MmParTourX1, m.MmParTourY1, m.MmParTourX2, m.MmParTourY2};
    std::array<double, 4> s{};
    // Worked numbers: 8 microsteps × 200 steps per turn / 5 mm per turn gives 320 steps per mm.
    for (int a = 0; a < 4; ++a) s[a] = mm[a] == 0 ? 0 : std::nearbyint(micro[a] * pas[a] / mm[a]);
    return s;
}

int32_t envoyer(const TamponQTR5X& t) {
    // The shared buffer is overwritten by each send, and the board's reply is read from it
    // afterwards.
    BufferQTR5X = t;
    return EnvoyerBufferQTR5X();
}

AccesEtiquettesLienQTR5X& acces(FenetreLienQTR5X f) {
    // Index 1 is for D4X and index 0 for every other window, so KV2D and any other value share a
    // slot.
    static AccesEtiquettesLienQTR5X a[2];
    return a[f == FenetreLienQTR5X::D4X ? 1 : 0];
}

}  // namespace

TamponQTR5X PaquetEnteteTableQTR5X(const TypeMachine& m, uint8_t memoire) {
    TamponQTR5X t = paquet(4, memoire);
    // The name occupies bytes 4..11: converted to Windows-1252, cut to 8 bytes and padded with
    // spaces.
    std::string nom = Utf8VersWindows1252(m.Nom).substr(0, 8);
    nom.resize(8, ' ');
    std::copy(nom.begin(), nom.end(), t.begin() + 4);
    std::copy(m.ParametresFixesCarte.begin(), m.ParametresFixesCarte.end(), t.begin() + 12);
    std::copy(m.CodeDefinitionSortie.begin(), m.CodeDefinitionSortie.end(), t.begin() + 17);
    // The frequency is stored in units of 10 000, so 250 000 is sent as 25; LireMemoireQTR5X
    // multiplies it back.
    t[27] = octetBorne(m.FrequenceInterpolateur / 10000.0);
    t[28] = m.PenteAcceleration;
    t[29] = octetBorne(m.PWMmaxi0to255);
    t[30] = octetMoteursOff(m);
    // These bits match the decoding in LireMemoireQTR5X. Any OrientationX other than 1 leaves bit
    // 0x02 clear.
    t[31] = (m.SwitchsActifs ? 0x01 : 0) | (m.OrientationX == 1 ? 0x02 : 0) | (m.InversionSignalOnOffMoteurs ? 0x04 : 0);
    t[32] = 4;
    t[33] = 0;
    return t;
}

TamponQTR5X PaquetReglagesTableQTR5X(const TypeMachine& m, uint8_t memoire) {
    TamponQTR5X t = paquet(6, memoire);
    const auto s = pasParMm(m);
    for (int a = 0; a < 4; ++a) {  // the rotary axis A stays 0
        ecrire16(t, 4 + 2 * a, s[a]);
        // Speeds in steps are the table's mm/s times steps per mm: 10 mm/s at 320 steps per mm
        // gives 3200.
        ecrire16(t, 14 + 2 * a, double(m.VmaxSansAccXY) * s[a]);
        ecrire16(t, 24 + 2 * a, double(m.VmaxAvecAccXY) * s[a]);
    }
    return t;
}

TamponQTR5X PaquetOriginesTableQTR5X(const TypeMachine& m, uint8_t memoire) {
    TamponQTR5X t = paquet(8, memoire);
    for (int a = 0; a < 4; ++a) ecrire16(t, 4 + 2 * a, m.PasOrigine[a]);
    return t;
}

bool EcrireTableDansQTR5XEtChargerEnRam(uint8_t memoire) {
    TypeMachine& m = MachineCourante;
    // The name as the board keeps it: a blank one (spaces, a no-break space)
    // would leave a memory that no table matches and that the windows show
    // without a name.
    const TamponQTR5X entete = PaquetEnteteTableQTR5X(m, memoire);
    if (NomRogne(Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(&entete[4]), 8))).empty()) {
        MsgBox(TexteAjoute("carte_table_sans_nom"), vbOKOnly + vbCritical, TitreAjoute("carte_table_sans_nom"));
        return false;
    }
    const double micro[5] = {double(m.MicroPasX1), double(m.MicroPasY1), double(m.MicroPasX2), double(m.MicroPasY2),
                             double(m.MicroPasA)};
    const double pas[5] = {m.PasParTourMoteurX1, m.PasParTourMoteurY1, m.PasParTourMoteurX2, m.PasParTourMoteurY2,
                           m.PasParTourMoteurA};
    // Recomputes MicroPasParTour for all five axes on MachineCourante before sending. A product
    // that CIntOpt rejects keeps the old value.
    for (int a = 0; a < 5; ++a)
        if (auto v = CIntOpt(micro[a] * pas[a])) m.MicroPasParTour[a] = *v;

    // Sent in this order, with the activation 'T' 1 last, so a memory is only activated once all
    // three of its packets went through.
    const TamponQTR5X paquets[4] = {PaquetEnteteTableQTR5X(m, memoire), PaquetReglagesTableQTR5X(m, memoire),
                                    PaquetOriginesTableQTR5X(m, memoire), paquet(1, memoire)};
    for (const TamponQTR5X& p : paquets) {
        // Packets already sent stay in the board's memory when a later one fails.
        if (envoyer(p) != QTR5X_OK) {
            RapportErreurQTR5X(ResultatQTR5X, "EcrireTableDansQTR5XEtChargerEnRam");
            return false;
        }
    }
    return true;
}

void LireMemoireQTR5X(TypeMachine& table, int16_t memoire) {
    const auto m = static_cast<uint8_t>(memoire);
    if (envoyer(paquet(3, m)) != QTR5X_OK) {
        RapportErreurQTR5X(ResultatQTR5X, "LireMemoireQTR5X");
        return;
    }
    // This is a reference into the shared buffer, so every field must be decoded before the 'T' 7
    // send below overwrites it.
    const TamponQTR5X& r = BufferQTR5X;
    // The memory pads the name with spaces; it reads back trimmed as every name is.
    table.Nom = NomRogne(Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(&r[4]), 8)));
    std::copy(r.begin() + 12, r.begin() + 17, table.ParametresFixesCarte.begin());
    std::copy(r.begin() + 17, r.begin() + 27, table.CodeDefinitionSortie.begin());
    table.FrequenceInterpolateur = r[27] * 10000;
    table.PenteAcceleration = r[28];
    table.PWMmaxi0to255 = r[29];
    table.DelaiAutoMoteursOff = r[30];
    // A delay of 0 reads back as the automatic switch-off disabled, which is why octetMoteursOff
    // writes 0 for a disabled switch-off.
    table.AutoMoteursOff = r[30] != 0;
    table.SwitchsActifs = (r[31] & 0x01) != 0;
    table.OrientationX = (r[31] & 0x02) ? 1 : 0;
    table.InversionSignalOnOffMoteurs = (r[31] & 0x04) != 0;
    if (envoyer(paquet(7, m)) == QTR5X_OK)
        RAZBufferQTR5X();
    else
        RapportErreurQTR5X(ResultatQTR5X, "LireMemoireQTR5X");
}

bool TableCorrespondAMemoireQTR5X(const TypeMachine& table, const TypeMachine& copieCarte) {
    if (table.Nom != copieCarte.Nom) return false;
    // The motors-off setting as the board keeps it (see octetMoteursOff).
    TypeMachine telleQuEcrite = table;
    // Normalises the table the way it was written: switch-off disabled with a delay of 30 becomes
    // delay 0, off, matching what the memory returns.
    telleQuEcrite.DelaiAutoMoteursOff = octetMoteursOff(table);
    telleQuEcrite.AutoMoteursOff = telleQuEcrite.DelaiAutoMoteursOff != 0;
    return ComparerMachine(telleQuEcrite, copieCarte);
}

int16_t MemoireTenantTableQTR5X(const TypeMachine& table, const std::array<TypeMachine, 3>& copies) {
    // The lowest memory number wins when several memories hold the same table.
    for (int16_t m = 0; m < 3; ++m)
        if (TableCorrespondAMemoireQTR5X(table, copies[static_cast<std::size_t>(m)])) return m;
    return -1;
}

int32_t DetecterTableDansQTR5X() {
    TableTrouveeDansQTR5X = false;
    // With no board the result is still OK, and TablesQTR5X keeps its previous contents.
    if (QTR5X_IsConnected() != 1) {
        InterfaceQTR5XPresente = false;
        return QTR5X_OK;
    }
    InterfaceQTR5XPresente = true;
    // A failed read is reported and leaves that memory's copy as it was, so stale contents can
    // still match.
    for (int16_t m = 0; m < 3; ++m) LireMemoireQTR5X(TablesQTR5X[m], m);
    const int16_t m = MemoireTenantTableQTR5X(MachineCourante, TablesQTR5X);
    if (m < 0) return QTR5X_OK;
    // On a failed activation the status is returned with TableTrouveeDansQTR5X false and
    // NumeroTable unchanged.
    const int32_t statut = envoyer(paquet(1, static_cast<uint8_t>(m)));
    if (statut != QTR5X_OK) return statut;
    TableTrouveeDansQTR5X = true;
    MachineCourante.NumeroTable = static_cast<uint8_t>(m);
    return QTR5X_OK;
}

void RafraichirUsb(const std::string& mode) {
    // A current table that cannot be loaded is replaced by the default machine, which is also
    // recorded as the machine in use.
    if (ChargerMachine(MachineCourante.Nom) != 1) {
        MsgBox("La machine par défaut va être chargée.", vbOKOnly, "");
        MachineCourante.Nom = "(Defaut)";
        EcrireMachineUtilisee("(Defaut)");
        ChargerMachine("(Defaut)");
    }
    // On a failed detection the labels keep their previous state.
    if (DetecterTableDansQTR5X() != QTR5X_OK) {
        RapportErreurQTR5X(ResultatQTR5X, "RafraichirUsb");
        return;
    }
    const auto& a = acces(mode == "D4X" ? FenetreLienQTR5X::D4X : FenetreLienQTR5X::KV2D);
    // An empty accessor, or one that returns no labels, shows nothing.
    EtiquettesLienQTR5X* e = a ? a() : nullptr;
    if (!e) return;
    e->NomMachine(MachineCourante.Nom);
    e->CouleurInterface(InterfaceQTR5XPresente ? CouleurVertClair : CouleurRougeClair);
    e->CouleurCorrespondance(InterfaceQTR5XPresente && TableTrouveeDansQTR5X ? CouleurVertClair : CouleurRougeClair);
}

AccesEtiquettesLienQTR5X InstallerEtiquettesLienQTR5X(FenetreLienQTR5X fenetre, AccesEtiquettesLienQTR5X a) {
    return std::exchange(acces(fenetre), std::move(a));
}

}  // namespace korvane
