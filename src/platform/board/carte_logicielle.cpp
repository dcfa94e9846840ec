/*
 * Simulates the interpolator board in software. It answers command buffers, keeps three memories
 * of board tables in a text file, and moves the axes against a 6 MHz cycle count derived from the
 * clock's nanoseconds. Each exchange first calls Synchroniser, which runs scheduled events and
 * Simuler up to the present, so a reply shows the state at the moment of the call. Records queued
 * by 'D' run only once 'B' 128 starts an open flow. Simuler starts, ticks and ends them, and stops
 * the flow on the stop button, a switch or 'S'.
 */
#include "platform/board/carte_logicielle.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/text/texte.h"

namespace korvane {

namespace {

constexpr int64_t CyclesParSeconde = 6'000'000;

uint32_t lireU32(const uint8_t* o) {
    return uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24;
}
void ecrireU32(uint8_t* o, uint32_t v) {
    for (int k = 0; k < 4; ++k) o[k] = uint8_t(v >> (8 * k));
}
void ecrireU16(uint8_t* o, uint16_t v) {
    o[0] = uint8_t(v);
    o[1] = uint8_t(v >> 8);
}

// Ceiling of a * b / c for non-negative values.
uint64_t plafondProduit(uint64_t a, uint64_t b, uint64_t c) {
    // The 128-bit product cannot overflow, and c must be nonzero. Example: 3, 10, 4 gives (30 + 3)
    // / 4 = 8, the ceiling of 7.5.
    unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>((p + c - 1) / c);
}

std::string enHexa(const std::array<uint8_t, 30>& o) {
    static const char* chiffres = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : o) {
        s += chiffres[b >> 4];
        s += chiffres[b & 15];
    }
    return s;
}

bool depuisHexa(const std::string& s, std::array<uint8_t, 30>& o) {
    // Each byte takes two digits, in either case. A bad digit returns false with o partly written,
    // and the caller then drops the whole file.
    if (s.size() != 60) return false;
    auto val = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (int k = 0; k < 30; ++k) {
        int h = val(s[2 * k]), l = val(s[2 * k + 1]);
        if (h < 0 || l < 0) return false;
        o[k] = uint8_t(h * 16 + l);
    }
    return true;
}

}  // namespace

MemoireTableCarte MemoireParDefautCarte() {
    MemoireTableCarte m;
    const char* nom = "(Defaut)";
    for (int k = 0; k < 8; ++k) m.entete[k] = uint8_t(nom[k]);
    const uint8_t fixes[5] = {5, 9, 6, 10, 16};
    std::copy(fixes, fixes + 5, m.entete.begin() + 8);
    const uint8_t sorties[10] = {0, 0, 129, 1, 131, 3, 130, 66, 132, 68};
    std::copy(sorties, sorties + 10, m.entete.begin() + 13);
    m.entete[23] = 5;     // 50 kHz
    m.entete[24] = 6;     // acceleration slope
    m.entete[25] = 204;   // maximum heat byte
    m.entete[26] = 1;     // motors off after 1 s
    m.entete[27] = 0x04;  // motor on/off signal inverted, switches inactive
    m.entete[28] = 4;
    // 12800 microsteps per turn, 40 mm per turn: 320 steps per mm; 6 and 10 mm/s.
    for (int a = 0; a < 4; ++a) {
        // Each axis has little-endian 16-bit words: steps per mm at byte 2a, then 1920 and 3200 (6
        // and 10 mm/s times 320) at 10 + 2a and 20 + 2a.
        ecrireU16(&m.reglages[2 * a], 320);
        ecrireU16(&m.reglages[10 + 2 * a], 6 * 320);
        ecrireU16(&m.reglages[20 + 2 * a], 10 * 320);
    }
    return m;
}

MemoireTableCarte MemoireVideCarte() {
    MemoireTableCarte m;
    std::fill(m.entete.begin(), m.entete.begin() + 8, uint8_t(' '));
    return m;
}

