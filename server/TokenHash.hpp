#pragma once
// Player identities and their secrets: random identifiers and tokens from the system's
// cryptographic generator, the SHA-256 of a token (all the database keeps of it), and a
// comparison of hashes that takes the same time wherever they differ.
#include <cstddef>
#include <string>

namespace services {

// `bytes` random bytes as lower-case hexadecimal.
std::string RandomHex(std::size_t bytes);
std::string HashToken(const std::string& secret);
bool SameHash(const std::string& a, const std::string& b);

}  // namespace services
