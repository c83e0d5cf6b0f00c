#include "crypto/cryptopp_primitives.h"

#include <cryptopp/eccrypto.h>
#include <cryptopp/filters.h>
#include <cryptopp/oids.h>
#include <cryptopp/rsa.h>

namespace corvane {
namespace {

using Ecdsa = CryptoPP::ECDSA<CryptoPP::ECP, CryptoPP::SHA512>;

Bytes toDer(const CryptoPP::CryptoMaterial& key) {
    Bytes der;
    CryptoPP::VectorSink sink(der);
    key.Save(sink);
    return der;
}

/// Throws if `der` is not a key of that kind.
void loadDer(CryptoPP::CryptoMaterial& key, ByteView der) {
    CryptoPP::ArraySource source(der.data(), der.size(), true);
    key.Load(source);
}

} // namespace

KeyPair CryptoppRsaCrypto::generateKey(unsigned modulusBits) const {
    CryptoPP::RSA::PrivateKey privateKey;
    privateKey.GenerateRandomWithKeySize(threadRandomPool(), modulusBits);
    return {toDer(CryptoPP::RSA::PublicKey(privateKey)), toDer(privateKey)};
}

OptionalBytes CryptoppRsaCrypto::encrypt(ByteView data, ByteView publicKey) const {
    return nothingOnException([&] {
        CryptoPP::RSAES_OAEP_SHA_Encryptor encryptor;
        loadDer(encryptor.AccessKey(), publicKey);
        Bytes result(encryptor.FixedCiphertextLength());
        encryptor.Encrypt(threadRandomPool(), data.data(), data.size(), result.data());
        return result;
    });
}

OptionalBytes CryptoppRsaCrypto::decrypt(ByteView data, ByteView privateKey) const {
    return nothingOnException([&] {
        CryptoPP::RSAES_OAEP_SHA_Decryptor decryptor;
        loadDer(decryptor.AccessKey(), privateKey);
        Bytes result(decryptor.FixedMaxPlaintextLength());
        const auto decoded = decryptor.Decrypt(threadRandomPool(), data.data(), data.size(), result.data());
        result.resize(decoded.isValidCoding ? decoded.messageLength : 0);
        return result;
    });
}

KeyPair CryptoppEcdsaCrypto::generateKey(Curve curve) const {
    Ecdsa::PrivateKey privateKey;
    privateKey.Initialize(threadRandomPool(),
                          curve == Curve::P384 ? CryptoPP::ASN1::secp384r1() : CryptoPP::ASN1::secp521r1());
    Ecdsa::PublicKey publicKey;
    privateKey.MakePublicKey(publicKey);
    privateKey.AccessGroupParameters().SetEncodeAsOID(true);
    publicKey.AccessGroupParameters().SetEncodeAsOID(true);
    return {toDer(publicKey), toDer(privateKey)};
}

OptionalBytes CryptoppEcdsaCrypto::sign(ByteView data, ByteView privateKey) const {
    return nothingOnException([&] {
        Ecdsa::Signer signer;
        loadDer(signer.AccessKey(), privateKey);
        Bytes signature(signer.MaxSignatureLength());
        signature.resize(signer.SignMessage(threadRandomPool(), data.data(), data.size(), signature.data()));
        return signature;
    });
}

bool CryptoppEcdsaCrypto::verify(ByteView data, ByteView publicKey, ByteView signature) const {
    try {
        Ecdsa::Verifier verifier;
        loadDer(verifier.AccessKey(), publicKey);
        return signature.size() == verifier.SignatureLength() &&
               verifier.VerifyMessage(data.data(), data.size(), signature.data(), signature.size());
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace corvane
