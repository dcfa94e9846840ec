// HPGL plotter files (.plt): IN, SP, PU, PD, PA and PR move a pen in plotter
// units of 0.025 mm; every stretch drawn with the pen down is a polyline.
// Other instructions are skipped with their parameters (a label's text up to
// its terminator).

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/toolslib/dessin.h"

namespace korvane::outils {

namespace {

// One plotter unit is 0.025 mm, so 1016 units make 25.4 mm, one inch; for example PA4000,0 puts
// the pen at x = 100 mm.
constexpr double MmParUnite = 0.025;

// A single pass over the text, with i_ as the cursor. The pen's mode, position and up/down state
// carry over from one instruction to the next. trait_ gathers the current pen-down stretch, which
// begins at depart_.
class LecteurPlt {
public:
    explicit LecteurPlt(std::string_view t) : t_(t) {}

    // Returns true only when at least one of IN, SP, PU, PD, PA or PR was met. A malformed number,
    // or passing the point bound, ends the read with false.
    bool lire(Dessin& dessin) {
        bool reconnu = false;
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (!std::isalpha(static_cast<unsigned char>(c))) {
                ++i_;
                continue;
            }
            // A letter that is not followed by another letter cannot begin a two-letter mnemonic,
            // so it is skipped like any other byte.
            if (i_ + 1 >= t_.size() || !std::isalpha(static_cast<unsigned char>(t_[i_ + 1]))) {
                ++i_;
                continue;
            }
            const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const char b = static_cast<char>(std::toupper(static_cast<unsigned char>(t_[i_ + 1])));
            i_ += 2;
            if (a == 'L' && b == 'B') {  // label: text up to ETX
                const std::size_t fin = t_.find('\x03', i_);
                // When the label has no terminator, the rest of the file counts as label text.
                i_ = fin == std::string_view::npos ? t_.size() : fin + 1;
                continue;
            }
            std::vector<double> p;
            if (!parametres(p) || total_ > NombrePointsMaxi) return false;
            if (a == 'I' && b == 'N') {
                reconnu = true;
                finirTrait(dessin);
                absolu_ = true;
                x_ = y_ = 0;
            } else if (a == 'S' && b == 'P') {
                reconnu = true;
                finirTrait(dessin);
                baisse_ = false;
            } else if (a == 'P' && (b == 'U' || b == 'D')) {
                reconnu = true;
                baisse_ = b == 'D';
                if (!baisse_) finirTrait(dessin);
                deplacer(p, dessin);
            } else if (a == 'P' && (b == 'A' || b == 'R')) {
                // PA and PR only switch the coordinate mode; the pen stays up or down as it was.
                reconnu = true;
                absolu_ = b == 'A';
                deplacer(p, dessin);
            }
        }
        // Keeps the stretch still open when the text ends.
        finirTrait(dessin);
        return reconnu;
    }

private:
    // Numbers up to the next instruction: separated by commas or blanks,
    // ended by ";" or by the next letter.
    bool parametres(std::vector<double>& p) {
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (c == ';') {
                ++i_;
                return true;
            }
            if (std::isalpha(static_cast<unsigned char>(c))) return true;
            // A '+' is stepped over by hand because from_chars does not accept it. The fixed
            // format takes no exponent. A lone '-' or '.' is not a number and makes the whole read
            // fail.
            if (c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) {
                std::size_t d = i_;
                if (t_[d] == '+') ++d;
                double v = 0;
                const auto [fin, ec] = std::from_chars(t_.data() + d, t_.data() + t_.size(), v,
                                                       std::chars_format::fixed);
                if (ec != std::errc() || !std::isfinite(v)) return false;
                p.push_back(v);
                i_ = static_cast<std::size_t>(fin - t_.data());
                if (i_ == d) ++i_;
                continue;
            }
            ++i_;  // separators and stray bytes
        }
        return true;
    }

    // Values are taken in pairs, and an odd last value is ignored. With the pen down, a new
    // stretch starts at depart_: for example, PU0,0;PD40,0 gives the stretch (0,0)-(1,0) mm.
    void deplacer(const std::vector<double>& p, Dessin& dessin) {
        for (std::size_t k = 0; k + 1 < p.size(); k += 2) {
            if (absolu_) {
                x_ = p[k];
                y_ = p[k + 1];
            } else {
                x_ += p[k];
                y_ += p[k + 1];
            }
            if (baisse_) {
                if (trait_.empty()) trait_.push_back(depart_);
                trait_.push_back({x_ * MmParUnite, y_ * MmParUnite});
                ++total_;
            } else {
                depart_ = {x_ * MmParUnite, y_ * MmParUnite};
            }
        }
        if (!baisse_) depart_ = {x_ * MmParUnite, y_ * MmParUnite};
    }

    // A stretch holding only its starting point draws nothing and is dropped.
    void finirTrait(Dessin& dessin) {
        if (trait_.size() >= 2) dessin.Ajouter(trait_);
        trait_.clear();
        depart_ = {x_ * MmParUnite, y_ * MmParUnite};
    }

    std::string_view t_;
    std::size_t i_ = 0;
    bool absolu_ = true;
    bool baisse_ = false;
    double x_ = 0, y_ = 0;
    std::size_t total_ = 0;  // points drawn, against the bound
    PointDessin depart_;
    Polyligne trait_;
};

}  // namespace

// When the read fails, any stretches already closed stay in dessin.
bool LirePlt(const std::string& octets, Dessin& dessin) {
    return LecteurPlt(octets).lire(dessin);
}

}  // namespace korvane::outils