// Divider table: at code 255 the tick rate is i × 10 kHz, so index 5 gives 6,000,000 / 50,000 =
// 120 cycles. At code 0 the rate is 6 MHz / 16,711,425, a divider of 16,711,425, and codes in
// between interpolate the rate linearly. The order below matters: ActiverMemoire sets the gearing
// that PlacerAuDepart needs.
CarteLogicielle::CarteLogicielle(Horloge& horloge, std::filesystem::path fichierMemoires,
                                 ReglagesMachineCarte reglages)
    : horloge_(horloge), fichier_(std::move(fichierMemoires)), reglagesMachine_(reglages) {
    // The board's dividers of its 6 MHz clock, per frequency index and ramp code.
    for (int i = 1; i <= 5; ++i)
        for (int j = 0; j <= 255; ++j)
            codesVitesse_[i][j] = static_cast<int64_t>(std::nearbyint(
                6'000'000.0 / (j * i * 10000.0 / 255.0 + (255 - j) * 6'000'000.0 / 16711425.0)));
    memoires_ = {MemoireParDefautCarte(), MemoireVideCarte(), MemoireVideCarte()};
    ChargerMemoires();
    ActiverMemoire(active_);
    PlacerAuDepart();
    temps_ = Cycles(horloge_.MaintenantNs());
    reposDepuis_ = temps_;
}

void CarteLogicielle::PlacerAuDepart() {
    for (int a = 0; a < 4; ++a) {
        // Example: 12.4 mm at 320 steps/mm is 3968 steps from the origin. An axis whose origin is
        // at the top is placed at its course minus that.
        const auto depart = static_cast<int32_t>(std::nearbyint(reglagesMachine_.departMm[a] * pasParMm_[a]));
        positions_[a] = OrigineEnBas(a) ? depart : static_cast<int32_t>(CourseEnPas(a) - depart);
    }
}

void CarteLogicielle::ChangerMachine(const std::array<double, 4>& courseMm, bool origineEnHaut) {
    // Synchronising first ends the motion up to now under the old course. After that, a running
    // record's positions are left alone. While auDepart_ is set the axes are placed at the start
    // again; otherwise positions are only capped at the new course.
    Synchroniser();
    reglagesMachine_.courseMm = courseMm;
    reglagesMachine_.origineEnHaut = origineEnHaut;
    if (ex_.present) return;
    if (auDepart_) {
        PlacerAuDepart();
        return;
    }
    for (int a = 0; a < 4; ++a)
        positions_[a] = static_cast<int32_t>(std::min<int64_t>(positions_[a], CourseEnPas(a)));
}

void CarteLogicielle::UtiliserFichierMemoires(const std::filesystem::path& fichier) {
    Synchroniser();
    fichier_ = fichier;
    // Memories go back to the defaults and memory 0 first, so a missing or rejected file leaves
    // the defaults rather than the previous file's contents.
    memoires_ = {MemoireParDefautCarte(), MemoireVideCarte(), MemoireVideCarte()};
    active_ = 0;
    ChargerMemoires();
    ActiverMemoire(active_);
}

// ---------------------------------------------------------------- memories file

