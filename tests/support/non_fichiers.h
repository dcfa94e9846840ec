#pragma once
// What a user may name where a file is expected, though it is none: a pipe
// (with no writer), a link to a device that never runs dry, a folder named
// like a file. Readers must refuse them at once and leave them as they are.
//
// A read that waits (a pipe opened in blocking mode waits for a writer) or
// never ends (a device read without bound) must fail its test, not freeze the
// suite: while a guard lives, the process is ended with a message naming what
// it watched if that has not finished within the delay. Nothing waits on the
// guard; it only turns a hang into a failure.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace korvane::test {

class GardeBlocage {
public:
    explicit GardeBlocage(std::string quoi, std::chrono::seconds delai = std::chrono::seconds(5))
        : quoi_(std::move(quoi)), veilleur_([this, delai] {
              std::unique_lock<std::mutex> verrou(m_);
              if (!fini_.wait_for(verrou, delai, [this] { return termine_; })) {
                  std::fprintf(stderr, "FAIL: %s still running after %lld s (waits or reads without end)\n",
                               quoi_.c_str(), static_cast<long long>(delai.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~GardeBlocage() {
        {
            std::lock_guard<std::mutex> verrou(m_);
            termine_ = true;
        }
        fini_.notify_one();
        veilleur_.join();
    }
    GardeBlocage(const GardeBlocage&) = delete;
    GardeBlocage& operator=(const GardeBlocage&) = delete;

private:
    std::string quoi_;
    std::mutex m_;
    std::condition_variable fini_;
    bool termine_ = false;
    std::thread veilleur_;  // last: started once the rest is built
};

enum class NonFichier { Tube, LienPeripherique, Dossier };
inline constexpr NonFichier kNonFichiers[] = {NonFichier::Tube, NonFichier::LienPeripherique, NonFichier::Dossier};

inline const char* NomNonFichier(NonFichier n) {
    switch (n) {
        case NonFichier::Tube: return "tube";
        case NonFichier::LienPeripherique: return "lien vers /dev/zero";
        case NonFichier::Dossier: return "dossier";
    }
    return "";
}

// Makes it at the path (which must not exist); false when it cannot be made.
inline bool CreerNonFichier(NonFichier n, const std::filesystem::path& chemin) {
    std::error_code ec;
    switch (n) {
        case NonFichier::Tube: return ::mkfifo(chemin.c_str(), 0600) == 0;
        case NonFichier::LienPeripherique: std::filesystem::create_symlink("/dev/zero", chemin, ec); return !ec;
        case NonFichier::Dossier: return std::filesystem::create_directory(chemin, ec);
    }
    return false;
}

// Still what it was made: the pipe, the link to the device, the empty folder.
inline bool NonFichierIntact(NonFichier n, const std::filesystem::path& chemin) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (n) {
        case NonFichier::Tube: return fs::is_fifo(fs::symlink_status(chemin, ec));
        case NonFichier::LienPeripherique: return fs::is_symlink(chemin, ec) && fs::read_symlink(chemin, ec) == "/dev/zero";
        case NonFichier::Dossier: return fs::is_directory(fs::symlink_status(chemin, ec)) && fs::is_empty(chemin, ec);
    }
    return false;
}

}  // namespace korvane::test
