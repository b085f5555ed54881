#pragma once

#include <filesystem>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/base/Owned.h"

namespace quellmor {

/// Gives a server's TLS a new self-signed certificate for that name (such as "DNS:localhost" or "IP:127.0.0.1"),
/// valid for that long, and writes the certificate to the file for the client to trust.
inline void UseSelfSignedCertificate(SSL_CTX* tls, const char* issuedTo, long secondsValid,
                                     const std::filesystem::path& file) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> owned(X509_new());
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -7200);
    X509_gmtime_adj(X509_getm_notAfter(certificate), secondsValid);
    X509_set_pubkey(certificate, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, issuedTo));
    X509_add_ext(certificate, names.get(), -1);
    X509_sign(certificate, key.get(), EVP_sha256());
    PEM_write_bio_X509(Owned<BIO, BIO_free_all>(BIO_new_file(file.c_str(), "w")).get(), certificate);
    SSL_CTX_use_certificate(tls, certificate);
    SSL_CTX_use_PrivateKey(tls, key.get());
}

}  // namespace quellmor