void CarteLogicielle::ChargerMemoires() {
    // All or nothing: fields are read into a copy, which is committed only when the whole file
    // passes. An empty path or an unreadable file changes nothing.
    if (fichier_.empty()) return;
    std::string octets;
    if (!LireOctetsFichier(fichier_.string(), octets)) return;
    std::array<MemoireTableCarte, 3> lues = memoires_;
    int active = 0;
    int trouves = 0;
    bool entete = false;
    for (const std::string& ligne : DecouperLignes(octets)) {
        if (!entete) {
            if (ligne != "Korvane QTR5X 1") return;
            entete = true;
            continue;
        }
        auto egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        std::string cle = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
        if (cle == "Active") {
            // A bad Active value rejects the whole file, while lines without "=" or with unknown
            // keys are skipped.
            if (valeur.size() != 1 || valeur[0] < '0' || valeur[0] > '2') return;
            active = valeur[0] - '0';
            continue;
        }
        if (cle.size() < 2) continue;
        int m = cle.back() - '0';
        if (m < 0 || m > 2) continue;
        std::string champ = cle.substr(0, cle.size() - 1);
        std::array<uint8_t, 30>* cible = champ == "Entete"     ? &lues[m].entete
                                         : champ == "Reglages" ? &lues[m].reglages
                                         : champ == "Origines" ? &lues[m].origines
                                                               : nullptr;
        if (!cible) continue;
        if (!depuisHexa(valeur, *cible)) return;  // a broken file: keep the defaults
        ++trouves;
    }
    // Nine is three fields for each of the three memories; with any other count the file is
    // ignored.
    if (trouves != 9) return;
    memoires_ = lues;
    active_ = active;
}

void CarteLogicielle::SauverMemoires() const {
    if (fichier_.empty()) return;
    std::ostringstream s;
    s << "Korvane QTR5X 1\r\nActive=" << active_ << "\r\n";
    for (int m = 0; m < 3; ++m) {
        s << "Entete" << m << '=' << enHexa(memoires_[m].entete) << "\r\n";
        s << "Reglages" << m << '=' << enHexa(memoires_[m].reglages) << "\r\n";
        s << "Origines" << m << '=' << enHexa(memoires_[m].origines) << "\r\n";
    }
    EcrireFichierAtomique(fichier_.string(), s.str());
}

void CarteLogicielle::ActiverMemoire(int m) {
    const MemoireTableCarte& t = memoires_[m];
    // m is not checked here; callers pass active_ or a 'T' memory number already checked to be at
    // most 2. The old gearing is kept to rescale positions below.
    std::array<int32_t, 4> anciens = pasParMm_;
    active_ = m;
    // The clamp keeps the index on rows 1 to 5, the rows the constructor fills. A slope capped at
    // 15 keeps DemiK at most 2^23 cycles.
    indiceFrequence_ = std::clamp<int>(t.entete[23], 1, 5);
    pente_ = std::min<int>(t.entete[24], 15);
    delaiMoteurs_ = t.entete[26];
    switchsActifs_ = (t.entete[27] & 0x01) != 0;
    // Bytes 2a and 2a+1 are read little-endian, so 320 is bytes 64 and 1. Below, a position of
    // 3968 at 320 steps/mm becomes 7936 at 640, the same millimetres.
    for (int a = 0; a < 4; ++a) pasParMm_[a] = t.reglages[2 * a] | t.reglages[2 * a + 1] << 8;
    // The carriages stay where they are: their positions follow the new gearing.
    if (!ex_.present)
        for (int a = 0; a < 4; ++a)
            if (anciens[a] > 0 && pasParMm_[a] > 0 && anciens[a] != pasParMm_[a])
                positions_[a] = static_cast<int32_t>(
                    std::nearbyint(double(positions_[a]) * pasParMm_[a] / anciens[a]));
}

// ---------------------------------------------------------------- clock

