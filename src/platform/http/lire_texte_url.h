#pragma once
// Fetches a short text over HTTP (the online version check).

#include <string>

namespace korvane {

// Largest body accepted: a version text is a few bytes.
inline constexpr int kTailleMaxTexteURL = 64 * 1024;

// Plain GET of adresse, kept out of any cache. Returns the body whatever the
// HTTP status (an error page included), each byte read as one Windows-1252
// character and returned as UTF-8; "" when nothing could be fetched (no
// network, refused connection, time-out, a body over kTailleMaxTexteURL).
// Blocks the caller; window events are processed while it waits, and a call
// made from a handler during that wait returns "" at once.
std::string LireTexteURL(const std::string& adresse, int delaiMs = 10000);

}  // namespace korvane
