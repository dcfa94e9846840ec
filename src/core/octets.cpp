/*
 * Packs four bytes into a signed 32-bit value and converts whole numbers between bases.
 * EntierEnBase writes digits with ChiffreEnCaractere, BaseEnEntier reads them back with
 * CaractereEnChiffre, and ConvertirBase chains the two, using plain decimal text when a base is
 * 10. From base 36 up, each digit is written as its decimal number and digits are joined by ".".
 */
#include "core/octets.h"

#include <charconv>
#include <vector>

namespace korvane {

int32_t OctetsEnLong(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    // The shifts work on unsigned values so no signed overflow can occur; the final cast wraps, so
    // bytes 255, 255, 255, 255 give -1.
    return static_cast<int32_t>(static_cast<uint32_t>(b0) | static_cast<uint32_t>(b1) << 8 |
                                static_cast<uint32_t>(b2) << 16 | static_cast<uint32_t>(b3) << 24);
}

std::string ChiffreEnCaractere(int32_t chiffre, int32_t base) {
    // Digit 11 gives "B" in base 16 but "11" from base 36 up.
    if (base >= 36 || chiffre < 10) return std::to_string(chiffre);
    return std::string(1, static_cast<char>('A' + chiffre - 10));
}

std::optional<int32_t> CaractereEnChiffre(const std::string& texte) {
    if (texte.size() == 1) {
        const char c = texte[0];
        if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
        if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    }
    int32_t v = 0;
    auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    // from_chars must consume the whole text, so "12a" fails; a leading "-" is accepted, so "-3"
    // gives -3.
    if (texte.empty() || r.ec != std::errc() || r.ptr != texte.data() + texte.size()) return std::nullopt;
    return v;
}

std::string EntierEnBase(int32_t nombre, int32_t base) {
    if (base < 2) return {};  // no such base: nothing to write (and no endless division)
    std::string texte;
    // Tracing 3661 in base 60: the loop prepends "1" then ".", then "1" and "." again, and the
    // leading 1 gives "1.1.1". A negative number skips the loop and comes back as its decimal
    // text.
    while (nombre >= base) {
        texte.insert(0, ChiffreEnCaractere(nombre % base, base));
        if (base >= 36) texte.insert(0, ".");
        nombre /= base;
    }
    return ChiffreEnCaractere(nombre, base) + texte;
}

std::optional<int32_t> BaseEnEntier(const std::string& texte, int32_t base) {
    if (base < 2) return std::nullopt;
    std::vector<std::string> chiffres;
    if (base >= 36) {
        std::size_t debut = 0;
        for (;;) {
            const auto p = texte.find('.', debut);
            chiffres.push_back(texte.substr(debut, p - debut));
            if (p == std::string::npos) break;
            debut = p + 1;
        }
    } else {
        // Below base 36 each byte is one digit, so an empty text gives 0; from base 36 up, an
        // empty text is one empty digit and fails.
        for (char c : texte) chiffres.emplace_back(1, c);
    }
    // poids stops growing once past 2^31: from there only a zero digit fits, and
    // digit x poids stays within 64 bits.
    constexpr int64_t kTropGrand = INT64_C(1) << 31;
    int64_t somme = 0, poids = 1;
    for (auto it = chiffres.rbegin(); it != chiffres.rend(); ++it) {
        const auto c = CaractereEnChiffre(*it);
        if (!c) return std::nullopt;
        // A zero digit adds nothing, so leading zeros never trip the range checks, however long
        // the text is.
        if (*c != 0) {
            if (poids > kTropGrand) return std::nullopt;
            somme += static_cast<int64_t>(*c) * poids;
            if (somme > INT32_MAX || somme < INT32_MIN) return std::nullopt;
        }
        if (poids <= kTropGrand) poids *= base;
    }
    return static_cast<int32_t>(somme);
}

std::optional<std::string> ConvertirBase(const std::string& valeur, int32_t baseSource, int32_t baseCible) {
    std::optional<int32_t> n;
    if (baseSource == 10) {
        int32_t v = 0;
        auto r = std::from_chars(valeur.data(), valeur.data() + valeur.size(), v);
        if (r.ec == std::errc() && r.ptr == valeur.data() + valeur.size()) n = v;
    } else {
        n = BaseEnEntier(valeur, baseSource);
    }
    if (!n || baseCible < 2) return std::nullopt;
    if (baseCible == 10) return std::to_string(*n);
    if (*n < 0) return std::nullopt;
    return EntierEnBase(*n, baseCible);
}

}  // namespace korvane
