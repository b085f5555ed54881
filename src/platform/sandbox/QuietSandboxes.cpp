/*
 * Answers for a login service, a crash reporter and a web portal from memory. Login and portal
 * answers are bound to their callback and posted to the reply queue, while crash reports go
 * straight to the log.
 */
#include "platform/sandbox/QuietSandboxes.h"

#include "platform/accounts/Secrets.h"
#include "platform/base/Log.h"

namespace quellmor {

void SandboxXsollaLogin::SignIn(const std::string&, const std::string&,
                                std::function<void(const TokenResponse&)> onToken,
                                std::function<void(const XsollaError&)> onError) {
    if (refuses)
        return _replies.Post(std::bind_front(onError, XsollaError{"Refused", "The sandbox was told to refuse"}));
    _replies.Post(std::bind_front(onToken, TokenResponse{Secrets::RandomHex(16)}));
}

void SandboxCrashReporter::ReportInformation(const std::string& message) {
    Log::Info("[SandboxCrashReporter] {}", message);
}

void SandboxCrashReporter::ReportUserFeedback(const std::string& message, const UserFeedback& userFeedback) {
    Log::Info("[SandboxCrashReporter] {} contact='{}' name='{}' comment='{}'", message, userFeedback.contact,
              userFeedback.name, userFeedback.comment);
    feedback.push_back(userFeedback);
}

void SandboxY8Portal::Enter(Entry entry, std::function<void(bool, const Y8Authorisation&)> onDone) {
    // Nothing here clears the flag, so each entry after a registration succeeds; a login before
    // one gets false and an empty authorisation.
    _registered |= entry == Entry::Registration;
    _replies.Post(std::bind_front(onDone, _registered,
                                  _registered ? Y8Authorisation{"sandbox", "Visitor"} : Y8Authorisation{}));
}

void SandboxY8Portal::GetData(const std::string& key, std::function<void(const std::string&)> onValue) {
    // Asks contains first, because operator[] would add an entry for a key that was never set.
    _replies.Post(std::bind_front(onValue, _data.contains(key) ? _data[key] : ""));
}

}  // namespace quellmor
