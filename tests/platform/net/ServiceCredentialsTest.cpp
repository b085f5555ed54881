#include <gmock/gmock.h>

#include "platform/net/ServiceCredentials.h"

namespace quellmor {
namespace {

TEST(ServiceCredentialsTest, TheAuthorizationIsBasicOverLatin1) {
    const struct {
        const char* user;
        const char* password;
        const char* header;
    } cases[] = {
        {"Aladdin", "open sesame", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
        {"user", "", "Basic dXNlcjo="},
        {"", "", "Basic Og=="},
        {"a", "", "Basic YTo="},
        {"ab", "", "Basic YWI6"},
        // "é" and "ü" are one byte each in ISO-8859-1; what it lacks becomes "?".
        {"\xC3\xA9", "\xD0\xAF", "Basic 6To/"},
        {"a", "\u00FC", "Basic YTr8"},
    };
    for (const auto& each : cases)
        EXPECT_EQ((ServiceCredentials{each.user, each.password}.Authorization()), each.header) << each.user;
}

}  // namespace
}  // namespace quellmor
