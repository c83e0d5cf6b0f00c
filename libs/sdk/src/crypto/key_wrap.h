#pragma once

#include <cryptopp/secblock.h>

#include <string>

// AES key wrap: RFC 3394, or with `padding` RFC 5649. Safe on any thread. A failure is thrown as
// CryptoPP::Exception and leaves the output as it was.
namespace corvane {

void keywrap(const CryptoPP::SecByteBlock& key, const CryptoPP::SecByteBlock& kek,
             CryptoPP::SecByteBlock& output, bool padding);
void keyunwrap(CryptoPP::SecByteBlock wrappedKey, const CryptoPP::SecByteBlock& kek,
               CryptoPP::SecByteBlock& output, bool padding);

int hexdigit2int(char digit);
CryptoPP::SecByteBlock hex2sbb(const std::string& text);

/// In upper case.
std::string sbb2hex(const CryptoPP::SecByteBlock& bytes);

} // namespace corvane