int64_t CarteLogicielle::Cycles(int64_t ns) const {
    return static_cast<int64_t>(static_cast<__int128>(ns) * CyclesParSeconde / 1'000'000'000);
}

int64_t CarteLogicielle::CyclesParTick(int code) const { return codesVitesse_[indiceFrequence_][code]; }

// Cycles spent on each ramp code: slope 6 gives 2^14 = 16,384, so codes 0 to 255 take 4,177,920
// cycles, about 0.7 s.
int64_t CarteLogicielle::DemiK() const { return int64_t(1) << (pente_ + 8); }

void CarteLogicielle::Synchroniser() { AvancerJusqua(Cycles(horloge_.MaintenantNs())); }

void CarteLogicielle::Programmer(int64_t instantNs, std::function<void(CarteLogicielle&)> action) {
    evenements_.push_back({Cycles(instantNs), ordreEvenements_++, std::move(action)});
}

void CarteLogicielle::AvancerJusqua(int64_t cible) {
    for (;;) {
        auto prochain = evenements_.end();
        // Picks the earliest due event, with ties broken by order. It rescans after each action,
        // so events that an action schedules at or before the target also run in this call.
        for (auto it = evenements_.begin(); it != evenements_.end(); ++it)
            if (it->cycle <= cible &&
                (prochain == evenements_.end() || it->cycle < prochain->cycle ||
                 (it->cycle == prochain->cycle && it->ordre < prochain->ordre)))
                prochain = it;
        if (prochain == evenements_.end()) break;
        Simuler(prochain->cycle);
        // The action is moved out and its entry erased before it runs, because the action may
        // schedule events and change evenements_.
        auto action = std::move(prochain->action);
        evenements_.erase(prochain);
        action(*this);
    }
    Simuler(cible);
}

// ---------------------------------------------------------------- execution

void CarteLogicielle::Simuler(int64_t cible) {
    if (mouvementFige_ && flux_ == Flux::EnMarche) {
        temps_ = std::max(temps_, cible);
        return;
    }
    // The equality case lets zero-time steps happen at the target instant: starting a queued
    // record, ending one whose last tick falls exactly on cible, or stopping on a switch.
    while (temps_ < cible || (flux_ == Flux::EnMarche && temps_ == cible)) {
        if (flux_ != Flux::EnMarche) {
            // Motors switch off once delaiMoteurs_ seconds have passed since reposDepuis_; a delay
            // of 1 means 6,000,000 cycles, and 0 keeps them on.
            if (moteurs_ && delaiMoteurs_ > 0 && reposDepuis_ + delaiMoteurs_ * CyclesParSeconde <= cible)
                moteurs_ = false;
            temps_ = std::max(temps_, cible);
            return;
        }
        if (uint8_t raison = RaisonSurveillance()) {
            Arreter(raison);
            continue;
        }
        if (!ex_.present) {
            if (file_.empty()) {  // the queue ran dry before the last record: wait
                temps_ = std::max(temps_, cible);
                return;
            }
            CommencerEnregistrement();
            continue;
        }
        Execution& x = ex_;
        if (x.faits >= x.duree) {
            TerminerEnregistrement();
            continue;
        }
        if (x.rampe && !x.descente && x.faits >= x.tickDescente) {
            x.descente = true;
            x.depuisCode = 0;
        }
        if (temps_ >= cible) return;

        // The next tick that matters: end of record, start of deceleration,
        // or a watched switch opening.
        uint64_t limite = x.duree;
        // Every limit lies beyond faits: a record at duree has ended above, descente is set once
        // faits reaches tickDescente, and switch ticks must exceed faits. So restants below is at
        // least 1.
        if (x.rampe && !x.descente) limite = std::min<uint64_t>(limite, x.tickDescente);
        for (int a = 0; a < 4; ++a) {
            if (pasParMm_[a] <= 0 || x.pas[a] == 0 || !switchsActifs_) continue;
            // The switch ahead: the origin one is not watched in switch mode 1.
            const bool versOrigine = (x.sens[a] < 0) == OrigineEnBas(a);
            if (versOrigine && ignorerOrigines_) continue;
            // q is the number of steps to the switch ahead. A switch already reached (q ≤ 0) or
            // beyond this record's steps is not a limit.
            const int64_t q = x.sens[a] < 0 ? int64_t(x.depart[a]) : CourseEnPas(a) - x.depart[a];
            if (q <= 0 || uint64_t(q) > x.pas[a]) continue;
            // t is the first tick at which PositionAxe has moved q steps. Example: q 5, duree 100,
            // pas 40 gives t = 13, and 40 × 13 / 100 = 5.2 moves 5 steps.
            uint64_t t = plafondProduit(uint64_t(q), x.duree, x.pas[a]);
            if (t > x.faits) limite = std::min(limite, t);
        }

        bool rampeActive = x.rampe && ((!x.descente && x.code < 255) || (x.descente && x.code > x.codeFin));
        if (rampeActive && x.depuisCode >= DemiK()) {  // a slope changed by 'T' 1 on the way
            x.depuisCode = 0;
            x.code = x.descente ? std::max(x.codeFin, x.code - 1) : std::min(255, x.code + 1);
            continue;
        }
        int64_t c = cible - temps_;
        // Capping c at the end of the current code makes the period change on the exact cycle
        // where the code steps.
        if (rampeActive) c = std::min(c, DemiK() - x.depuisCode);
        int64_t periode = CyclesParTick(x.code);
        // premier is the number of cycles left until the next tick, since depuisTick cycles have
        // already passed since the last one.
        int64_t premier = std::max<int64_t>(0, periode - x.depuisTick);
        int64_t consommes;
        if (premier > c) {
            consommes = c;
            x.depuisTick += c;
        } else {
            // Example: periode 120, depuisTick 20 and c 400 give premier 100 and m = 1 + 300 / 120
            // = 3 ticks, at 100, 220 and 340; depuisTick ends at 60.
            uint64_t m = 1 + uint64_t((c - premier) / periode);
            uint64_t restants = limite - x.faits;
            // At the limit, time stops on its tick with depuisTick 0, so the next pass handles the
            // end, the deceleration or the switch at exactly that tick.
            if (m >= restants) {
                m = restants;
                consommes = premier + int64_t(m - 1) * periode;
                x.depuisTick = 0;
            } else {
                consommes = c;
                x.depuisTick = c - (premier + int64_t(m - 1) * periode);
            }
            x.faits += m;
        }
        temps_ += consommes;
        x.depuisCode += consommes;
        if (rampeActive && x.depuisCode >= DemiK()) {
            x.depuisCode = 0;
            x.code = x.descente ? std::max(x.codeFin, x.code - 1) : std::min(255, x.code + 1);
        }
    }
}

void CarteLogicielle::CommencerEnregistrement() {
    Execution& x = ex_;
    x = Execution{};
    x.present = true;
    // Layout of the 31 bytes that 'D' copies: flags at 0 (bits 0 to 4 directions, 0x20 ramp, 0x40
    // pause and heat, 0x80 last). Then the duration in ticks at 1, step counts at 5 + 4a, start
    // and end codes at 25 and 26, and the deceleration tick at 27, all little-endian.
    x.e = file_.front();
    file_.pop_front();
    numeroCourant_ = x.e.numero;
    auDepart_ = false;
    const uint8_t* o = x.e.octets.data();
    uint8_t drapeaux = o[0];
    x.duree = lireU32(o + 1);
    for (int a = 0; a < 5; ++a) {
        x.pas[a] = lireU32(o + 5 + 4 * a) / 2;
        x.sens[a] = (drapeaux & (1 << a)) ? 1 : -1;
        x.depart[a] = positions_[a];
    }
    x.rampe = (drapeaux & 0x20) != 0;
    x.code = x.rampe ? o[25] : 255;
    x.codeFin = x.rampe ? o[26] : 255;
    x.tickDescente = lireU32(o + 27);
    moteurs_ = true;
    if ((drapeaux & 0x40) && ChauffeAutorisee()) {  // pause and heat
        chauffeOn_ = true;
        // Byte 25 is both the start code and, for a heat record, the heat value.
        chauffe_ = o[25];
    }
}

void CarteLogicielle::TerminerEnregistrement() {
    for (int a = 0; a < 5; ++a) positions_[a] = ex_.depart[a] + ex_.sens[a] * int32_t(ex_.pas[a]);
    bool dernier = (ex_.e.octets[0] & 0x80) != 0;
    ex_.present = false;
    compteurFige_ = 0;
    if (dernier) {
        flux_ = Flux::Arrete;
        // After the last record the status byte is 0x82, whereas a stop by Arreter gives 0x02 plus
        // its reason bit.
        etat12_ = 0x82;
        reposDepuis_ = temps_;
    }
}

void CarteLogicielle::Arreter(uint8_t raison) {
    if (ex_.present) {
        // Positions freeze where the interpolation has reached, and the remaining tick count is
        // kept for the status reply; the queue is left as it is.
        for (int a = 0; a < 5; ++a) positions_[a] = PositionAxe(a);
        compteurFige_ = CompteurTicks();
        ex_.present = false;
    }
    flux_ = Flux::Arrete;
    // Reasons: 0x40 stop button, 0x20 limit switch and 0x10 origin switch from RaisonSurveillance,
    // and 0x04 for the 'S' command.
    etat12_ = uint8_t(0x02 | raison);
    chauffeOn_ = false;
    chauffe_ = 0;
    reposDepuis_ = temps_;
}

uint32_t CarteLogicielle::CompteurTicks() const {
    if (!ex_.present) return compteurFige_;
    // One less than the ticks remaining: duree 100 with faits 40 gives 59. It reads 0 once one
    // tick or fewer remain.
    if (ex_.faits + 1 >= ex_.duree) return 0;
    return uint32_t(ex_.duree - 1 - ex_.faits);
}

uint8_t CarteLogicielle::RaisonSurveillance() const {
    // The stop button is watched even with switches inactive, and it wins over any switch. Limit
    // switches are checked before origin switches.
    if (boutonStop_) return 0x40;
    if (!switchsActifs_) return 0;
    for (int a = 0; a < 4; ++a)
        if (InterrupteurOuvert(a, Interrupteur::FinDeCourse)) return 0x20;
    if (!ignorerOrigines_)
        for (int a = 0; a < 4; ++a)
            if (InterrupteurOuvert(a, Interrupteur::Origine)) return 0x10;
    return 0;
}

int32_t CarteLogicielle::PositionAxe(int a) const {
    if (!ex_.present || ex_.duree == 0) return positions_[a];
    uint64_t faits = std::min<uint64_t>(ex_.faits, ex_.duree);
    // Steps moved so far are floor(pas × faits / duree): pas 1000, duree 300 and faits 100 give
    // 333.
    auto fait = static_cast<int64_t>(static_cast<unsigned __int128>(ex_.pas[a]) * faits / ex_.duree);
    return static_cast<int32_t>(ex_.depart[a] + ex_.sens[a] * fait);
}

int32_t CarteLogicielle::Position(int axe) const { return PositionAxe(axe); }

void CarteLogicielle::DefinirPosition(int axe, int32_t pas) {
    positions_.at(axe) = pas;
    auDepart_ = false;
    // During a record the start shifts by the same amount, so the motion goes on from the new
    // position. Example: start 100, now at 150, set to 0 gives start -50.
    if (ex_.present) ex_.depart[axe] = pas - (PositionAxe(axe) - ex_.depart[axe]);
}

int32_t CarteLogicielle::PasParMm(int axe) const { return axe < 4 ? pasParMm_[axe] : 0; }

bool CarteLogicielle::InterrupteurOuvert(int axe, Interrupteur i) const {
    if (axe < 0 || axe > 3) return false;
    Forcage f = forcages_[axe][i == Interrupteur::Origine ? 0 : 1];
    if (f != Forcage::Aucun) return f == Forcage::Ouvert;
    if (pasParMm_[axe] <= 0) return false;
    const int32_t p = PositionAxe(axe);
    // The bottom switch opens at position 0 or below and the top one at the course or above. The
    // origin switch is the bottom one unless the origin is at the top.
    const bool enBas = (i == Interrupteur::Origine) == OrigineEnBas(axe);
    return enBas ? p <= 0 : p >= CourseEnPas(axe);
}

bool CarteLogicielle::OrigineEnBas(int axe) const {
    return !(reglagesMachine_.origineEnHaut && (axe == Y1 || axe == Y2));
}

int64_t CarteLogicielle::CourseEnPas(int axe) const {
    return static_cast<int64_t>(std::nearbyint(reglagesMachine_.courseMm[axe] * pasParMm_[axe]));
}

bool CarteLogicielle::ChauffeAutorisee() const { return interrupteurChauffeOn_ && !selecteurManu_ && !boutonStop_; }

// ---------------------------------------------------------------- inputs

void CarteLogicielle::EchouerEnvois(int n, int32_t code, int apres) {
    echecsRestants_ = n;
    envoisAvantEchec_ = apres;
    codeEchec_ = code;
}

void CarteLogicielle::BoutonStop(bool appuye) {
    boutonStop_ = appuye;
    if (appuye) {
        chauffeOn_ = false;
        chauffe_ = 0;
    }
}

void CarteLogicielle::InterrupteurChauffeOn(bool on) {
    interrupteurChauffeOn_ = on;
    if (!on) {
        chauffeOn_ = false;
        chauffe_ = 0;
    }
}

void CarteLogicielle::SelecteurChauffeManu(bool manu) {
    selecteurManu_ = manu;
    if (manu) {
        chauffeOn_ = false;
        chauffe_ = 0;
    }
}

void CarteLogicielle::ForcerInterrupteur(int axe, Interrupteur i, Forcage f) {
    forcages_.at(axe)[i == Interrupteur::Origine ? 0 : 1] = f;
}

// ---------------------------------------------------------------- exchange

int32_t CarteLogicielle::IsConnected() {
    Synchroniser();
    return branchee_ ? 1 : 0;
}

int32_t CarteLogicielle::Send(TamponQTR5X& tampon, int32_t&) {
    horloge_.Echange();
    Synchroniser();
    if (!branchee_) {
        ReponseApresEchec(tampon);
        return QTR5X_ErreurAbsente;
    }
    if (envoisAvantEchec_ > 0) {
        --envoisAvantEchec_;
    } else if (echecsRestants_ > 0) {
        --echecsRestants_;
        ReponseApresEchec(tampon);
        return codeEchec_;
    }
    TamponQTR5X reponse{};
    Commande(tampon, reponse);
    tampon = reponse;
    return QTR5X_OK;
}

void CarteLogicielle::ReponseEtat(TamponQTR5X& r) const {
    // The record number takes 24 bits at bytes 4 to 6. Byte 8 bits: 0x01 manual selector, 0x02 any
    // origin switch open, 0x04 any limit switch open, 0x08 heat switch off.
    uint32_t n = numeroCourant_ & 0xFFFFFF;
    r[4] = uint8_t(n);
    r[5] = uint8_t(n >> 8);
    r[6] = uint8_t(n >> 16);
    r[7] = chauffeOn_ ? 0x10 : 0;
    uint8_t b8 = 0;
    if (selecteurManu_) b8 |= 0x01;
    for (int a = 0; a < 4; ++a) {
        if (InterrupteurOuvert(a, Interrupteur::Origine)) b8 |= 0x02;
        if (InterrupteurOuvert(a, Interrupteur::FinDeCourse)) b8 |= 0x04;
    }
    if (!interrupteurChauffeOn_) b8 |= 0x08;
    r[8] = b8;
    r[12] = etat12_;
    ecrireU32(&r[13], CompteurTicks());
}

void CarteLogicielle::Commande(const TamponQTR5X& c, TamponQTR5X& r) {
    const uint8_t a1 = c[2], a2 = c[3];
    switch (c[1]) {
        case 'B':
            // 'B' 0 or 1 drops the current record and the queue, restarts numbering at 1, and
            // leaves the flow closed or open. 'B' 128 then starts an open flow.
            if (a1 == 0 || a1 == 1) {
                if (ex_.present) {
                    for (int a = 0; a < 5; ++a) positions_[a] = PositionAxe(a);
                    ex_.present = false;
                    reposDepuis_ = temps_;
                }
                file_.clear();
                dernierRecu_ = false;
                prochainNumero_ = 1;
                numeroCourant_ = 0;
                compteurFige_ = 0;
                etat12_ = 0;
                flux_ = a1 == 1 ? Flux::Ouvert : Flux::Ferme;
            } else if (a1 == 128) {
                etat12_ = 0;
                if (flux_ == Flux::Ouvert) {
                    flux_ = Flux::EnMarche;
                    moteurs_ = true;
                }
            }
            break;
        case 'D': {
            // A record is refused after the last one, when the queue is full, or unless the flow
            // is open or running; r[2] is 1 when it is accepted.
            bool accepte = (flux_ == Flux::Ouvert || flux_ == Flux::EnMarche) && !dernierRecu_ &&
                           file_.size() < TailleFile;
            if (accepte) {
                Enregistrement e;
                std::copy(c.begin() + 2, c.begin() + 33, e.octets.begin());
                e.numero = prochainNumero_++;
                if (e.octets[0] & 0x80) dernierRecu_ = true;
                file_.push_back(e);
            }
            ReponseEtat(r);
            r[2] = accepte ? 1 : 0;
            break;
        }
        case 'I':
            ReponseEtat(r);
            break;
        case 'M':
            if (a1 == 0) {
                moteurs_ = false;
            } else if (a1 == 1) {
                moteurs_ = true;
                reposDepuis_ = temps_;
            } else if (a1 == 3) {
                delaiMoteurs_ = a2;
                reposDepuis_ = temps_;
            }
            break;
        case 'O':
            if (a1 == 0) {
                ignorerOrigines_ = false;
                r[2] = switchsActifs_ ? 0x02 : 0;
            } else if (a1 == 1) {
                ignorerOrigines_ = true;
            }
            break;
        case 'P':
            if (a1 == 0) {
                chauffeOn_ = false;
                chauffe_ = 0;
            } else if (a1 == 1 && ChauffeAutorisee()) {
                chauffeOn_ = true;
                chauffe_ = a2;
            }
            r[2] = chauffeOn_ ? 1 : 0;
            r[4] = chauffe_;
            break;
        case 'S':
            // An 'S' changes nothing once bit 0x02 is set, or while mouvementFige_ holds with the
            // flow running; otherwise it stops with reason 0x04.
            if (!(etat12_ & 0x02) && !(mouvementFige_ && flux_ == Flux::EnMarche)) Arreter(0x04);
            r[2] = etat12_ & 0x02;
            break;
        case 'T':
            CommandeTable(c, r);
            break;
        default:
            break;
    }
}

void CarteLogicielle::CommandeTable(const TamponQTR5X& c, TamponQTR5X& r) {
    const int m = c[3];
    if (m > 2) return;
    auto copier = [&](std::array<uint8_t, 30>& dest) {
        std::copy(c.begin() + 4, c.begin() + 34, dest.begin());
        SauverMemoires();
    };
    switch (c[2]) {
        // Writes change the stored memory and the file but not the running values, which follow
        // only after 'T' 1 activates that memory.
        case 4: copier(memoires_[m].entete); break;
        case 6: copier(memoires_[m].reglages); break;
        case 8: copier(memoires_[m].origines); break;
        case 1:
            ActiverMemoire(m);
            SauverMemoires();
            break;
        case 3: std::copy(memoires_[m].entete.begin(), memoires_[m].entete.begin() + 28, r.begin() + 4); break;
        default: break;  // 'T' 7 and others: nothing to answer
    }
}

ReglagesMachineCarte ReglagesCarteDuProgramme() {
    ReglagesMachineCarte r;
    r.departMm = {12.4, 8.7, 31.9, 10.3};
    return r;
}

CarteLogicielle& CarteParDefaut() {
    static HorlogeMurale horloge(FacteurVitesseCarte());
    // Built on first use and kept until exit. With the empty file path its memories are neither
    // loaded nor saved unless UtiliserFichierMemoires gives it a file.
    static CarteLogicielle carte(horloge, {}, ReglagesCarteDuProgramme());
    return carte;
}

}  // namespace korvane
